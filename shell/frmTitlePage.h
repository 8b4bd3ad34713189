#pragma once
// The first window: the game's name, version and legal notice, the maker's address and
// contact links, two looping animations, and Continue, which leads through the first-run
// overview (until the player declines it) to the Player List.

#include <QWidget>
#include <array>

class AnimatedPicture;
class Fader;
class QLabel;
class ZorButton;

class frmTitlePage : public QWidget {
  Q_OBJECT
 public:
  frmTitlePage();

  // Index 1 = e-mail, 2 = web page.
  void labelZorContact_Click(int index);
  void cmdContinue_Click();

  Fader* Fading() const { return fader_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Tests find the controls by these object names.
  QLabel* labelAppTitle = nullptr;
  QLabel* labelAppDescription = nullptr;
  QLabel* labelVersion = nullptr;
  QLabel* labelCopyright = nullptr;
  QLabel* labelZorSoftware = nullptr;
  QLabel* labelZorAddress = nullptr;
  std::array<QLabel*, 3> labelZorContact{};    // 1, 2
  std::array<AnimatedPicture*, 3> anigiff{};   // 1, 2
  ZorButton* cmdContinue = nullptr;

  void BuildControls();
  void Form_Load();
  void Form_Activate();
  // After the overview (or at once): fade out where fading works, then the Player List.
  void Leave();
  void Unload(bool greet);
  int Px(int pixelsAt96Dpi) const;

  Fader* fader_ = nullptr;
  bool activated_ = false;
  bool continuing_ = false;
  bool leaving_ = false;
};
