#pragma once
// The player file: 29-byte little-endian records, no header, names in Windows-1252.
// Every action that touches it brackets its work with OpenPlayerFile ... ClosePlayerFile;
// records pass through the session's PlayerRec buffer.

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "common/PlayerRecord.h"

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

// Opens DataFile (creating it empty when missing) and sets NumPlayers; the open file is only
// read, as every change replaces it whole. False, with NumPlayers 0 and LastFileError() set,
// when an existing file cannot be opened at all.
bool OpenPlayerFile();
// Recounts NumPlayers from the open file and closes it; nothing when none is open.
void ClosePlayerFile();

// Record n (1-based) of the open player file into the session's PlayerRec.
bool ReadPlayerRecord(std::int16_t n);

// The three edits of the list. Each rewrites the file through ReplacePlayerFile; on false
// nothing on disk has changed and LastFileError() says why, naming the file.
bool AddPlayer(const QString& name);
bool RenamePlayer(std::int16_t record, const QString& name);
bool DeletePlayer(std::int16_t record);

// Every whole record of the player file (none when it is missing or unreadable).
std::vector<PlayerRecord> ReadAllPlayers();
// The same, false when an existing file could not be read.
bool ReadAllPlayers(std::vector<PlayerRecord>& records);

// Replaces the player file with these records in one step: a scratch file beside it is
// written, flushed and synced completely, then renamed over it, so the file holds either the
// old records or the new ones, never a mixture. A symbolic link is followed: its target is
// replaced and the link stays. No records leaves no player file (an empty target through a
// link). False, with the file unchanged and no scratch file left, when the disk refused.
bool ReplacePlayerFile(const std::vector<PlayerRecord>& records);
// The same one-step replace for another file of the data folder (a replay): false, with the
// file unchanged and LastFileError() naming it, when the disk refused.
bool ReplaceFileWith(const QString& target, const QByteArray& bytes);

// Why the last file operation failed, for the user.
QString LastFileError();

// True once per run for a damaged player file (the caller then tells the user).
bool TakeDamageNotice();
// Where the copy of a damaged file is kept before it is first rewritten.
QString DamagedCopyName();

// Forgets notices given, goes back to the plain disk steps, and closes a file left open
// (tests start from this).
void ResetPlayerFileState();

}  // namespace Support
