/*
 * Showing the widget loads and starts the movie and hiding it stops it; while it runs,
 * frameChanged asks for a repaint, which draws the movie's current image.
 */
#include "shell/AnimatedPicture.h"

#include <QFile>
#include <QPainter>

#include "common/Pictures.h"

AnimatedPicture::AnimatedPicture(const QString& source, QSize size, QWidget* parent)
    : QWidget(parent), source_(source) {
  setFixedSize(size);
  // Qt no longer clears the background first, so paintEvent has to cover the whole rectangle
  // itself, with black while there is no frame.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QString AnimatedPicture::SourceFor(const QString& source, qreal devicePixelRatio) {
  if (!UsesDoubled(devicePixelRatio)) return source;
  const QString doubled = DoubledPath(source);
  return QFile::exists(doubled) ? doubled : source;
}

void AnimatedPicture::Load(qreal devicePixelRatio) {
  const QString wanted = SourceFor(source_, devicePixelRatio);
  if (movie_ && wanted == loaded_) return;
  movie_ = std::make_unique<QMovie>(wanted);
  loaded_ = wanted;
  connect(movie_.get(), &QMovie::frameChanged, this, qOverload<>(&QWidget::update));
}

void AnimatedPicture::Start() {
  Load(devicePixelRatioF());
  if (movie_->state() != QMovie::Running) movie_->start();
}

void AnimatedPicture::Stop() {
  if (movie_) movie_->stop();
}

void AnimatedPicture::showEvent(QShowEvent*) { Start(); }

void AnimatedPicture::hideEvent(QHideEvent*) { Stop(); }

void AnimatedPicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QImage frame = movie_ ? movie_->currentImage() : QImage();
  if (frame.isNull()) {
    p.fillRect(rect(), Qt::black);
    return;
  }
  // Smoothing is for scaled frames only: at ratio 2 a 200-wide widget takes a 400-pixel frame as
  // it is, at 1.5 the same frame shrinks to 300.
  p.setRenderHint(QPainter::SmoothPixmapTransform, frame.width() != width() * devicePixelRatioF());
  p.drawImage(rect(), frame);
  ++framesPainted_;
}
