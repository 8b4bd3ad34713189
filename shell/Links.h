#pragma once
// Mail and web links: the maker's, or an address shown in a window.

#include <QString>
#include <QUrl>
#include <cstdint>

class QWidget;

namespace Links {

enum LinkKind : std::int16_t { kMailLink = 1, kWebLink = 2 };
// The link a kind and an address stand for (the maker's address when it is empty).
QUrl LinkFor(std::int16_t kind, const QString& address);
// Opens it through the link service; a link that fails is reported over `owner`.
void OpenLink(std::int16_t kind, QWidget* owner, const QString& address);

}  // namespace Links
