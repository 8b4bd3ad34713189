// The message parser's fuzz target, driven in the suite by a small mutator: valid lines of
// every kind, bit flips, byte changes, cuts, splices and repeats, for a bounded number of
// inputs under the sanitizers. The seed is printed; VARNHOLT_FUZZ_SEED=<seed> replays a run.

#include <gtest/gtest.h>

#include <random>

#define VARNHOLT_FUZZ_IN_SUITE
#include "tools/fuzz/fuzz_net_message.cpp"

namespace {

using net::Kind;

std::vector<QByteArray> Corpus() {
  const QByteArray hash(64, 'c');
  const net::Message messages[] = {
      {.kind = Kind::Hello, .program = "1.0.0", .protocol = 1, .code = "1234"},
      {.kind = Kind::Refuse, .program = "1.0.0", .protocol = 1, .reason = net::RefuseReason::Busy},
      {.kind = Kind::Commit, .hex = hash},
      {.kind = Kind::Reveal, .hex = QByteArray(32, 'f')},
      {.kind = Kind::Options, .rounds = 5, .wind = true},
      {.kind = Kind::Player, .name = QString::fromUtf8("\u00c5sa \\ \"q\"")},
      net::WithRecord({.kind = Kind::Shot, .event = 3, .round = 2, .shot = 7}, replay::Shot{2, 512, 33, 2500, 310, std::nullopt}),
      {.kind = Kind::Shoot, .round = 2, .shot = 7, .speed = 512, .angle = 33},
      net::WithRecord({.kind = Kind::Hazard, .event = 1, .round = 1, .shot = 0},
                      replay::Hazard{replay::HazardKind::Lightning, 14000, 66, true}),
      net::WithRecord({.kind = Kind::Digest, .shot = 4},
                      replay::Digest{{3, 4, 1, {90, 71}, {10, 0}, {30, 22}, {1, 1}, 0, -12, {412, 388}, 512, 0xdeadbeefull}}),
      {.kind = Kind::Done},
  };
  std::vector<QByteArray> lines;
  for (const net::Message& m : messages) lines.push_back(net::Encode(m).chopped(1));
  return lines;
}

QByteArray Mutate(QByteArray input, const std::vector<QByteArray>& corpus, std::mt19937_64& rng) {
  const auto pick = [&](std::size_t n) { return static_cast<qsizetype>(std::uniform_int_distribution<std::size_t>(0, n - 1)(rng)); };
  static const char* const kTokens[] = {"\"", "\\", "\\u0000", "\\ud800", "{", "}", ":", ",", "1e9", "-0", "true",
                                        "null", "\"k\"", "99999999999", "\n", "\xc3", "\xff", " "};
  const int steps = 1 + static_cast<int>(pick(4));
  for (int i = 0; i < steps; ++i) {
    switch (pick(7)) {
      case 0:
        if (!input.isEmpty()) input[pick(input.size())] ^= static_cast<char>(1 << pick(8));
        break;
      case 1:
        if (!input.isEmpty()) input[pick(input.size())] = static_cast<char>(pick(256));
        break;
      case 2:
        if (!input.isEmpty()) input.remove(pick(input.size()), 1 + pick(8));
        break;
      case 3: input.insert(input.isEmpty() ? 0 : pick(input.size() + 1), kTokens[pick(std::size(kTokens))]); break;
      case 4: {  // the head of one line on the tail of another
        const QByteArray& other = corpus[static_cast<std::size_t>(pick(corpus.size()))];
        input = input.left(input.isEmpty() ? 0 : pick(input.size() + 1)) + other.mid(pick(other.size() + 1));
        break;
      }
      case 5:
        if (!input.isEmpty() && input.size() < 2000) input += input.mid(pick(input.size()));
        break;
      case 6: {  // a digit changed: values at and beyond their bounds
        const qsizetype at = input.isEmpty() ? -1 : pick(input.size());
        if (at >= 0 && input[at] >= '0' && input[at] <= '9') input[at] = static_cast<char>('0' + pick(10));
        break;
      }
    }
  }
  return input;
}

TEST(MessageFuzzTest, AnyBytesParseSafelyAndAcceptedLinesAreCanonical) {
  const std::uint64_t seed = qEnvironmentVariableIsSet("VARNHOLT_FUZZ_SEED")
                                 ? qEnvironmentVariable("VARNHOLT_FUZZ_SEED").toULongLong()
                                 : std::random_device{}();
  std::cout << "VARNHOLT_FUZZ_SEED=" << seed << "\n";
  std::mt19937_64 rng(seed);
  const std::vector<QByteArray> corpus = Corpus();
  // The corpus itself is accepted whole: the mutations start from real lines.
  for (const QByteArray& line : corpus)
    ASSERT_EQ(fuzz_net::FeedLines(reinterpret_cast<const std::uint8_t*>(line.constData()), line.size()), 1)
        << line.constData();
  int accepted = 0;
  for (int i = 0; i < 200000; ++i) {
    const QByteArray& base = corpus[i % corpus.size()];
    const QByteArray input = Mutate(base, corpus, rng);
    accepted += fuzz_net::FeedLines(reinterpret_cast<const std::uint8_t*>(input.constData()), input.size());
  }
  // Some mutants stay valid (a digit changed within its bounds); most must not.
  EXPECT_GT(accepted, 0);
  EXPECT_LT(accepted, 200000 / 2);
}

}  // namespace
