#include "roster/FriendMail.h"

#include <QStringList>
#include <QUrl>

namespace FriendMail {
namespace {

// Spaces and quotes stay as they are; what a mail link would read as structure ("&", "=",
// "#", "%", "+") is escaped so a maker's name like "Smith & Sons" arrives intact.
QString Escaped(const QString& text) {
  return QString::fromLatin1(QUrl::toPercentEncoding(text, " '(),./:;!?*$@-_~"));
}

}  // namespace

QString Text(const QString& title, const QString& maker, const QString& web, const QString& installer) {
  const QString subject = QStringLiteral("'") + title + QStringLiteral("' computer game from ") + maker;
  const QStringList paragraphs = {
      QStringLiteral("I just came across this 'Artillery Game' from ") + maker + QStringLiteral(", called '") + title +
          QStringLiteral("' that is really addictive, and I thought you might ") +
          QStringLiteral("want to know about it."),
      QStringLiteral("You can download and install it for free at ") + maker + QStringLiteral("'s web site (") + web +
          QStringLiteral("). ") + QStringLiteral("The direct download link is"),
      QStringLiteral("http://") + web + QStringLiteral("/evals/") + installer,
      QStringLiteral("Check it out if you want and tell me what you think about it.")};
  QStringList body;
  for (const QString& p : paragraphs) body << Escaped(p);
  return QStringLiteral("?subject=") + Escaped(subject) + QStringLiteral("&body=") +
         body.join(QStringLiteral("%0D%0A%0D%0A"));
}

}  // namespace FriendMail
