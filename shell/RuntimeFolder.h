#pragma once
// The folder of the instance lock and the socket beside it. It must be the user's alone: in a
// folder others can write, another user's lock would keep this user out, and another user's
// socket would take this user's requests.

#include <QString>

namespace RuntimeFolder {

// The session's runtime folder when there is one, else a folder of the user's own under the
// cache folder (made with mode 0700). Empty when neither can be had: the program then runs
// without single-instance protection.
QString Path();

// A real folder (not a link) of the user's, which nobody else may enter. A folder of the user's
// that is open to others is closed first; false for anything else.
bool MakePrivate(const QString& dir);

}  // namespace RuntimeFolder
