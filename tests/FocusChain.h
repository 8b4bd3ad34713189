#pragma once
// Walks a window's focus chain with Tab and Shift+Tab the way a keyboard-only player does,
// and checks that every enabled control is reached and the walk comes back to its start.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QRadioButton>
#include <QSet>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWidget>

namespace focuschain {

inline QString NameOf(const QWidget* w) {
  return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// Tab reaches one radio button of an exclusive group (the arrows move inside it), so a group
// counts as one stop.
inline const QObject* StopOf(const QWidget* w) {
  auto* radio = qobject_cast<const QRadioButton*>(w);
  return radio && radio->autoExclusive() ? radio->parent() : w;
}

inline QSet<const QObject*> Reachable(QWidget* window) {
  QSet<const QObject*> stops;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (w->isWindow() || !w->isVisibleTo(window) || !w->isEnabledTo(window)) continue;
    if (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy()) continue;
    stops.insert(StopOf(w));
  }
  return stops;
}

inline void FocusFirstIn(QWidget* area) {
  for (QWidget* w = area->nextInFocusChain(); w && w != area; w = w->nextInFocusChain())
    if (area->isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
      w->setFocus(Qt::TabFocusReason);
      return;
    }
}

// One walk in one direction from the focused control; `what` names it in a failure.
inline void Walk(QWidget* window, Qt::Key key, const QString& what) {
  QWidget* start = QApplication::focusWidget();
  ASSERT_NE(start, nullptr) << qPrintable(what) << ": nothing has the focus";
  ASSERT_EQ(start->window(), window) << qPrintable(what);
  const QSet<const QObject*> expected = Reachable(window);
  QSet<const QObject*> seen{StopOf(start)};
  QStringList path{NameOf(start)};
  bool back = false;
  for (int i = 0; i < 2 * expected.size() + 4 && !back; ++i) {
    QTest::keyClick(QApplication::focusWidget(), key);
    QWidget* now = QApplication::focusWidget();
    ASSERT_NE(now, nullptr) << qPrintable(what) << ": the focus left after " << qPrintable(path.join(" > "));
    ASSERT_EQ(now->window(), window) << qPrintable(what) << ": the focus left the window";
    path << NameOf(now);
    seen.insert(StopOf(now));
    back = now == start;
  }
  EXPECT_TRUE(back) << qPrintable(what) << ": the chain never returns: " << qPrintable(path.join(" > "));
  for (const QObject* stop : expected)
    EXPECT_TRUE(seen.contains(stop)) << qPrintable(what) << ": never reached "
                                     << qPrintable(stop->objectName().isEmpty()
                                                       ? QString::fromLatin1(stop->metaObject()->className())
                                                       : stop->objectName())
                                     << " on " << qPrintable(path.join(" > "));
}

// Both directions, and on a window with tabs, on every page of each.
inline void ExpectEveryControlReached(QWidget* window, const QString& name) {
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window)) << qPrintable(name);
  if (!QApplication::focusWidget()) FocusFirstIn(window);
  const QList<QTabWidget*> tabs = window->findChildren<QTabWidget*>();
  const int pages = tabs.isEmpty() ? 1 : tabs.front()->count();
  for (int page = 0; page < pages; ++page) {
    if (!tabs.isEmpty() && page > 0) {
      tabs.front()->setCurrentIndex(page);
      tabs.front()->tabBar()->setFocus(Qt::TabFocusReason);
    }
    const QString what = name + (tabs.isEmpty() ? QString() : QStringLiteral(" page %1").arg(page));
    Walk(window, Qt::Key_Tab, what + QStringLiteral(" Tab"));
    Walk(window, Qt::Key_Backtab, what + QStringLiteral(" Shift+Tab"));
  }
}

}  // namespace focuschain
