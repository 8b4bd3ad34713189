#pragma once
// The seams between the game and the world outside it: dialogs, sound, links, time,
// chance, the printed page and DNS-SD on the local network. Production code reaches them
// only through services().

#include <QDateTime>
#include <QString>
#include <QUrl>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QObject;

class QWidget;

enum class PromptIcon { None, Critical, Question, Exclamation, Information };
enum class PromptButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class PromptAnswer { Ok, Cancel, Yes, No };

struct MessageRequest {
  QString title;
  QString text;
  PromptIcon icon = PromptIcon::None;
  PromptButtons buttons = PromptButtons::Ok;
  // The button Enter presses; std::nullopt keeps the toolkit's choice (the first one).
  std::optional<PromptAnswer> defaultAnswer;
};

struct InputRequest {
  QString title;
  QString prompt;
  QString defaultText;
};

struct SaveFileRequest {
  QString title;
  QString suggestedPath;
  QString filter;  // "PDF files (*.pdf)"
};

// Titles, texts and prompts are plain text, shown exactly as given and never read as markup:
// they carry player names and settings values, which may look like anything.
class Prompter {
 public:
  virtual ~Prompter() = default;
  virtual PromptAnswer Message(QWidget* parent, const MessageRequest& request) = 0;
  // std::nullopt when the user cancels.
  virtual std::optional<QString> Input(QWidget* parent, const InputRequest& request) = 0;
  // The path chosen in a save-file dialog; std::nullopt when the user cancels.
  virtual std::optional<QString> SaveFile(QWidget* parent, const SaveFileRequest& request) = 0;
};

class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  // Starts the named sound and returns at once; a new sound stops the one playing.
  virtual void PlayWave(const QString& name) = 0;
};

class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  // Hands the link to the system's handler and returns at once; `done` runs later, on the
  // user-interface thread, with false when no program could take the link.
  virtual void Open(const QUrl& url, std::function<void(bool opened)> done) = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual QDateTime Now() const = 0;
  // The same moment in UTC. Spans measured between such times need no look-up of the time
  // zone (a stat of /etc/localtime for every local time), which the hazard ticks pay often.
  virtual QDateTime NowUtc() const { return Now().toUTC(); }
  // Seconds field (0..59) of the time of day: the game's cheap chance.
  int Seconds() const { return Now().time().second(); }
  // How many real milliseconds one of the game's one-second waits lasts; tests shorten it.
  virtual int SecondMilliseconds() const { return 1000; }
  // Runs `then` after `ms` milliseconds without blocking the event loop; nothing runs if
  // `context` is gone by then. A test's clock may hold the waits and let their time pass.
  virtual void After(QObject* context, int ms, std::function<void()> then);
};

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Uniform in [0, 1).
  virtual double Next() = 0;
  // The seed of a stream of its own for one set, so that the set can be played again from it;
  // nothing from a source that cannot give one.
  virtual std::optional<std::uint64_t> SeedForSet() { return std::nullopt; }
};

// The screen the windows appear on.
class ScreenInfo {
 public:
  virtual ~ScreenInfo() = default;
  // Width of the primary screen in pixels.
  virtual int ScreenWidth() const = 0;
  // Whether windows can be made translucent (fading needs it).
  virtual bool Translucency() const = 0;
};

// Abstract printed page; units are inches from the page's top-left corner.
class PageSurface {
 public:
  virtual ~PageSurface() = default;
  // False when the document cannot be started (no printer, an unwritable file).
  virtual bool Begin(const QString& documentName) = 0;
  virtual double PageWidth() const = 0;
  virtual double PageHeight() const = 0;
  virtual void SetFont(const QString& family, double pointSize, bool bold) = 0;
  virtual void SetUnderline(bool underline) = 0;
  virtual double TextWidth(const QString& text) const = 0;
  // Height of one line of the current font.
  virtual double TextHeight() const = 0;
  virtual void DrawText(double x, double y, const QString& text) = 0;
  virtual void NewPage() = 0;
  // False when the finished document could not be handed over or written.
  virtual bool EndDoc() = 0;
  // Why Begin or EndDoc failed, for the user (the system's reason); empty when not known.
  virtual QString Problem() const { return QString(); }
};

// Where printed pages go: the system's printer, or a PDF file instead.
class PrintService {
 public:
  virtual ~PrintService() = default;
  // The default printer; nullptr when none is installed or the print system is not running.
  virtual std::unique_ptr<PageSurface> DefaultPrinter() = 0;
  // A PDF file at `path`, paged like the printer.
  virtual std::unique_ptr<PageSurface> PdfFile(const QString& path) = 0;
};

// A network duel waiting on another machine of the local network, as DNS-SD tells of it.
struct FoundGame {
  QString name;     // the host's machine name, as it announced itself
  QString address;  // "192.0.2.7" or "2001:db8::7"
  int port = 0;
  friend bool operator==(const FoundGame&, const FoundGame&) = default;
};

// DNS-SD on the local network: the host announces its duel, the joiner lists the duels found.
class Discovery {
 public:
  virtual ~Discovery() = default;
  // Tells the local network of a duel on `port` until StopAnnouncing; false when nothing on
  // this machine can tell it (no DNS-SD daemon), which leaves the duel itself as it is.
  virtual bool Announce(const QString& name, int port) = 0;
  virtual void StopAnnouncing() = 0;
  // Looks for duels until StopBrowsing: `changed` runs on the user-interface thread with all
  // found so far, whenever that changes, and never once `context` is gone. False when no duel
  // can be found on the local network (no DNS-SD daemon); a typed address still works then.
  virtual bool Browse(QObject* context, std::function<void(const std::vector<FoundGame>&)> changed) = 0;
  virtual void StopBrowsing() = 0;
};

struct Services {
  Prompter* prompter = nullptr;
  SoundPlayer* sound = nullptr;
  LinkOpener* links = nullptr;
  Clock* clock = nullptr;
  RandomSource* random = nullptr;
  PrintService* printing = nullptr;
  ScreenInfo* screen = nullptr;
  Discovery* discovery = nullptr;
};

Services& services();
// Installs the set of services the program (or a test) runs with; the objects must outlive their use.
// Every service must be given: a missing one is a programming error and aborts.
void SetServices(const Services& s);
