/*
 * Turns a kind and address into a URL through LinkFor, hands it to the link service, and shows an
 * error box when either step fails.
 */
#include "shell/Links.h"

#include <QPointer>
#include <QWidget>

#include "common/Services.h"

namespace Links {

void OpenLink(std::int16_t kind, QWidget* owner, const QString& address) {
  // The result may come after the owner is destroyed; the QPointer is then null instead of
  // dangling.
  const auto tell = [owner = QPointer<QWidget>(owner)] {
    if (!services().prompter) return;
    services().prompter->Message(owner, {QStringLiteral("Error"),
                                         QStringLiteral("Could not establish an internet connection!"),
                                         PromptIcon::Critical, PromptButtons::Ok, std::nullopt});
  };
  const QUrl url = LinkFor(kind, address);
  if (!url.isValid() || !services().links) {
    tell();
    return;
  }
  services().links->Open(url, [tell](bool opened) {
    if (!opened) tell();
  });
}

}  // namespace Links
