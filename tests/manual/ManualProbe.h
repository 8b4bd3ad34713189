#pragma once
// The manual's controls, found by their object names, for the tests that drive them.

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <array>

#include "ControlProbe.h"
#include "button/ZorButton.h"
#include "manual/frmManual.h"

struct ManualProbe {
  explicit ManualProbe(const QWidget* w) {
    const auto find = [w](auto*& control, const QString& name) { probe::Find(w, control, name); };
    find(cmdHelpTopic, "cmdHelpTopic");
    find(cmdPrintHelp, "cmdPrintHelp");
    find(cmdReturn, "cmdReturn");
    find(labelHelpTopic, "labelHelpTopic");
    find(txtManual, "txtManual");
    find(menuHelpMenu, "menuHelpMenu");
    // The menu's items in order, separators included: item i is action i - 1.
    if (menuHelpMenu) {
      const QList<QAction*> actions = menuHelpMenu->actions();
      for (int i = 1; i <= frmManual::kItems && i <= actions.size(); ++i) menuHelpTopic[i] = actions[i - 1];
    }
  }

  ZorButton* cmdHelpTopic = nullptr;
  ZorButton* cmdPrintHelp = nullptr;
  ZorButton* cmdReturn = nullptr;
  QLabel* labelHelpTopic = nullptr;
  QPlainTextEdit* txtManual = nullptr;
  QMenu* menuHelpMenu = nullptr;
  std::array<QAction*, frmManual::kItems + 1> menuHelpTopic{};  // index 0 unused
};
