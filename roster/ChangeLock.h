#pragma once
// The lock every change of the player file holds while it re-reads the file and replaces it,
// so that other copies of the program on the same data folder wait (`flock` on
// ChangeLockName(), beside the player file).

namespace Support {

// Taken for the object's life; taken again inside a change it only counts. When it cannot be
// had within a few seconds, Held() is false and LastFileError() says why.
class ChangeLock {
 public:
  ChangeLock();
  ~ChangeLock();
  ChangeLock(const ChangeLock&) = delete;
  ChangeLock& operator=(const ChangeLock&) = delete;
  bool Held() const { return held_; }

 private:
  static bool Take();

  bool held_;
};

}  // namespace Support
