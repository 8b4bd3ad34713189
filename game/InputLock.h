#pragma once
// Makes a few widgets deaf to the user while they keep looking enabled: no mouse, wheel or
// key input reaches them and they cannot take the focus; the program can still set them.

#include <QObject>
#include <QPointer>
#include <vector>

class QWidget;

class InputLock : public QObject {
 public:
  using QObject::QObject;
  void Watch(QWidget* widget);
  void SetLocked(bool locked);
  bool Locked() const { return locked_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::vector<QPointer<QWidget>> watched_;
  std::vector<Qt::FocusPolicy> policies_;
  bool locked_ = false;
};
