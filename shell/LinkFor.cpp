#include "shell/Links.h"

#include <QUrl>

#include "shell/Settings.h"

namespace Links {

QUrl LinkFor(std::int16_t kind, const QString& address) {
  if (kind == kMailLink) {
    const QString target = address.isEmpty() ? Settings::MakerEMail() : address;
    // QUrl encodes what the mail program must read back literally; a raw "?subject=" keeps
    // its query so a mail can open without recipient.
    QUrl url;
    url.setScheme("mailto");
    const int query = target.indexOf('?');
    url.setPath(query < 0 ? target : target.left(query));
    if (query >= 0) url.setQuery(target.mid(query + 1), QUrl::TolerantMode);
    return url;
  }
  const QString target = address.isEmpty() ? Settings::MakerWeb() : address;
  return QUrl(QStringLiteral("http://") + target, QUrl::TolerantMode);
}

}  // namespace Links
