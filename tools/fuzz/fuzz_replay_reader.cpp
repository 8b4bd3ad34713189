// libFuzzer target for the replay reader: any bytes are read without a crash, a log that is
// read writes back to the same records, and every refusal names a line of the input.
// Built outside the normal build by run_replay_fuzz.sh (it needs clang's -fsanitize=fuzzer).

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "replay/MoveLog.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const replay::LogResult log = replay::ParseLog(text);
  if (!log.ok()) {
    Check(log.records.empty() && !log.error.empty());
    std::size_t lines = 1;
    for (const char c : text) lines += c == '\n' ? 1 : 0;
    Check(log.errorLine >= 1 && static_cast<std::size_t>(log.errorLine) <= lines + 1);
    return 0;
  }
  const std::string again = replay::ToText(log.records);
  const replay::LogResult reread = replay::ParseLog(again);
  Check(reread.ok() && reread.records == log.records);
  for (const replay::Record& r : log.records) {
    const replay::LineResult one = replay::ParseLine(replay::ToLine(r));
    Check(one.record.has_value() && *one.record == r);
  }
  return 0;
}
