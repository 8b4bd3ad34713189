#pragma once
// The first-run overview: a greeting and the game's introduction over a tiled background,
// with the choice not to see it again.

#include <QPixmap>
#include <QWidget>

class Fader;
class QCheckBox;
class QLabel;
class ZorButton;

class frmNewUser : public QWidget {
  Q_OBJECT
 public:
  frmNewUser();

  void cmdContinue_Click();

  // The tile for a density: the "@2x" copy from 1.5 device pixels per pixel on.
  static QPixmap TileFor(qreal devicePixelRatio);

  Fader* Fading() const { return fader_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  // Tests find the controls by these object names.
  QLabel* lbl = nullptr;
  QCheckBox* chk = nullptr;
  ZorButton* cmdContinue = nullptr;

  void Form_Load();
  void Form_Activate();
  void Unload();
  int Px(int pixelsAt96Dpi) const;

  Fader* fader_ = nullptr;
  QPixmap picture_;
  bool activated_ = false;
  bool continued_ = false;
  bool leaving_ = false;
};
