#pragma once
// The Replays window, from the Player List: the sets kept, newest first, and Watch, which
// checks the chosen one against its digests and shows it in the game window.

#include <QWidget>
#include <vector>

#include "game/ReplayStore.h"

class QLabel;
class QTableWidget;
class ZorButton;

class frmReplays : public QWidget {
  Q_OBJECT
 public:
  explicit frmReplays(QWidget* parent = nullptr);

  QTableWidget* grid = nullptr;
  ZorButton* cmdWatch = nullptr;
  ZorButton* cmdHelp = nullptr;
  ZorButton* cmdClose = nullptr;
  QLabel* labelStatus = nullptr;

  void cmdWatch_Click();
  void cmdHelp_Click();
  void cmdClose_Click();
  const std::vector<replay::ReplayEntry>& Entries() const { return entries_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  int Twips(int twips) const;
  void Fill();
  void ShowStatus();
  void Problem(const QString& text);

  std::vector<replay::ReplayEntry> entries_;
  bool leaving_ = false;  // to the game window or the Player List
};
