/*
 * Presents a ZorButton to Qt's accessibility system. Install registers a factory that wraps a
 * button when Qt asks about it; names, state and actions are then read from the live widget at
 * each call, so nothing here can go stale. Pressing goes through PressFromKeyboard, the path the
 * window shortcuts take.
 */
#include "button/ZorButtonAccessible.h"

#include <QRegularExpression>

#include "button/ZorButton.h"

namespace {

QAccessibleInterface* ButtonFactory(const QString& className, QObject* object) {
  // Returning null lets Qt go on to its other factories. The class name test is also what the cast
  // in button() relies on.
  if (className != QLatin1String("ZorButton") || !object || !object->isWidgetType()) return nullptr;
  return new ZorButtonAccessible(static_cast<QWidget*>(object));
}

// "&&" stands for one "&"; a single "&" only marks the access key.
QString WithoutMarks(const QString& caption) {
  QString plain;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    // Skips the mark and copies the character after it, whatever it is: "R&&D &x" becomes "R&D x".
    // A lone "&" at the very end is dropped below.
    if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
    else if (caption[i] == QLatin1Char('&')) continue;
    plain += caption[i];
  }
  return plain.trimmed();
}

// " Help <F1> " names the button "Help"; the key is told as its shortcut instead.
QString WithoutKeyHint(const QString& tip) {
  // Anchored to the end, so angle brackets in the middle of a tip stay.
  static const QRegularExpression hint(QStringLiteral("\\s*<[^<>]+>\\s*$"));
  return QString(tip).remove(hint).trimmed();
}

}  // namespace

ZorButtonAccessible::ZorButtonAccessible(QWidget* button) : QAccessibleWidget(button, QAccessible::PushButton) {}

void ZorButtonAccessible::Install() {
  // The static is initialised once, so calling Install again does not register a second factory.
  static const bool installed = [] {
    QAccessible::installFactory(ButtonFactory);
    return true;
  }();
  (void)installed;
}

ZorButton* ZorButtonAccessible::button() const { return static_cast<ZorButton*>(widget()); }

QString ZorButtonAccessible::text(QAccessible::Text t) const {
  switch (t) {
    case QAccessible::Name: {
      // A name set explicitly on the widget wins over the caption, and the caption over the
      // tooltip.
      if (!widget()->accessibleName().isEmpty()) return widget()->accessibleName();
      const QString caption = WithoutMarks(button()->Caption());
      return caption.isEmpty() ? WithoutKeyHint(widget()->toolTip()) : caption;
    }
    case QAccessible::Accelerator: {
      const char32_t key = button()->AccessKey();
      if (key == 0) return QString();
      return QStringLiteral("Alt+") + QString::fromUcs4(&key, 1).toUpper();
    }
    default: return QAccessibleWidget::text(t);
  }
}

QAccessible::State ZorButtonAccessible::state() const {
  QAccessible::State s = QAccessibleWidget::state();
  // The checked state is reported only for a toggling button; otherwise Value() has no meaning to
  // the user.
  if (button()->CheckBoxBehaviour()) {
    s.checkable = true;
    s.checked = button()->Value();
  }
  if (button()->IsDefault()) s.defaultButton = true;
  return s;
}

QStringList ZorButtonAccessible::actionNames() const {
  QStringList names = QAccessibleWidget::actionNames();
  // Press is put first, ahead of the actions Qt offers itself, and is left out while the button is
  // disabled.
  if (widget()->isEnabled()) names.prepend(pressAction());
  return names;
}

void ZorButtonAccessible::doAction(const QString& actionName) {
  if (actionName == pressAction()) {
    // Checks again that the button is enabled and visible, so a request that arrives too late does
    // nothing.
    button()->PressFromKeyboard();
    return;
  }
  QAccessibleWidget::doAction(actionName);
}

QStringList ZorButtonAccessible::keyBindingsForAction(const QString& actionName) const {
  if (actionName != pressAction()) return QAccessibleWidget::keyBindingsForAction(actionName);
  const QString accelerator = text(QAccessible::Accelerator);
  return accelerator.isEmpty() ? QStringList() : QStringList{accelerator};
}
