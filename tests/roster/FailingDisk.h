#pragma once
// A disk whose n-th write, flush, sync or rename fails the way a full or broken disk does.
// Without a step to fail it only counts, so a test can learn how many steps a change takes;
// it also records the order of the steps, telling the sync of a file from that of a folder.

#include <sys/stat.h>

#include <cerrno>
#include <map>
#include <string>
#include <vector>

#include "roster/DiskIo.h"

class FailingDisk : public Support::DiskIo {
 public:
  enum class Step { Write, Flush, Sync, Rename };

  FailingDisk() = default;
  FailingDisk(Step step, int nth, int error) : step_(step), nth_(nth), error_(error) {}
  ~FailingDisk() override { Support::SetDiskIo(nullptr); }

  void Install() { Support::SetDiskIo(this); }
  int Count(Step step) const { return counts_.count(step) ? counts_.at(step) : 0; }
  bool Failed() const { return failed_; }
  // "write", "flush", "sync file", "sync folder", "rename", in the order they were asked for.
  const std::vector<std::string>& Sequence() const { return sequence_; }

  std::size_t Write(const void* data, std::size_t size, std::FILE* file) override {
    sequence_.push_back("write");
    if (!Fails(Step::Write)) return DiskIo::Write(data, size, file);
    // A full disk takes part of the data before it refuses the rest.
    const std::size_t taken = DiskIo::Write(data, size / 2, file);
    errno = error_;
    return taken;
  }
  int Flush(std::FILE* file) override {
    sequence_.push_back("flush");
    if (!Fails(Step::Flush)) return DiskIo::Flush(file);
    errno = error_;
    return EOF;
  }
  int Sync(int fd) override {
    struct stat st {};
    sequence_.push_back(::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) ? "sync folder" : "sync file");
    if (!Fails(Step::Sync)) return DiskIo::Sync(fd);
    errno = error_;
    return -1;
  }
  int Rename(const char* from, const char* to) override {
    sequence_.push_back("rename");
    if (!Fails(Step::Rename)) return DiskIo::Rename(from, to);
    errno = error_;
    return -1;
  }

 private:
  bool Fails(Step step) {
    const int n = ++counts_[step];
    if (step != step_ || n != nth_) return false;
    failed_ = true;
    return true;
  }

  Step step_ = Step::Write;
  int nth_ = 0;
  int error_ = 0;
  bool failed_ = false;
  std::map<Step, int> counts_;
  std::vector<std::string> sequence_;
};

inline const char* NameOf(FailingDisk::Step step) {
  switch (step) {
    case FailingDisk::Step::Write: return "write";
    case FailingDisk::Step::Flush: return "flush";
    case FailingDisk::Step::Sync: return "sync";
    case FailingDisk::Step::Rename: return "rename";
  }
  return "?";
}
