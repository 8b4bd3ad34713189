/*
 * Tests fading in two layers: the plain state that computes one opacity value per tick, and the
 * timed object that applies those values to a window. The state is ticked by hand in a loop, so
 * its numbers are checked without waiting. The window tests let the event loop run until the fade
 * ends and watch the steps, the enabled state and the closing action. The remaining tests cover
 * when fading is allowed and what happens when it is switched off.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <vector>

#include "TestSupport.h"
#include "shell/Settings.h"

namespace {

// Collects the value after each tick, so the start value is not in the list. A tick returns true
// when the fade is done, and the limit of 1000 ends the loop if that never happens.
std::vector<int> FadeSequence(int from, int to, int step) {
  FadeState s;
  s.Start(static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(to), static_cast<std::uint8_t>(step), from > to);
  std::vector<int> shown;
  bool done = false;
  while (!done && shown.size() < 1000) {
    done = s.Tick();
    shown.push_back(s.FadeAlpha);
  }
  return shown;
}

TEST(FadeStateTest, SequencesNeverShowTheStartAndEndExactlyOnTheTarget) {
  const auto in = FadeSequence(0, 255, 20);
  // Twelve steps of 20 reach 240; the thirteenth would give 260 and stops at 255 instead of
  // wrapping round in eight bits.
  ASSERT_EQ(in.size(), 13u);
  EXPECT_EQ(in.front(), 20);
  EXPECT_EQ(in[11], 240);
  EXPECT_EQ(in.back(), 255);

  const auto out20 = FadeSequence(255, 0, 20);
  ASSERT_EQ(out20.size(), 13u);
  EXPECT_EQ(out20.front(), 235);
  // 255 - 12 * 20 = 15, less than one step, so the last tick lands on 0.
  EXPECT_EQ(out20[11], 15);
  EXPECT_EQ(out20.back(), 0);

  const auto out10 = FadeSequence(255, 0, 10);
  ASSERT_EQ(out10.size(), 26u);
  EXPECT_EQ(out10.front(), 245);
  // 255 - 25 * 10 = 5, and the 26th tick ends on 0.
  EXPECT_EQ(out10[24], 5);
  EXPECT_EQ(out10.back(), 0);
}

TEST(FadeStateTest, RestartingMidwayBeginsAgainFromTheNewStart) {
  FadeState s;
  s.Start(0, 255, 20, false);
  s.Tick();
  s.Tick();
  s.Start(255, 0, 20, true);
  s.Tick();
  // The first fade stood at 40 after two ticks; the new one starts from 255, not from there.
  EXPECT_EQ(s.FadeAlpha, 235);
}

class FaderTest : public VarnholtTest {};

TEST_F(FaderTest, WindowRefusesInputWhileFadingAndEndsInItsAction) {
  QWidget window;
  window.show();
  int ended = 0;
  std::vector<int> alphas;
  Fader fader(&window, [&] { ++ended; });
  QObject::connect(&fader, &Fader::stepped, [&](int a) {
    alphas.push_back(a);
    EXPECT_FALSE(window.isEnabled());
  });

  fader.StartFade(0, 255, 20, false);
  EXPECT_TRUE(window.isEnabled());  // input is refused from the first tick on
  ASSERT_TRUE(QTest::qWaitFor([&] { return !fader.IsFading(); }, 5000));
  EXPECT_EQ(alphas.size(), 13u);
  EXPECT_TRUE(window.isEnabled());
  // The action belongs to fades started with true as the last argument; this one merely gives the
  // window its input back.
  EXPECT_EQ(ended, 0);

  alphas.clear();
  fader.StartFade(255, 0, 10, true);
  ASSERT_TRUE(QTest::qWaitFor([&] { return ended == 1; }, 5000));
  EXPECT_EQ(alphas.size(), 26u);
  // After fading out the window stays disabled, so an invisible window takes no input.
  EXPECT_FALSE(window.isEnabled());
  EXPECT_NEAR(window.windowOpacity(), 0.0, 1.0 / 255);
}

TEST_F(FaderTest, SetupFadeNeedsTheSettingOrForceAndRealTranslucency) {
  QWidget window;
  EXPECT_FALSE(modFadeInOut::SetupFade(&window, 0, false));  // FadeStatus absent
  EXPECT_NEAR(window.windowOpacity(), 1.0, 1.0 / 255);
  // Offscreen has no compositor: even forced, fading is unsupported.
  EXPECT_FALSE(modFadeInOut::TranslucencySupported());
  EXPECT_FALSE(modFadeInOut::SetupFade(&window, 0, true));

  fakes.screen.translucency = true;
  EXPECT_TRUE(modFadeInOut::SetupFade(&window, 0, true));
  EXPECT_NEAR(window.windowOpacity(), 0.0, 1.0 / 255);
  // Translucency is now available, but without force the absent setting still decides.
  EXPECT_FALSE(modFadeInOut::SetupFade(&window, 255, false));
  Settings::Write("FadeStatus", "True");
  EXPECT_TRUE(modFadeInOut::SetupFade(&window, 128, false));
  EXPECT_NEAR(window.windowOpacity(), 128 / 255.0, 1.0 / 255);
}

}  // namespace

namespace {

TEST_F(FaderTest, WithoutFadingAFadeOutEndsAtOnceAndAFadeInIsSkipped) {
  QWidget window;
  window.show();
  int ended = 0;
  Fader fader(&window, [&] { ++ended; });

  basVarnholt::session().FadeEnabled = false;
  fader.FadeIn(20);
  EXPECT_FALSE(fader.IsFading());
  fader.FadeOut(255, 20);
  // The action has run before FadeOut returns, with no event loop in between, so callers get their
  // ending even when fading is off.
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(fader.IsFading());

  basVarnholt::session().FadeEnabled = true;
  fader.FadeOut(255, 20);
  EXPECT_TRUE(fader.IsFading());
  // With fading on, the action waits for the last tick.
  EXPECT_EQ(ended, 1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return ended == 2; }, 5000));
  fader.FadeIn(20);
  EXPECT_TRUE(fader.IsFading());
  EXPECT_EQ(fader.State().FadeTo, 255);
}

}  // namespace
