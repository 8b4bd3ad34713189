// Which language the game speaks, and what must never follow it.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <clocale>
#include <map>

#include "ProgramRun.h"
#include "common/StringTable.h"
#include "results/Standings.h"
#include "shell/CommandLine.h"
#include "shell/Language.h"
#include "shell/SettingConversions.h"

namespace {

// One row of the table. The map holds just the variables that are set, and an empty expected code
// stands for English, the language of the source texts.
struct Choice {
  const char* what;
  std::map<std::string, std::string> environment;
  const char* override;
  const char* expected;
};

// Guards the order gettext reads the variables in, and the fall-backs from a region to its
// language and from an unknown language to English.
const Choice kChoices[] = {
    {"nothing set", {}, "", ""},
    {"LANG alone", {{"LANG", "de_DE.UTF-8"}}, "", "de"},
    {"a region we have no file for", {{"LANG", "fr_CA.UTF-8"}}, "", "fr"},
    {"a modifier", {{"LANG", "de_DE.UTF-8@euro"}}, "", "de"},
    {"LC_MESSAGES before LANG", {{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, "", "fr"},
    {"LC_ALL before LC_MESSAGES", {{"LC_ALL", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, "", "de"},
    {"LANGUAGE's list first", {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "fr:de"}}, "", "fr"},
    {"LANGUAGE skips what is missing", {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "sv:pt_BR:fr"}}, "", "fr"},
    {"English in LANGUAGE wins over a later one", {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "en_GB:de"}}, "", ""},
    {"a C locale ignores LANGUAGE", {{"LC_ALL", "C"}, {"LANGUAGE", "de"}}, "", ""},
    {"POSIX", {{"LANG", "POSIX"}}, "", ""},
    {"C.UTF-8", {{"LANG", "C.UTF-8"}}, "", ""},
    {"a language we do not have", {{"LANG", "sv_SE.UTF-8"}}, "", ""},
    {"--lang over everything", {{"LC_ALL", "fr_FR.UTF-8"}, {"LANGUAGE", "fr"}}, "de", "de"},
    {"--lang with a region", {}, "fr_BE", "fr"},
    {"--lang en", {{"LANG", "de_DE.UTF-8"}}, "en", ""},
    {"--lang unknown", {{"LANG", "de_DE.UTF-8"}}, "xx", ""},
};

// Choose gets the environment as a function and the languages as a list, so neither the tester's
// own variables nor a newly added translation can change a row. For "sv:pt_BR:fr" with the list de
// and fr, sv and pt_BR are passed over and fr is taken, although LANG asks for German.
TEST(Language, ChosenFromTheOptionOrTheDesktopsLocale) {
  // The tests below install these two languages, so the program's real list must offer both.
  EXPECT_TRUE(Language::Available().contains("de") && Language::Available().contains("fr")) << Language::Available().join(' ').toStdString();
  for (const Choice& c : kChoices) {
    const auto env = [&c](const char* name) {
      const auto it = c.environment.find(name);
      // An unset variable reads as a null string, as it would from a real environment.
      return it == c.environment.end() ? QString() : QString::fromStdString(it->second);
    };
    EXPECT_EQ(Language::Choose(QString::fromLatin1(c.override), env, {"de", "fr"}), QString::fromLatin1(c.expected))
        << c.what;
  }
}

// The steps build on each other: English is read before anything is installed, German and then
// French are put in, and an empty code must bring the first text back.
TEST(Language, InstallingSwitchesEveryTextAndEnglishComesBack) {
  const QString english = LoadResString(2121);
  Language::Install(QStringLiteral("de"));
  EXPECT_EQ(Language::Installed(), QStringLiteral("de"));
  EXPECT_EQ(LoadResString(2121), QStringLiteral("Schon aufgegeben?"));
  // The lookup goes by context and exact source text, so changing "O&kay" in the form without the
  // translation file would lose the German.
  EXPECT_EQ(QCoreApplication::translate("frmSummary", "O&kay"), QStringLiteral("&OK"));
  // Qt's own dialogs speak the language too, where the system has Qt's translations.
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
  // French goes in straight over German, with no return to English between, so installing must
  // replace the former language.
  Language::Install(QStringLiteral("fr"));
  EXPECT_EQ(LoadResString(2121), QStringLiteral("Tu abandonnes ?"));
  // An empty code means English. Qt's own "Cancel" is checked as well as the game's text, because
  // both sets of translations have to go.
  Language::Install(QString());
  EXPECT_EQ(Language::Installed(), QString());
  EXPECT_EQ(LoadResString(2121), english);
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

// The parser is checked inside this process, the spoken language in child processes, where the
// real start-up picks it from the option or the environment.
TEST(Language, TheCommandLineTakesACodeAndTheProgramSpeaksIt) {
  EXPECT_EQ(CommandLine::Parse({"varnholt", "--lang", "fr"}).language, QStringLiteral("fr"));
  // An option with an empty value is refused, not taken as a wish for English.
  EXPECT_EQ(CommandLine::Parse({"varnholt", "--lang="}).action, CommandLine::Action::Refuse);

  QProcessEnvironment env = WithoutDisplay();
  // These three are read before LANG, so one left over from the tester's desktop would hide the
  // German set on the next line.
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) env.remove(QString::fromLatin1(name));
  env.insert("LANG", "de_DE.UTF-8");
  const ProgramRun german = RunProgram({"--help"}, env);
  EXPECT_EQ(german.exitCode, 0);
  EXPECT_TRUE(german.out.contains(QStringLiteral("Diese Hilfe zeigen und beenden."))) << german.out.toStdString();
  // The environment still says German, so French here shows that the option wins in the real
  // program too.
  const ProgramRun french = RunProgram({"--lang", "fr", "--help"}, env);
  EXPECT_TRUE(french.out.contains(QStringLiteral("Afficher cette aide et quitter."))) << french.out.toStdString();
  // The complaint about the bad seed must itself be in French, so the language has to be in place
  // before the error is printed. A refused command line ends with 2, a missing display below with
  // 1.
  const ProgramRun refused = RunProgram({"--lang", "fr", "--seed", "x"}, env);
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_TRUE(refused.err.contains(QStringLiteral("--seed attend un nombre entier"))) << refused.err.toStdString();
  const ProgramRun noDisplay = RunProgram({}, env);
  EXPECT_EQ(noDisplay.exitCode, 1);
  EXPECT_TRUE(noDisplay.err.contains(QStringLiteral("braucht eine grafische Oberfläche"))) << noDisplay.err.toStdString();
  // The version string is the same in every language.
  EXPECT_EQ(RunProgram({"--version"}, env).out, RunProgram({"--lang", "en", "--version"}, env).out);
}

// The application object hands the desktop's locale to the C library, whose strtod and printf
// write "0981,13" in German: the keys and the settings must read the same everywhere.
TEST(Language, NumbersIgnoreTheDesktopsLocale) {
  // The C library may reuse the text it returns here at the next setlocale call, so a copy is
  // kept.
  const std::string before = std::setlocale(LC_ALL, nullptr);
  for (const char* locale : {"de_DE.UTF-8", "fr_FR.UTF-8"}) {
    // A null result leaves the locale as it was. If German was set and French is missing, German
    // is still active, and the skip leaves the test at once, so the old locale is put back first.
    if (!std::setlocale(LC_ALL, locale)) {
      std::setlocale(LC_ALL, before.c_str());
      GTEST_SKIP() << locale << " is not installed (tools/setup.sh generates it)";
    }
    SCOPED_TRACE(locale);
    // 981.125 is exact in binary and so a true half: the key rounds it up to .13, pads it to four
    // whole digits and keeps the point.
    EXPECT_EQ(Results::FormatKey(981.125f), QStringLiteral("0981.13"));
    // A reader that expects a comma would stop after the 2, so the fraction is chosen to give 3
    // when it is read in full. 12.5 below would likewise shrink to 12.
    EXPECT_EQ(SettingConversions::ToWholeNumber("2.75"), std::optional<std::int16_t>(3));
    EXPECT_EQ(SettingConversions::LeadingNumber("12.5abc"), 12.5);
  }
  std::setlocale(LC_ALL, before.c_str());
}

}  // namespace
