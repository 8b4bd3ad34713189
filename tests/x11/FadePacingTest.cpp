// Each step of a fade must reach the screen at its own tick: a window whose steps arrive in a
// burst blinks instead of fading. Traced on a composited X server, in the server's own time.

#include <gtest/gtest.h>

#include <QPointer>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <functional>

#include "OpacityTrace.h"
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
  // events at about 10 ms granularity, so a single gap says little; a burst, though, shows as
  // gaps of nothing: steps the server took in one go.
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
    const double mean = static_cast<double>(times.back() - times.front()) / static_cast<double>(gaps.size());
    EXPECT_NEAR(mean, interval, 4) << "gaps in ms: " << shown;
    // A loaded machine delays a tick now and then, and the timer makes up for it with a short
    // one: a quarter of the gaps may be uneven.
    const auto even = std::count_if(gaps.begin(), gaps.end(), [interval](int g) { return g >= interval / 2 && g <= 2 * interval; });
    EXPECT_GE(even * 4, static_cast<long>(gaps.size()) * 3) << "gaps in ms: " << shown;
  }

  OpacityTrace trace;
};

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
           list->grid->setCurrentCell(row, 0);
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
