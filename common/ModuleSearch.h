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

// Says on the console, once per module, why its service is missing: "Varnholt: <missing>: ...".
void ReportMissingModuleService(const char* missing, bool entryFound, QStringList why);

// The service a module makes through its entry point `symbol` (a function of no arguments),
// owned by the caller; nullptr when there is none, and the console says why.
template <typename Service>
Service* MakeModuleService(const char* name, const char* symbol, const QStringList& folders, const char* missing) {
  QStringList why;
  const auto create = reinterpret_cast<Service* (*)()>(ResolveModuleEntry(name, symbol, folders, &why));
  if (Service* made = create ? create() : nullptr) return made;
  ReportMissingModuleService(missing, create != nullptr, why);
  return nullptr;
}
