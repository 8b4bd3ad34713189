/*
 * Answers dialogs from queues that a test fills beforehand. Each call is recorded first, then
 * takes the front entry, or a default once its queue is empty.
 */
#include "Fakes.h"

PromptAnswer ScriptedPrompter::Message(QWidget* parent, const MessageRequest& request) {
  messages << RecordedMessage{request, parent};
  if (!answers.empty()) {
    const PromptAnswer a = answers.front();
    answers.pop_front();
    return a;
  }
  switch (request.buttons) {
    case PromptButtons::YesNo:
    case PromptButtons::YesNoCancel: return PromptAnswer::Yes;
    default: return PromptAnswer::Ok;
  }
}

std::optional<QString> ScriptedPrompter::Input(QWidget*, const InputRequest& request) {
  inputRequests << request;
  // A queued nullopt cancels as well, but uses up its entry.
  if (inputs.empty()) return std::nullopt;
  auto v = inputs.front();
  inputs.pop_front();
  return v;
}

std::optional<QString> ScriptedPrompter::SaveFile(QWidget*, const SaveFileRequest& request) {
  saveRequests << request;
  if (savePaths.empty()) return std::nullopt;
  auto v = savePaths.front();
  savePaths.pop_front();
  return v;
}
