/*
 * Checks how sounds are found and played, how link addresses are built and opened, and where
 * background tiles go. The sound tests use a real QtSoundPlayer and the embedded wave files, and
 * they follow its state from unprepared to prepared to the last sound found. The link tests look
 * at the built URL directly, or at what the fixture's fakes recorded after OpenLink. The tile test
 * needs only numbers, as the positions are computed without painting.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTest>
#include <QWidget>
#include <QUrlQuery>
#include <set>

#include "TestSupport.h"
#include "shell/QtServices.h"
#include "common/Standard.h"
#include "shell/Links.h"

namespace {

// Spelled exactly as in the resource paths. The test lowers each name before the lookup, so a
// match proves that the case is restored.
const char* const kSounds[] = {"BEEP",        "BULLSEYE", "CLICK", "CONTEMPT", "DAFFY",    "EXPLOSION",
                               "GAMEOVER",    "NEARMISS", "OUTOFBOUNDS", "SET", "SHOT",    "THATSALL",
                               "THUNDER1",    "THUNDER2", "THUNDER3", "WHATSUP", "WOODY"};

TEST(SoundResourceTest, EverySoundIsAnEmbeddedMonoWaveFoundWhateverTheCase) {
  for (const char* name : kSounds) {
    const QString lower = QString(name).toLower();
    const QString path = QtSoundPlayer::ResourceFor(lower);
    ASSERT_EQ(path, QString(":/sounds/%1.wav").arg(name)) << name;
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Header fields are little-endian: channels in bytes 22 and 23, the rate from byte 24. The
    // casts matter where char is signed, since a byte of 0x80 or more would otherwise turn
    // negative and spoil the OR. A rate of 22050 is stored as 22 56 00, which reads back as
    // 0x5622.
    const QByteArray head = f.read(44);
    ASSERT_EQ(head.left(4), "RIFF") << name;
    EXPECT_EQ(head.mid(8, 4), "WAVE") << name;
    const int channels = static_cast<unsigned char>(head[22]) | (static_cast<unsigned char>(head[23]) << 8);
    const int rate = static_cast<unsigned char>(head[24]) | (static_cast<unsigned char>(head[25]) << 8) |
                     (static_cast<unsigned char>(head[26]) << 16);
    EXPECT_EQ(channels, 1) << name;
    EXPECT_LE(rate, 22050) << name;
  }
  EXPECT_EQ(QtSoundPlayer::ResourceFor("Click"), ":/sounds/CLICK.wav");
  EXPECT_TRUE(QtSoundPlayer::ResourceFor("nosuchsound").isEmpty());
}

TEST(SoundPlayerTest, WithoutADeviceEveryPlayIsSilentAndTheLastSoundCounts) {
  // The test program has no sound server (its runtime folder is private).
  QtSoundPlayer player;
  EXPECT_FALSE(player.Prepared()) << "nothing is decoded or opened before it is needed";
  // Playing prepares the player by itself when nothing has done so before, and Current is set
  // although nothing can be heard.
  player.PlayWave("shot");
  EXPECT_TRUE(player.Prepared());
  EXPECT_TRUE(player.Silent());
  EXPECT_EQ(player.Current(), ":/sounds/SHOT.wav");
  player.PlayWave("Explosion");
  EXPECT_EQ(player.Current(), ":/sounds/EXPLOSION.wav");
  player.PlayWave("no such sound");  // silent, and the last one stays the last
  EXPECT_EQ(player.Current(), ":/sounds/EXPLOSION.wav");
}

TEST(SoundPlayerTest, PreparesOnlyAfterTheFirstWindowIsDrawn) {
  QtSoundPlayer player;
  player.PrepareAfterFirstFrame();
  // Running the event loop without a window must not be enough to start the preparation.
  QCoreApplication::processEvents();
  EXPECT_FALSE(player.Prepared());
  QWidget window;
  window.resize(80, 40);
  window.show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  // Preparation may come some time after the exposure, hence a wait instead of an immediate check.
  EXPECT_TRUE(QTest::qWaitFor([&] { return player.Prepared(); }, 2000));
}

class LinkTest : public VarnholtTest {};

TEST_F(LinkTest, EmptyAddressesReachTheMaker) {
  EXPECT_EQ(Links::LinkFor(Links::kMailLink, "").toString(), "mailto:crew@varnholt.example");
  EXPECT_EQ(Links::LinkFor(Links::kWebLink, "").toString(), "http://www.varnholt.example");
  EXPECT_EQ(Links::LinkFor(Links::kWebLink, "example.org/page").toString(), "http://example.org/page");
}

TEST_F(LinkTest, MailWithoutRecipientKeepsSubjectAndBodyIntact) {
  // These texts hold the characters that would break a query if left bare: "&" would end the
  // subject early, and "%" would start an escape. Encoded they become %26 and %25, and
  // FullyDecoded below turns them back for the comparison.
  const QString subject = "Try this & that?";
  const QString body = "Line one\nLine two 100%";
  const QString address = "?subject=" + QString::fromLatin1(QUrl::toPercentEncoding(subject)) +
                          "&body=" + QString::fromLatin1(QUrl::toPercentEncoding(body));
  const QUrl url = Links::LinkFor(Links::kMailLink, address);
  EXPECT_EQ(url.scheme(), "mailto");
  EXPECT_TRUE(url.path().isEmpty());
  const QUrlQuery query(url);
  EXPECT_EQ(query.queryItemValue("subject", QUrl::FullyDecoded), subject);
  EXPECT_EQ(query.queryItemValue("body", QUrl::FullyDecoded), body);
}

TEST_F(LinkTest, FailureToOpenIsReportedOnceAndTheCallerGoesOn) {
  // The fake now refuses to open, so the attempt is still recorded in opened while one message
  // goes to the prompter.
  fakes.links.succeed = false;
  Links::OpenLink(Links::kMailLink, nullptr, "");
  ASSERT_EQ(fakes.links.opened.size(), 1);
  ASSERT_EQ(fakes.prompter.messages.size(), 1);
  const MessageRequest& m = fakes.prompter.messages[0].request;
  EXPECT_EQ(m.title, "Error");
  EXPECT_EQ(m.text, "Could not establish an internet connection!");
  EXPECT_EQ(m.icon, PromptIcon::Critical);

  fakes.links.succeed = true;
  Links::OpenLink(Links::kWebLink, nullptr, "");
  // The list keeps the message of the failed call, so a count still at 1 means the successful call
  // added none.
  EXPECT_EQ(fakes.prompter.messages.size(), 1);
}

TEST(TileBackgroundTest, PictureHalfTheWidthGivesThreeColumnsAndEmptyOneNothing) {
  // Tiles start at each multiple of their size up to and including the far edge: 0, 50, 100 across
  // and 0, 40, 80 down. The set folds the three rows of a column into one x, which leaves the
  // columns to compare.
  const auto at = Standard::TilePositions(50, 40, 100, 80);
  std::set<int> columns;
  for (const auto& [x, y] : at) columns.insert(x);
  EXPECT_EQ(columns, (std::set<int>{0, 50, 100}));
  EXPECT_EQ(at.size(), 9u);  // rows at 0, 40, 80
  EXPECT_EQ(at.front(), std::make_pair(0, 0));
  EXPECT_EQ(at[1], std::make_pair(0, 40));  // column by column
  EXPECT_TRUE(Standard::TilePositions(0, 40, 100, 80).empty());
  EXPECT_TRUE(Standard::TilePositions(50, 0, 100, 80).empty());
}

}  // namespace
