// Each step of a fade must reach the screen at its own tick: a window whose steps arrive in a
// burst blinks instead of fading. Traced on a composited X server, in the server's own time.

#include <gtest/gtest.h>

#include <QPointer>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <functional>

#include "OpacityTrace.h"
#include "roster/PlayerListProbe.h"
#include "roster/RosterFixture.h"
#include "game/frmGetSkillLevel.h"
#include "game/frmPlayGame.h"
#include "manual/frmManual.h"
#include "results/frmSummary.h"
#include "roster/frmGetPlayers.h"
#include "shell/Settings.h"
#include "shell/frmNewUser.h"
#include "shell/frmTitlePage.h"

namespace {

class FadePacingTest : public RosterTest {
 protected:
  void SetUp() override {
    RosterTest::SetUp();
    ASSERT_TRUE(trace.Ok());
    ASSERT_TRUE(modFadeInOut::TranslucencySupported()) << "the private desktop composites";
    Settings::Write("FadeStatus", "True");
    Settings::Write("NewUser", "NoShow");
    fakes.clock.secondMs = 5;
    auto& s = basVarnholt::session();
    s.PlayerNames[1] = "Ace";
    s.PlayerNames[2] = "Bert";
    s.NumRounds = 5;
    s.ScreenSize = 2;
    s.RoundWinner = 1;
    s.ShotsFired[1] = 3;
  }

  // The last `steps` changes are the fade's (a set-up may set the opacity just before it; the
  // first step of a fade-in may come before the new window is watched). The server stamps its
  // events at about 10 ms granularity, and a loaded machine delays a tick, or the server, now
  // and then: single gaps say little.
  static void ExpectPaced(std::vector<std::uint32_t> times, int steps, int interval, const std::string& what) {
    SCOPED_TRACE(what);
    if (static_cast<int>(times.size()) > steps) times.erase(times.begin(), times.end() - steps);
    ASSERT_GE(static_cast<int>(times.size()), steps - 1) << "steps seen";
    std::vector<int> gaps;
    std::string shown;
    for (std::size_t i = 1; i < times.size(); ++i) {
      gaps.push_back(static_cast<int>(times[i] - times[i - 1]));
      shown += std::to_string(gaps.back()) + " ";
    }
    // A starved X server takes a few steps together now and then: up to four at once, and up
    // to a third of the gaps short. A window that does not hand its steps over takes them all
    // at once at the end, or five at a time at its next repaint.
    const auto isShort = [interval](int g) { return g < interval / 2; };
    int run = 0, longestRun = 0;
    for (int g : gaps) longestRun = std::max(longestRun, run = isShort(g) ? run + 1 : 0);
    EXPECT_LE(longestRun, 3) << "gaps in ms: " << shown;
    EXPECT_LE(std::count_if(gaps.begin(), gaps.end(), isShort) * 3, static_cast<long>(gaps.size()))
        << "gaps in ms: " << shown;
    // A step a tick: a 13-step fade lasts about 0.2 s. Load only ever makes a fade slower, and
    // one stall is let pass (a window's first paint on a busy machine holds up a tick).
    const int longest = *std::max_element(gaps.begin(), gaps.end());
    const double mean = static_cast<double>(times.back() - times.front() - static_cast<std::uint32_t>(longest)) /
                        static_cast<double>(gaps.size() - 1);
    EXPECT_GE(mean, interval - 4) << "gaps in ms: " << shown;
    EXPECT_LE(mean, interval + 8) << "gaps in ms: " << shown;
  }

  OpacityTrace trace;
};

// The pace a fade had where it was first played: its nominal millisecond fired once a frame.
constexpr int kTickMs = 16;

struct FadeCase {
  const char* window;
  int stepsIn;  // 0: the window does not fade in
  int stepsOut;
  std::function<void(QWidget*)> leave;
};

TEST_F(FadePacingTest, EveryWindowFadesOneStepPerTick) {
  WritePlayers({Rec("Ace"), Rec("Bert")});
  const FadeCase cases[] = {
      {"frmGetPlayers", 13, 13,
       [](QWidget* w) {
         auto* list = static_cast<frmGetPlayers*>(w);
         for (int row : {0, 1}) {
           PlayerListProbe(list).grid->setCurrentCell(row, 0);
           list->grid_DblClick();
         }
       }},
      {"frmGetSkillLevel", 13, 13, [](QWidget* w) { static_cast<frmGetSkillLevel*>(w)->cmdSkillLevel_Click(5); }},
      {"frmSummary", 13, 13, [](QWidget* w) { static_cast<frmSummary*>(w)->cmdOkay_Click(); }},
      {"frmManual", 13, 13, [](QWidget* w) { static_cast<frmManual*>(w)->cmdReturn_Click(); }},
      {"frmNewUser", 13, 13, [](QWidget* w) { static_cast<frmNewUser*>(w)->cmdContinue_Click(); }},
      {"frmTitlePage", 0, 26, [](QWidget* w) { static_cast<frmTitlePage*>(w)->cmdContinue_Click(); }},
      {"frmPlayGame", 0, 26,
       [this](QWidget* w) {
         fakes.prompter.answers = {PromptAnswer::Yes};
         static_cast<frmPlayGame*>(w)->cmdQuit_Click();
       }},
  };
  for (const FadeCase& c : cases) {
    SCOPED_TRACE(c.window);
    fakes.prompter.answers.clear();
    const std::uint32_t opened = trace.Mark();
    QPointer<QWidget> w = WindowRegistry::Show(QString::fromLatin1(c.window));
    ASSERT_TRUE(w);
    const WId id = w->winId();
    auto* fader = w->findChild<Fader*>();
    ASSERT_NE(fader, nullptr);
    const int interval = fader->timerFadeInOut.interval();
    ASSERT_EQ(interval, kTickMs);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return w && modFadeInOut::WindowAlpha(w) == 255 && !fader->IsFading() && w->isEnabled(); }, 10000));
    const std::uint32_t shown = trace.Mark();
    if (c.stepsIn) ExpectPaced(trace.Changes(id, opened, shown), c.stepsIn, interval, "fade-in");

    c.leave(w);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w || !w->isVisible(); }, 10000));
    const std::uint32_t left = trace.Mark();
    ExpectPaced(trace.Changes(id, shown, left), c.stepsOut, interval, "fade-out");
    WindowRegistry::CloseAll();
    ProcessEvents();
  }
}

}  // namespace
