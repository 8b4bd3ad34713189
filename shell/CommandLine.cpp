/*
 * Turns the argument list into one Options value, or into a refusal whose text holds the reason
 * and the usage. Parse first takes the optional port of --host out of a copy of the arguments,
 * lets QCommandLineParser read the rest, then checks the options in turn, so the first mistake
 * found is the one reported. Help and version return before the other options' values are checked.
 * One option table feeds both the parser and the usage text.
 */
#include "shell/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <algorithm>

#include "common/Version.h"

namespace CommandLine {
namespace {

// The left column is built in full first, because the padding depends on its widest entry. With
// the table in Parse that is "--join <HOST[:PORT]>" at 20 characters, so each description starts
// after 2 + 20 + 2 = 24 characters.
QString UsageText(const QString& program, const QList<QCommandLineOption>& options) {
  QString text = QCoreApplication::translate("CommandLine", "Usage: %1 [options]").arg(program) + QLatin1Char('\n');
  text += QCoreApplication::translate("CommandLine", "A night-time artillery duel for one or two players.") +
          QStringLiteral("\n\n") + QCoreApplication::translate("CommandLine", "Options:") + QLatin1Char('\n');
  QStringList left;
  int width = 0;
  for (const QCommandLineOption& o : options) {
    QStringList names;
    for (const QString& n : o.names()) names << (n.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + n;
    QString l = names.join(QStringLiteral(", "));
    if (!o.valueName().isEmpty()) l += QStringLiteral(" <%1>").arg(o.valueName());
    left << l;
    width = std::max(width, int(l.size()));
  }
  for (qsizetype i = 0; i < options.size(); ++i)
    text += QStringLiteral("  %1  %2\n").arg(left[i].leftJustified(width), options[i].description());
  return text;
}

}  // namespace

Options Parse(const QStringList& arguments) {
  const QList<QCommandLineOption> known = {
      {{QStringLiteral("h"), QStringLiteral("help")}, QCoreApplication::translate("CommandLine", "Show this help and exit.")},
      {{QStringLiteral("v"), QStringLiteral("version")}, QCoreApplication::translate("CommandLine", "Show the version and exit.")},
      {QStringLiteral("data-dir"),
       QCoreApplication::translate("CommandLine", "Keep the player file in DIR (default: $VARNHOLT_DATA_DIR, else $XDG_DATA_HOME/Varnholt)."),
       QStringLiteral("DIR")},
      {QStringLiteral("seed"), QCoreApplication::translate("CommandLine", "Seed the random source with N, so a set can be played again exactly."),
       QStringLiteral("N")},
      {QStringLiteral("lang"),
       QCoreApplication::translate("CommandLine", "Speak the language CODE (de, fr, ...) instead of the desktop's; en for English."),
       QStringLiteral("CODE")},
      {QStringLiteral("replay"), QCoreApplication::translate("CommandLine", "Watch the set kept in FILE."), QStringLiteral("FILE")},
      {QStringLiteral("verify"),
       QCoreApplication::translate("CommandLine", "With --replay: check FILE without a display (exit 0: it agrees, 1: it does not, 2: unreadable).")},
      {QStringLiteral("host"), QCoreApplication::translate("CommandLine", "Host a network duel, on PORT if one follows (default 47613).")},
      {QStringLiteral("join"), QCoreApplication::translate("CommandLine", "Join the network duel hosted at HOST (a name or address, :PORT optional)."),
       QStringLiteral("HOST[:PORT]")},
      {QStringLiteral("code"), QCoreApplication::translate("CommandLine", "The four-digit join code of the duel (with --join; with --host, its own)."),
       QStringLiteral("NNNN")},
  };
  QCommandLineParser parser;
  // Lets "-platform xcb" be read as one long option; by default the parser would take the letters
  // after a single dash as separate short options. -h and -v still work, being names of their own.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.addOptions(known);
  // The toolkit's own options are left in argv for the application object to take.
  for (const char* name : {"platform", "display", "style", "stylesheet", "platformtheme", "qwindowgeometry", "geometry"}) {
    // The value name makes the parser consume the word after the option. Without it, "xcb" in
    // "-platform xcb" would count as a positional argument and be refused below.
    QCommandLineOption qt(QString::fromLatin1(name), QString(), QStringLiteral("value"));
    qt.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(qt);
  }
  // Declared apart from the loop because it takes no value and must not swallow the argument after
  // it.
  QCommandLineOption reverse(QStringLiteral("reverse"));
  reverse.setFlags(QCommandLineOption::HiddenFromHelp);
  parser.addOption(reverse);

  const QString program = arguments.isEmpty() ? QStringLiteral("varnholt") : arguments.first().section('/', -1);
  const QString usage = UsageText(program, known);
  Options result;
  // Works on the shared result, so it replaces an action chosen earlier, such as Verify, while the
  // fields already filled, the language among them, are kept.
  auto refuse = [&](const QString& why) {
    result.action = Action::Refuse;
    result.text = QStringLiteral("%1: %2\n\n%3").arg(program, why, usage);
    return result;
  };

  // --host takes a port only when one follows, which the parser cannot say: take it here.
  QStringList args = arguments.isEmpty() ? QStringList{program} : arguments;
  // Stays empty without --host. A bare --host stores 0, which still counts as hosting in the later
  // tests, since they ask whether the optional holds a value and not whether that value is
  // nonzero.
  std::optional<int> hostPort;
  for (qsizetype i = 1; i < args.size(); ++i) {
    // Both spellings are matched because the parser accepts a single dash too. The option itself
    // stays in the list, and when it is repeated the last one decides the port.
    if (args[i] != QLatin1String("--host") && args[i] != QLatin1String("-host")) continue;
    hostPort = 0;
    // Only a word starting with a digit is taken as the port: "--host 5000" gives 5000, "--host
    // --code 1234" leaves 0, and "--host 80x" or "--host 70000" is refused. The port is removed
    // from the list, or the parser would report it as an unexpected argument.
    if (i + 1 < args.size() && !args[i + 1].isEmpty() && args[i + 1][0].isDigit()) {
      bool ok = false;
      const int port = args[i + 1].toInt(&ok);
      if (!ok || port < 1 || port > 65535) return refuse(QCoreApplication::translate("CommandLine", "--host needs a port from 1 to 65535."));
      hostPort = port;
      args.removeAt(i + 1);
    }
  }
  // Unlike process(), parse() neither prints nor ends the program; a failure is only remembered
  // here and refused once the language has been read.
  const bool parsed = parser.parse(args);
  // Read first, so that the help and the complaints come in the language asked for.
  result.language = parser.value(QStringLiteral("lang"));
  if (!parsed) return refuse(parser.errorText());
  if (!parser.positionalArguments().isEmpty())
    return refuse(QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.").arg(parser.positionalArguments().first()));
  if (parser.isSet(QStringLiteral("help"))) {
    result.action = Action::ShowHelp;
    result.text = usage;
    return result;
  }
  if (parser.isSet(QStringLiteral("version"))) {
    result.action = Action::ShowVersion;
    result.text = QStringLiteral("Varnholt %1\n").arg(QString::fromLatin1(Version::kString));
    return result;
  }
  if (parser.isSet(QStringLiteral("replay"))) {
    result.replayFile = parser.value(QStringLiteral("replay"));
    if (result.replayFile.isEmpty()) return refuse(QCoreApplication::translate("CommandLine", "--replay needs a file."));
  }
  // Comes after --replay because it relies on replayFile being filled. Setting the action does not
  // end parsing, so a mistake in a later option still turns it into Refuse.
  if (parser.isSet(QStringLiteral("verify"))) {
    if (result.replayFile.isEmpty()) return refuse(QCoreApplication::translate("CommandLine", "--verify needs --replay FILE."));
    result.action = Action::Verify;
  }
  result.platform = parser.value(QStringLiteral("platform"));
  result.display = parser.value(QStringLiteral("display"));
  if (parser.isSet(QStringLiteral("data-dir"))) {
    result.dataDir = parser.value(QStringLiteral("data-dir"));
    if (result.dataDir.isEmpty()) return refuse(QCoreApplication::translate("CommandLine", "--data-dir needs a folder."));
  }
  if (parser.isSet(QStringLiteral("lang"))) {
    if (result.language.isEmpty()) return refuse(QCoreApplication::translate("CommandLine", "--lang needs a language code."));
  }
  if (parser.isSet(QStringLiteral("seed"))) {
    const QString n = parser.value(QStringLiteral("seed"));
    bool ok = false;
    const qulonglong seed = n.toULongLong(&ok);
    // toULongLong accepts a leading '+' and blanks; a seed is written as plain digits.
    const bool digitsOnly = !n.isEmpty() && std::all_of(n.begin(), n.end(), [](QChar c) { return c.isDigit(); });
    // Both tests are needed: "+5" converts but is not plain digits, while 18446744073709551616 is
    // plain digits but one too large for 64 bits.
    if (!ok || !digitsOnly) return refuse(QCoreApplication::translate("CommandLine", "--seed needs a whole number from 0 up, not '%1'.").arg(n));
    result.seed = seed;
  }
  result.hostPort = hostPort;
  result.join = parser.value(QStringLiteral("join"));
  result.code = parser.value(QStringLiteral("code"));
  // Asks whether the option was given, not whether its value is empty, so that "--join=" gets its
  // own complaint instead of passing for no --join at all.
  const bool joining = parser.isSet(QStringLiteral("join"));
  if (hostPort && joining) return refuse(QCoreApplication::translate("CommandLine", "--host and --join cannot go together."));
  if (joining && result.join.isEmpty()) return refuse(QCoreApplication::translate("CommandLine", "--join needs a host."));
  if (joining && !parser.isSet(QStringLiteral("code"))) return refuse(QCoreApplication::translate("CommandLine", "--join needs --code NNNN."));
  if (parser.isSet(QStringLiteral("code"))) {
    const QString& c = result.code;
    if (!hostPort && !joining) return refuse(QCoreApplication::translate("CommandLine", "--code goes with --host or --join."));
    // The code is kept as text so that leading zeros count: "0042" passes and "42" is refused. The
    // range test admits ASCII digits only, where isDigit would also take those of other scripts.
    if (c.size() != 4 || !std::all_of(c.begin(), c.end(), [](QChar ch) { return ch >= u'0' && ch <= u'9'; }))
      return refuse(QCoreApplication::translate("CommandLine", "--code needs four digits, not '%1'.").arg(c));
  }
  return result;
}

int ExitStatus(Action action) { return action == Action::Refuse ? 2 : 0; }

}  // namespace CommandLine
