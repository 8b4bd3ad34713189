#pragma once
// Every message box, input dialog and save-file dialog of the real program.

#include <optional>

#include "common/Services.h"

class QtPrompter : public Prompter {
 public:
  PromptAnswer Message(QWidget* parent, const MessageRequest& request) override;
  std::optional<QString> Input(QWidget* parent, const InputRequest& request) override;
  std::optional<QString> SaveFile(QWidget* parent, const SaveFileRequest& request) override;
};
