#pragma once
// The recommendation mail the Player List hands to the user's mail program.

#include <QString>

namespace FriendMail {

inline constexpr const char* kInstaller = "VarnholtSetup.exe";

// The text after "mailto:": subject and body as a query, the line breaks already escaped.
QString Text(const QString& title, const QString& maker, const QString& web, const QString& installer = kInstaller);

}  // namespace FriendMail
