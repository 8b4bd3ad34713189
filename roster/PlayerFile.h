#pragma once
// The player file: 29-byte little-endian records, no header, names in Windows-1252.
// Every action that touches it brackets its work with OpenPlayerFile ... ClosePlayerFile;
// records pass through the session's PlayerRec buffer.

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "roster/PlayerRecord.h"

namespace Support {

inline constexpr int kRecordLength = 29;
inline constexpr int kNameLength = 20;
inline constexpr const char* kScratchFile = "TempFile.$$$";

using RecordBytes = std::array<std::uint8_t, kRecordLength>;

RecordBytes EncodeRecord(const PlayerRecord& record);
PlayerRecord DecodeRecord(const std::uint8_t* bytes);

// Whole records in a file of this length (a torn last record is not counted).
std::int16_t RecordCountFor(qint64 length);
// A length that is not a whole number of records, or more records than the count can hold.
bool IsDamagedLength(qint64 length);

// Opens DataFile for reading and writing (creating it empty when missing) and sets
// NumPlayers. Where it can only be read it is opened read-only. False, with NumPlayers 0
// and LastFileError() set, when an existing file cannot be opened at all.
bool OpenPlayerFile();
// Recounts NumPlayers from the open file and closes it; nothing when none is open.
void ClosePlayerFile();

// Record n (1-based) of the open player file into / from the session's PlayerRec.
// Writing record NumPlayers + 1 appends. False (file unchanged) when the disk refuses.
bool ReadPlayerRecord(std::int16_t n);
bool WritePlayerRecord(std::int16_t n);

// The three edits of the list. Each opens and closes the file itself; on false nothing on
// disk has changed and LastFileError() says why.
bool AddPlayer(const QString& name);
bool RenamePlayer(std::int16_t record, const QString& name);
bool DeletePlayer(std::int16_t record);

// Every whole record of the player file (none when it is missing or unreadable).
std::vector<PlayerRecord> ReadAllPlayers();
// The same, false when an existing file could not be read.
bool ReadAllPlayers(std::vector<PlayerRecord>& records);

// Replaces the player file with these records in one step: the scratch file is written
// completely, synced and renamed over the player file, so the old file stays intact until
// the new one is complete. No records leaves no player file. False when the disk refused.
bool ReplacePlayerFile(const std::vector<PlayerRecord>& records);

// Why the last file operation failed, for the user.
QString LastFileError();

// True once per run for a damaged player file (the caller then tells the user).
bool TakeDamageNotice();
// Where the copy of a damaged file is kept before it is first rewritten.
QString DamagedCopyName();

// Forgets notices given and the failure hook of PlayerFileTesting.h, and closes a file left
// open (tests start from this).
void ResetPlayerFileState();

}  // namespace Support
