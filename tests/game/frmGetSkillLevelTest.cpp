/*
 * Drives the window in which the computer's skill level is chosen, by mouse, keys and close box,
 * and checks the level left in the session. Each test opens the window through the registry, makes
 * one choice and waits until the window has been destroyed. The level is written at once, while
 * closing may take longer when fading is on. Where the window is placed is a plain calculation and
 * is tested without opening one.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include "FocusChain.h"
#include "TestSupport.h"
#include "button/ZorButton.h"
#include "game/frmGetSkillLevel.h"
#include "shell/Settings.h"

namespace {

class SkillLevelWindow : public VarnholtTest {
 protected:
  // Shows the window as the Player List does and waits until it is the active window.
  frmGetSkillLevel* Open() {
    // The registry creates windows by name; the cast gives null if the name leads to no window of
    // this type, and callers stop on that.
    auto* w = qobject_cast<frmGetSkillLevel*>(WindowRegistry::Show(QStringLiteral("frmGetSkillLevel")));
    if (!w) return nullptr;
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    window = w;
    return w;
  }

  // Waits for the window to be destroyed, not just hidden: the QPointer turns null only then.
  // Events must be processed meanwhile for a deferred deletion to happen, and the five seconds
  // leave room for a fade.
  bool WaitUntilGone() {
    return QTest::qWaitFor(
        [this] {
          ProcessEvents(1);
          return window.isNull();
        },
        5000);
  }

  // Call this before Open. The tests that use it rely on both the screen's translucency and the
  // stored setting.
  void EnableFading() {
    fakes.screen.translucency = true;
    Settings::Write(QStringLiteral("FadeStatus"), QStringLiteral("True"));
  }

  QPointer<frmGetSkillLevel> window;
};

TEST_F(SkillLevelWindow, OpensWithItsCaptionSizeAndButtons) {
  frmGetSkillLevel* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), " Select a Skill Level for Your Computer");
  EXPECT_TRUE(w->isModal());
  // A twip is 1/1440 inch. At 96 dpi that makes 1/15 pixel, so the inside of the window measures
  // 4710 / 15 = 314 by 705 / 15 = 47 pixels.
  const double pixelsPerTwip = w->screen()->logicalDotsPerInch() / 1440.0;
  // 4830 × 1110 with the frame and title bar.
  EXPECT_EQ(w->width(), qRound((4830 - 120) * pixelsPerTwip));
  EXPECT_EQ(w->height(), qRound((1110 - 405) * pixelsPerTwip));
  EXPECT_EQ(w->cmdSkillLevel(6)->Caption(), " &Poor");
  EXPECT_EQ(w->cmdSkillLevel(5)->Caption(), " &Fair");
  EXPECT_EQ(w->cmdSkillLevel(4)->Caption(), " &Good");
  // Poor, Fair, Good from left to right, all inside the window.
  EXPECT_LT(w->cmdSkillLevel(6)->x(), w->cmdSkillLevel(5)->x());
  EXPECT_LT(w->cmdSkillLevel(5)->x(), w->cmdSkillLevel(4)->x());
  for (int i = 4; i <= 6; ++i) EXPECT_TRUE(w->rect().contains(w->cmdSkillLevel(i)->geometry())) << i;
  // Fair holds the focus and is default and cancel button at once, which is why Enter, Esc and
  // Space all choose it in a window just opened.
  EXPECT_TRUE(w->cmdSkillLevel(5)->hasFocus());
  EXPECT_TRUE(w->cmdSkillLevel(5)->IsDefault());
  EXPECT_TRUE(w->cmdSkillLevel(5)->IsCancel());
  EXPECT_FALSE(w->cmdSkillLevel(4)->IsDefault() || w->cmdSkillLevel(6)->IsDefault());
  EXPECT_FALSE(basVarnholt::session().FadeEnabled);
}

TEST_F(SkillLevelWindow, EachButtonSetsItsLevelAndClosesTheWindow) {
  // A button's index is also the level it stores: 6 for Poor, 5 for Fair, 4 for Good.
  for (int index : {6, 5, 4}) {
    // Reset on each pass, so that a level left by the pass before cannot make the check succeed.
    basVarnholt::session().SkillLevel = 0;
    frmGetSkillLevel* w = Open();
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w->cmdSkillLevel(index), Qt::LeftButton);
    EXPECT_EQ(basVarnholt::session().SkillLevel, index);
    EXPECT_TRUE(WaitUntilGone()) << index;
  }
}

TEST_F(SkillLevelWindow, TheUnderlinedLetterAloneChoosesItsLevel) {
  const std::pair<Qt::Key, int> cases[] = {{Qt::Key_P, 6}, {Qt::Key_F, 5}, {Qt::Key_G, 4}};
  for (const auto& [key, level] : cases) {
    basVarnholt::session().SkillLevel = 0;
    frmGetSkillLevel* w = Open();
    ASSERT_NE(w, nullptr);
    // Sent without Alt, to whichever control has the focus.
    QTest::keyClick(QApplication::focusWidget(), key);
    EXPECT_EQ(basVarnholt::session().SkillLevel, level) << level;
    EXPECT_TRUE(WaitUntilGone()) << level;
  }
}

// Enter and Esc both land on Fair, the default and cancel button, wherever the focus is; Space
// presses the focused button; the close box chooses Fair as well, so a set never starts with
// no level.
TEST_F(SkillLevelWindow, EnterEscAndTheCloseBoxChooseFairAndSpaceTheFocusedLevel) {
  const struct {
    const char* name;
    int focus;  // the button given the focus first; 0 leaves it on Fair
    int key;
    int level;
  } cases[] = {{"Enter", 0, Qt::Key_Return, 5},
               {"Enter with the focus on Good", 4, Qt::Key_Return, 5},
               {"keypad Enter with the focus on Poor", 6, Qt::Key_Enter, 5},
               {"Esc", 0, Qt::Key_Escape, 5},
               {"space on the focused button", 0, Qt::Key_Space, 5},
               {"space with the focus on Good", 4, Qt::Key_Space, 4},
               {"close box", 0, 0, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    basVarnholt::session().SkillLevel = 0;
    frmGetSkillLevel* w = Open();
    ASSERT_NE(w, nullptr);
    if (c.focus) {
      w->cmdSkillLevel(c.focus)->setFocus();
      ASSERT_TRUE(w->cmdSkillLevel(c.focus)->hasFocus());
    }
    // Key 0 stands for the close box: the window is then closed directly, with no key sent.
    if (c.key) {
      QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(c.key));
    } else {
      w->close();
    }
    // Read before waiting for the window to go, so the level has to be set by the time the key or
    // close call returns.
    EXPECT_EQ(basVarnholt::session().SkillLevel, c.level);
    EXPECT_TRUE(WaitUntilGone());
  }
}

TEST(SkillLevelPlacement, SitsBelowRightOfThePlayerListButStaysInsideTheScreen) {
  const double perTwip = 1.0 / 15.0;  // 96 dpi
  // The window's 4830 by 1110 twips at 15 twips to the pixel.
  const QSize size(322, 74);
  const struct {
    const char* name;
    QRect screen;
    QPoint playerList;
    QPoint expected;
  } cases[] = {
      // 3000 and 3300 twips are 200 and 220 pixels.
      {"room enough", QRect(0, 0, 1280, 1024), QPoint(100, 50), QPoint(300, 270)},
      // 500 twips (33 pixels) from the right and bottom edges: 640 - 33 - 322, 480 - 33 - 74.
      {"small screen pulls up and left", QRect(0, 0, 640, 480), QPoint(300, 300), QPoint(285, 373)},
      {"second screen keeps its offset", QRect(1280, 0, 1024, 768), QPoint(1300, 10), QPoint(1500, 230)},
      {"never beyond the left and top edges", QRect(0, 0, 300, 60), QPoint(0, 0), QPoint(0, 0)},
  };
  // The offset comes first, then the pull back from the right and bottom edges, then the left and
  // top edges, which have the last word. On the 300 by 60 screen the pull gives 300 - 33 - 322 =
  // -55 and 60 - 33 - 74 = -47, and both end at 0.
  for (const auto& c : cases)
    EXPECT_EQ(frmGetSkillLevel::Placement(c.screen, c.playerList, size, perTwip), c.expected) << c.name;
}

TEST_F(SkillLevelWindow, FadesInOnEveryActivationAndOutOnTheChoice) {
  EnableFading();
  frmGetSkillLevel* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(basVarnholt::session().FadeEnabled);
  // The window is disabled while it fades in, so full opacity alone does not yet mean that it
  // takes input.
  EXPECT_TRUE(QTest::qWaitFor([w] { return modFadeInOut::WindowAlpha(w) == 255 && w->isEnabled(); }, 5000));
  EXPECT_TRUE(QTest::qWaitFor([w] { return w->cmdSkillLevel(5)->hasFocus(); }, 1000));

  // Another window takes the activation; coming back fades in from the start again.
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  other.hide();  // out of the way of the pointer
  // Being below 255 again shows that a new fade has begun; without this check the next line could
  // pass on the old, finished one.
  EXPECT_TRUE(QTest::qWaitFor([w] { return modFadeInOut::WindowAlpha(w) < 255; }, 1000));
  EXPECT_TRUE(QTest::qWaitFor([w] { return modFadeInOut::WindowAlpha(w) == 255 && w->isEnabled(); }, 5000));

  QTest::mouseClick(w->cmdSkillLevel(4), Qt::LeftButton);
  EXPECT_EQ(basVarnholt::session().SkillLevel, 4);
  // The choice is already stored while the window is still there, fading.
  EXPECT_FALSE(window.isNull()) << "the window stays while it fades out";
  EXPECT_TRUE(WaitUntilGone());
}

TEST_F(SkillLevelWindow, IgnoresKeysWhileFadingIn) {
  EnableFading();
  frmGetSkillLevel* w = Open();
  ASSERT_NE(w, nullptr);
  // Waits until the fade has really disabled the window, as the key would otherwise choose Fair,
  // the default button.
  ASSERT_TRUE(QTest::qWaitFor([w] { return !w->isEnabled(); }, 1000));
  QTest::keyClick(w, Qt::Key_Return);
  EXPECT_EQ(basVarnholt::session().SkillLevel, 0);
  EXPECT_FALSE(window.isNull());
}

}  // namespace

namespace {

TEST_F(SkillLevelWindow, TabReachesEverySkill) {
  frmGetSkillLevel* w = Open();
  ASSERT_NE(w, nullptr);
  focuschain::ExpectEveryControlReached(w, "skill level");
}

}  // namespace
