/*
 * Looks up each control once, on construction, and keeps the pointers in the members inherited
 * from PlayGameControls. The window still owns the controls, so a probe must not be used after its
 * window is gone. A default-constructed probe looks nothing up.
 */
#pragma once
// The game window's controls, found by their object names, for the tests that drive them.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>

#include "button/ZorButton.h"
#include "game/FieldPiece.h"
#include "game/FieldSurface.h"
#include "game/HazardTimer.h"
#include "game/PlayGameControls.h"
#include "game/frmPlayGame.h"

struct PlayGameProbe : PlayGameControls {
  PlayGameProbe() = default;
  explicit PlayGameProbe(const frmPlayGame* w) {
    // T is deduced from the member, so a control must match in both name and type. A miss is
    // recorded without stopping, so one run reports every missing name and leaves those pointers
    // null.
    const auto find = [w]<typename T>(T*& control, const QString& name) {
      control = w->findChild<T*>(name);
      if (!control) ADD_FAILURE() << "no control " << name.toStdString();
    };
    for (int i = 1; i <= 2; ++i) {
      const QString n = QString::number(i);
      find(FieldPiece_[i], "FieldPiece" + n);
      find(frame[i], "frame" + n);
      find(labelSpeed[i], "labelSpeed" + n);
      find(labelAngle[i], "labelAngle" + n);
      find(labelMenLeft[i], "labelMenLeft" + n);
      find(scrollSpeed[i], "scrollSpeed" + n);
      find(scrollAngle[i], "scrollAngle" + n);
    }
    find(picGameField, "picGameField");
    find(labelRoundNumber, "labelRoundNumber");
    find(labelGameSpeed, "labelGameSpeed");
    find(scrollGameSpeed, "scrollGameSpeed");
    find(cmdShoot, "cmdShoot");
    find(cmdQuit, "cmdQuit");
    find(chkSound, "chkSound");
    find(chkTrajectory, "chkTrajectory");
    find(chkMeteors, "chkMeteors");
    find(chkLightning, "chkLightning");
    find(chkWind, "chkWind");
    // The timers are no widgets, but findChild finds any QObject below the window that has the
    // name.
    find(timerMeteors, "timerMeteors");
    find(timerLightning, "timerLightning");
  }
};

inline PlayGameProbe Probe(const frmPlayGame* w) { return PlayGameProbe(w); }
