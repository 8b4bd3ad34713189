#pragma once
// The small modal window in which the player picks how well the computer shoots.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <cstdint>

#include "common/Players.h"

class Fader;
class ZorButton;

class frmGetSkillLevel : public QWidget {
  Q_OBJECT
 public:
  explicit frmGetSkillLevel(QWidget* parent = nullptr);

  static constexpr std::int16_t kGood = static_cast<std::int16_t>(Skill::Good);
  static constexpr std::int16_t kFair = static_cast<std::int16_t>(Skill::Fair);
  static constexpr std::int16_t kPoor = static_cast<std::int16_t>(Skill::Poor);

  // Button of a skill level (4, 5 or 6).
  ZorButton* cmdSkillLevel(int index) const;

  void cmdSkillLevel_Click(std::int16_t index);

  // Top-left corner of a window of `size` (pixels, frame included): 3000 twips right of and
  // 3300 below the Player List's corner, but the whole window at least 500 twips inside the
  // screen's right and bottom edges (and never beyond its left and top ones).
  static QPoint Placement(const QRect& screen, const QPoint& playerListCorner, const QSize& size, double pixelsPerTwip);

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Form_Load();
  void Form_Activate();
  void Choose(std::int16_t index);
  void Unload();

  ZorButton* buttons_[3]{};  // Good, Fair, Poor
  Fader* fader_ = nullptr;
  bool chosen_ = false;
};
