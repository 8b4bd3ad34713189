/*
 * Checks the command line at two levels. Some tests start the real program as a separate process
 * and compare its exit code, output and error text, while others hand an argument list straight to
 * the parser and look at the options it returns. Runs that end by themselves go through a helper
 * that collects the result; runs that open the game use a process object directly, wait until the
 * data folder appears, check that the game is still alive and then kill it. Temporary folders hold
 * the data of those long runs.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "ProgramRun.h"
#include "common/Version.h"
#include "shell/CommandLine.h"

namespace {

using CommandLine::Action;

QString Str(const char* s) { return QString::fromUtf8(s); }

// Every answer that needs no window, from the real program with no display at all.
TEST(CommandLine, EachOptionIsAnsweredWithoutADisplay) {
  const QString version = Str("Varnholt ") + QString::fromLatin1(Version::kString) + '\n';
  const struct {
    // These lists hold just the arguments, since RunProgram starts the executable itself; the
    // lists given to Parse further down begin with the program name.
    QStringList args;
    int exitCode;
    QString outStarts, errStarts;  // "" means the stream must be empty
  } cases[] = {
      {{"--version"}, 0, version, ""},
      {{"-v"}, 0, version, ""},
      {{"--help"}, 0, "Usage: varnholt [options]\n", ""},
      {{"-h"}, 0, "Usage: varnholt [options]\n", ""},
      {{"--help", "--frobnicate"}, 2, "", "varnholt: Unknown option 'frobnicate'.\n\nUsage: varnholt [options]"},
      {{"--frobnicate"}, 2, "", "varnholt: Unknown option 'frobnicate'.\n\nUsage: varnholt [options]"},
      {{"--seed"}, 2, "", "varnholt: Missing value after '--seed'."},
      {{"--seed", "twelve"}, 2, "", "varnholt: --seed needs a whole number from 0 up, not 'twelve'."},
      {{"--seed", "-4"}, 2, "", "varnholt: --seed needs a whole number from 0 up, not '-4'."},
      {{"--data-dir", ""}, 2, "", "varnholt: --data-dir needs a folder."},
      {{"stray"}, 2, "", "varnholt: Unexpected argument 'stray'."},
      // Options that run the game are accepted and then meet the missing display.
      {{}, 1, "", "Varnholt needs a graphical desktop, and no display is set (DISPLAY is empty).\n"},
      {{"--seed", "42", "--data-dir", "/nonexistent/x"}, 1, "", "Varnholt needs a graphical desktop"},
      // Qt's own options pass through to it.
      {{"-display", ":9999"}, 1, "", "Varnholt needs a graphical desktop, and the display \":9999\" could not be opened.\n"},
      {{"-platform", "offscreen", "--version"}, 0, version, ""},
  };
  for (const auto& c : cases) {
    const ProgramRun run = RunProgram(c.args);
    SCOPED_TRACE(c.args.join(' ').toStdString());
    // Checked apart from the code because QProcess gives a meaningful exit code only after a
    // normal exit.
    EXPECT_EQ(run.exitStatus, QProcess::NormalExit) << "no crash, no core dump";
    EXPECT_EQ(run.exitCode, c.exitCode);
    // An empty expectation needs its own branch: startsWith("") is true for any text, so unwanted
    // output would otherwise pass unnoticed.
    EXPECT_TRUE(c.outStarts.isEmpty() ? run.out.isEmpty() : run.out.startsWith(c.outStarts)) << run.out.toStdString();
    EXPECT_TRUE(c.errStarts.isEmpty() ? run.err.isEmpty() : run.err.startsWith(c.errStarts)) << run.err.toStdString();
  }
}

TEST(CommandLine, HelpNamesEveryOptionAndTheMissingDisplayIsOneLine) {
  const ProgramRun help = RunProgram({"--help"});
  for (const char* option : {"--help", "--version", "--data-dir <DIR>", "--seed <N>", "--host", "--join <HOST[:PORT]>",
                             "--code <NNNN>"})
    EXPECT_TRUE(help.out.contains(Str(option))) << option;
  const ProgramRun bare = RunProgram({});
  // One newline means the message is there, is terminated and has nothing after it. The prefix
  // comparison in the table above would not notice extra lines, for instance from Qt's platform
  // start-up.
  EXPECT_EQ(bare.err.count('\n'), 1) << bare.err.toStdString();
}

TEST(CommandLine, ADisplayThatCannotBeOpenedIsReportedNotACrash) {
  QProcessEnvironment env = WithoutDisplay();
  env.insert("DISPLAY", ":9999");  // no X server listens there
  const ProgramRun run = RunProgram({}, env);
  EXPECT_EQ(run.exitStatus, QProcess::NormalExit);
  EXPECT_EQ(run.exitCode, 1);
  // The whole stream is compared, not just its start, so any extra line printed while the display
  // is being opened fails the test.
  EXPECT_EQ(run.err, Str("Varnholt needs a graphical desktop, and the display \":9999\" could not be opened.\n"));
}

TEST(CommandLine, NetworkDuelOptions) {
  const struct {
    QStringList args;
    // Three states: nullopt when --host is absent, 0 when it is given without a port, else the
    // port. So "--host" gives 0, "--host 5000" gives 5000, and a --join line leaves it unset.
    std::optional<int> hostPort;
    QString join, code, refusal;  // refusal: the start of the message, or "" when accepted
  } cases[] = {
      {{"varnholt", "--host"}, 0, "", "", ""},
      {{"varnholt", "--host", "5000"}, 5000, "", "", ""},
      {{"varnholt", "--host", "--code", "0042"}, 0, "", "0042", ""},
      {{"varnholt", "--host", "6000", "--code", "9999", "--seed", "3"}, 6000, "", "9999", ""},
      {{"varnholt", "--join", "[::1]:6000", "--code", "1234"}, std::nullopt, "[::1]:6000", "1234", ""},
      {{"varnholt", "--join", "box.example", "--code", "1234"}, std::nullopt, "box.example", "1234", ""},
      {{"varnholt", "--join", "box.example"}, std::nullopt, "", "", "--join needs --code NNNN."},
      {{"varnholt", "--join", "box", "--code", "12a4"}, std::nullopt, "", "", "--code needs four digits, not '12a4'."},
      {{"varnholt", "--join", "box", "--code", "12345"}, std::nullopt, "", "", "--code needs four digits"},
      {{"varnholt", "--host", "--join", "box", "--code", "1234"}, std::nullopt, "", "", "--host and --join cannot go"},
      {{"varnholt", "--host", "70000"}, std::nullopt, "", "", "--host needs a port from 1 to 65535."},
      {{"varnholt", "--code", "1234"}, std::nullopt, "", "", "--code goes with --host or --join."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const CommandLine::Options o = CommandLine::Parse(c.args);
    // For a refused line the hostPort, join and code columns are not compared; the refusal text is
    // the whole expectation.
    if (!c.refusal.isEmpty()) {
      EXPECT_EQ(o.action, Action::Refuse);
      // The table leaves out the "varnholt: " prefix, which is added here, and a refusal may stop
      // midway: "--code needs four digits" also matches the longer message that quotes the value.
      EXPECT_TRUE(o.text.startsWith("varnholt: " + c.refusal)) << o.text.toStdString();
      continue;
    }
    EXPECT_EQ(o.action, Action::Run) << o.text.toStdString();
    EXPECT_EQ(o.hostPort, c.hostPort);
    EXPECT_EQ(o.join, c.join);
    // The code is compared as text, so "0042" must keep its leading zeros; a parser that went
    // through a number would return "42".
    EXPECT_EQ(o.code, c.code);
  }
}

TEST(CommandLine, ValuesOfSeedAndDataDir) {
  const struct {
    QStringList args;
    Action action;
    // Optional, so that a seed of 0 differs from no seed at all. The range is the full 64 bits:
    // 18446744073709551615 is accepted and the next number is refused instead of wrapping to 0.
    std::optional<std::uint64_t> seed;
    QString dataDir;
  } cases[] = {
      {{"varnholt"}, Action::Run, std::nullopt, ""},
      {{"varnholt", "--seed", "0"}, Action::Run, 0, ""},
      {{"varnholt", "--seed=18446744073709551615"}, Action::Run, 18446744073709551615ull, ""},
      {{"varnholt", "--seed", "18446744073709551616"}, Action::Refuse, std::nullopt, ""},  // one too many
      {{"varnholt", "--seed", "+5"}, Action::Refuse, std::nullopt, ""},
      {{"varnholt", "--seed", " 5"}, Action::Refuse, std::nullopt, ""},
      {{"varnholt", "--data-dir", "some/where", "--seed", "7"}, Action::Run, 7, "some/where"},
      {{"varnholt", "-data-dir", "x"}, Action::Run, std::nullopt, "x"},
      {{"varnholt", "--version", "--seed", "x"}, Action::ShowVersion, std::nullopt, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const CommandLine::Options o = CommandLine::Parse(c.args);
    EXPECT_EQ(o.action, c.action);
    // Seed and folder are compared just for lines that run the game. "--version --seed x" shows
    // that a version request wins over a bad seed, and what the other fields then hold is left
    // open.
    if (c.action != Action::Run) continue;
    EXPECT_EQ(o.seed, c.seed);
    EXPECT_EQ(o.dataDir, c.dataDir);
  }
}

// With a display (here Qt's offscreen one, by its variable or its own option) the game starts
// and makes its data folder where --data-dir says, else where VARNHOLT_DATA_DIR says, else
// in the user's data folder.
TEST(CommandLine, DataDirPutsThePlayerFileWhereItSays) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  const QString r = root.path();
  QDir(r).mkpath("runtime");
  // Qt expects the runtime folder to belong to the user with access for nobody else (0700), so the
  // permissions are set explicitly instead of being left to the umask.
  QFile::setPermissions(r + "/runtime", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  // A null variable means VARNHOLT_DATA_DIR is not added to the environment. The first case sets
  // both option and variable, and the folder named "ignored" must not appear.
  const struct { QStringList args; QString variable, expected; } cases[] = {
      {{"--data-dir", r + "/portable/data"}, r + "/ignored", r + "/portable/data"},
      {{"-platform", "offscreen"}, r + "/from-env", r + "/from-env"},
      {{}, QString(), r + "/xdg-data/Varnholt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected.toStdString());
    QProcessEnvironment env = WithoutDisplay();
    // The case that passes -platform itself gets no variable, which shows that the option alone
    // reaches Qt.
    if (!c.args.contains("-platform")) env.insert("QT_QPA_PLATFORM", "offscreen");
    // Runtime, data and configuration folders all lie under the temporary root, so a file written
    // to the wrong place shows up in the listing below and not in the account of whoever runs the
    // tests.
    env.insert("XDG_RUNTIME_DIR", r + "/runtime");
    env.insert("XDG_DATA_HOME", r + "/xdg-data");
    env.insert("XDG_CONFIG_HOME", r + "/config");
    if (!c.variable.isNull()) env.insert("VARNHOLT_DATA_DIR", c.variable);
    // A started game does not end by itself, so the process is driven directly. If an assertion
    // leaves the test early, the QProcess destructor kills the child.
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(VARNHOLT_PROGRAM), c.args);
    ASSERT_TRUE(p.waitForStarted());
    // Polls for up to 30 seconds, because the folder is made by the other process at some point
    // after its start.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo(c.expected).isDir(); }, 30000));
    EXPECT_EQ(p.state(), QProcess::Running) << p.readAllStandardError().toStdString();
    p.kill();
    // The game must be gone before the folders are listed and removed, or it could write again;
    // the next case also uses the same runtime folder, where a live copy would keep the new one
    // out.
    p.waitForFinished();
    QDir top(r);
    QStringList made = top.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    made.removeAll("runtime");
    made.removeAll("config");
    // Reduces the expected path to its first folder below the root: with root /tmp/a,
    // "/tmp/a/portable/data" becomes "portable/data" and then "portable". Comparing the whole list
    // also catches a second folder made by mistake.
    EXPECT_EQ(made, QStringList{c.expected.mid(r.size() + 1).section('/', 0, 0)}) << "no other data folder was made";
    // Leaves the root without data folders, so the next listing shows just what the next case
    // made.
    for (const QString& d : made) QDir(r + "/" + d).removeRecursively();
  }
}

// The real thing on a bare X server (no window manager, no other client, which is where the
// display check's own connection could matter): the game passes the check and keeps running.
TEST(CommandLine, TheGameStartsOnABareXServer) {
  QProcess x;
  // With -displayfd 1 the server picks a free display number and writes it to its standard output,
  // so the test cannot collide with a display already in use.
  x.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
  ASSERT_TRUE(x.waitForStarted()) << "Xvfb is part of the set-up";
  // Waits for a complete line, so that a half-written number is never read.
  ASSERT_TRUE(QTest::qWaitFor([&] { return x.canReadLine(); }, 20000));
  // The server prints a bare number and a newline; "99\n" becomes ":99", the form DISPLAY takes.
  const QString display = ':' + QString::fromLatin1(x.readLine()).trimmed();

  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  QDir(root.path()).mkpath("runtime");
  QFile::setPermissions(root.path() + "/runtime", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  QProcessEnvironment env = WithoutDisplay();
  env.insert("DISPLAY", display);
  env.insert("XDG_RUNTIME_DIR", root.path() + "/runtime");
  env.insert("XDG_CONFIG_HOME", root.path() + "/config");
  // Declared after the server and the folder, so on an early return it is destroyed, and the game
  // killed, while both still exist.
  QProcess game;
  game.setProcessEnvironment(env);
  game.start(QStringLiteral(VARNHOLT_PROGRAM), {"--data-dir", root.path() + "/data"});
  ASSERT_TRUE(game.waitForStarted());
  EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo(root.path() + "/data").isDir(); }, 30000))
      << game.readAllStandardError().toStdString();
  // The data folder appears during start-up, so the game gets another second in which a later
  // failure would show as an ended process.
  QTest::qWait(1000);
  EXPECT_EQ(game.state(), QProcess::Running) << game.readAllStandardError().toStdString();
  game.kill();
  game.waitForFinished();
  // A polite end lets the X server remove its own lock file and socket; it is killed only if it
  // has not gone after five seconds.
  x.terminate();
  if (!x.waitForFinished(5000)) x.kill();
}

}  // namespace
