#pragma once
// What the program was asked to do on its command line. Parsing needs no display, so --help,
// --version and mistakes are answered before any window system is touched.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace CommandLine {

// Verify: check a replay's digests without a display and exit.
enum class Action { Run, ShowHelp, ShowVersion, Refuse, Verify };

struct Options {
  Action action = Action::Run;
  QString dataDir;                    // empty: the usual place
  QString language;                   // --lang; empty: the desktop's
  std::optional<std::uint64_t> seed;  // empty: a fresh seed from the clock
  // A network duel: --host [PORT] (0 when no port was named: the usual one), or --join
  // HOST[:PORT]; --code the four-digit join code (the host's own choice instead of a random one).
  std::optional<int> hostPort;
  QString join;
  QString code;
  QString replayFile;                 // --replay: the set to watch (or, with --verify, check)
  QString text;                       // what to print for every action but Run
  // Qt's own -platform and -display, which the application object reads from argv itself.
  QString platform, display;
};

// `arguments` starts with the program's own name, as argv does. The texts are in the language
// whose translation is installed when it is called.
Options Parse(const QStringList& arguments);

// Exit status for an action that ends the program at once: 0, or 2 for a usage mistake.
int ExitStatus(Action action);

}  // namespace CommandLine
