#pragma once
// Every window of the program is reached by name here. A window is created when shown and
// deleted when it closes, so a reopened window starts from its design state.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

namespace WindowRegistry {

using Factory = std::function<QWidget*()>;

// Called from a static object in each window's source file; returns true so it can initialise one.
bool Register(const QString& name, Factory factory);
bool IsRegistered(const QString& name);

// The open instance, or nullptr.
QWidget* Find(const QString& name);
template <typename T>
T* Find(const QString& name) {
  return qobject_cast<T*>(Find(name));
}

// The open instance, or a fresh one (not yet shown).
QWidget* Instance(const QString& name);
template <typename T>
T* Instance(const QString& name) {
  return qobject_cast<T*>(Instance(name));
}

// Instance(), shown and given the keyboard; nullptr for a window the program does not have.
QWidget* Show(const QString& name);

// Closes the open instance, if any.
void Close(const QString& name);
// Closes every open window of the program (the program then ends).
void CloseAll();

}  // namespace WindowRegistry

#define VARNHOLT_REGISTER_WINDOW(Class) \
  static const bool Class##_registered = WindowRegistry::Register(QStringLiteral(#Class), [] { return new Class; })
