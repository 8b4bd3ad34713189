#pragma once
// What the program says about itself beside its version number. The legal notice is one of the
// maker's values (shell/Settings), so the title page and the about box always agree on it.

namespace Version {

inline constexpr const char* kDescription = "Artillery Combat Game";

}  // namespace Version
