#pragma once
// Whether a window can be opened at all. Without a display Qt's window-system plugin aborts
// the program with a core dump; this lets it say so in one line instead.

#include <QString>

struct xcb_connection_t;

namespace DisplayCheck {

// Opens the display Qt will use and keeps it open until Release(): an X server whose last
// client leaves resets itself, and Qt's own connection made during that reset would fail.
class Probe {
 public:
  // `platform` and `display` are Qt's -platform and -display options when they were given.
  Probe(const QString& platform, const QString& display);
  ~Probe();
  Probe(const Probe&) = delete;
  Probe& operator=(const Probe&) = delete;

  // Empty when the platform Qt would pick can open windows; otherwise why not, in one line and
  // in the language installed when it is asked.
  QString Missing() const;
  // Call once the application object holds its own connection.
  void Release();

 private:
  enum class Problem { None, NoDisplay, NotOpened };
  xcb_connection_t* connection_ = nullptr;
  Problem problem_ = Problem::None;
  QString display_;
};

}  // namespace DisplayCheck
