// Every window in every language at every field size: each text fits its control as the
// control's font measures it, and no two captions of one window share an access key. The
// windows keep their sizes, so a translation that does not fit has to be worded shorter.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QTest>
#include <map>

#include "button/ZorButton.h"
#include "common/StringTable.h"
#include "TranslatedLanguages.h"
#include "game/GameWindowFixture.h"
#include "game/Wind.h"
#include "manual/ManualProbe.h"
#include "manual/frmManual.h"
#include "net/DuelSession.h"
#include "roster/PlayerListProbe.h"
#include "roster/RosterFixture.h"
#include "roster/frmGetPlayers.h"
#include "shell/Language.h"
#include "shell/Settings.h"

namespace {

using basVarnholt::session;

QString Where(const QWidget* w) {
  return QStringLiteral("%1 %2").arg(QString::fromLatin1(w->metaObject()->className()), w->objectName());
}

// The letter a caption's single '&' marks, lower case; empty for none.
QString AccessLetter(const QString& caption) {
  // For "&Play" the key sequence reads "Alt+P"; the part after the last '+' is "P", returned as
  // "p". Lower case makes "&Play" and "S&top" comparable with captions that mark a capital or a
  // small letter.
  const QKeySequence key = QKeySequence::mnemonic(caption);
  return key.isEmpty() ? QString() : key.toString().section(QLatin1Char('+'), -1).toLower();
}

// Findings are collected rather than asserted, so one run lists every text that has to be reworded
// instead of stopping at the first. The list grows over all the windows checked, while the access
// keys are forgotten at each call of Check.
class Checker {
 public:
  // Checks what `window` shows now; call again after switching a tab.
  void Check(QWidget* window) {
    // The same window is checked several times, once per tab for instance. Without clearing, its
    // captions would clash with their own entries from the call before.
    keys_.clear();
    QList<QWidget*> all = window->findChildren<QWidget*>();
    all.prepend(window);
    for (QWidget* w : all) {
      // Visibility is judged relative to the window, so controls on a tab page that is not in
      // front are left out. Their letters may therefore repeat those of another page.
      if (!w->isVisibleTo(window) && w != window) continue;
      if (auto* label = qobject_cast<QLabel*>(w)) CheckLabel(label);
      if (auto* box = qobject_cast<QGroupBox*>(w)) CheckGroupBox(box);
      if (auto* button = qobject_cast<QAbstractButton*>(w)) CheckButton(button, window);
      if (auto* tabs = qobject_cast<QTabBar*>(w)) CheckTabs(tabs, window);
      if (auto* grid = qobject_cast<QTableWidget*>(w)) CheckHeadings(grid);
      if (auto* zor = qobject_cast<ZorButton*>(w)) CheckZorButton(zor, window);
    }
  }
  void CheckMenu(QMenu* menu) {
    // The menu gets a map of its own, since its letters compete only with each other and not with
    // those of the window behind it.
    std::map<QString, QString> keys;
    const QFontMetrics metrics(menu->font());
    for (QAction* a : menu->actions()) {
      if (a->isSeparator()) continue;
      const QString letter = AccessLetter(a->text());
      // A failed emplace leaves the first entry in place, so keys[letter] still names the earlier
      // caption for the message.
      if (!letter.isEmpty() && !keys.emplace(letter, a->text()).second)
        problems << QStringLiteral("menu: '%1' and '%2' share Alt+%3").arg(keys[letter], a->text(), letter);
    }
    if (menu->sizeHint().width() > menu->screen()->availableGeometry().width())
      problems << QStringLiteral("menu wider than the screen");
  }
  QStringList problems;

 private:
  // Reports a text when either dimension exceeds the room. A caller that cares about width alone
  // passes 0 for the needed height: 130x0 against 120x0 is a problem, 110x0 is not.
  void Tight(const QWidget* w, const QString& text, QSize needed, QSize room) {
    if (needed.width() <= room.width() && needed.height() <= room.height()) return;
    problems << QStringLiteral("%1: \"%2\" needs %3x%4, has %5x%6")
                    .arg(Where(w), text)
                    .arg(needed.width())
                    .arg(needed.height())
                    .arg(room.width())
                    .arg(room.height());
  }
  // Ordinary buttons, tabs and ZorButtons all register here under the same window, so a clash
  // between two kinds of control is found as well.
  void Key(const QWidget* window, const QString& letter, const QString& caption) {
    if (letter.isEmpty()) return;
    auto& keys = keys_[window];
    if (!keys.emplace(letter, caption).second)
      problems << QStringLiteral("%1: '%2' and '%3' share Alt+%4").arg(Where(window), keys[letter], caption, letter);
  }

  void CheckLabel(QLabel* label) {
    // A label showing a picture or a movie has no text to measure.
    if (label->text().isEmpty() || !label->pixmap().isNull() || label->movie()) return;
    const QSize room = label->size();
    // A wrapped label has a fixed width, so the question is how tall its text grows at that width;
    // the needed width of 0 passes by itself. An unwrapped one must fit both ways.
    const QSize needed = label->wordWrap() ? QSize(0, label->heightForWidth(room.width())) : label->sizeHint();
    Tight(label, label->text(), needed, room);
  }
  void CheckGroupBox(QGroupBox* box) {
    if (box->title().isEmpty()) return;
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.subControls = QStyle::SC_GroupBoxLabel;
    const QFontMetrics metrics(box->font());
    const int needed = metrics.horizontalAdvance(QString(box->title()).remove(QLatin1Char('&')));
    // The style only supplies where the title begins. Its full width is measured from the text
    // itself, without the '&', and the sum is where the title would end inside the box.
    const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    Tight(box, box->title(), QSize(label.left() + needed, 0), QSize(box->width(), 0));
  }
  // Widths only: the rules give the boxes their heights, which the style would make taller.
  void CheckButton(QAbstractButton* button, QWidget* window) {
    if (button->text().isEmpty()) return;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    // Radio buttons are asked for their own contents rectangle, and every other button is measured
    // as a check box. Only the left edge is used, which leaves room for the indicator in front of
    // the text.
    const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
    const QRect contents = button->style()->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents,
                                                           &option, button);
    const QFontMetrics metrics(button->font());
    int widest = 0;
    // A caption may hold line breaks, and then its longest line decides the width needed.
    for (const QString& line : QString(button->text()).remove(QLatin1Char('&')).split(QLatin1Char('\n')))
      widest = std::max(widest, metrics.horizontalAdvance(line));
    Tight(button, button->text(), QSize(contents.left() + widest, 0), QSize(button->width(), 0));
    // The button itself must also end inside its parent. QRect::right() is the last column
    // covered, so a button at x 10 that is 50 wide gives 59, and the added 1 makes the 60 columns
    // the parent needs.
    if (QWidget* parent = button->parentWidget())
      Tight(button, button->text(), QSize(button->geometry().right() + 1, 0), QSize(parent->width(), 0));
    Key(window, AccessLetter(button->text()), button->text());
  }
  // Two things can go wrong with a tab: the row of tabs may run past the end of the bar, or a text
  // may be larger than its own tab. The first check covers the position, the second the text.
  void CheckTabs(QTabBar* tabs, QWidget* window) {
    const QFontMetrics metrics(tabs->font());
    for (int i = 0; i < tabs->count(); ++i) {
      const QString text = tabs->tabText(i);
      Tight(tabs, text, QSize(tabs->tabRect(i).right() + 1, 0), QSize(tabs->width(), 0));
      Tight(tabs, text, QSize(metrics.horizontalAdvance(QString(text).remove(QLatin1Char('&'))), 0), tabs->tabRect(i).size());
      Key(window, AccessLetter(text), text);
    }
  }
  void CheckHeadings(QTableWidget* grid) {
    QHeaderView* header = grid->horizontalHeader();
    const QFontMetrics metrics(header->font());
    for (int c = 0; c < grid->columnCount(); ++c) {
      if (header->isSectionHidden(c) || !grid->horizontalHeaderItem(c)) continue;
      const QString text = grid->horizontalHeaderItem(c)->text();
      // The style keeps a margin on both sides of a heading, so a section of 80 with a margin of 4
      // leaves 72 for the text.
      const int width = header->sectionSize(c) - 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
      // The rectangle is far taller than a header, so the text can wrap freely and its true height
      // is compared afterwards. A single word too long to wrap shows up as excess width instead.
      const QRect needed = metrics.boundingRect(QRect(0, 0, width, 1000), Qt::TextWordWrap | Qt::AlignCenter, text);
      Tight(header, text, needed.size(), QSize(width, header->height()));
    }
  }
  void CheckZorButton(ZorButton* button, QWidget* window) {
    if (button->Caption().trimmed().isEmpty()) return;
    // The rectangle is compared with the button's own area, from 0,0 to its width and height, so a
    // caption is also caught when it starts left of or above the button.
    const zor::Rect r = button->CaptionRect();
    const QString caption = QString(button->Caption()).replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (r.left < 0 || r.top < 0 || r.right > button->width() || r.bottom > button->height())
      problems << QStringLiteral("%1: \"%2\" is drawn at %3,%4-%5,%6 on a %7x%8 button")
                      .arg(Where(button), caption)
                      .arg(r.left)
                      .arg(r.top)
                      .arg(r.right)
                      .arg(r.bottom)
                      .arg(button->width())
                      .arg(button->height());
    // The caption's own width: wrapped words that are each narrower than the button still fit.
    const QFontMetrics metrics(button->font());
    // Wrapping happens between words, so each word is measured alone against the button's width
    // less 4 pixels. A caption of three short words passes even if the whole line would not fit.
    for (const QString& word : QString(button->Caption()).remove(QLatin1Char('&')).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
      Tight(button, word, QSize(metrics.horizontalAdvance(word), 0), QSize(button->width() - 4, 0));
    const char32_t key = button->AccessKey();
    if (key != 0) Key(window, QString::fromUcs4(&key, 1), caption);
  }

  // For each window, the letters taken so far and the caption that took each first.
  std::map<const QWidget*, std::map<QString, QString>> keys_;
};

class LanguageFit : public GameWindowTest, public ::testing::WithParamInterface<std::string> {
 protected:
  // The language is installed before a window opens, and the parameter "en" stands for the
  // untranslated texts.
  void SetUp() override {
    GameWindowTest::SetUp();
    Language::Install(QString::fromStdString(GetParam()));
    Support::ResetPlayerFileState();
    QFile::remove("Varnholt.Data");
    // Long names, as a player may type them: the windows must leave them their room too.
    WritePlayers({Rec("Maximilian Albrecht", 12, 7, 48, 1), Rec("Bertil", 3, 1, 30, 2), Rec("Cleo")});
  }
  void TearDown() override {
    WindowRegistry::CloseAll();
    ProcessEvents();
    Language::Install(QString());
    Support::ResetPlayerFileState();
    GameWindowTest::TearDown();
  }

  QWidget* Show(const char* name) {
    QWidget* w = WindowRegistry::Show(QString::fromLatin1(name));
    ProcessEvents();
    EXPECT_TRUE(w && w->isVisible()) << name;
    return w;
  }
  // Closing is followed by a round of events, so the window is gone before the next one is shown
  // and measured.
  void Done(const char* name) {
    WindowRegistry::Close(QString::fromLatin1(name));
    ProcessEvents();
  }

  // The network duel's two windows, and the Player List's seats while hosting and joining
  // (the joiner's attempt waits on a listener that never answers). Loopback only.
  void CheckDuelWindows(Checker& c) {
    net::DuelSession::KeepToLoopback(true);
    c.Check(Show("frmHostDuel"));
    Done("frmHostDuel");
    // Ends any session begun so far, so the joining window starts without one.
    net::DuelSession::Finish();
    c.Check(Show("frmJoinDuel"));
    Done("frmJoinDuel");
    QString error;
    // Port 0 lets the system pick a free port, which the joiner reads back through Port(). The
    // listener has to outlive the loop, since the joiner's attempt goes to it.
    const auto silent = net::Listener::Start(0, &error, net::Bind::Loopback4);
    ASSERT_TRUE(silent) << error.toStdString();
    for (const bool host : {true, false}) {
      if (host)
        net::DuelSession::Host(0, QStringLiteral("0815"), {}, &error, net::Bind::Loopback4);
      else
        net::DuelSession::Join(QStringLiteral("127.0.0.1"), silent->Port(), QStringLiteral("0815"));
      ASSERT_NE(net::DuelSession::Active(), nullptr) << error.toStdString();
      c.Check(Show("frmGetPlayers"));
      WindowRegistry::CloseAll();
      net::DuelSession::Finish();
      ProcessEvents();
    }
    net::DuelSession::KeepToLoopback(false);
  }

  QStringList CheckEveryWindow() {
    Checker c;
    c.Check(Show("frmTitlePage"));
    Done("frmTitlePage");
    c.Check(Show("frmNewUser"));
    Done("frmNewUser");

    auto* list = qobject_cast<frmGetPlayers*>(Show("frmGetPlayers"));
    if (list) {
      const PlayerListProbe controls(list);
      // Check passes over the pages that are hidden, so each tab has to be brought to the front
      // and checked in turn.
      for (int tab = 0; tab < controls.tabMain->count(); ++tab) {
        controls.tabMain->setCurrentIndex(tab);
        ProcessEvents();
        c.Check(list);
      }
      // The frame of a chosen first player says how to let the choice go again.
      controls.grid->setCurrentCell(0, 0);
      list->grid_DblClick();
      ProcessEvents();
      c.Check(list);
    }
    WindowRegistry::CloseAll();
    ProcessEvents();
    CheckDuelWindows(c);
    c.Check(Show("frmGetSkillLevel"));
    Done("frmGetSkillLevel");
    c.Check(Show("frmReplays"));
    Done("frmReplays");

    // Two games, one against a second human and one against the computer, because the frame of the
    // second player carries different text in each.
    for (bool computer : {false, true}) {
      session().PlayerNames[1] = "Maximilian Albrecht";
      session().PlayerNames[2] = computer ? QString::fromLatin1(kComputerName) : QStringLiteral("Bertil");
      session().SkillLevel = computer ? 6 : 5;
      if (frmPlayGame* game = Open()) {
        ShowWind(game);
        c.Check(game);
      }
      WindowRegistry::CloseAll();
      ProcessEvents();
    }

    // The summary is shown once between rounds and once at the end of the set.
    for (bool setOver : {false, true}) {
      auto& s = session();
      s.SetCompleted = setOver;
      s.RoundWinner = 2;
      for (int i = 1; i <= 2; ++i) {
        // The counts are chosen to be wide: 8 + i gives 9 and 10 rounds won, and the kills have
        // three digits.
        s.RoundsWon[i] = static_cast<std::int16_t>(8 + i);
        s.RoundKills[i] = 100;
        s.TotalKills[i] = 999;
      }
      QWidget* summary = Show("frmSummary");
      c.Check(summary);
      if (auto* says = summary ? summary->findChild<QLabel*>(QStringLiteral("labelComputerSays")) : nullptr) {
        const QFontMetrics metrics(says->font());
        // The window shows one remark at a time, so the others are measured straight from the
        // string table at the label's width. Ids without a text are passed over, and a remark is
        // reported when its wrapped height exceeds the label's.
        for (int id = 2000; id <= 2711; ++id) {
          const QString text = LoadResString(id);
          if (text.isEmpty()) continue;
          const QRect needed = metrics.boundingRect(QRect(0, 0, says->width(), 1000), Qt::TextWordWrap, text);
          if (needed.height() > says->height()) c.problems << QStringLiteral("remark %1 is cut off: %2").arg(id).arg(text);
        }
      }
      WindowRegistry::CloseAll();
      ProcessEvents();
    }

    auto* manual = qobject_cast<frmManual*>(Show("frmManual"));
    if (manual) {
      const ManualProbe menu(manual);
      c.Check(manual);
      c.CheckMenu(menu.menuHelpMenu);
      // Items count from 1. Gaps and separators have no topic to open; each of the others is
      // triggered so that the manual is checked with that topic showing.
      for (int item = 1; item <= frmManual::kItems; ++item) {
        if (!menu.menuHelpTopic[item] || menu.menuHelpTopic[item]->isSeparator()) continue;
        menu.menuHelpTopic[item]->trigger();
        ProcessEvents();
        c.Check(manual);
      }
    }
    return c.problems;
  }

  // The wind's reading takes the most room its box ever needs.
  void ShowWind(frmPlayGame* game) {
    auto* wind = game->findChild<QCheckBox*>(QStringLiteral("chkWind"));
    if (!wind) return;
    // The first four characters, the English "Wind", give way to the translated word and the
    // reading after them stays. This relies on the caption beginning with exactly those four
    // letters.
    wind->setText(QString::fromStdString(game::WindCaption(-10)).replace(0, 4, QCoreApplication::translate("frmPlayGame", "Wind")));
  }
};

TEST_P(LanguageFit, EveryTextFitsAndEveryAccessKeyIsUniqueAtEverySize) {
  const QString code = QString::fromStdString(GetParam());
  // English has no translation to install, so the installed code is empty. For the others this
  // guards the test itself: with a translation that failed to load, the windows would show English
  // and might well fit.
  ASSERT_EQ(Language::Installed(), code == QLatin1String("en") ? QString() : code);
  for (int size = 1; size <= 3; ++size) {
    SCOPED_TRACE(size);
    // The size goes into both the stored setting and the running session before a window opens, so
    // the two cannot disagree about it.
    Settings::Write("ScreenSize", QString::number(size));
    session().ScreenSize = static_cast<std::int16_t>(size);
    const QStringList problems = CheckEveryWindow();
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
  }
}

std::vector<std::string> EveryLanguage() {
  std::vector<std::string> codes = TranslatedLanguages();
  // The list of translations does not name English, so it is added in front and its own texts are
  // measured by the same rules.
  codes.insert(codes.begin(), "en");
  return codes;
}

// The language code becomes part of the test's name. GoogleTest accepts only letters, digits and
// underscores there, so a code with a hyphen would need converting.
INSTANTIATE_TEST_SUITE_P(Languages, LanguageFit, ::testing::ValuesIn(EveryLanguage()),
                         [](const auto& info) { return info.param; });

}  // namespace
