/*
 * Gathers typed pointers to the Player List's widgets in one object, looked up by object name when
 * the probe is built from a window. The tests build a fresh probe for each use, so it needs
 * nothing beyond an open window, and it owns none of what it points to.
 */
#pragma once
// The Player List's controls, found by their object names, for the tests that drive them.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <array>

#include "ControlProbe.h"
#include "button/ZorButton.h"
#include "roster/frmGetPlayers.h"

struct PlayerListProbe {
  explicit PlayerListProbe(const QWidget* w) {
    // The pointer is taken by reference with its own type, so one lambda serves buttons, labels
    // and boxes alike and hands the exact widget class on to probe::Find.
    const auto find = [w](auto*& control, const QString& name) { probe::Find(w, control, name); };
    find(cmdHelp, "cmdHelp");
    find(cmdAdd, "cmdAdd");
    find(cmdModify, "cmdModify");
    find(cmdDelete, "cmdDelete");
    find(cmdEmailFriend, "cmdEmailFriend");
    find(cmdQuit, "cmdQuit");
    find(tabMain, "tabMain");
    find(grid, "grid");
    find(chkComputer, "chkComputer");
    // Names count from 1, so frame[1] is frame1 and the array of 6 ends with frame5.
    for (int i = 1; i <= 5; ++i) find(frame[i], QStringLiteral("frame%1").arg(i));
    for (int i = 1; i <= 2; ++i) find(labelPlayerName[i], QStringLiteral("labelPlayerName%1").arg(i));
    for (int i = 1; i <= 3; ++i) find(optScreenSize[i], QStringLiteral("optScreenSize%1").arg(i));
    for (int i = 1; i <= 3; ++i) find(optRounds[i], QStringLiteral("optRounds%1").arg(i));
    for (int i = 1; i <= 2; ++i) find(optFormFade[i], QStringLiteral("optFormFade%1").arg(i));
  }

  // Index 0 of the arrays is unused, as in the window.
  ZorButton* cmdHelp = nullptr;
  ZorButton* cmdAdd = nullptr;
  ZorButton* cmdModify = nullptr;
  ZorButton* cmdDelete = nullptr;
  ZorButton* cmdEmailFriend = nullptr;
  ZorButton* cmdQuit = nullptr;
  QTabWidget* tabMain = nullptr;
  QTableWidget* grid = nullptr;
  std::array<QGroupBox*, 6> frame{};
  std::array<QLabel*, 3> labelPlayerName{};
  QCheckBox* chkComputer = nullptr;
  std::array<QRadioButton*, 4> optScreenSize{};
  std::array<QRadioButton*, 4> optRounds{};
  std::array<QRadioButton*, 3> optFormFade{};
};
