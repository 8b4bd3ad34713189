#pragma once
// The Player List: the lobby where the two players of a set are chosen, players are added,
// renamed and deleted, and the game options are set.

#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "common/PlayerRecord.h"
#include "common/Services.h"
#include "roster/PlayerSlots.h"
#include "shell/modFadeInOut.h"

class QCheckBox;
class QFileSystemWatcher;
class QGroupBox;
class QLabel;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class ZorButton;

class frmGetPlayers : public QWidget {
  Q_OBJECT
 public:
  explicit frmGetPlayers(QWidget* parent = nullptr);
  ~frmGetPlayers() override;

  void UpdateGrid();
  void RefreshPlayerList();
  void SetButtonStates();

  void grid_DblClick();
  void labelPlayerName_DblClick(int index);
  void chkComputer_Click();
  void StartSetIfReady();

  void cmdHelp_Click();
  void cmdReplays_Click();
  void cmdHost_Click();
  void cmdJoin_Click();
  void cmdEmailFriend_Click();
  void cmdQuit_Click();
  void cmdAdd_Click();
  void cmdModify_Click();
  void cmdDelete_Click();
  bool NameAlreadyExists(const QString& name);

  void optScreenSize_Click(int index);
  void optRounds_Click(int index);
  void optFormFade_Click(int index);

  Fader* fader() { return &fader_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Controls, named as the handlers refer to them (tests find them by these object names);
  // index 0 of the arrays is unused.
  ZorButton* cmdHelp = nullptr;
  ZorButton* cmdAdd = nullptr;
  ZorButton* cmdModify = nullptr;
  ZorButton* cmdDelete = nullptr;
  ZorButton* cmdReplays = nullptr;
  ZorButton* cmdHost = nullptr;
  ZorButton* cmdJoin = nullptr;
  ZorButton* cmdEmailFriend = nullptr;
  ZorButton* cmdQuit = nullptr;
  QTabWidget* tabMain = nullptr;
  QTableWidget* grid = nullptr;
  std::array<QGroupBox*, 6> frame{};
  std::array<QLabel*, 3> labelPlayerName{};
  QCheckBox* chkComputer = nullptr;
  std::array<QRadioButton*, 4> optScreenSize{};
  std::array<QRadioButton*, 4> optRounds{};
  std::array<QRadioButton*, 3> optFormFade{};

  void Form_Load();
  void Form_Activate();
  void EnterKey();
  void DeleteKey();
  void BuildPlayersTab();
  void BuildOptionsTab();
  void LoadOptions();
  void ResetGrid();
  void ShowSlots();
  // A network duel (--host, --join or the two buttons): the other player's seat shows the
  // duel, and the set starts once both sides have picked their player.
  void StartDuelWindow(const char* window);
  // The player may leave a duel that waits in the list; true when there is none (any more).
  bool LeaveDuel();
  void WatchDuel();
  void ShowDuel();
  void PickForDuel(const QString& name);
  void DuelStarted();
  void DuelEnded(const QString& message);
  void ContinueToGame();
  QString duelPick_;  // the local player picked for the duel, until the duel takes it
  void EndOfFadeOut();
  void ShowWindowModal(const QString& name, std::function<void()> afterwards);
  // Grid rows as the list counts them: 0 is the heading, players from 1.
  int CurrentRow() const;
  int TopRow() const;
  void HighlightRow(int row);
  // The name the user typed, cleaned; empty when there is nothing to do.
  QString AskForName(ZorButton* button, const QString& prompt);
  void ReportFileFailure(const QString& whatFailed);
  // Says why a change was refused; one that another copy's change explains refreshes the list.
  void ReportRefusedChange(const QString& whatFailed);
  // Refreshes the list, scrolled to `top`, with `name` highlighted (else the row at `top`).
  void ShowPlayerAfterChange(const QString& name, int top);
  int RowOfPlayer(const QString& name) const;
  // Another copy of the program may change the file: the list follows it, quietly.
  void WatchPlayerFile();
  void FollowChangedFile();
  bool RequireHighlightedPlayer();
  int Twips(int twips) const;
  PromptAnswer Tell(const QString& title, const QString& text, PromptIcon icon);

  static constexpr int kRowHeight = 240;  // twips

  Fader fader_;
  PlayerSlots slots_;
  // The players the grid shows, in its order: row r is record r.
  std::vector<PlayerRecord> rows_;
  QFileSystemWatcher* watcher_ = nullptr;
  QTimer settle_;  // a change is a few steps; the list is read once they are over
  bool activated_ = false;
  bool fadeAvailable_ = false;
  bool markedForGame_ = false;
  bool leaving_ = false;
};
