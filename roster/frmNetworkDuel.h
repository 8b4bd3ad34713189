#pragma once
// The two windows that start a network duel from the Player List. Hosting listens from the
// moment its window opens and shows what the friend needs; joining lists the duels found on
// the local network and takes a typed address and the code. Once the other side is there
// and the code was right, the window closes and the Player List carries the duel on; Cancel
// ends it, and the Player List is the one-machine game again.

#include <QWidget>
#include <vector>

#include "common/Services.h"
#include "net/Duel.h"

class QLabel;
class QLineEdit;
class QListWidget;
class ZorButton;

namespace net {
class DuelSession;
}

// The duel the host offers: its settings' rounds, Wind, Meteors and Lightning.
net::DuelOptions HostDuelOptions();

class DuelWindow : public QWidget {
  Q_OBJECT
 public:
  void cmdHelp_Click();
  void cmdCancel_Click();

 protected:
  DuelWindow(QWidget* parent, const char* layout, const QString& title, int widthTwips, int heightTwips);
  int Twips(int twips) const;
  QLabel* AddLabel(const char* name, int x, int y, int width, int height);
  ZorButton* AddButton(const char* name, const QString& caption, int x, int y);
  // A list under its caption `label`, which names it and gives its access key.
  QListWidget* AddList(const char* name, QLabel* label, int x, int y, int width, int height);
  // Follows the session until the other side is there (the window closes and the Player
  // List takes over) or the duel ends before (Failed).
  void Follow(net::DuelSession* session);
  virtual void Failed(const QString& message) = 0;
  // What the status line says about the session.
  virtual QString StatusOf(const net::DuelSession& session) const;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

  ZorButton* cmdHelp = nullptr;
  ZorButton* cmdCancel = nullptr;
  QLabel* labelStatus = nullptr;

 private:
  const char* layout_;
  bool leaving_ = false;
  bool placed_ = false;
};

class frmHostDuel : public DuelWindow {
  Q_OBJECT
 public:
  explicit frmHostDuel(QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;
  void Failed(const QString& message) override;
  QString StatusOf(const net::DuelSession& session) const override;

 private:
  void StartHosting();

  QListWidget* lstAddresses = nullptr;
  QLabel* labelPort = nullptr;
  QLabel* labelCode = nullptr;
  QLabel* labelAnnounced = nullptr;
  bool started_ = false;
};

class frmJoinDuel : public DuelWindow {
  Q_OBJECT
 public:
  explicit frmJoinDuel(QWidget* parent = nullptr);
  ~frmJoinDuel() override;

  void cmdJoin_Click();

 protected:
  void Failed(const QString& message) override;

 private:
  void ShowGames(const std::vector<FoundGame>& games);
  void ChooseGame();

  QListWidget* lstGames = nullptr;
  QLabel* labelSearch = nullptr;
  QLineEdit* txtAddress = nullptr;
  QLineEdit* txtCode = nullptr;
  ZorButton* cmdJoin = nullptr;
  std::vector<FoundGame> games_;
  bool browsing_ = false;
};
