#include "shell/WindowRegistry.h"

#include <QMap>
#include <QScreen>

#include "shell/FocusRing.h"

namespace WindowRegistry {
namespace {

struct Entry {
  Factory factory;
  QPointer<QWidget> instance;
};

// A window whose size is fixed offers no maximise button: where the window manager follows
// the flags rather than the size hints, it would otherwise offer one that does nothing.
void OfferNoMaximise(QWidget* w) {
  if (w->minimumSize() != w->maximumSize()) return;
  Qt::WindowFlags flags = w->windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (w->windowType() == Qt::Window) flags |= Qt::WindowMinimizeButtonHint;
  w->setWindowFlags(flags & ~(Qt::WindowMaximizeButtonHint | Qt::WindowFullscreenButtonHint));
}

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
    OfferNoMaximise(w);
    FocusRing::Watch(w);
    it->instance = w;
  }
  return it->instance;
}

QWidget* Show(const QString& name) {
  QWidget* w = Instance(name);
  // A window that places itself nowhere opens centred, where its program put it: a window
  // manager that placed it instead would do so only after the first box over it was shown,
  // and that box would be centred over a window still thought to be at the top left.
  if (!w->testAttribute(Qt::WA_Moved) && w->isWindow())
    if (const QScreen* screen = w->screen())
      w->move(screen->availableGeometry().center() - QPoint(w->width() / 2, w->height() / 2));
  w->show();
  // A hand-over closes the window that had the keyboard; the one it opens takes it, so Enter
  // and Esc work at once even where no window manager passes the focus on.
  w->activateWindow();
  return w;
}

QWidget* ShowModalOver(QWidget* owner, const QString& name) {
  QWidget* w = Instance(name);
  w->setParent(owner, w->windowFlags() | Qt::Window);
  w->setWindowModality(Qt::WindowModal);
  w->show();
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
