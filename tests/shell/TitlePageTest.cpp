/*
 * Drives the title page, and the new-user overview it opens, with simulated clicks and key
 * presses, then checks texts, sizes, animations, fading, focus and which windows are left. Two
 * groups of plain tests cover helpers for captions, sounds and tiling; the others use a fixture
 * whose fakes stand in for clock, sound, links, prompts and screen. Settings and clock are set
 * before Continue is pressed, because they decide whether the overview comes, whether the page
 * fades and what is played. Tests that show the page in several rounds call CloseAll and
 * ProcessEvents in between, so that the next round does not start with old windows.
 */
#include <QAccessible>
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTest>

#include "FocusChain.h"
#include "TestSupport.h"
#include "button/ZorButton.h"
#include "common/Standard.h"
#include "common/StringTable.h"
#include "common/Twips.h"
#include "common/Version.h"
#include "shell/Accessibility.h"
#include "shell/AnimatedPicture.h"
#include "shell/Settings.h"
#include "shell/TitleTexts.h"
#include "shell/frmNewUser.h"
#include "shell/frmTitlePage.h"
#include "shell/FirstWindowsProbe.h"

namespace {

// A part that is zero becomes an empty string while its dot stays: 1, 0, 5 gives "w1..5", and
// three zeros leave just the two dots.
TEST(TitleTextsTest, VersionNumbersAreShownWithoutLeadingZerosAndZeroAsNoDigit) {
  const struct { int major, minor, revision; const char* text; } cases[] = {
      {1, 0, 5, "Version w1..5"},
      {1, 2, 0, "Version w1.2."},
      {0, 0, 0, "Version w.."},
      {12, 34, 567, "Version w12.34.567"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TitleTexts::VersionCaption(c.major, c.minor, c.revision), QString::fromLatin1(c.text)) << c.text;
}

// The cases sit on both sides of each change: 9 still gives "whatsup" and 10 gives "daffy", 19 is
// the last "daffy", and from 20 to the end of the minute the name is empty.
TEST(TitleTextsTest, DepartureSoundFollowsTheSecondsOfTheClock) {
  const struct { int seconds; const char* sound; } cases[] = {
      {0, "whatsup"}, {5, "whatsup"}, {9, "whatsup"}, {10, "daffy"}, {15, "daffy"}, {19, "daffy"}, {20, ""}, {25, ""},
      {59, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(TitleTexts::DepartureSound(c.seconds), QString::fromLatin1(c.sound)) << c.seconds;
}

TEST(TileBackgroundTest, PictureOfTwoDevicePixelsPerPixelCoversTheAreaWithoutGaps) {
  QPixmap tile(20, 12);
  tile.fill(Qt::red);
  tile.setDevicePixelRatio(2);  // 10 x 6 in the window's units
  // The canvas is no multiple of the 10 x 6 tile: it takes three and a half tiles across and three
  // and a third down, so the last column and row are cut by the edge. Stepping by the 20 x 12
  // device pixels instead would leave x 10 to 19 transparent.
  QImage canvas(35, 20, QImage::Format_ARGB32);
  canvas.fill(Qt::transparent);
  {
    // The inner block ends the painter before the pixels are read back.
    QPainter p(&canvas);
    Standard::TileBackground(p, tile, canvas.width(), canvas.height());
  }
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) ASSERT_EQ(canvas.pixel(x, y), qRgb(255, 0, 0)) << x << "," << y;

  // A null pixmap has no size to step by, so the call must return without drawing; the pixel keeps
  // the value 0 that the transparent fill gave it.
  QImage untouched(20, 20, QImage::Format_ARGB32);
  untouched.fill(Qt::transparent);
  {
    QPainter p(&untouched);
    Standard::TileBackground(p, QPixmap(), untouched.width(), untouched.height());
  }
  EXPECT_EQ(untouched.pixel(0, 0), 0u);
}

class TitlePageTest : public VarnholtTest {
 protected:
  // Windows are closed while the base fixture is still set up. topLevelWidgets() returns its own
  // list, so closing windows does not change the one being walked.
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    VarnholtTest::TearDown();
  }

  // A function that returns a value cannot use ASSERT_NE, so a failed cast is only recorded here
  // and null is handed back. Callers therefore assert on the pointer again before using it.
  static frmTitlePage* ShowTitlePage() {
    auto* page = qobject_cast<frmTitlePage*>(WindowRegistry::Show(QStringLiteral("frmTitlePage")));
    EXPECT_NE(page, nullptr);
    return page;
  }
  // Looks the window up afresh on each call and gives null when none is open, which tests use as
  // proof that the overview did not come or has gone.
  static frmNewUser* Overview() { return WindowRegistry::Find<frmNewUser>(QStringLiteral("frmNewUser")); }
  static QWidget* PlayerList() { return WindowRegistry::Find(QStringLiteral("frmGetPlayers")); }
  // The list may not exist at all before Continue has done its work, so the pointer is tested
  // before its visibility.
  static bool PlayerListShown() { return PlayerList() && PlayerList()->isVisible(); }

  // Fading where the window system can do it, as the options tab switches it on.
  void FadingOn() {
    fakes.screen.translucency = true;
    Settings::Write("FadeStatus", "True");
  }
};

TEST_F(TitlePageTest, ShowsTheGameItsVersionAndTheMakerAsPlainText) {
  // Written by hand, as the README tells a maker to: "\n" between the two address lines.
  const QString path = QSettings(QSettings::IniFormat, QSettings::UserScope, "Varnholt", "Varnholt").fileName();
  // QFile::open does not create missing folders, so the settings folder is made first.
  QDir().mkpath(QFileInfo(path).path());
  QFile ini(path);
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
  // The doubled backslash puts a backslash and an "n" into the file, not a line break. QSettings
  // turns the pair into a real newline on reading, which is why the address label is expected to
  // hold two lines.
  ini.write("[Maker]\nName=<b>Crew</b>\nAddress=1 Quay Road\\nPortmere\n");
  ini.close();
  frmTitlePage* page = ShowTitlePage();
  ASSERT_NE(page, nullptr);

  EXPECT_EQ(TitlePageProbe(page).labelAppTitle->text(), "Varnholt");
  EXPECT_EQ(TitlePageProbe(page).labelAppDescription->text(), "Artillery Combat Game");
  EXPECT_EQ(TitlePageProbe(page).labelVersion->text(), TitleTexts::VersionCaption(Version::kMajor, Version::kMinor, Version::kPatch));
  // The version is held both as text and as three numbers; changing one without the other fails
  // here.
  EXPECT_EQ(QString::fromLatin1(Version::kString),
            QStringLiteral("%1.%2.%3").arg(Version::kMajor).arg(Version::kMinor).arg(Version::kPatch));
  EXPECT_EQ(TitlePageProbe(page).labelCopyright->text(), QChar(0xA9) + QStringLiteral(" ") + Settings::MakerNotice());
  EXPECT_EQ(TitlePageProbe(page).labelZorSoftware->text(), "<b>Crew</b>");
  EXPECT_EQ(TitlePageProbe(page).labelZorAddress->text(), "1 Quay Road\nPortmere");
  // With Qt's automatic text format, the maker's name "<b>Crew</b>" would appear bold and lose its
  // tags, so plain text is required of every label on the page.
  for (QLabel* label : page->findChildren<QLabel*>()) EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
  // A tooltip made of a name that looks like markup still reads as typed.
  EXPECT_TRUE(TitlePageProbe(page).labelZorContact[1]->toolTip().contains("&lt;b&gt;Crew&lt;/b&gt;"));
  EXPECT_EQ(TitlePageProbe(page).cmdContinue->Caption(), "&Continue");
  EXPECT_EQ(TitlePageProbe(page).cmdContinue->toolTip(), " Let's have some fun! ");

  // 8200 x 3465 twips outside, less the frame and title bar.
  const double scale = PixelsPerTwip(page->screen());
  // The frame takes 120 of the 8200 twips of width, and frame and title bar take 405 of the 3465
  // of height. That leaves 8080 x 3060 for the inside, which is what size() measures.
  EXPECT_EQ(page->size(), QSize(TwipsToPixels(8080, scale), TwipsToPixels(3060, scale)));
  // Only direct children are compared, because the geometry of a deeper widget is relative to its
  // own parent and not to the page.
  for (QWidget* child : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    EXPECT_TRUE(page->rect().contains(child->geometry())) << child->objectName().toStdString();
}

TEST_F(TitlePageTest, ContactLabelsTellWhereTheyLeadAndOpenTheMakersMailAndWebPage) {
  frmTitlePage* page = ShowTitlePage();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(TitlePageProbe(page).labelZorContact[1]->text(), "crew@varnholt.example");
  EXPECT_EQ(TitlePageProbe(page).labelZorContact[1]->toolTip(), " Click here to email The Varnholt Crew ");
  EXPECT_EQ(TitlePageProbe(page).labelZorContact[2]->text(), "www.varnholt.example");
  EXPECT_EQ(TitlePageProbe(page).labelZorContact[2]->toolTip(), " Click here to visit The Varnholt Crew's web page ");

  // The fake records the addresses in click order, so entry 0 belongs to the mail label and entry
  // 1 to the web label.
  QTest::mouseClick(TitlePageProbe(page).labelZorContact[1], Qt::LeftButton);
  QTest::mouseClick(TitlePageProbe(page).labelZorContact[2], Qt::LeftButton);
  ASSERT_EQ(fakes.links.opened.size(), 2);
  EXPECT_EQ(fakes.links.opened[0], QUrl("mailto:crew@varnholt.example"));
  EXPECT_EQ(fakes.links.opened[1], QUrl("http://www.varnholt.example"));
  EXPECT_TRUE(fakes.prompter.messages.isEmpty());

  // When the link cannot be opened, the click must produce exactly one message with the page as
  // its parent. The list was checked to be empty just before, so the count of 1 comes from this
  // click.
  fakes.links.succeed = false;
  QTest::mouseClick(TitlePageProbe(page).labelZorContact[2], Qt::LeftButton);
  ASSERT_EQ(fakes.prompter.messages.size(), 1);
  EXPECT_EQ(fakes.prompter.messages[0].request.text, "Could not establish an internet connection!");
  EXPECT_EQ(fakes.prompter.messages[0].parent, page);
}

TEST_F(TitlePageTest, BothAnimationsLoopAtTheirSizesAndStopWhenThePageCloses) {
  frmTitlePage* page = ShowTitlePage();
  ASSERT_NE(page, nullptr);
  // Entry 0 is a filler, since the page's picture controls are indexed from 1.
  const QSize sizes[] = {{}, {67, 67}, {112, 80}};
  // QPointer becomes null if a movie is destroyed together with the page, so the check after
  // close() can accept either a deleted movie or a stopped one.
  QPointer<QMovie> movies[3];
  for (int i = 1; i <= 2; ++i) {
    AnimatedPicture* picture = TitlePageProbe(page).anigiff[i];
    EXPECT_EQ(picture->size(), sizes[i]);
    ASSERT_NE(picture->Movie(), nullptr);
    movies[i] = picture->Movie();
    EXPECT_EQ(movies[i]->state(), QMovie::Running);
    EXPECT_GT(movies[i]->frameCount(), 1);
    EXPECT_EQ(movies[i]->loopCount(), -1) << "loops for ever";
    EXPECT_EQ(movies[i]->currentImage().size(), sizes[i]);
  }
  // Frames are decoded as they are shown, not kept: each must come round to its start again.
  bool wrapped[3] = {false, false, false};
  for (int i = 1; i <= 2; ++i) {
    // Frame numbers rise until the movie starts over, so a number below the previous one marks the
    // wrap: after the last frame, 0 is smaller and sets the flag. The lambda is mutable because
    // each connection keeps its own "last", starting at -1 so that the first frame seen never
    // counts as a wrap.
    QObject::connect(movies[i], &QMovie::frameChanged, page, [&wrapped, i, last = -1](int frame) mutable {
      if (frame < last) wrapped[i] = true;
      last = frame;
    });
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return wrapped[1] && wrapped[2]; }, 8000));
  for (int i = 1; i <= 2; ++i) {
    // Decoding alone is not enough: by the time a movie has come round, its widget must also have
    // painted at least one full round of frames.
    EXPECT_GE(TitlePageProbe(page).anigiff[i]->FramesPainted(), movies[i]->frameCount()) << i;
    EXPECT_EQ(movies[i]->currentImage().size(), sizes[i]) << i;
  }

  page->close();
  for (int i = 1; i <= 2; ++i) EXPECT_TRUE(movies[i].isNull() || movies[i]->state() == QMovie::NotRunning) << i;
}

TEST_F(TitlePageTest, DoubleDensityScreensGetPicturesOfTwiceTheSize) {
  for (const char* source : {":/animations/title_burst.gif", ":/animations/title_gun.gif"}) {
    const QString plain = QString::fromLatin1(source);
    EXPECT_EQ(AnimatedPicture::SourceFor(plain, 1.0), plain);
    // The plain picture still serves a ratio of 1.25, while 1.5 already takes the doubled one, the
    // same as 2.0 does.
    EXPECT_EQ(AnimatedPicture::SourceFor(plain, 1.25), plain);
    const QString doubled = AnimatedPicture::SourceFor(plain, 1.5);
    EXPECT_EQ(AnimatedPicture::SourceFor(plain, 2.0), doubled);
    ASSERT_NE(doubled, plain);
    QImageReader one(plain), two(doubled);
    // The doubled file must be the same animation at twice the width and height, so the number of
    // frames has to match as well.
    EXPECT_EQ(two.size(), one.size() * 2) << source;
    EXPECT_EQ(two.imageCount(), one.imageCount()) << source;
  }
  // A picture that has no doubled version keeps its own path, even on a dense screen.
  EXPECT_EQ(AnimatedPicture::SourceFor(":/animations/none.gif", 2.0), ":/animations/none.gif");

  const QPixmap one = frmNewUser::TileFor(1.0), two = frmNewUser::TileFor(2.0);
  ASSERT_FALSE(one.isNull());
  // The second tile has twice the device pixels but the same size in window units, so the pattern
  // looks equally large on both kinds of screen.
  EXPECT_EQ(two.size(), one.size() * 2);
  EXPECT_EQ(two.deviceIndependentSize(), QSizeF(one.size()));
}

TEST_F(TitlePageTest, FreshUserSeesTheOverviewAndDecliningItGoesStraightToThePlayerListNextTime) {
  frmTitlePage* page = ShowTitlePage();
  ASSERT_NE(page, nullptr);
  QTest::mouseClick(TitlePageProbe(page).cmdContinue, Qt::LeftButton);

  frmNewUser* overview = Overview();
  ASSERT_NE(overview, nullptr);
  ASSERT_TRUE(overview->isVisible());
  // The overview is modal over a title page that stays visible; the page leaves only after the
  // overview has been answered.
  EXPECT_TRUE(overview->isModal());
  EXPECT_TRUE(page->isVisible()) << "the title page waits for the overview";
  EXPECT_FALSE(PlayerListShown());
  EXPECT_EQ(overview->windowTitle(), " Varnholt - New User Overview");
  const double scale = PixelsPerTwip(overview->screen());
  EXPECT_EQ(overview->size(), QSize(TwipsToPixels(5985, scale), TwipsToPixels(5715, scale)));
  // An empty resource string would let the comparison below pass without the overview's main text,
  // so that is ruled out first.
  ASSERT_FALSE(LoadResString(1000).isEmpty());
  EXPECT_EQ(NewUserProbe(overview).lbl->text(), "Welcome! Are you a new user? If so, then let's take a moment for a quick overview.\n\n" +
                                       LoadResString(1000));
  EXPECT_EQ(NewUserProbe(overview).chk->text(), "Don't show this screen again");
  EXPECT_FALSE(NewUserProbe(overview).chk->isChecked());
  EXPECT_EQ(NewUserProbe(overview).cmdContinue->Caption(), "&Continue");
  // The whole text fits above the check box.
  const QRect needed = NewUserProbe(overview).lbl->fontMetrics().boundingRect(NewUserProbe(overview).lbl->contentsRect(), Qt::TextWordWrap,
                                                                 NewUserProbe(overview).lbl->text());
  EXPECT_LE(needed.height(), NewUserProbe(overview).lbl->contentsRect().height());

  QTest::mouseClick(NewUserProbe(overview).chk, Qt::LeftButton);
  ASSERT_TRUE(NewUserProbe(overview).chk->isChecked());
  QTest::mouseClick(NewUserProbe(overview).cmdContinue, Qt::LeftButton);
  EXPECT_EQ(Settings::Read("NewUser"), "NoShow");
  // The list is waited for, as the overview and the page may need the event loop to finish
  // closing.
  ASSERT_TRUE(QTest::qWaitFor([] { return PlayerListShown(); }, 5000));
  EXPECT_EQ(Overview(), nullptr);
  EXPECT_EQ(WindowRegistry::Find("frmTitlePage"), nullptr);
  EXPECT_TRUE(fakes.sound.played.isEmpty());

  // The next run.
  WindowRegistry::CloseAll();
  // Lets events left over from closing run before the second page is shown; only the stored
  // setting should carry over.
  ProcessEvents();
  page = ShowTitlePage();
  ASSERT_NE(page, nullptr);
  QTest::mouseClick(TitlePageProbe(page).cmdContinue, Qt::LeftButton);
  EXPECT_EQ(Overview(), nullptr);
  EXPECT_TRUE(PlayerListShown());
}

// The second run is the real proof: the overview can only come again if the first Continue left
// nothing behind that suppresses it.
TEST_F(TitlePageTest, ContinuingWithoutTheBoxStoresNothingAndTheOverviewComesAgain) {
  for (int run = 1; run <= 2; ++run) {
    frmTitlePage* page = ShowTitlePage();
    ASSERT_NE(page, nullptr);
    QTest::mouseClick(TitlePageProbe(page).cmdContinue, Qt::LeftButton);
    ASSERT_NE(Overview(), nullptr) << run;
    QTest::mouseClick(NewUserProbe(Overview()).cmdContinue, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([] { return PlayerListShown(); }, 5000)) << run;
    // The settings file is read directly, because contains() tells a key that is absent from one
    // stored with an empty value.
    QSettings store(QSettings::IniFormat, QSettings::UserScope, "Varnholt", "Varnholt");
    EXPECT_FALSE(store.contains("Defaults/NewUser")) << run;
    WindowRegistry::CloseAll();
    ProcessEvents();
  }
}

// The stored value is compared exactly: other capitals or a blank at either end count as not set,
// and the overview comes. Each case expects either the overview or the player list, never both.
TEST_F(TitlePageTest, OnlyExactlyNoShowSkipsTheOverview) {
  const struct { const char* stored; bool overview; } cases[] = {
      {"NoShow", false}, {"noshow", true}, {" NoShow", true}, {"NoShow ", true}, {"NOSHOW", true}, {"", true},
  };
  for (const auto& c : cases) {
    Settings::Write("NewUser", QString::fromLatin1(c.stored));
    frmTitlePage* page = ShowTitlePage();
    ASSERT_NE(page, nullptr);
    QTest::mouseClick(TitlePageProbe(page).cmdContinue, Qt::LeftButton);
    EXPECT_EQ(Overview() != nullptr, c.overview) << '"' << c.stored << '"';
    EXPECT_EQ(PlayerListShown(), !c.overview) << '"' << c.stored << '"';
    WindowRegistry::CloseAll();
    ProcessEvents();
  }
}

TEST_F(TitlePageTest, WithoutFadingThePageLeavesAtOnceAndSilently) {
  Settings::Write("NewUser", "NoShow");
  // One second is taken from each range of the departure sound, to show that without fading even 5
  // and 15, which have a sound, play nothing.
  for (int seconds : {5, 15, 25}) {
    fakes.clock.SetSeconds(seconds);
    frmTitlePage* page = ShowTitlePage();
    ASSERT_NE(page, nullptr);
    QTest::mouseClick(TitlePageProbe(page).cmdContinue, Qt::LeftButton);
    EXPECT_FALSE(basVarnholt::session().FadeEnabled);
    EXPECT_TRUE(PlayerListShown()) << seconds;
    EXPECT_FALSE(page->isVisible()) << seconds;
    WindowRegistry::CloseAll();
    ProcessEvents();
  }
  EXPECT_TRUE(fakes.sound.played.isEmpty()) << fakes.sound.played.join(',').toStdString();
}

TEST_F(TitlePageTest, WithFadingThePageFadesOutThenTheSecondsChooseTheSound) {
  Settings::Write("NewUser", "NoShow");
  FadingOn();
  const struct { int seconds; QStringList played; } cases[] = {
      {5, {"whatsup"}}, {15, {"daffy"}}, {25, {}},
  };
  for (const auto& c : cases) {
    // The fake keeps what earlier rounds played, so it is emptied before each case.
    fakes.sound.played.clear();
    fakes.clock.SetSeconds(c.seconds);
    frmTitlePage* page = ShowTitlePage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(modFadeInOut::WindowAlpha(page), 255) << "the title page does not fade in";
    std::vector<int> alphas;
    // Connected before the click so that the first step is recorded too.
    QObject::connect(page->Fading(), &Fader::stepped, page, [&](int a) { alphas.push_back(a); });
    QTest::mouseClick(TitlePageProbe(page).cmdContinue, Qt::LeftButton);
    EXPECT_TRUE(basVarnholt::session().FadeEnabled);
    // These checks run right after the click, while the fade has only begun: the list and the
    // sound must both wait for its end.
    EXPECT_TRUE(page->Fading()->IsFading());
    EXPECT_FALSE(PlayerListShown());
    EXPECT_TRUE(fakes.sound.played.isEmpty()) << "nothing plays before the fade-out ends";
    ASSERT_TRUE(QTest::qWaitFor([] { return PlayerListShown(); }, 5000)) << c.seconds;
    // The fade goes down from 255 by 10: the first step gives 245, the 25th gives 5, and the 26th
    // would pass below zero and ends at 0.
    ASSERT_EQ(alphas.size(), 26u);
    EXPECT_EQ(alphas.front(), 245);
    EXPECT_EQ(alphas.back(), 0);
    EXPECT_EQ(fakes.sound.played, c.played) << c.seconds;
    WindowRegistry::CloseAll();
    ProcessEvents();
  }
}

TEST_F(TitlePageTest, WithFadingTheOverviewFadesInAndOutBeforeThePageLeaves) {
  FadingOn();
  fakes.clock.SetSeconds(25);
  frmTitlePage* page = ShowTitlePage();
  ASSERT_NE(page, nullptr);
  QTest::mouseClick(TitlePageProbe(page).cmdContinue, Qt::LeftButton);
  // The overview is deleted once it has faded out, which turns this pointer null; the wait further
  // down relies on that.
  QPointer<frmNewUser> overview = Overview();
  ASSERT_FALSE(overview.isNull());
  EXPECT_TRUE(overview->Fading()->IsFading());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !overview->Fading()->IsFading(); }, 5000));
  EXPECT_EQ(modFadeInOut::WindowAlpha(overview), 255);
  // After the fade-in the window has to accept input, otherwise the click on Continue below would
  // do nothing.
  EXPECT_TRUE(overview->isEnabled());

  QTest::mouseClick(NewUserProbe(overview).cmdContinue, Qt::LeftButton);
  EXPECT_TRUE(overview->Fading()->IsFading());
  // The two fade-outs run one after the other: overview first, then page, then the player list
  // appears.
  EXPECT_FALSE(page->Fading()->IsFading()) << "the page waits until the overview has gone";
  ASSERT_TRUE(QTest::qWaitFor([&] { return overview.isNull(); }, 5000));
  ASSERT_TRUE(QTest::qWaitFor([] { return PlayerListShown(); }, 5000));
  EXPECT_EQ(WindowRegistry::Find("frmTitlePage"), nullptr);
}

// Closing the page is not the same as pressing Continue: neither the overview nor the player list
// may follow.
TEST_F(TitlePageTest, ClosingThePageBeforeContinuingOpensNothingElse) {
  frmTitlePage* page = ShowTitlePage();
  ASSERT_NE(page, nullptr);
  page->close();
  ProcessEvents();
  // No window is left open, so the program ends.
  for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
  EXPECT_EQ(WindowRegistry::Find("frmTitlePage"), nullptr);
}

}  // namespace

namespace {

// The contact links are reached by Tab like the button; the overview's box and button too.
TEST_F(TitlePageTest, TabReachesEveryControlOfThePageAndTheOverview) {
  frmTitlePage* page = ShowTitlePage();
  ASSERT_NE(page, nullptr);
  // QApplication::focusWidget() is only meaningful while the application has an active window, so
  // activation is waited for before the focus is checked.
  page->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(page));
  EXPECT_EQ(QApplication::focusWidget(), TitlePageProbe(page).cmdContinue) << "the page must open on Continue";
  focuschain::ExpectEveryControlReached(page, "title page");
  // Nothing is stored under NewUser here, so Continue leads to the overview, whose own focus chain
  // is walked next.
  QTest::keyClick(TitlePageProbe(page).cmdContinue, Qt::Key_Return);
  ProcessEvents();
  frmNewUser* overview = Overview();
  ASSERT_NE(overview, nullptr);
  focuschain::ExpectEveryControlReached(overview, "overview");
}

}  // namespace

namespace {

// The contact labels were plain text to a screen reader and out of the keyboard's reach.
TEST_F(TitlePageTest, TheContactLinksAreLinksPressedByEnterSpaceAndTheirAction) {
  frmTitlePage* page = ShowTitlePage();
  ASSERT_NE(page, nullptr);
  page->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(page));
  // Three ways to press a link. The first two go through key events; the third calls the
  // accessibility interface directly, as assistive software does, and sends no key.
  const struct {
    const char* how;
    std::function<void(QLabel*)> press;
  } presses[] = {
      {"Enter", [](QLabel* l) { QTest::keyClick(l, Qt::Key_Return); }},
      {"Space", [](QLabel* l) { QTest::keyClick(l, Qt::Key_Space); }},
      {"the press action", [](QLabel* l) { QAccessible::queryAccessibleInterface(l)->actionInterface()->doAction(QAccessibleActionInterface::pressAction()); }},
  };
  for (const auto& p : presses) {
    SCOPED_TRACE(p.how);
    // Emptied for each way of pressing, so a count of 2 means that each of the two links opened
    // exactly once.
    fakes.links.opened.clear();
    for (int i = 1; i <= 2; ++i) {
      QLabel* link = TitlePageProbe(page).labelZorContact[i];
      QAccessibleInterface* a = QAccessible::queryAccessibleInterface(link);
      ASSERT_NE(a, nullptr);
      EXPECT_EQ(a->role(), QAccessible::Link);
      EXPECT_EQ(a->text(QAccessible::Name), link->text());
      ASSERT_NE(a->actionInterface(), nullptr);
      // Key presses are meant for the link that holds the focus, so it is given and confirmed
      // before pressing.
      link->setFocus(Qt::TabFocusReason);
      ASSERT_TRUE(link->hasFocus());
      p.press(link);
      ProcessEvents();
    }
    ASSERT_EQ(fakes.links.opened.size(), 2);
    EXPECT_EQ(fakes.links.opened[0], QUrl("mailto:crew@varnholt.example"));
    EXPECT_EQ(fakes.links.opened[1], QUrl("http://www.varnholt.example"));
  }
  // A key that the link does not consume travels on to its parent. Had it reached Continue, the
  // overview would now be open, as nothing was stored to skip it.
  EXPECT_FALSE(Overview()) << "Enter on a link also pressed Continue";
  EXPECT_FALSE(PlayerListShown()) << "Enter on a link also pressed Continue";
}

}  // namespace

namespace {

// QLabel creates a text control as a child object once it needs a document. That class is private
// to Qt, so it can only be recognised by its class name. Should the name change, this would return
// false throughout, and the check for true at the end of the test below would fail.
bool LaidOutAsDocument(const QLabel* label) {
  for (const QObject* child : label->children())
    if (QLatin1String(child->metaObject()->className()) == QLatin1String("QWidgetTextControl")) return true;
  return false;
}

// A focusable label lays its text out as a document (the first font loads) when the text is
// set; the links must not do that before the page is drawn, yet Tab reaches them in order.
TEST_F(TitlePageTest, TheLinksWaitForTheFocusBeforeLayingOutTheirTextAndTabTakesThemInOrder) {
  frmTitlePage* page = ShowTitlePage();
  ASSERT_NE(page, nullptr);
  page->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(page));
  const TitlePageProbe ui(page);
  for (int i = 1; i <= 2; ++i) {
    EXPECT_FALSE(LaidOutAsDocument(ui.labelZorContact[i])) << "link " << i << " before it had the focus";
    EXPECT_EQ(ui.labelZorContact[i]->focusPolicy(), Qt::StrongFocus);
  }
  ASSERT_EQ(QApplication::focusWidget(), ui.cmdContinue);
  // Starting from Continue, Tab goes to the mail link, then the web link, then wraps round to
  // Continue.
  const QWidget* expected[] = {ui.labelZorContact[1], ui.labelZorContact[2], ui.cmdContinue};
  for (const QWidget* next : expected) {
    // The key is sent to whichever widget has the focus at that moment, so each round moves on
    // from where the last one ended.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next) << qPrintable(next->objectName());
  }
  EXPECT_TRUE(LaidOutAsDocument(ui.labelZorContact[1])) << "a focused link takes keys through its text control";
  // A text set while the link has the focus keeps it usable: the link still presses.
  ui.labelZorContact[1]->setFocus(Qt::TabFocusReason);
  // Setting a text can rebuild what the label uses to receive keys, so Return is tried again
  // afterwards on the link that still has the focus.
  Accessibility::SetLinkText(ui.labelZorContact[1], QStringLiteral("crew@varnholt.example"));
  fakes.links.opened.clear();
  QTest::keyClick(ui.labelZorContact[1], Qt::Key_Return);
  ProcessEvents();
  ASSERT_EQ(fakes.links.opened.size(), 1);
  EXPECT_EQ(fakes.links.opened[0], QUrl("mailto:crew@varnholt.example"));
}

}  // namespace
