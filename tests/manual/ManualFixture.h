/*
 * Opens the manual at a topic, picks menu items and clicks buttons as a user would, processing
 * events after each step so that the tests read a settled window. The controls are looked up
 * afresh through a probe on each use, and printing goes to the fixture's own recording service
 * unless a test puts in another.
 */
#pragma once
// Drives the real manual window with the services faked and a recording print service.

#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>

#include "RecordingPage.h"
#include "TestSupport.h"
#include "button/ZorButton.h"
#include "common/Twips.h"
#include "manual/frmManual.h"
#include "manual/ManualProbe.h"

class ManualTest : public VarnholtTest {
 protected:
  void SetUp() override {
    VarnholtTest::SetUp();
    // Set after the base class's set-up, so that this service is the one in force when the test
    // body starts.
    services().printing = &printing;
  }
  void TearDown() override {
    if (frmManual* w = WindowRegistry::Find<frmManual>("frmManual")) ManualProbe(w).menuHelpMenu->hide();
    VarnholtTest::TearDown();
  }

  frmManual* Open(int topic) {
    basVarnholt::session().ManualTopic = static_cast<std::int16_t>(topic);
    auto* w = qobject_cast<frmManual*>(WindowRegistry::Show("frmManual"));
    ProcessEvents();
    return w;
  }

  static void Choose(frmManual* w, int item) {
    ManualProbe(w).menuHelpTopic[item]->trigger();
    ProcessEvents();
  }

  static QList<int> CheckedItems(frmManual* w) {
    QList<int> checked;
    for (int i = 1; i <= frmManual::kItems; ++i)
      if (ManualProbe(w).menuHelpTopic[i]->isChecked()) checked << i;
    return checked;
  }

  // Runs events, deferred deletions included, until `done` holds or `ms` have passed.
  static bool WaitFor(const std::function<bool()>& done, int ms = 5000) {
    return QTest::qWaitFor(
        [&] {
          // Ordinary event processing can leave deleteLater requests waiting, so they are sent
          // before each check.
          QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
          return done();
        },
        ms);
  }

  static void Click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    ProcessEvents();
  }

  RecordingPrintService printing;
};
