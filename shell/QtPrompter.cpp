#include "shell/QtPrompter.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>

#include "common/PlainText.h"

namespace {

QMessageBox::Icon IconFor(PromptIcon icon) {
  switch (icon) {
    case PromptIcon::Critical: return QMessageBox::Critical;
    case PromptIcon::Question: return QMessageBox::Question;
    case PromptIcon::Exclamation: return QMessageBox::Warning;
    case PromptIcon::Information: return QMessageBox::Information;
    case PromptIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButton ButtonFor(PromptAnswer a) {
  switch (a) {
    case PromptAnswer::Ok: return QMessageBox::Ok;
    case PromptAnswer::Cancel: return QMessageBox::Cancel;
    case PromptAnswer::Yes: return QMessageBox::Yes;
    case PromptAnswer::No: return QMessageBox::No;
  }
  return QMessageBox::Ok;
}

// An empty title would be replaced by the program's name on the title bar; one space shows as
// the empty title that was asked for.
QString ShownTitle(const QString& title) { return title.isEmpty() ? QStringLiteral(" ") : title; }

// Every box stands over a window of ours, transient for it, so the window system keeps it
// there and it opens centred on it; one asked for without a window goes over the active one.
QWidget* OwnerOf(QWidget* parent) {
  if (parent) return parent->window();
  if (QWidget* active = QApplication::activeWindow()) return active;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip) return w;
  return nullptr;
}

// Where no window manager hands the keyboard back when a box closes, the window that asked
// takes it again, so its Enter and Esc keep working.
class KeyboardBack {
 public:
  explicit KeyboardBack(QWidget* parent) : window_(parent ? parent->window() : nullptr) {}
  ~KeyboardBack() {
    if (window_ && window_->isVisible()) window_->activateWindow();
  }
  KeyboardBack(const KeyboardBack&) = delete;
  KeyboardBack& operator=(const KeyboardBack&) = delete;

 private:
  QPointer<QWidget> window_;
};

}  // namespace

PromptAnswer QtPrompter::Message(QWidget* asking, const MessageRequest& request) {
  QWidget* const parent = OwnerOf(asking);
  const KeyboardBack keyboardBack(parent);
  // The text goes in only once the box shows text literally: it often holds a player's name.
  QMessageBox box(IconFor(request.icon), ShownTitle(request.title), QString(), QMessageBox::NoButton, parent);
  box.setTextFormat(Qt::PlainText);
  box.setText(request.text);
  switch (request.buttons) {
    case PromptButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case PromptButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case PromptButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case PromptButtons::YesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
  }
  if (request.defaultAnswer) box.setDefaultButton(ButtonFor(*request.defaultAnswer));
  switch (box.exec()) {
    case QMessageBox::Yes: return PromptAnswer::Yes;
    case QMessageBox::No: return PromptAnswer::No;
    case QMessageBox::Cancel: return PromptAnswer::Cancel;
    default: break;
  }
  // A box closed by its close button answers as its escape button would.
  if (request.buttons == PromptButtons::YesNo && box.clickedButton() == nullptr) return PromptAnswer::No;
  return request.buttons == PromptButtons::Ok ? PromptAnswer::Ok : PromptAnswer::Cancel;
}

std::optional<QString> QtPrompter::Input(QWidget* asking, const InputRequest& request) {
  QWidget* const parent = OwnerOf(asking);
  const KeyboardBack keyboardBack(parent);
  QInputDialog dialog(parent);
  dialog.setWindowTitle(ShownTitle(request.title));
  dialog.setInputMode(QInputDialog::TextInput);
  // The prompt label exists once a label text is set; it is made plain before the real
  // prompt, which may hold a player's name, goes in. It is the entry's buddy, so its "&"
  // would mark an access key.
  dialog.setLabelText(QStringLiteral(" "));
  for (QLabel* label : dialog.findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
  dialog.setLabelText(LiteralAmpersands(request.prompt));
  dialog.setTextValue(request.defaultText);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.textValue();
}

std::optional<QString> QtPrompter::SaveFile(QWidget* asking, const SaveFileRequest& request) {
  QWidget* const parent = OwnerOf(asking);
  const KeyboardBack keyboardBack(parent);
  const QString path = QFileDialog::getSaveFileName(parent, request.title, request.suggestedPath, request.filter);
  if (path.isEmpty()) return std::nullopt;
  return path;
}
