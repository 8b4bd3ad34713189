// How well the computer opponent shoots: it fires at an idle player 1 on freshly generated
// battlefields until the round is decided, with the game's own battlefield, flight and
// resolution rules. Prints per skill the mean and 90th percentile of its shots per round,
// the share of rounds that need more than 10 shots, and how the rounds end.
//
//   bench_computer [rounds per case, default 5000] [seed, default 2026]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "common/Random.h"
#include "game/Battlefield.h"
#include "game/ComputerAim.h"
#include "game/Flight.h"
#include "game/Impacts.h"
#include "game/Wind.h"
#include "shell/Session.h"

namespace {

enum class Outcome { DirectHit, NearMisses, SelfHit, Deserted };

struct RoundResult {
  int shots = 0;
  Outcome outcome = Outcome::Deserted;
  bool steepMinimum = false;  // the minimum angle lay above the slider's 90
};

struct Heights {
  std::vector<std::int16_t> values = std::vector<std::int16_t>(game::kFieldColumns);
  explicit Heights(const game::Terrain& terrain) {
    for (int x = 1; x <= game::kFieldColumns; ++x) values[static_cast<std::size_t>(x - 1)] = terrain(x);
  }
};

// One round as the game window plays it, player 1 never touching his controls: every turn
// of his passes without a shot, so only the computer fires and only its men desert.
RoundResult PlayRound(ComputerAim& aim, int skill, bool windOn, int roundNumber, std::int16_t& moonShadow,
                      MersenneRandom& random) {
  const std::int16_t wind = windOn ? game::DrawWind(random) : std::int16_t{0};
  const game::Battlefield field = game::GenerateBattlefield(random, roundNumber, 10, moonShadow);
  const Heights heights(field.terrain);
  const AimField view{
      heights.values, field.PieceX[1], field.PieceY[1], field.PieceX[2], field.PieceY[2], field.RidgeX, wind};

  basVarnholt::Session session;
  PerPlayer<std::int16_t> menLeft;
  menLeft[1] = 100;
  menLeft[2] = 100;
  AimSlider speed{300, 100, 999};
  AimSlider angle{75, 10, 90};
  RoundResult result;
  for (;;) {
    if (menLeft[2] < 1) {
      result.outcome = Outcome::Deserted;
      return result;
    }
    const AimResult aimed = aim.ComputerTurn(view, speed, angle, skill, random);
    speed.value = aimed.speed;
    angle.value = aimed.angle;
    if (aim.MinAngle() > 90) result.steepMinimum = true;
    const game::Shot shot = game::FireShot(field, 2, speed.value, angle.value, wind, menLeft[1]);
    aim.Remember(2, shot.impact.x);
    ++result.shots;
    std::int16_t turn = 2;
    const game::ShotFlags flags = game::FlagsFor(shot.judgement);
    const game::RoundCounters counters{menLeft, session.RoundKills, session.TotalKills, session.RoundWinner, turn};
    if (game::ResolveShot(flags, counters, random) == game::AfterShot::EndRound) {
      result.outcome = flags.SelfHit ? Outcome::SelfHit : flags.DirectHit ? Outcome::DirectHit : Outcome::NearMisses;
      return result;
    }
  }
}

struct Summary {
  double mean = 0;
  int p90 = 0;
  double over10 = 0;
  double won = 0;
  double selfHit = 0;
  double deserted = 0;
  int steepRounds = 0;
  double steepWon = 0;
};

Summary Summarise(const std::vector<RoundResult>& rounds) {
  Summary s;
  std::vector<int> shots;
  int steepWins = 0;
  for (const RoundResult& r : rounds) {
    shots.push_back(r.shots);
    s.mean += r.shots;
    if (r.shots > 10) s.over10 += 1;
    const bool won = r.outcome == Outcome::DirectHit || r.outcome == Outcome::NearMisses;
    if (won) s.won += 1;
    if (r.outcome == Outcome::SelfHit) s.selfHit += 1;
    if (r.outcome == Outcome::Deserted) s.deserted += 1;
    if (r.steepMinimum) {
      ++s.steepRounds;
      if (won) ++steepWins;
    }
  }
  const double n = static_cast<double>(rounds.size());
  s.mean /= n;
  s.over10 *= 100.0 / n;
  s.won *= 100.0 / n;
  s.selfHit *= 100.0 / n;
  s.deserted *= 100.0 / n;
  s.steepWon = s.steepRounds ? 100.0 * steepWins / s.steepRounds : 0.0;
  std::sort(shots.begin(), shots.end());
  // Nearest-rank 90th percentile.
  const std::size_t rank = static_cast<std::size_t>((9 * shots.size() + 9) / 10);
  s.p90 = shots[std::max<std::size_t>(rank, 1) - 1];
  return s;
}

const char* SkillName(int skill) { return skill == 4 ? "Good" : skill == 5 ? "Fair" : "Poor"; }

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5000;
  const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 2026;

  std::printf("Computer opponent against an idle player 1, %d rounds per case, seed %llu\n", rounds,
              static_cast<unsigned long long>(seed));
  std::printf("shots = the computer's shots until the round is decided; won = direct hit or near misses\n");
  std::printf("killing all 100; lost = self hit or all its men deserted; steep = rounds whose minimum\n");
  std::printf("angle lay above 90 (the angle slider stops at 90).\n\n");
  const auto started = std::chrono::steady_clock::now();
  long long shotsFired = 0;
  for (const bool avoidRepeats : {true, false}) {
    std::printf("%s\n", avoidRepeats ? "As the game plays (a missed shot is never repeated on one battlefield):"
                                     : "The corrections alone (the guard against repeated misses off):");
    std::printf("%-5s %-5s %-8s %6s %4s %8s %6s %9s %9s %11s\n", "skill", "wind", "rounds", "mean", "p90", ">10 shots",
                "won", "self hit", "deserted", "steep (won)");
    for (const bool windOn : {false, true}) {
      for (const char* mode : {"fresh", "set"}) {
        const bool carried = mode[0] == 's';
        for (int skill : {4, 5, 6}) {
          MersenneRandom random(seed + static_cast<std::uint64_t>(skill) * 7 + (windOn ? 1000 : 0) +
                                (carried ? 500 : 0));
          std::vector<RoundResult> results;
          results.reserve(static_cast<std::size_t>(rounds));
          ComputerAim aim;
          aim.AvoidRepeatedMisses = avoidRepeats;
          std::int16_t moonShadow = 0;
          for (int i = 0; i < rounds; ++i) {
            // "fresh": every round is the first of a set. "set": rounds 2..10 of sets, each
            // corrected from the previous round's last shot on the previous battlefield.
            const int roundNumber = carried ? 1 + i % 9 + 1 : 1;
            if (!carried || i % 9 == 0) {
              aim.Forget();
              if (carried) {
                std::int16_t warmUpShadow = 0;
                PlayRound(aim, skill, windOn, 1, warmUpShadow, random);
                moonShadow = warmUpShadow;
              }
            }
            results.push_back(PlayRound(aim, skill, windOn, roundNumber, moonShadow, random));
            shotsFired += results.back().shots;
          }
          const Summary s = Summarise(results);
          std::printf("%-5s %-5s %-8s %6.2f %4d %7.1f%% %5.1f%% %8.1f%% %8.1f%% %5d (%3.0f%%)\n", SkillName(skill),
                      windOn ? "on" : "off", mode, s.mean, s.p90, s.over10, s.won, s.selfHit, s.deserted, s.steepRounds,
                      s.steepWon);
        }
      }
    }
    std::printf("\n");
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("%lld shots simulated in %.2f s (%.1f us per shot, battlefields included)\n", shotsFired, seconds,
              1e6 * seconds / static_cast<double>(shotsFired));
  return 0;
}
