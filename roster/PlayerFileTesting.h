#pragma once
// For tests only: a failure injected into the player file's atomic replace.

#include <functional>

namespace Support {

// Called after the scratch file is complete and synced, just before it replaces the player
// file; returning false makes the replace fail there.
void SetBeforeReplaceHook(std::function<bool()> hook);

}  // namespace Support
