#pragma once
// A request to end from outside (SIGTERM when the session ends, SIGINT from a terminal,
// SIGHUP when the terminal goes) ends the game at once: `release` gives up what keeps a new
// copy out, and then the event loops end, so the program returns from main and cleans up.

#include <functional>

namespace EndOnSignal {

// Once, after the application object exists. False when the signals could not be caught.
bool Install(std::function<void()> release);

}  // namespace EndOnSignal
