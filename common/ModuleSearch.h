#pragma once
// The program's loadable modules (sound, printing) are looked up here and nowhere else.

#include <QStringList>
#include <QtGlobal>

// Where the program's modules are looked for, in order: beside the program (a build), then
// the program's library folder (installed); never a search path.
QStringList ModuleFolders();

// The entry point `symbol` of module `name` from the first of `folders` whose module has it;
// nullptr when none has, with each folder's reason added to `why`. A folder or a module that
// another user owns or may change is passed over. The module stays loaded.
QFunctionPointer ResolveModuleEntry(const char* name, const char* symbol, const QStringList& folders,
                                    QStringList* why = nullptr);
