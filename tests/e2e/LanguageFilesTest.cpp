// The same set played in German, in French and under the C locale leaves the same player file
// and the same settings file, byte for byte: the language changes what the players read,
// never what the game stores.

#include <gtest/gtest.h>

#include <QPointer>
#include <QSettings>
#include <clocale>

#include "common/Random.h"
#include "game/GameWindowFixture.h"
#include "roster/RosterFixture.h"
#include "roster/frmGetPlayers.h"
#include "shell/Language.h"

namespace {

using basVarnholt::session;

// Both files are kept as raw bytes, so a difference in encoding or number format shows up even
// where the decoded values would agree.
struct Stored {
  QByteArray playerFile, settingsFile;
  QString computerFrame;  // what the players read, to show the language was really in use
};

class LanguageFiles : public GameWindowTest {
 protected:
  void SetUp() override {
    GameWindowTest::SetUp();
    // The string that setlocale returns may be overwritten by a later call, so it is copied into a
    // std::string before UseLocale changes the locale.
    before_ = std::setlocale(LC_ALL, nullptr);
    for (const char* name : {"LANG", "LC_ALL", "LC_MESSAGES", "LANGUAGE"}) saved_.emplace_back(name, qgetenv(name));
  }
  void TearDown() override {
    WindowRegistry::CloseAll();
    ProcessEvents();
    // A null value means the variable was not set at all, an empty one that it was set to nothing.
    // Telling them apart puts the environment back exactly as SetUp found it.
    for (const auto& [name, value] : saved_) {
      if (value.isNull()) qunsetenv(name);
      else qputenv(name, value);
    }
    std::setlocale(LC_ALL, before_.c_str());
    Language::Install(QString());
    SetServices(fakes.AsServices());
    Support::ResetPlayerFileState();
    GameWindowTest::TearDown();
  }

  // Starts as the program would under LANG=`locale`: the C library and the translations both
  // follow the environment.
  bool UseLocale(const char* locale) {
    // These variables take precedence over LANG, so one left over from the machine running the
    // test would win over the locale asked for here.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) qunsetenv(name);
    qputenv("LANG", locale);
    // The empty name makes the C library read the environment just written. It returns null when
    // the locale is not installed, and the caller then skips the test; TearDown restores the
    // variables in either case.
    if (!std::setlocale(LC_ALL, "")) return false;
    Language::Install(Language::Choose(QString()));
    return true;
  }

  // Each run starts from the same seed, settings and player file, so the language is the one thing
  // that differs between the results.
  Stored PlaySet() {
    MersenneRandom random(0);
    random.Seed(424242);
    Services services = fakes.AsServices();
    services.random = &random;
    SetServices(services);
    // Windows are closed and their pending events delivered before the files are reset, so nothing
    // a closing window still does can land in the fresh start.
    WindowRegistry::CloseAll();
    ProcessEvents();
    Support::ResetPlayerFileState();
    ClearStoredSettings();
    QFile::remove("Varnholt.Data");
    WritePlayers({Rec("Dora", 3, 2, 40, 1), Rec("Annika", 1, 0, 10, 2, 9), Rec("Computer", 2, 1, 25, 3)});
    for (const char* key : {"MeteorsSetting", "LightningSetting"}) Settings::Write(key, "0");
    Settings::Write("WindSetting", "1");
    Settings::Write("GameSpeed", "99");

    // A name with letters beyond ASCII, added through the Player List.
    auto* list = qobject_cast<frmGetPlayers*>(WindowRegistry::Show("frmGetPlayers"));
    ProcessEvents();
    // The answer is queued before the click, because the prompter must already hold it when the
    // handler asks for a name.
    fakes.prompter.inputs.push_back(QStringLiteral("Zoë Ærø"));
    if (list) list->cmdAdd_Click();
    WindowRegistry::CloseAll();
    ProcessEvents();

    session().PlayerNames[1] = "Annika";
    session().PlayerNames[2] = "Computer";
    session().SkillLevel = 4;
    session().NumRounds = 5;
    Stored stored;
    QPointer<frmPlayGame> game = Open();
    if (game) {
      stored.computerFrame = ui.frame[2]->title();
      ui.scrollGameSpeed->setValue(97);  // the game then asks whether to keep it: yes
    }
    // The QPointer turns null once the game window is destroyed, which is how the loop learns that
    // the set is over. The wait accepts that too, so the last shot does not sit out the 20
    // seconds, and 2000 shots bound a set that never ends.
    for (int step = 0; step < 2000 && game; ++step) {
      game_ = game;
      if (!WaitFor([&] { return !game || HumanReady(); }, 20000) || !game) break;
      Fire(640, 48);
    }
    EXPECT_TRUE(game.isNull()) << "the set came to its end";
    EXPECT_TRUE(WaitFor([] { return WindowRegistry::Find("frmGetPlayers") != nullptr; }));
    WindowRegistry::CloseAll();
    ProcessEvents();
    stored.playerFile = FileBytes("Varnholt.Data");
    // The temporary QSettings object serves only to tell where the settings file lies.
    stored.settingsFile = FileBytes(QSettings(QSettings::IniFormat, QSettings::UserScope, "Varnholt", "Varnholt").fileName());
    // The services still point at the local generator, so they are replaced before it goes out of
    // scope.
    SetServices(fakes.AsServices());
    return stored;
  }

  std::string before_;
  std::vector<std::pair<const char*, QByteArray>> saved_;
};

TEST_F(LanguageFiles, ASetInGermanFrenchAndCLeavesTheSameBytes) {
  // The C run has to stay last: the checks below take results.back() as the reference for the
  // others.
  struct Run {
    const char* locale;
    const char* language;
    const char* computer;
  } runs[] = {{"de_DE.UTF-8", "de", "Computer (Stärke: Gut)"},
              {"fr_FR.UTF-8", "fr", "Ordinateur (niveau : Bon)"},
              {"C", "", "Computer (Skill level: Good)"}};
  std::vector<Stored> results;
  for (const Run& r : runs) {
    SCOPED_TRACE(r.locale);
    // Skipping leaves the whole test, so a single missing locale also drops the comparison of the
    // runs already played.
    if (!UseLocale(r.locale)) GTEST_SKIP() << r.locale << " is not installed (tools/setup.sh generates it)";
    ASSERT_EQ(Language::Installed(), QString::fromLatin1(r.language));
    results.push_back(PlaySet());
    EXPECT_EQ(results.back().computerFrame, QString::fromUtf8(r.computer));
  }
  const Stored& c = results.back();
  ASSERT_FALSE(c.playerFile.isEmpty());
  // Each letter beyond ASCII takes one byte here: EB for ë, C6 for Æ and F8 for ø. In UTF-8 each
  // would take two.
  EXPECT_TRUE(c.playerFile.contains(QByteArray("Zo\xEB \xC6r\xF8"))) << "the name is stored in Windows-1252";
  // Adding a player alone could leave the first three records untouched, so a file that still
  // starts with them would mean the set changed nothing.
  EXPECT_FALSE(c.playerFile.startsWith(
      BytesOf({Rec("Dora", 3, 2, 40, 1), Rec("Annika", 1, 0, 10, 2, 9), Rec("Computer", 2, 1, 25, 3)})))
      << "the set was recorded";
  EXPECT_TRUE(c.settingsFile.contains("GameSpeed=97")) << c.settingsFile.toStdString();
  // The bound leaves out the last result, which would only be compared with itself. Hex keeps the
  // binary player file readable in a failure message.
  for (std::size_t i = 0; i + 1 < results.size(); ++i) {
    EXPECT_EQ(results[i].playerFile.toHex().toStdString(), c.playerFile.toHex().toStdString()) << runs[i].locale;
    EXPECT_EQ(results[i].settingsFile.toStdString(), c.settingsFile.toStdString()) << runs[i].locale;
  }
}

}  // namespace
