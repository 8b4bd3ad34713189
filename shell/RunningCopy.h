#pragma once
// The copy that runs listens on a local socket beside its instance lock; a second copy
// started later asks it there to bring its current window to the front.

#include <QString>

class QWidget;

namespace RunningCopy {

// Beside the instance lock; empty when there is no folder for it.
QString SocketPath();

// Starts listening (replacing a socket left by a copy that died). Only the holder of the
// instance lock calls this. The listener lives as long as the application object.
bool Listen();
void StopListening();

// From a second copy: asks the running one to come to the front, waiting briefly until it
// has. False when nobody listens (or the listener hung up without agreeing); a copy too busy to
// answer in time still has the request and counts as having taken it.
bool AskToRaise();

// The window a request brings forward: an open modal window, else the active one, else the
// last visible top-level window. nullptr when none is visible.
QWidget* CurrentWindow();
void RaiseCurrentWindow();

}  // namespace RunningCopy
