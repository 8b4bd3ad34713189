#pragma once
// The seams between the game and the world outside it: dialogs, sound, links, time,
// chance and the printed page. Production code reaches them only through services().

#include <QDateTime>
#include <QString>
#include <QUrl>
#include <cstdint>
#include <memory>
#include <optional>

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
  // False when no program could take the link.
  virtual bool Open(const QUrl& url) = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual QDateTime Now() const = 0;
  // Seconds field (0..59) of the time of day: the game's cheap chance.
  int Seconds() const { return Now().time().second(); }
};

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Uniform in [0, 1).
  virtual double Next() = 0;
};

// Abstract printed page; units are inches from the page's top-left corner, y the top of a line.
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

struct Services {
  Prompter* prompter = nullptr;
  SoundPlayer* sound = nullptr;
  LinkOpener* links = nullptr;
  Clock* clock = nullptr;
  RandomSource* random = nullptr;
  PrintService* printing = nullptr;
};

Services& services();
// Installs the set of services the program (or a test) runs with; the objects must outlive their use.
void SetServices(const Services& s);
