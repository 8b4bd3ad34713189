/*
 * Fixes how the text in the settings becomes numbers, switches and defaults. The first tests call
 * the conversions directly with tables of text, where an empty optional marks text that is
 * refused. The later ones store text with Settings::Write and read it through the typed getters,
 * which replace an unusable value by that setting's default. Two of them also open the same INI
 * file with QSettings, to see where a value lands and when the file is rewritten.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QSettings>

#include "TestSupport.h"
#include "shell/SettingConversions.h"
#include "shell/Settings.h"

namespace {

using namespace SettingConversions;

// A half goes to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. The whole text must be a
// number, which refuses "2x", and the result must fit 16 bits, which refuses 40000 since 32767 is
// the largest.
TEST(SettingConversionsTest, WholeNumbersRoundHalvesToEvenAndRefuseWhatIsNoNumber) {
  const struct { const char* text; std::optional<std::int16_t> expected; } cases[] = {
      {"2", 2},     {" 3 ", 3},     {"2.5", 2},      {"3.5", 4},   {"-1.5", -2}, {"0", 0},
      {"abc", {}},  {"", {}},       {"2x", {}},      {"40000", {}}, {"1e2", 100},
  };
  for (const auto& c : cases) EXPECT_EQ(ToWholeNumber(c.text), c.expected) << '"' << c.text << '"';
}

// Unlike ToWholeNumber this never refuses: it stops at the first character that doesn't fit and
// gives 0 if there was no number, so "abc" and "0" look alike to the caller. Blanks are skipped
// even between digits, which makes "1 2" read as 12.
TEST(SettingConversionsTest, LeadingNumberReadsOnlyTheStartOfTheText) {
  const struct { const char* text; double expected; } cases[] = {
      {"12.5", 12.5}, {"12.5abc", 12.5}, {"  7", 7}, {"abc", 0}, {"", 0}, {"-3", -3}, {"1 2", 12}, {".5", 0.5},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.expected) << '"' << c.text << '"';
}

// Speeds from 1 to 99 are kept; 0, negative numbers, 100 and plain words all give 50. Halves go to
// the even number here too.
TEST(SettingConversionsTest, GameSpeedRoundsAndFallsBackTo50) {
  const struct { const char* text; int expected; } cases[] = {
      {"", 50}, {"0", 50}, {"12.5", 12}, {"13.5", 14}, {"99", 99}, {"100", 50}, {"-4", 50}, {"fast", 50}, {"1", 1},
  };
  for (const auto& c : cases) EXPECT_EQ(GameSpeedFrom(c.text), c.expected) << '"' << c.text << '"';
}

// Any number but zero is true. Text that is neither a known word nor a number gives no value, not
// false, so a caller can tell it from a stored "False".
TEST(SettingConversionsTest, BooleansFromWordsAndNumbers) {
  const struct { const char* text; std::optional<bool> expected; } cases[] = {
      {"True", true}, {"False", false}, {"true", true}, {"2", true}, {"0", false}, {"-1", true}, {"maybe", {}}, {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(ToBoolean(c.text), c.expected) << '"' << c.text << '"';
}

class SettingsStoreTest : public VarnholtTest {};

// Holds only while nothing has been stored, so no Write may come before these checks.
TEST_F(SettingsStoreTest, FreshUserGetsEveryDefault) {
  EXPECT_FALSE(Settings::FadeStatus());
  EXPECT_EQ(Settings::ScreenSize(), 2);
  EXPECT_EQ(Settings::NumRoundsOption(), 2);
  EXPECT_EQ(Settings::GameSpeed(), 50);
  for (const char* key : {"SoundSetting", "TrajectorySetting", "MeteorsSetting", "LightningSetting"})
    EXPECT_EQ(Settings::BoxSetting(key), 1) << key;
  // Wind is the one box here that starts switched off.
  EXPECT_EQ(Settings::BoxSetting("WindSetting"), 0);
  // An absent NewUser entry counts as wanting the overview.
  EXPECT_TRUE(Settings::NewUserWantsOverview());
  EXPECT_EQ(Settings::Read("NewUser"), QString());
}

TEST_F(SettingsStoreTest, StoredValuesAreReadBackAndBadOnesGiveTheDefault) {
  const struct { const char* key; const char* value; int expected; } cases[] = {
      {"ScreenSize", "3", 3},   {"ScreenSize", "7", 2},    {"ScreenSize", "big", 2}, {"NumRounds", "1", 1},
      {"NumRounds", "3", 3},    {"NumRounds", "0", 2},     {"GameSpeed", "12.5", 12}, {"GameSpeed", "0", 50},
      {"WindSetting", "1", 1},  {"WindSetting", "5", 0},   {"SoundSetting", "0", 0}, {"SoundSetting", "x", 1},
  };
  // The rows share one store, and each Write replaces what an earlier row left under the same key.
  for (const auto& c : cases) {
    Settings::Write(c.key, c.value);
    // The keys are turned into QString because == on two char pointers would compare addresses.
    // Keys not named here are read as boxes.
    const int got = QString(c.key) == "ScreenSize"  ? Settings::ScreenSize()
                    : QString(c.key) == "NumRounds" ? Settings::NumRoundsOption()
                    : QString(c.key) == "GameSpeed" ? Settings::GameSpeed()
                                                    : Settings::BoxSetting(c.key);
    EXPECT_EQ(got, c.expected) << c.key << "=" << c.value;
  }
}

// Options outside 1 to 3 fall back to option 2, which is why "0" and "4" both give 10 rounds.
TEST_F(SettingsStoreTest, TheRoundsOptionStandsForFiveTenOrTwentyRounds) {
  const struct { const char* value; int rounds; } cases[] = {{"1", 5}, {"2", 10}, {"3", 20}, {"0", 10}, {"4", 10}};
  for (const auto& c : cases) {
    Settings::Write("NumRounds", c.value);
    EXPECT_EQ(Settings::NumRounds(), c.rounds) << "NumRounds=" << c.value;
  }
}

// Only the exact spelling "NoShow" turns the overview off; "noshow" differs in case and leaves it
// on.
TEST_F(SettingsStoreTest, FadeStatusTwoReadsAsTrueAndNewUserIsComparedExactly) {
  Settings::Write("FadeStatus", "2");
  EXPECT_TRUE(Settings::FadeStatus());
  Settings::Write("FadeStatus", "False");
  EXPECT_FALSE(Settings::FadeStatus());
  Settings::Write("NewUser", "noshow");
  EXPECT_TRUE(Settings::NewUserWantsOverview());
  Settings::Write("NewUser", "NoShow");
  EXPECT_FALSE(Settings::NewUserWantsOverview());
}

TEST_F(SettingsStoreTest, ValuesLiveInSectionDefaultsOfVarnholt) {
  Settings::Write("NumRounds", "3");
  QSettings raw(QSettings::IniFormat, QSettings::UserScope, "Varnholt", "Varnholt");
  EXPECT_EQ(raw.value("Defaults/NumRounds").toString(), "3");
  EXPECT_EQ(Settings::Read("Missing", "fallback"), "fallback");
}

// Compares the file's inode around each Write: the same value must keep it, a different one must
// change it.
TEST_F(SettingsStoreTest, StoringTheValueAlreadyHeldLeavesTheFileAlone) {
  const QString file = QSettings(QSettings::IniFormat, QSettings::UserScope, "Varnholt", "Varnholt").fileName();
  // Every write replaces the file by a new one, so its inode tells whether it was written.
  auto inode = [&] {
    struct stat st {};
    return ::stat(QFile::encodeName(file).constData(), &st) == 0 ? st.st_ino : ino_t{0};
  };
  Settings::Write("NumRounds", "3");
  const ino_t first = inode();
  // The lambda gives 0 for a missing file, so without this check two failed lookups would pass as
  // an unchanged file.
  ASSERT_NE(first, ino_t{0});
  Settings::Write("NumRounds", "3");
  EXPECT_EQ(inode(), first);
  Settings::Write("NumRounds", "2");
  EXPECT_NE(inode(), first);
  EXPECT_EQ(Settings::Read("NumRounds"), "2");
  // An empty value is a value too: absent and empty differ.
  Settings::Write("NewUser", "");
  // Asks whether the key exists, because Read would give an empty text for an absent entry as
  // well.
  EXPECT_TRUE(QSettings(QSettings::IniFormat, QSettings::UserScope, "Varnholt", "Varnholt").contains("Defaults/NewUser"));
}

}  // namespace
