/*
 * Opens the Player List through the window registry and sends its grid and buttons real mouse
 * events. Opening and clicking end by processing pending events, so a test can check the outcome
 * straight after. Rows are numbered from 1 here, while the grid counts from 0.
 */
#pragma once
// Drives the real Player List window with the services faked.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include "PlayerListProbe.h"
#include "RosterFixture.h"
#include "button/ZorButton.h"
#include "roster/frmGetPlayers.h"
#include "shell/Settings.h"

class GetPlayersTest : public RosterTest {
 protected:
  void TearDown() override {
    RosterTest::TearDown();
  }

  frmGetPlayers* Open() {
    // The cast gives null when the window shown is of another class.
    auto* w = qobject_cast<frmGetPlayers*>(WindowRegistry::Show("frmGetPlayers"));
    ProcessEvents();
    return w;
  }

  // The first match wins; 0 means no row has that name, so "Bob" in grid row 1 gives 2.
  static int RowOf(frmGetPlayers* w, const QString& name) {
    for (int r = 0; r < PlayerListProbe(w).grid->rowCount(); ++r)
      if (PlayerListProbe(w).grid->item(r, 0)->text() == name) return r + 1;
    return 0;
  }

  static void DoubleClickRow(frmGetPlayers* w, int row) {
    QTableWidgetItem* item = PlayerListProbe(w).grid->item(row - 1, 0);
    // Scrolling comes before the position is taken: a row out of view has its centre outside the
    // viewport, where clicks would miss it.
    PlayerListProbe(w).grid->scrollToItem(item);
    // A real double-click presses and releases before the double-click itself.
    const QPoint at = PlayerListProbe(w).grid->visualItemRect(item).center();
    QTest::mouseClick(PlayerListProbe(w).grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(PlayerListProbe(w).grid->viewport(), Qt::LeftButton, {}, at);
    ProcessEvents();
  }

  static void DoubleClickName(frmGetPlayers* w, const QString& name) { DoubleClickRow(w, RowOf(w, name)); }

  static void Click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    ProcessEvents();
  }

  // A set that starts against the computer asks for the skill first, where that window exists.
  static void AnswerSkillWindowIfAny() {
    // Events run after each look, so a window that opens during one round is deleted in the next.
    for (int i = 0; i < 3; ++i) {
      if (QWidget* skill = WindowRegistry::Find("frmGetSkillLevel")) delete skill;
      ProcessEvents();
    }
  }

  static bool IsOpen() { return WindowRegistry::Find("frmGetPlayers") != nullptr; }

  QStringList MessageTitles() const {
    QStringList titles;
    for (const RecordedMessage& m : fakes.prompter.messages) titles << m.request.title;
    return titles;
  }
};
