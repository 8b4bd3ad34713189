#pragma once
// The file steps the player file and the replays are made of. The data folder may be shared
// with another copy or another user, so links are followed only when the user or root owns
// them, nothing but a regular file is read, and a file is only ever replaced whole.
// A refused step returns false (or -1) and leaves its reason for LastRefusal() and
// LastFileError() (roster/PlayerFile.h), naming the file.

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <functional>
#include <optional>
#include <sys/types.h>

#include "roster/PlayerFile.h"

namespace Support {

// Records why the present change is refused; always false, so a step can return it.
bool Refuse(Refusal why, const QString& text);
bool Fail(const QString& why);
bool FailErrno(const QString& path, int error);
bool NotRegular(const QString& path);
// Back to no refusal and no reason.
void ForgetRefusal();

// How a file is named to the user, and "file: problem".
QString Shown(const QString& path);
QString Described(const QString& path, const QString& problem);
QString ErrnoText(int error);
QByteArray Native(const QString& path);

// The file `path` really is, through the user's or root's links only; a missing file is its
// own target (a change creates it there).
bool ResolveLinks(const QString& path, QString* target);
// Opens a regular file for reading without ever blocking (a FIFO or a device is refused, not
// waited on). -1 with errno ENOENT when it is missing; -1 with LastFileError() set otherwise.
int OpenRegular(const QString& path);
// Up to `limit` bytes of `fd` from where it stands.
bool ReadUpTo(int fd, qint64 limit, QByteArray* bytes);
// True when the two regular files hold the same bytes.
bool SameContents(const QString& a, const QString& b);

// The folder's entry for `path` made durable (after a rename or an unlink).
void SyncDirectoryOf(const QString& path);

// Writes the whole contents to `out`; false with errno set when the disk refused.
using ContentsWriter = std::function<bool(std::FILE* out)>;
ContentsWriter WritingBytes(const QByteArray& bytes);

// Puts what `write` writes in place of `target` in one step: a scratch file beside it is
// written, flushed and synced completely, then renamed over it. On false `target` is as it was
// and no scratch file is left. The result gets `mode`, or the target's own when none is given.
bool ReplaceWith(const QString& target, const ContentsWriter& write, std::optional<mode_t> mode = std::nullopt);

}  // namespace Support
