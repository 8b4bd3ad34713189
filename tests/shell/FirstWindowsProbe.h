/*
 * Collects pointers to the child controls of two windows, so that a test can read and operate them
 * directly. Each probe looks its controls up once, in its constructor, and must be built after the
 * window has created them.
 */
#pragma once
// The controls of the title page and the first-run overview, found by their object names.

#include <QCheckBox>
#include <QLabel>
#include <array>

#include "ControlProbe.h"
#include "button/ZorButton.h"
#include "shell/AnimatedPicture.h"

// The pointers are borrowed: the window keeps its controls, and a probe must not be used after the
// window is gone.
struct TitlePageProbe {
  explicit TitlePageProbe(const QWidget* w)
      : labelAppTitle(probe::Find<QLabel>(w, "labelAppTitle")),
        labelAppDescription(probe::Find<QLabel>(w, "labelAppDescription")),
        labelVersion(probe::Find<QLabel>(w, "labelVersion")),
        labelCopyright(probe::Find<QLabel>(w, "labelCopyright")),
        labelZorSoftware(probe::Find<QLabel>(w, "labelZorSoftware")),
        labelZorAddress(probe::Find<QLabel>(w, "labelZorAddress")),
        labelZorContact{nullptr, probe::Find<QLabel>(w, "labelZorContact1"), probe::Find<QLabel>(w, "labelZorContact2")},
        anigiff{nullptr, probe::Find<AnimatedPicture>(w, "anigiff1"), probe::Find<AnimatedPicture>(w, "anigiff2")},
        cmdContinue(probe::Find<ZorButton>(w, "cmdContinue")) {}

  QLabel* labelAppTitle;
  QLabel* labelAppDescription;
  QLabel* labelVersion;
  QLabel* labelCopyright;
  QLabel* labelZorSoftware;
  QLabel* labelZorAddress;
  // Slot 0 is null so that the index matches the number in the object name: labelZorContact[1] is
  // "labelZorContact1". Loops must start at 1.
  std::array<QLabel*, 3> labelZorContact;     // 1, 2
  std::array<AnimatedPicture*, 3> anigiff;    // 1, 2
  ZorButton* cmdContinue;
};

struct NewUserProbe {
  explicit NewUserProbe(const QWidget* w)
      : lbl(probe::Find<QLabel>(w, "lbl")),
        chk(probe::Find<QCheckBox>(w, "chk")),
        cmdContinue(probe::Find<ZorButton>(w, "cmdContinue")) {}

  QLabel* lbl;
  QCheckBox* chk;
  ZorButton* cmdContinue;
};
