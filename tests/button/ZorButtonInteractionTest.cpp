/*
 * Drives a button with simulated mouse and key input and checks the order of the events it raises,
 * the state it painted last and its value. Mouse input goes to the host's window rather than to
 * the button, so entering, leaving and hit testing run through Qt as they would for a user.
 * MakeButton comes first in each test, since the helpers read the host and the button. Record is
 * placed just before the steps of interest, so that the event list holds what they raised, and it
 * is cleared where a test looks at a second step.
 */
#include <QCheckBox>
#include <QSlider>
#include <QTest>

#include "ButtonTestSupport.h"
#include "StaleMouseButton.h"

using namespace zor;

namespace {

class ButtonInteractionTest : public ButtonFixture {
 protected:
  // A widget has no window handle before its native window exists, so this is of use only after
  // MakeButton. Inside works in the coordinates of the button's parent, which are the window's as
  // long as the button sits directly on the host.
  QWindow* Window() { return host->windowHandle(); }
  // A point of the host window inside the button, and one outside it.
  QPoint Inside() const { return button->geometry().center(); }
  // Holds as long as no test lays a button over the top left corner of the host.
  static QPoint Outside() { return {5, 5}; }
  // The first move makes sure the second one crosses the button's edge. With the pointer already
  // inside, a lone move to Inside would be no entering.
  void Enter() {
    QTest::mouseMove(Window(), Outside());
    QTest::mouseMove(Window(), Inside());
  }
};

TEST_F(ButtonInteractionTest, EnteringRaisesMoveThenInThenOverAndLeavingRaisesOut) {
  MakeButton(80, 30);
  Record();
  QTest::mouseMove(Window(), Outside());
  QTest::mouseMove(Window(), Inside());
  EXPECT_EQ(events, (QStringList{"MouseMove", "MouseIn", "MouseOver"}));
  EXPECT_TRUE(button->MouseIsOver());
  EXPECT_TRUE(button->OverTimerOn());
  events.clear();
  // MouseIn and MouseOver belong to the crossing of the edge; a move within the button raises
  // MouseMove alone.
  QTest::mouseMove(Window(), Inside() + QPoint(3, 1));
  EXPECT_EQ(events, (QStringList{"MouseMove"}));
  events.clear();
  QTest::mouseMove(Window(), Outside());
  EXPECT_EQ(events, (QStringList{"MouseOut"}));
  EXPECT_FALSE(button->MouseIsOver());
  EXPECT_FALSE(button->OverTimerOn());
}

TEST_F(ButtonInteractionTest, LeavingWhileDisabledStillEndsTheHover) {
  MakeButton(80, 30);
  Enter();
  ASSERT_TRUE(button->MouseIsOver());
  // Disabled with the pointer still over it, so the leaving happens while the button takes no
  // input. The hover must end all the same, or the button would come back enabled and still marked
  // as over.
  button->SetEnabled(false);
  Record();
  QTest::mouseMove(Window(), Outside());
  EXPECT_FALSE(button->MouseIsOver());
  EXPECT_EQ(events, (QStringList{"MouseOut"}));
  button->SetEnabled(true);
  EXPECT_EQ(button->ButtonColours().FaceColor, 0x808080u);
}

TEST_F(ButtonInteractionTest, LeftClickPaintsDownAndClicksOnceOnRelease) {
  MakeButton(80, 30);
  Enter();
  Record();
  QTest::mousePress(Window(), Qt::LeftButton, {}, Inside());
  EXPECT_EQ(button->LastState(), kStateDown);
  // The press alone raises no Click; that follows MouseUp at the release.
  EXPECT_EQ(events, (QStringList{"MouseDown"}));
  QTest::mouseRelease(Window(), Qt::LeftButton, {}, Inside());
  EXPECT_EQ(button->LastState(), kStateUp);
  EXPECT_EQ(events, (QStringList{"MouseDown", "MouseUp", "Click"}));
}

TEST_F(ButtonInteractionTest, RightButtonNeitherPaintsDownNorClicks) {
  MakeButton(80, 30);
  Enter();
  Record();
  // The events of the right button are reported like those of the left. Only the down look and the
  // Click are kept for the left one.
  QTest::mousePress(Window(), Qt::RightButton, {}, Inside());
  EXPECT_EQ(button->LastState(), kStateUp);
  QTest::mouseRelease(Window(), Qt::RightButton, {}, Inside());
  EXPECT_EQ(events, (QStringList{"MouseDown", "MouseUp"}));
}

TEST_F(ButtonInteractionTest, ReleaseOffTheButtonMakesNoClick) {
  MakeButton(80, 30);
  Enter();
  Record();
  QTest::mousePress(Window(), Qt::LeftButton, {}, Inside());
  // No release has been sent, so this move is a drag with the left button held.
  QTest::mouseMove(Window(), Outside());
  EXPECT_EQ(button->LastState(), kStateUp);  // dragged off: painted up
  EXPECT_TRUE(events.contains("MouseOut"));
  // Qt sends mouse events to the widget that took the press until the release, so the button hears
  // of this one though it lands at (5, 5).
  QTest::mouseRelease(Window(), Qt::LeftButton, {}, Outside());
  EXPECT_FALSE(events.contains("Click"));
}

TEST_F(ButtonInteractionTest, DraggingBackOverPaintsDownAgainAndRaisesMouseIn) {
  MakeButton(80, 30);
  Enter();
  QTest::mousePress(Window(), Qt::LeftButton, {}, Inside());
  QTest::mouseMove(Window(), Outside());
  // Recording starts after the drag out, so the list shows only the way back.
  Record();
  QTest::mouseMove(Window(), Inside());
  // MouseOver is missing, unlike on a plain entering: a drag back restores the down look but does
  // not mark the pointer as over.
  EXPECT_EQ(events, (QStringList{"MouseMove", "MouseIn"}));
  EXPECT_EQ(button->LastState(), kStateDown);
  EXPECT_FALSE(button->MouseIsOver());
  QTest::mouseMove(Window(), Inside() + QPoint(1, 0));
  EXPECT_EQ(events.count("MouseIn"), 2);  // on every such move while the pointer is not marked over
  // Press and release both fell on the button, so the trip outside in between does not cost the
  // Click.
  QTest::mouseRelease(Window(), Qt::LeftButton, {}, Inside());
  EXPECT_TRUE(events.contains("Click"));
}

// A double click that closes its window (choosing from a list, say) can leave the left button
// held as the next window comes up under the pointer: coming over a button then is no drag of it.
TEST_F(ButtonInteractionTest, AButtonHeldFromAPressInAWindowThatClosedPaintsNoDownLook) {
  MakeButton(80, 30);
  const StaleLeftButton held;
  // Without a button held there would be nothing to mistake for a drag, and the checks below would
  // pass for the wrong reason.
  ASSERT_TRUE(held.Held());
  Record();
  // As the window system brings it: the button entered, with no press of its own.
  const QPointF local = QPointF(button->rect().center());
  // The three points are the same spot seen from the button, the host and the screen. The event
  // goes straight to the button, so no press is delivered along with it.
  QEnterEvent enter(local, button->mapTo(host.get(), local), button->mapToGlobal(local));
  QApplication::sendEvent(button, &enter);
  // The held button alone must not count as a drag; only a press the button took itself does. So
  // this is a full entering, with MouseOver, where the drag back above gives none.
  EXPECT_EQ(button->LastState(), kStateUp);
  EXPECT_TRUE(button->MouseIsOver());
  EXPECT_EQ(events, (QStringList{"MouseMove", "MouseIn", "MouseOver"}));
}

TEST_F(ButtonInteractionTest, DoubleClickPressesDownAgainWithoutASecondClick) {
  MakeButton(80, 30);
  Enter();
  Record();
  QTest::mouseDClick(Window(), Qt::LeftButton, {}, Inside());
  // Two presses and two releases, but one Click: it comes with the first release, and the second
  // pair ends at MouseUp.
  EXPECT_EQ(events, (QStringList{"MouseDown", "MouseUp", "Click", "MouseDown", "MouseUp"}));
  EXPECT_EQ(button->LastState(), kStateUp);
}

TEST_F(ButtonInteractionTest, SpaceBarPressPaintsDownReleaseClicksOnce) {
  MakeButton(80, 30);
  button->setFocus();
  Record();
  QTest::keyPress(button, Qt::Key_Space);
  EXPECT_EQ(button->LastState(), kStateDown);
  QTest::keyRelease(button, Qt::Key_Space);
  EXPECT_EQ(button->LastState(), kStateUp);
  EXPECT_EQ(events, (QStringList{"KeyDown", "KeyPress", "KeyUp", "Click"}));
  // A release after another key was pressed makes no click.
  events.clear();
  // Space is let go here without a new press of its own, and A was the last key to go down.
  QTest::keyPress(button, Qt::Key_A);
  QTest::keyRelease(button, Qt::Key_Space);
  EXPECT_FALSE(events.contains("Click"));
  // Enter belongs to the default button, not to the one with the focus.
  events.clear();
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) QTest::keyClick(button, key);
  EXPECT_FALSE(events.contains("Click"));
  EXPECT_EQ(button->LastState(), kStateUp);
}

TEST_F(ButtonInteractionTest, ToggleFlipsValueAndStaysDownWhileSetEvenHovered) {
  MakeButton(80, 30);
  button->SetCheckBoxBehaviour(true);
  Enter();
  // The click turns the value from false to true, and the button stays down after the release
  // because the value is set, not because a mouse button is held.
  QTest::mouseClick(Window(), Qt::LeftButton, {}, Inside());
  EXPECT_TRUE(button->Value());
  EXPECT_EQ(button->LastState(), kStateDown);
  QTest::mouseMove(Window(), Inside() + QPoint(2, 0));
  QTest::mouseMove(Window(), Outside());
  EXPECT_EQ(button->LastState(), kStateDown);
  Enter();
  // The second click turns the value back to false, so the face comes up although the pointer is
  // still over it.
  QTest::mouseClick(Window(), Qt::LeftButton, {}, Inside() + QPoint(1, 1));
  EXPECT_FALSE(button->Value());
  EXPECT_EQ(button->LastState(), kStateUp);
}

TEST_F(ButtonInteractionTest, DisabledButtonIgnoresClicks) {
  MakeButton(80, 30);
  button->SetCaption("O&kay");
  // Caption and default give the button three ways to be clicked: the mouse, Alt+K and Return. All
  // three are tried while it is off.
  button->SetDefault(true);
  Record();
  button->SetEnabled(false);
  EXPECT_FALSE(button->isEnabled());
  Enter();
  QTest::mouseClick(Window(), Qt::LeftButton, {}, Inside());
  QTest::keyClick(host.get(), Qt::Key_K, Qt::AltModifier);
  QTest::keyClick(host.get(), Qt::Key_Return);
  EXPECT_FALSE(events.contains("Click"));
  button->SetEnabled(true);
  // The same key now clicks exactly once, which shows that the silence before came from the
  // disabling and not from a key that leads nowhere.
  QTest::keyClick(host.get(), Qt::Key_K, Qt::AltModifier);
  EXPECT_EQ(events.count("Click"), 1);
}

TEST_F(ButtonInteractionTest, AccessKeysOfTheCaptionCases) {
  struct Case {
    const char* caption;
    Qt::Key key;
    bool clicks;
  };
  // A doubled ampersand is a plain character and marks nothing, so "Fish && Chips" has no access
  // key, neither C nor F. In "Fish && &Chips" the single one marks the C. An ampersand with no
  // letter after it marks nothing either.
  const std::vector<Case> cases = {
      {"O&kay", Qt::Key_K, true}, {"Fish && &Chips", Qt::Key_C, true}, {"Fish && Chips", Qt::Key_C, false},
      {"&", Qt::Key_Ampersand, false}, {"Fish && Chips", Qt::Key_F, false},
  };
  for (const Case& c : cases) {
    MakeButton(120, 30);
    button->SetCaption(c.caption);
    int clicks = 0;
    QObject::connect(button, &ZorButton::Click, [&clicks] { ++clicks; });
    QTest::keyClick(host.get(), c.key, Qt::AltModifier);
    EXPECT_EQ(clicks, c.clicks ? 1 : 0) << c.caption;
  }
}

TEST_F(ButtonInteractionTest, EnterAndEscReachDefaultAndCancelFromAnyFocusedControl) {
  MakeButton(80, 30);
  auto* cancel = new ZorButton(host.get());
  cancel->setGeometry(120, 20, 80, 30);
  auto* slider = new QSlider(Qt::Horizontal, host.get());
  slider->setGeometry(20, 80, 100, 20);
  auto* box = new QCheckBox("x", host.get());
  box->setGeometry(140, 80, 60, 20);
  slider->show();
  box->show();
  cancel->show();
  button->SetDefault(true);
  cancel->SetCancel(true);
  int defaults = 0, cancels = 0;
  QObject::connect(button, &ZorButton::Click, [&defaults] { ++defaults; });
  QObject::connect(cancel, &ZorButton::Click, [&cancels] { ++cancels; });
  for (QWidget* focus : std::vector<QWidget*>{slider, box}) {
    focus->setFocus();
    // The key goes to the slider or the check box, not to a button, so it has to find its way from
    // there to the default and cancel buttons.
    QTest::keyClick(focus, Qt::Key_Return);
    QTest::keyClick(focus, Qt::Key_Escape);
  }
  QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
  // Return from each of the two controls and Enter on the keypad make 3; Escape from each of the
  // two makes 2.
  EXPECT_EQ(defaults, 3);
  EXPECT_EQ(cancels, 2);
  // Enter stays the default button's when another button has the focus; Space presses that one.
  cancel->setFocus();
  QTest::keyClick(cancel, Qt::Key_Return);
  EXPECT_EQ(defaults, 4);
  EXPECT_EQ(cancels, 2);
  QTest::keyClick(cancel, Qt::Key_Space);
  EXPECT_EQ(defaults, 4);
  EXPECT_EQ(cancels, 3);
  // One default per window: a new default takes the part from the old one.
  cancel->SetDefault(true);
  EXPECT_FALSE(button->IsDefault());
}

TEST_F(ButtonInteractionTest, FocusShowsAndHidesTheFocusFrame) {
  MakeButton(80, 30);
  button->SetShowFocusRect(true);
  auto* other = new QSlider(Qt::Horizontal, host.get());
  other->setGeometry(20, 80, 100, 20);
  other->show();
  // Focus is put elsewhere first, so that the picture taken next is surely one without the frame.
  other->setFocus();
  // A copy with its own pixels, to compare with the face as painted later.
  const QImage unfocused = button->Face().copy();
  button->setFocus();
  EXPECT_TRUE(button->HasFocus());
  EXPECT_NE(button->Face(), unfocused);
  other->setFocus();
  EXPECT_FALSE(button->HasFocus());
  EXPECT_EQ(button->Face(), unfocused);
}

}  // namespace
