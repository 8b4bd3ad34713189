#pragma once
// What the program says about itself beside its version number. The legal notice is one of the
// maker's values (shell/Settings), so the title page and the about box always agree on it.

#include <QtGlobal>

namespace Version {

inline constexpr const char* kDescription = QT_TRANSLATE_NOOP("VersionInfo", "Artillery Combat Game");

}  // namespace Version
