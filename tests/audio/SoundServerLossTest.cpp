// The sound server going away under a running game: the plays that follow must not crash, and
// a server that is there again by the next play is found once.

#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "audio/PrivateSoundServer.h"
#include "common/QtSoundPlayer.h"

namespace {

bool Heard(const PrivateSoundServer& server, std::size_t from) {
  return QTest::qWaitFor([&] { return PrivateSoundServer::FirstSound(server.Samples(), from) >= 0; }, 3000);
}

void UseServer(const PrivateSoundServer& server) { qputenv("PULSE_SERVER", QByteArray::fromStdString(server.Address())); }

TEST(SoundServerLossTest, PlaysGoOnThroughALostServerAndReachTheOneThatReplacesIt) {
  auto first = std::make_unique<PrivateSoundServer>();
  ASSERT_TRUE(first->Ready()) << "pulseaudio did not start";
  UseServer(*first);
  QtSoundPlayer player;
  player.Prepare();
  ASSERT_FALSE(player.Silent()) << "no audio output on the private server";
  ASSERT_TRUE(first->StartRecording());
  std::size_t from = first->SampleCount();
  player.PlayWave("shot");
  ASSERT_TRUE(Heard(*first, from)) << "the shot was not heard";

  first.reset();
  QTest::qWait(200);  // the output's connection sees the server gone
  auto second = std::make_unique<PrivateSoundServer>();
  ASSERT_TRUE(second->Ready());
  UseServer(*second);
  ASSERT_TRUE(second->StartRecording());
  from = second->SampleCount();
  player.PlayWave("click");
  EXPECT_TRUE(Heard(*second, from)) << "the server that came back was not found";
  EXPECT_EQ(player.Current(), ":/sounds/CLICK.wav");

  // Lost again, for good: every play is silent and harmless.
  second.reset();
  QTest::qWait(200);
  for (const char* name : {"explosion", "beep", "set"}) player.PlayWave(name);
  EXPECT_EQ(player.Current(), ":/sounds/SET.wav");
  qunsetenv("PULSE_SERVER");
}

}  // namespace
