#pragma once
// The player file: 29-byte little-endian records, no header, names in Windows-1252.

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "roster/PlayerRecord.h"

namespace Support {

inline constexpr int kRecordLength = 29;
inline constexpr int kNameLength = 20;
inline constexpr const char* kScratchFile = "TempFile.$$$";

using RecordBytes = std::array<std::uint8_t, kRecordLength>;

RecordBytes EncodeRecord(const PlayerRecord& record);
PlayerRecord DecodeRecord(const std::uint8_t* bytes);

// Every record of the player file named by the session's DataFile (none when it is missing).
std::vector<PlayerRecord> ReadAllPlayers();

// Replaces the player file with these records in one step: the old file stays intact until
// the new one is complete. No records leaves no player file. False when the disk refused.
bool ReplacePlayerFile(const std::vector<PlayerRecord>& records);

}  // namespace Support
