#include "common/Standard.h"

#include <QPainter>
#include <QPixmap>
#include <QThread>

#include "shell/Settings.h"

namespace Standard {

std::int16_t RandomInt(RandomSource& source, std::int16_t lo, std::int16_t hi) {
  const double r = source.Next();
  const auto n = static_cast<std::int16_t>(hi - lo + 1);
  return static_cast<std::int16_t>(std::floor(r * n) + lo);
}

std::int16_t RandomInt(std::int16_t lo, std::int16_t hi) { return RandomInt(*services().random, lo, hi); }

int PauseMilliseconds(float seconds) { return static_cast<int>(std::nearbyint(static_cast<double>(seconds) * 1000.0)); }

void Pause(float seconds) { QThread::msleep(static_cast<unsigned long>(std::max(0, PauseMilliseconds(seconds)))); }

void PlayWave(const QString& name) {
  if (services().sound) services().sound->PlayWave(name);
}

std::vector<std::pair<int, int>> TilePositions(int w, int h, int width, int height) {
  std::vector<std::pair<int, int>> at;
  if (w <= 0 || h <= 0) return at;
  for (int x = 0; x <= width; x += w)
    for (int y = 0; y <= height; y += h) at.emplace_back(x, y);
  return at;
}

void TileBackground(QPainter& painter, const QPixmap& picture, int width, int height) {
  // Measured in the window's units: a picture of two device pixels per pixel covers half its
  // pixel count, and is placed at that pitch.
  const QSizeF size = picture.deviceIndependentSize();
  const int w = static_cast<int>(std::ceil(size.width()));
  const int h = static_cast<int>(std::ceil(size.height()));
  for (const auto& [x, y] : TilePositions(w, h, width, height))
    painter.drawPixmap(x, y, picture);
}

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

void OpenLink(std::int16_t kind, QWidget* owner, const QString& address) {
  const QUrl url = LinkFor(kind, address);
  const bool opened = url.isValid() && services().links && services().links->Open(url);
  if (!opened && services().prompter) {
    services().prompter->Message(owner, {QStringLiteral("Error"),
                                         QStringLiteral("Could not establish an internet connection!"),
                                         PromptIcon::Critical, PromptButtons::Ok, std::nullopt});
  }
}

}  // namespace Standard
