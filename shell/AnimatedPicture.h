#pragma once
// A looping animated picture shown at a fixed size in pixels. Where the screen has 1.5 or more
// device pixels per pixel it plays the "@2x" copy, drawn at twice the size, so it stays crisp.

#include <QMovie>
#include <QString>
#include <QWidget>
#include <memory>

class AnimatedPicture : public QWidget {
  Q_OBJECT
 public:
  AnimatedPicture(const QString& source, QSize size, QWidget* parent = nullptr);

  // The file a density calls for: the "@2x" copy from 1.5 on, when it exists.
  static QString SourceFor(const QString& source, qreal devicePixelRatio);

  QMovie* Movie() const { return movie_.get(); }
  void Start();
  void Stop();
  // Frames painted since the picture was shown.
  int FramesPainted() const { return framesPainted_; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void showEvent(QShowEvent*) override;
  void hideEvent(QHideEvent*) override;

 private:
  void Load(qreal devicePixelRatio);

  QString source_;
  QString loaded_;
  std::unique_ptr<QMovie> movie_;
  int framesPainted_ = 0;
};
