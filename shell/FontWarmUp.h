#pragma once
// The first text a program draws makes the font system read its configuration and list every
// installed font: some 10 ms, in the middle of the first frame. A warm-up does that on a
// thread of its own while the first window is being made (and while the window system and the
// accessibility bus are being asked), so the first frame finds the list ready. It changes
// nothing that is drawn: the list is Qt's own, shared by all threads.

#include <thread>

class FontWarmUp {
 public:
  // Needs the application object: the list comes from its window system's font database.
  FontWarmUp();
  // Waits for the thread: the application object must not go while it reads.
  ~FontWarmUp();
  FontWarmUp(const FontWarmUp&) = delete;
  FontWarmUp& operator=(const FontWarmUp&) = delete;

 private:
  std::thread thread_;
};
