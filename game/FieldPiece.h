#pragma once
// The picture of an artillery piece standing on the field; a click on it asks to shoot.

#include <QImage>
#include <QWidget>

class FieldPiece : public QWidget {
  Q_OBJECT
 public:
  FieldPiece(const QString& picture, QWidget* parent);

  // The picture as it is shown: shrunk to the widget's device pixels by averaging, so that a
  // piece a few pixels tall keeps its shape and colours.
  QImage Shown() const;
  // Device pixels per widget pixel; 0 (the default) follows the screen.
  void SetPixelRatio(qreal ratio);

 signals:
  void Click();

 protected:
  void paintEvent(QPaintEvent*) override;
  void changeEvent(QEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  qreal Ratio() const;

  QImage picture_;
  mutable QImage shown_;
  qreal fixedRatio_ = 0;
};
