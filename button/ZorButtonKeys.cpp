// The keyboard: the window's default, cancel and access keys, and the keys of the focused button.

#include "button/ZorButton.h"

#include <QKeyEvent>
#include <QShortcut>

#include "button/AccessLetters.h"
#include "button/KeyCodes.h"

namespace {

// A key of the button's window that presses the button.
QShortcut* WindowKey(ZorButton* owner, const QKeySequence& key) {
  // The button is the shortcut's parent, so the shortcut goes away with it.
  auto* shortcut = new QShortcut(key, owner, nullptr, nullptr, Qt::WindowShortcut);
  QObject::connect(shortcut, &QShortcut::activated, owner, &ZorButton::PressFromKeyboard);
  return shortcut;
}

}  // namespace

void ZorButton::SetDefault(bool isDefault) {
  // The old shortcuts go first, so setting the default twice does not leave two sets competing for
  // the same keys.
  for (QShortcut* key : defaultKeys_) delete key;
  defaultKeys_.clear();
  if (isDefault) {
    // Searches the window the button is in at the time of the call. The nested SetDefault(false)
    // skips this block, so the recursion stops after one level.
    for (ZorButton* other : window()->findChildren<ZorButton*>())
      if (other != this && other->IsDefault()) other->SetDefault(false);
    defaultKeys_ = {WindowKey(this, QKeyCombination(Qt::Key_Return)),
                    WindowKey(this, QKeyCombination(Qt::KeypadModifier, Qt::Key_Enter)),
                    WindowKey(this, QKeyCombination(Qt::Key_Enter))};
  }
  DrawButton(lastState_, true);
}

void ZorButton::SetCancel(bool isCancel) {
  delete cancel_;
  cancel_ = nullptr;
  if (!isCancel) return;
  for (ZorButton* other : window()->findChildren<ZorButton*>())
    if (other != this && other->IsCancel()) other->SetCancel(false);
  cancel_ = WindowKey(this, QKeyCombination(Qt::Key_Escape));
}

void ZorButton::PressFromKeyboard() {
  if (!isEnabled() || !isVisible()) return;
  // ClickHandling accepts only the left button, so a key press poses as one.
  lastButton_ = 1;
  ClickHandling();
}

void ZorButton::SetAccessKey() {
  delete access_;
  access_ = nullptr;
  accessKey_ = zor::AccessKeyFor(props_.Caption.toStdU32String());
  // A caption without an access key ends here, with the old shortcut already removed. Otherwise a
  // key of "h" is registered as Alt+H.
  if (accessKey_ == 0) return;
  const QString letter = QString::fromUcs4(&accessKey_, 1).toUpper();
  access_ = WindowKey(this, QKeySequence(QStringLiteral("Alt+") + letter));
  AccessLetters::Watch(window());
}

void ZorButton::keyPressEvent(QKeyEvent* e) {
  const qint16 code = zor::KeyCodeFor(e->key());
  emit KeyDown(code, zor::ShiftStateFor(e->modifiers()));
  lastKey_ = static_cast<std::uint8_t>(code & 0xFF);
  // Space only shows the down look here; the click waits for the release.
  if (code == 32) DrawButton(zor::kStateDown, false);
  // Keys that produce no text, such as the arrows, emit KeyDown but no KeyPress.
  if (!e->text().isEmpty()) emit KeyPress(static_cast<qint16>(e->text().at(0).unicode()));
  // Enter is the window's: its default button, or the window's own key handling.
  if (code == 32) return;
  e->ignore();
}

void ZorButton::keyReleaseEvent(QKeyEvent* e) {
  // A held key sends repeated releases; without this test, holding Space would click over and
  // over.
  if (e->isAutoRepeat()) return;
  const qint16 code = zor::KeyCodeFor(e->key());
  emit KeyUp(code, zor::ShiftStateFor(e->modifiers()));
  // Requires Space to be the last key pressed here. Space down, A down, Space up leaves 65 in
  // lastKey_, so there is no click.
  if (code == 32 && lastKey_ == 32) {
    // Toggles here instead of calling ClickHandling, which would depend on the last mouse button.
    if (props_.CheckBoxBehaviour) props_.Value = !props_.Value;
    DrawButton(zor::kStateUp, false);
    repaint();
    emit Click();
    return;
  }
  e->ignore();
}

// Focus changes the look but not the up or down state, so the last state is drawn again.
void ZorButton::focusInEvent(QFocusEvent*) {
  look_.HasFocus = true;
  DrawButtonLater(lastState_);
}

void ZorButton::focusOutEvent(QFocusEvent*) {
  look_.HasFocus = false;
  DrawButtonLater(lastState_);
}
