// Player names that look like markup, format strings or shell code, through the real windows
// and the real message boxes: each is stored byte for byte and shown literally everywhere.
// Were any of them read as markup, "<img src=/dev/zero>" would make Qt read that file until
// memory ran out, and "<img src=/dev/stdin>" would wait on input for good.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>

#include "button/ZorButton.h"
#include "shell/QtServices.h"
#include "game/frmPlayGame.h"
#include "results/frmSummary.h"
#include "roster/PlayerListProbe.h"
#include "roster/FriendMail.h"
#include "roster/RosterFixture.h"
#include "roster/Windows1252.h"
#include "roster/frmGetPlayers.h"

namespace {

using basVarnholt::session;

const QString kHostileNames[] = {
    "<img src=/dev/zero>", "<img src=/dev/stdin>", "<b>x</b>", "&amp;", "%s%n", QString::fromUtf8("x\"y'z;$(…)"),
};

// What a real box or dialog showed.
struct Shown {
  QString title, text;
  bool plain = false;
};

// Answers every real box and dialog as it comes up, noting what it showed: message boxes
// with the scripted button (their default otherwise), input dialogs with the scripted text
// (cancelled otherwise).
class DialogAnswerer {
 public:
  DialogAnswerer() {
    QObject::connect(&poll_, &QTimer::timeout, [this] { AnswerOne(); });
    poll_.start(5);
  }
  QList<Shown> shown;
  std::deque<QMessageBox::StandardButton> buttons;
  std::deque<std::optional<QString>> inputs;

 private:
  static bool AllPlain(QWidget* dialog) {
    for (QLabel* label : dialog->findChildren<QLabel*>())
      if (!label->text().isEmpty() && label->textFormat() != Qt::PlainText) return false;
    return true;
  }
  // What a label shows: with a buddy, "&&" is one "&" and a single "&" marks an access key.
  static QString Displayed(QLabel* label) {
    if (!label->buddy()) return label->text();
    QString shown;
    const QString t = label->text();
    for (int i = 0; i < t.size(); ++i) {
      if (t[i] == '&' && i + 1 < t.size()) ++i;
      shown += t[i];
    }
    return shown;
  }
  void AnswerOne() {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) return;
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
      shown << Shown{box->windowTitle(), box->text(), box->textFormat() == Qt::PlainText && AllPlain(box)};
      QAbstractButton* pick = box->defaultButton();
      if (!buttons.empty()) {
        pick = box->button(buttons.front());
        buttons.pop_front();
      }
      if (!pick) pick = box->buttons().value(0);
      pick->click();
    } else if (auto* input = qobject_cast<QInputDialog*>(dialog)) {
      QLabel* prompt = nullptr;
      for (QLabel* label : input->findChildren<QLabel*>())
        if (!label->text().isEmpty()) prompt = label;
      shown << Shown{input->windowTitle(), prompt ? Displayed(prompt) : QString(), AllPlain(input)};
      std::optional<QString> answer;
      if (!inputs.empty()) {
        answer = inputs.front();
        inputs.pop_front();
      }
      if (answer) {
        input->setTextValue(*answer);
        input->accept();
      } else {
        input->reject();
      }
    }
  }
  QTimer poll_;
};

class HostileNames : public RosterTest, public ::testing::WithParamInterface<QString> {
 protected:
  void SetUp() override {
    RosterTest::SetUp();
    Services s = fakes.AsServices();
    s.prompter = &realPrompter;
    SetServices(s);
    WritePlayers({Rec("Ann", 1, 1, 40, 1)});
  }

  frmGetPlayers* OpenList() {
    auto* w = qobject_cast<frmGetPlayers*>(WindowRegistry::Show("frmGetPlayers"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return PlayerListProbe(w).grid->rowCount() > 0; }, 10000));
    ProcessEvents();
    return w;
  }
  static void Click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    ProcessEvents();
  }
  static void ClickRow(frmGetPlayers* w, int row, bool twice = false) {
    QTableWidgetItem* item = PlayerListProbe(w).grid->item(row - 1, 0);
    const QPoint at = PlayerListProbe(w).grid->visualItemRect(item).center();
    QTest::mouseClick(PlayerListProbe(w).grid->viewport(), Qt::LeftButton, {}, at);
    if (twice) QTest::mouseDClick(PlayerListProbe(w).grid->viewport(), Qt::LeftButton, {}, at);
    ProcessEvents();
  }
  // Paints the whole window, as the screen would, so every label lays its text out.
  static void Paint(QWidget* w) { EXPECT_FALSE(w->grab().isNull()); }
  static QString TitleOf(QWidget* w, const char* frame) {
    return w->findChild<QGroupBox*>(QLatin1String(frame))->title().replace("&&", "&");
  }
  const Shown* Find(const QString& startsWith) const {
    for (const Shown& s : answerer.shown)
      if (s.text.startsWith(startsWith)) return &s;
    return nullptr;
  }

  QtPrompter realPrompter;
  DialogAnswerer answerer;
};

TEST_P(HostileNames, AreStoredByteForByteAndShownLiterallyEverywhere) {
  const QString name = GetParam();
  const QByteArray nameBytes = Windows1252::Encode(name).leftJustified(20, ' ');

  // Added through the Add dialog, stored as typed.
  frmGetPlayers* list = OpenList();
  answerer.inputs = {name};
  Click(PlayerListProbe(list).cmdAdd);
  const QByteArray file = FileBytes("Varnholt.Data");
  ASSERT_EQ(file.size(), 2 * 29);
  EXPECT_EQ(file.mid(29, 20), nameBytes);
  ASSERT_EQ(PlayerListProbe(list).grid->rowCount(), 2);
  EXPECT_EQ(PlayerListProbe(list).grid->item(1, 0)->text(), name);
  Paint(list);

  // The rename prompt and the delete question name the player literally.
  ClickRow(list, 2);
  Click(PlayerListProbe(list).cmdModify);
  const Shown* rename = Find("Change name from ");
  ASSERT_NE(rename, nullptr);
  EXPECT_TRUE(rename->text.startsWith("Change name from " + name + "\n\nto..."));
  EXPECT_TRUE(rename->plain);
  answerer.buttons = {QMessageBox::No};
  Click(PlayerListProbe(list).cmdDelete);
  const Shown* question = Find("Are you sure you wish to remove ");
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->text, "Are you sure you wish to remove " + name + " from the list?");
  EXPECT_TRUE(question->plain);
  EXPECT_EQ(FileBytes("Varnholt.Data"), file);

  // Adding it again is refused with the duplicate message.
  answerer.inputs = {name};
  Click(PlayerListProbe(list).cmdAdd);
  ASSERT_NE(Find("That name is already in the Player List!"), nullptr);
  EXPECT_EQ(FileBytes("Varnholt.Data"), file);

  // Both slots: first the name alone, then Ann with the name as the opponent.
  ClickRow(list, 2, true);
  EXPECT_EQ(PlayerListProbe(list).labelPlayerName[1]->text(), name);
  for (int i = 1; i <= 2; ++i) EXPECT_EQ(PlayerListProbe(list).labelPlayerName[i]->textFormat(), Qt::PlainText);
  Paint(list);
  QTest::mouseDClick(PlayerListProbe(list).labelPlayerName[1], Qt::LeftButton);
  ProcessEvents();
  ASSERT_TRUE(PlayerListProbe(list).labelPlayerName[1]->text().isEmpty());

  // The mail to a friend carries a maker's name that looks like markup as it is.
  QSettings(QSettings::IniFormat, QSettings::UserScope, "Varnholt", "Varnholt").setValue("Maker/Name", name);
  Click(PlayerListProbe(list).cmdEmailFriend);
  ASSERT_FALSE(fakes.links.opened.isEmpty());
  EXPECT_TRUE(QUrlQuery(fakes.links.opened.last()).queryItemValue("subject", QUrl::FullyDecoded).endsWith(name));

  ClickRow(list, 1, true);
  ClickRow(list, 2, true);
  frmPlayGame* game = nullptr;
  ASSERT_TRUE(QTest::qWaitFor([&] { return (game = WindowRegistry::Find<frmPlayGame>("frmPlayGame")) != nullptr; },
                              10000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return game->isVisible(); }, 10000));
  EXPECT_EQ(session().PlayerNames[2], name);
  EXPECT_EQ(game->findChild<QGroupBox*>("frame2")->title().replace("&&", "&"), name);
  for (QLabel* label : game->findChildren<QLabel*>())
    EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
  Paint(game);
  WindowRegistry::CloseAll();
  ProcessEvents();

  // The set summary: frames, caption, remark box and the update message.
  auto& s = session();
  s.PlayerNames[1] = name;
  s.PlayerNames[2] = "Ann";
  s.RoundsWon[1] = 6;
  s.TotalKills[1] = 300;
  s.ShotsFired[1] = 1;
  s.RoundWinner = 1;
  s.SetCompleted = true;
  QPointer<QWidget> summary = WindowRegistry::Show("frmSummary");
  ProcessEvents();
  ASSERT_TRUE(summary);
  EXPECT_EQ(TitleOf(summary, "frame1"), name);
  EXPECT_EQ(summary->windowTitle(), name + " wins this Set!");
  for (QLabel* label : summary->findChildren<QLabel*>())
    EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
  Paint(summary);
  Click(summary->findChild<ZorButton*>("cmdOkay"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return summary.isNull(); }, 10000));
  const Shown* update = Find(name + " & Ann--");
  ASSERT_NE(update, nullptr);
  EXPECT_TRUE(update->plain);
  const std::vector<PlayerRecord> after = Support::ReadAllPlayers();
  ASSERT_EQ(after.size(), 2u);
  EXPECT_EQ(after[0].PlayerName, name);
  EXPECT_EQ(after[0].SetsWon, 1);

  // A round summary addressed to the player puts the name in the remark box's caption.
  s.SetCompleted = false;
  s.RoundWinner = 1;
  summary = WindowRegistry::Show("frmSummary");
  ProcessEvents();
  ASSERT_TRUE(summary);
  EXPECT_EQ(TitleOf(summary, "frame3"), " Hey " + name + ",");
  Paint(summary);
  WindowRegistry::CloseAll();
  ProcessEvents();
}

INSTANTIATE_TEST_SUITE_P(Names, HostileNames, ::testing::ValuesIn(kHostileNames),
                         [](const ::testing::TestParamInfo<QString>& info) {
                           return "name" + std::to_string(info.index);
                         });

}  // namespace
