// What a player hears: sounds played through a sound server of the test's own, recorded at
// its sink. The sound system of a process meets one server only, so each of these tests runs
// in a process of its own (as ctest runs them) and skips itself otherwise.

#include <gtest/gtest.h>

#include <QStyle>
#include <QStyleOptionSlider>

#include "GameWindowFixture.h"
#include "game/PlayGameProbe.h"
#include "audio/PrivateSoundServer.h"
#include "common/QtSoundPlayer.h"

namespace {

void ClickArrow(QScrollBar* bar, QStyle::SubControl arrow) {
  QStyleOptionSlider option;
  option.initFrom(bar);
  option.subControls = QStyle::SC_All;
  option.orientation = bar->orientation();
  option.minimum = bar->minimum();
  option.maximum = bar->maximum();
  option.sliderPosition = option.sliderValue = bar->value();
  option.singleStep = bar->singleStep();
  option.pageStep = bar->pageStep();
  if (bar->orientation() == Qt::Horizontal) option.state |= QStyle::State_Horizontal;
  const QRect r = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, arrow, bar);
  QTest::mouseClick(bar, Qt::LeftButton, {}, r.center());
}

class HeardSoundTest : public GameWindowTest {
 protected:
  void SetUp() override {
    GameWindowTest::SetUp();
    if (::testing::UnitTest::GetInstance()->test_to_run_count() > 1)
      GTEST_SKIP() << "needs a process of its own: run it alone, as ctest does";
    ASSERT_TRUE(server_.Ready()) << "pulseaudio did not start";
    qputenv("PULSE_SERVER", QByteArray::fromStdString(server_.Address()));
    player_ = std::make_unique<QtSoundPlayer>();
    player_->Prepare();
    ASSERT_FALSE(player_->Silent()) << "no audio output on the private server";
    services().sound = player_.get();
    ASSERT_TRUE(server_.StartRecording());
  }
  void TearDown() override {
    GameWindowTest::TearDown();
    services().sound = nullptr;
    player_.reset();
    qunsetenv("PULSE_SERVER");
  }

  // Lets what was played reach the recording, and returns the onsets heard since `from`.
  std::vector<std::size_t> HeardSince(std::size_t from, int settleMs = 400) {
    QTest::qWait(settleMs);
    std::vector<std::uint8_t> s = server_.Samples();
    s.erase(s.begin(), s.begin() + static_cast<long>(std::min(from, s.size())));
    return PrivateSoundServer::Onsets(s);
  }

  PrivateSoundServer server_;
  std::unique_ptr<QtSoundPlayer> player_;
};

TEST_F(HeardSoundTest, EverySliderChangeClicksOnceWithSoundCheckedAndNeverWithout) {
  Settings::Write("SoundSetting", "1");
  Settings::Write("MeteorsSetting", "0");
  Settings::Write("LightningSetting", "0");
  Open();
  ASSERT_TRUE(WaitForHuman());
  ASSERT_TRUE(Probe(game_).chkSound->isChecked());
  const auto t = static_cast<std::size_t>(game_->Turn());
  QScrollBar* speed = Probe(game_).scrollSpeed[t];
  QScrollBar* angle = Probe(game_).scrollAngle[t];
  QScrollBar* pace = Probe(game_).scrollGameSpeed;
  const std::vector<std::function<void()>> changes = {
      [&] { QTest::keyClick(speed, Qt::Key_Right); },
      [&] { QTest::keyClick(angle, Qt::Key_Left); },
      [&] { ClickArrow(speed, QStyle::SC_ScrollBarSubLine); },
      [&] { QTest::keyClick(pace, Qt::Key_Left); },
      [&] { ClickArrow(angle, QStyle::SC_ScrollBarAddLine); },
      [&] { QTest::keyClick(speed, Qt::Key_PageUp); },
  };
  auto changeAll = [&] {
    for (const auto& change : changes) {
      change();
      QTest::qWait(150);
    }
  };

  QTest::qWait(300);  // the clicks of the round's first slider settings die away
  std::size_t from = server_.SampleCount();
  const int speedBefore = speed->value(), angleBefore = angle->value(), paceBefore = pace->value();
  changeAll();
  EXPECT_EQ(std::abs(speed->value() - speedBefore), 10);
  EXPECT_EQ(angle->value(), angleBefore);
  EXPECT_EQ(pace->value(), paceBefore - 1);
  const std::vector<std::size_t> heard = HeardSince(from);
  ASSERT_EQ(heard.size(), changes.size());
  for (std::size_t i = 1; i < heard.size(); ++i)
    EXPECT_GT(heard[i] - heard[i - 1], PrivateSoundServer::kRate / 10) << "one click per change, each at its change";

  Probe(game_).chkSound->click();
  ASSERT_FALSE(Probe(game_).chkSound->isChecked());
  from = server_.SampleCount();
  changeAll();
  EXPECT_TRUE(HeardSince(from).empty());

  // A burst of changes with no time between them: each click cuts the one before, so the
  // burst sounds as one click, not as a queue of them.
  Probe(game_).chkSound->click();
  QTest::qWait(200);
  from = server_.SampleCount();
  for (int i = 0; i < 8; ++i) QTest::keyClick(speed, Qt::Key_Left);
  EXPECT_EQ(HeardSince(from).size(), 1u);
  std::vector<std::uint8_t> s = server_.Samples();
  long loud = 0;
  for (std::size_t i = from; i < s.size(); ++i) loud += std::abs(s[i] - 128) > 8;
  EXPECT_LT(loud, PrivateSoundServer::kRate * 30 / 1000) << "louder for longer than one click";
}

TEST_F(HeardSoundTest, ALongSoundIsCutByTheNext) {
  std::size_t from = server_.SampleCount();
  player_->PlayWave("explosion");  // 1.4 s long
  ASSERT_TRUE(QTest::qWaitFor([&] { return PrivateSoundServer::FirstSound(server_.Samples(), from) >= 0; }, 3000))
      << "the explosion was not heard";
  QTest::qWait(100);
  player_->PlayWave("click");
  from = server_.SampleCount();
  QTest::qWait(500);
  const std::vector<std::uint8_t> s = server_.Samples();
  // A tenth of a second after the click nothing of the explosion may go on.
  const std::size_t tail = from + PrivateSoundServer::kRate / 10;
  ASSERT_GT(s.size(), tail);
  EXPECT_LT(PrivateSoundServer::FirstSound(s, tail), 0) << "the explosion went on after the click";
}

}  // namespace
