#include "button/ZorButton.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSettings>
#include <QShortcut>

ZorButton::ZorButton(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::StrongFocus); }

void ZorButton::SetCaption(const QString& caption) {
  caption_ = caption;
  update();
}

void ZorButton::SetEnabled(bool enabled) { setEnabled(enabled); }

bool ZorButton::LoadLayout(const QString& window, const QString& button) {
  QSettings layout(QStringLiteral(":/layouts/") + window + QStringLiteral(".ini"), QSettings::IniFormat);
  if (!layout.childGroups().contains(button)) return false;
  layout.beginGroup(button);
  SetCaption(layout.value("TX").toString());
  setEnabled(layout.value("ENAB", true).toBool());
  return true;
}

void ZorButton::SetDefault(bool isDefault) {
  delete default_;
  default_ = nullptr;
  if (!isDefault) return;
  default_ = new QShortcut(QKeySequence(Qt::Key_Return), this, nullptr, nullptr, Qt::WindowShortcut);
  connect(default_, &QShortcut::activated, this, [this] {
    if (isEnabled() && isVisible()) emit Click();
  });
  auto* enter = new QShortcut(QKeySequence(Qt::Key_Enter), default_, nullptr, nullptr, Qt::WindowShortcut);
  enter->setParent(default_);
  connect(enter, &QShortcut::activated, default_, &QShortcut::activated);
}

void ZorButton::SetCancel(bool isCancel) {
  delete cancel_;
  cancel_ = nullptr;
  if (!isCancel) return;
  cancel_ = new QShortcut(QKeySequence(Qt::Key_Escape), this, nullptr, nullptr, Qt::WindowShortcut);
  connect(cancel_, &QShortcut::activated, this, [this] {
    if (isEnabled() && isVisible()) emit Click();
  });
}

void ZorButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), down_ ? palette().dark() : palette().button());
  p.setPen(palette().buttonText().color());
  QString text = caption_;
  text.replace(QLatin1String("&&"), QStringLiteral("\x01")).remove('&').replace(QChar(1), QChar('&'));
  p.drawText(rect(), Qt::AlignCenter, text);
}

void ZorButton::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  down_ = true;
  update();
}

void ZorButton::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || !down_) return;
  down_ = false;
  update();
  if (rect().contains(e->position().toPoint())) emit Click();
}

void ZorButton::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Space) {
    emit Click();
    return;
  }
  QWidget::keyPressEvent(e);
}
