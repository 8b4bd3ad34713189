// With one seed a whole set repeats exactly: the same battlefields, the same winds, the same
// computer shots and so the same player file afterwards. A bug report can then name the seed.

#include <gtest/gtest.h>

#include <QPointer>

#include "common/Random.h"
#include "game/GameWindowFixture.h"
#include "roster/RosterFixture.h"
#include "game/ReplayStore.h"
#include "game/SetReplay.h"
#include "shell/CommandLine.h"

namespace {

using basVarnholt::session;

struct SetPlayed {
  std::vector<std::vector<std::int16_t>> grounds;  // the terrain of each round, column by column
  std::vector<std::array<std::int16_t, 3>> pieces;
  std::vector<std::int16_t> winds;
  int shots = 0;
  QByteArray playerFile;
};

class SeedTest : public GameWindowTest {
 protected:
  // Plays a five-round set of Annika against the Computer with the seed the command line gives;
  // Annika always fires the same shot.
  SetPlayed Play(const char* seed) {
    const CommandLine::Options options = CommandLine::Parse({"varnholt", "--seed", seed});
    EXPECT_TRUE(options.seed.has_value());
    MersenneRandom random(0);
    random.Seed(*options.seed);
    Services services = fakes.AsServices();
    services.random = &random;
    SetServices(services);

    WindowRegistry::CloseAll();
    ProcessEvents();
    QFile::remove("Varnholt.Data");
    WritePlayers({Rec("Dora", 3, 2, 40, 1), Rec("Annika", 1, 0, 10, 2, 9)});
    session().PlayerNames[1] = "Annika";
    session().PlayerNames[2] = "Computer";
    session().SkillLevel = 4;
    session().NumRounds = 5;
    for (const char* key : {"MeteorsSetting", "LightningSetting"}) Settings::Write(key, "0");
    Settings::Write("WindSetting", "1");

    SetPlayed set;
    QPointer<frmPlayGame> game = Open();
    int recordedRound = 0;
    for (int step = 0; step < 2000 && game; ++step) {
      game_ = game;
      if (!WaitFor([&] { return !game || HumanReady(); }, 20000)) break;
      if (!game) break;
      if (game->RoundNumber() != recordedRound) {
        recordedRound = game->RoundNumber();
        const game::Battlefield& field = game->Play().Field();
        std::vector<std::int16_t> ground;
        for (int x = 1; x <= game::kFieldColumns; ++x) ground.push_back(field.terrain(x));
        set.grounds.push_back(ground);
        set.pieces.push_back({0, field.PieceX[1], field.PieceX[2]});
        set.winds.push_back(game->Wind());
      }
      Fire(640, 48);
      ++set.shots;
    }
    EXPECT_TRUE(game.isNull()) << "the set came to its end";
    EXPECT_TRUE(WaitFor([] { return WindowRegistry::Find("frmGetPlayers") != nullptr; }));
    set.playerFile = FileBytes("Varnholt.Data");
    WindowRegistry::CloseAll();
    ProcessEvents();
    SetServices(fakes.AsServices());
    return set;
  }
};

TEST_F(SeedTest, OneSeedRepeatsTheWholeSetAndAnotherDoesNot) {
  const SetPlayed first = Play("20261218");
  const SetPlayed again = Play("20261218");
  const SetPlayed other = Play("7");

  ASSERT_FALSE(first.grounds.empty());
  EXPECT_NE(first.playerFile, BytesOf({Rec("Dora", 3, 2, 40, 1), Rec("Annika", 1, 0, 10, 2, 9)}))
      << "the set was recorded";
  EXPECT_EQ(again.grounds, first.grounds);
  EXPECT_EQ(again.pieces, first.pieces);
  EXPECT_EQ(again.winds, first.winds);
  EXPECT_EQ(again.shots, first.shots);
  EXPECT_EQ(again.playerFile.toHex().toStdString(), first.playerFile.toHex().toStdString());

  EXPECT_NE(other.grounds.front(), first.grounds.front());
  EXPECT_NE(other.winds, first.winds);
}

// The game window keeps every set it plays as a replay of its own, which plays again to the
// same end without touching the player file.
TEST_F(SeedTest, EachSetInTheWindowIsKeptAsAReplayThatAgrees) {
  const SetPlayed played = Play("31337");
  const std::vector<replay::ReplayEntry> kept = replay::ListReplays(replay::ReplayFolder());
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_TRUE(kept[0].error.isEmpty()) << kept[0].error.toStdString();
  EXPECT_TRUE(kept[0].completed);
  EXPECT_EQ(kept[0].rounds, 5);
  EXPECT_EQ(kept[0].second, "Computer");
  const QByteArray bytes = FileBytes(kept[0].path);
  const replay::ReplayOutcome out = replay::Verify(bytes.toStdString());
  EXPECT_EQ(out.status, replay::ReplayOutcome::Agree) << out.message;
  EXPECT_EQ(out.session.RoundsWon[1] + out.session.RoundsWon[2], 5);
  EXPECT_EQ(FileBytes("Varnholt.Data"), played.playerFile) << "checking the replay changed no standings";
}

}  // namespace
