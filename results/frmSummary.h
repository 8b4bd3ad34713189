#pragma once
// The summary after a round and after the set: the figures of both players, the winner, the
// date and time, and the computer's remark. O&kay (or closing the window in any other way)
// records a completed set in the standings before the window goes.

#include <QString>
#include <QTimer>
#include <QWidget>
#include <array>

#include "shell/Session.h"

class QGroupBox;
class QLabel;
class Fader;
class ZorButton;

class frmSummary : public QWidget {
  Q_OBJECT
 public:
  frmSummary();

  QString SummaryKind;  // "Round" or "Set"
  // Each player's score of the set; filled when the set summary opens.
  PerPlayer<std::int16_t> SetPoints;

  QTimer timerDateTime;

  void Form_Load();
  void Form_Activate();
  void timerDateTime_Timer();
  void cmdOkay_Click();

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void BuildControls();
  int Twips(int twips) const;
  int Scaled(int pixels) const;
  bool HasFrame() const;
  void PlaceOnScreen();
  // The work O&kay does before the window goes; false when it has already been done.
  bool Confirm();
  void UpdateStandings();
  void Leave();

  std::array<QGroupBox*, 4> frame{};  // 1, 2: the players; 3: the remark
  std::array<QLabel*, 3> labelRoundsWon{};
  std::array<QLabel*, 3> labelKills{};
  std::array<QLabel*, 3> labelTotalKills{};
  QLabel* labelHeading = nullptr;  // label(1)
  QLabel* labelComputerSays = nullptr;
  QLabel* labelDateTime = nullptr;
  ZorButton* cmdOkay = nullptr;
  Fader* fader_ = nullptr;
  bool activated_ = false;
  bool confirmed_ = false;
  bool leaving_ = false;
};
