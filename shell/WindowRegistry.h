#pragma once
// Every window of the program is reached by name here. A window is created when shown and
// deleted when it closes, so a reopened window starts from its design state.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

namespace WindowRegistry {

using Factory = std::function<QWidget*()>;

// Registers every window of the program (the list is in RegisterWindows.cpp); main and the
// test main call it once before the first window is shown.
void RegisterWindows();

bool Register(const QString& name, Factory factory);
bool IsRegistered(const QString& name);

// The open instance, or nullptr.
QWidget* Find(const QString& name);
template <typename T>
T* Find(const QString& name) {
  return qobject_cast<T*>(Find(name));
}

// The open instance, or a fresh one (not yet shown). Asking for a window that is not
// registered is a programming error: the program stops with a message naming it.
QWidget* Instance(const QString& name);
template <typename T>
T* Instance(const QString& name) {
  return qobject_cast<T*>(Instance(name));
}

// Instance(), shown and given the keyboard.
QWidget* Show(const QString& name);
// Instance(), shown as a window of `owner` that keeps `owner` from input while it is open.
QWidget* ShowModalOver(QWidget* owner, const QString& name);

// Closes the open instance, if any.
void Close(const QString& name);
// Closes every open window of the program (the program then ends).
void CloseAll();

}  // namespace WindowRegistry

// Defines RegisterWindow_<Class>(), which RegisterWindows() calls.
#define VARNHOLT_REGISTER_WINDOW(Class) \
  void RegisterWindow_##Class() { WindowRegistry::Register(QStringLiteral(#Class), [] { return new Class; }); }
