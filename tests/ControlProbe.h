#pragma once
// Finds a window's control by its object name; a missing one fails the test that asked.

#include <gtest/gtest.h>

#include <QWidget>

namespace probe {

template <typename T>
T* Find(const QWidget* w, const QString& name) {
  T* control = w->findChild<T*>(name);
  if (!control) ADD_FAILURE() << "no control " << name.toStdString();
  return control;
}

template <typename T>
void Find(const QWidget* w, T*& control, const QString& name) {
  control = Find<T>(w, name);
}

}  // namespace probe
