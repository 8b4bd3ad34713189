#include "shell/WindowRegistry.h"

#include <QMap>

namespace WindowRegistry {
namespace {

struct Entry {
  Factory factory;
  QPointer<QWidget> instance;
};

QMap<QString, Entry>& Entries() {
  static QMap<QString, Entry> entries;
  return entries;
}

}  // namespace

bool Register(const QString& name, Factory factory) {
  Entries()[name].factory = std::move(factory);
  return true;
}

bool IsRegistered(const QString& name) { return Entries().contains(name) && Entries()[name].factory; }

QWidget* Find(const QString& name) {
  auto it = Entries().find(name);
  return it == Entries().end() ? nullptr : it->instance.data();
}

QWidget* Instance(const QString& name) {
  auto it = Entries().find(name);
  if (it == Entries().end() || !it->factory)
    qFatal("WindowRegistry: no window \"%s\" is registered (add it to RegisterWindows)", qPrintable(name));
  if (!it->instance) {
    QWidget* w = it->factory();
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setObjectName(name);
    it->instance = w;
  }
  return it->instance;
}

QWidget* Show(const QString& name) {
  QWidget* w = Instance(name);
  w->show();
  // A hand-over closes the window that had the keyboard; the one it opens takes it, so Enter
  // and Esc work at once even where no window manager passes the focus on.
  w->activateWindow();
  return w;
}

void Close(const QString& name) {
  if (QWidget* w = Find(name)) w->close();
}

void CloseAll() {
  for (auto it = Entries().begin(); it != Entries().end(); ++it)
    if (it->instance) it->instance->close();
}

}  // namespace WindowRegistry
