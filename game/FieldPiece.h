#pragma once
// The picture of an artillery piece standing on the field; a click on it asks to shoot.

#include <QPixmap>
#include <QWidget>

class FieldPiece : public QWidget {
  Q_OBJECT
 public:
  FieldPiece(const QString& picture, QWidget* parent);

 signals:
  void Click();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QPixmap picture_;
};
