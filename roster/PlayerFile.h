#pragma once
// The player file: 29-byte little-endian records, no header, names in Windows-1252.
// Every action that touches it brackets its work with OpenPlayerFile ... ClosePlayerFile;
// records pass through the session's PlayerRec buffer.

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "common/PlayerRecord.h"

namespace Support {

inline constexpr int kRecordLength = 29;
inline constexpr int kNameLength = 20;
// The list holds at most this many players; a file is read no further than a little beyond.
inline constexpr std::int16_t kMaxPlayers = 999;
inline constexpr std::int16_t kMostRecordsRead = 1024;

// The scratch file this process rewrites the list through ("TempFile.<process id>.$$$"): two
// copies on one folder never take each other's.
QString ScratchFileName();
// The lock file beside the player file that every change holds while it re-reads and replaces it.
QString ChangeLockName();

using RecordBytes = std::array<std::uint8_t, kRecordLength>;

RecordBytes EncodeRecord(const PlayerRecord& record);
PlayerRecord DecodeRecord(const std::uint8_t* bytes);

// Whole records read from a file of this length (a torn last record is not counted).
std::int16_t RecordCountFor(qint64 length);
// A length that is not a whole number of records, or longer than a file is read.
bool IsDamagedLength(qint64 length);

// Opens DataFile (creating it empty when missing) and sets NumPlayers; the open file is only
// read, as every change replaces it whole. False, with NumPlayers 0 and LastFileError() set,
// when an existing file cannot be opened at all, is no regular file, or is reached through a
// link of another user.
bool OpenPlayerFile();
// Recounts NumPlayers from the open file and closes it; nothing when none is open.
void ClosePlayerFile();

// Record n (1-based) of the open player file into the session's PlayerRec.
bool ReadPlayerRecord(std::int16_t n);

// Why the last change was refused.
enum class Refusal {
  None,
  Failed,     // the file or the disk: LastFileError() says what
  Gone,       // the player named is no longer in the file
  NameTaken,  // the new name is in the file already
  ListFull,   // the file holds kMaxPlayers already
};
Refusal LastRefusal();

// The three edits of the list. Each holds the change lock, re-reads the file and finds the
// player by name, so another copy's changes meanwhile are kept and never shift the edit onto
// someone else. On false nothing on disk has changed and LastRefusal() and LastFileError() say
// why, naming the file.
bool AddPlayer(const QString& name);
bool RenamePlayer(const QString& oldName, const QString& newName);
bool DeletePlayer(const QString& name);
// Applies `change` to the records as they are on disk now and writes the result, under the
// change lock. An empty list is left as it is.
bool UpdatePlayers(const std::function<void(std::vector<PlayerRecord>&)>& change);

// Every whole record of the player file (none when it is missing or unreadable).
std::vector<PlayerRecord> ReadAllPlayers();
// The same, false when an existing file could not be read.
bool ReadAllPlayers(std::vector<PlayerRecord>& records);

// Replaces the player file with these records in one step: a scratch file beside it is
// written, flushed and synced completely, then renamed over it, so the file holds either the
// old records or the new ones, never a mixture. A symbolic link of the user's (or root's) to a
// file of theirs is followed: its target is replaced and the link stays; any other link is
// refused. No records leaves no player file (an empty target through a link). False, with the
// file unchanged and no scratch file left, when the disk refused. Holds the change lock.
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
