// Fuzz target for the network duel's message lines: any bytes, cut into lines as the
// connection cuts them, parse without a crash, and a line that is accepted is exactly the
// encoding of what it was read as, within the length limit.
// The suite runs it on mutated lines for a bounded count (tests/net/MessageFuzzTest.cpp);
// tools/fuzz/build.sh builds it for libFuzzer.

#include <QByteArray>
#include <QList>
#include <cstdint>
#include <cstdlib>

#include "net/Wire.h"

namespace fuzz_net {

inline void Check(bool ok) {
  if (!ok) std::abort();
}

// Returns how many lines were accepted.
inline int FeedLines(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  int accepted = 0;
  for (const QByteArray& line : bytes.split('\n')) {
    const net::ParseResult r = net::Parse(line);
    Check(r.message.has_value() != !r.error.isEmpty());
    if (!r.message) continue;
    ++accepted;
    const QByteArray again = net::Encode(*r.message);
    Check(again == line + '\n');
    Check(again.size() <= net::kMaxLine);
  }
  return accepted;
}

}  // namespace fuzz_net

#ifndef VARNHOLT_FUZZ_IN_SUITE
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_net::FeedLines(data, size);
  return 0;
}
#endif
