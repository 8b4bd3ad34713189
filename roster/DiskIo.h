#pragma once
// The steps a change of the player file is made of (write, flush, sync, rename). They go
// through this seam so that a test can make any one of them fail as a full or failing disk
// does; the program always runs with the plain system calls.

#include <cstddef>
#include <cstdio>

namespace Support {

class DiskIo {
 public:
  virtual ~DiskIo() = default;
  // Each returns what the system call does and sets errno on failure.
  virtual std::size_t Write(const void* data, std::size_t size, std::FILE* file);
  virtual int Flush(std::FILE* file);
  virtual int Sync(int fd);
  virtual int Rename(const char* from, const char* to);
};

DiskIo& diskIo();
// Installs the steps to use from now on; nullptr goes back to the plain system calls.
void SetDiskIo(DiskIo* io);

}  // namespace Support
