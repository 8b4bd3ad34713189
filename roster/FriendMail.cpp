/*
 * Builds the query part of a mail link: the subject and each paragraph are filled in and escaped
 * separately and only then joined, so the separators stay structure.
 */
#include "roster/FriendMail.h"

#include <QCoreApplication>
#include <QStringList>
#include <QUrl>

namespace FriendMail {
namespace {

// Spaces and quotes stay as they are; what a mail link would read as structure ("&", "=",
// "#", "%", "+") is escaped so a maker's name like "Smith & Sons" arrives intact.
QString Escaped(const QString& text) {
  // Other characters become escaped UTF-8 bytes, so the result is plain ASCII and fromLatin1 loses
  // nothing; "&" turns into "%26".
  return QString::fromLatin1(QUrl::toPercentEncoding(text, " '(),./:;!?*$@-_~"));
}

}  // namespace

QString Text(const QString& title, const QString& maker, const QString& web, const QString& installer) {
  // Both values go in with one arg call, so a "%2" inside the title is not replaced in turn.
  const QString subject = QCoreApplication::translate("FriendMail", "'%1' computer game from %2").arg(title, maker);
  const QStringList paragraphs = {
      QCoreApplication::translate("FriendMail",
                                  "I just came across this 'Artillery Game' from %1, called '%2' that is really "
                                  "addictive, and I thought you might want to know about it.")
          .arg(maker, title),
      QCoreApplication::translate("FriendMail",
                                  "You can download and install it for free at %1's web site (%2). The direct "
                                  "download link is")
          .arg(maker, web),
      QStringLiteral("http://") + web + QStringLiteral("/evals/") + installer,
      QCoreApplication::translate("FriendMail", "Check it out if you want and tell me what you think about it.")};
  QStringList body;
  for (const QString& p : paragraphs) body << Escaped(p);
  // The blank line between paragraphs is joined in after escaping, as Escaped would turn its "%"
  // into "%25".
  return QStringLiteral("?subject=") + Escaped(subject) + QStringLiteral("&body=") +
         body.join(QStringLiteral("%0D%0A%0D%0A"));
}

}  // namespace FriendMail
