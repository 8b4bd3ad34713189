#pragma once
// What assistive technology learns of a ZorButton: a push button (a check box where it
// toggles), named by its caption or, with no caption, by its tooltip without the key hint,
// and pressed through its press action.

#include <QAccessibleWidget>

class ZorButton;

class ZorButtonAccessible : public QAccessibleWidget {
 public:
  explicit ZorButtonAccessible(QWidget* button);

  // Makes every ZorButton answer through this class; once at start.
  static void Install();

  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;
  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;
  QStringList keyBindingsForAction(const QString& actionName) const override;

 private:
  ZorButton* button() const;
};
