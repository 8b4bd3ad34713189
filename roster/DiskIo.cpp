/*
 * Routes the disk steps through one replaceable object, whose default forwards them to the C
 * library and fsync.
 */
#include "roster/DiskIo.h"

#include <unistd.h>

namespace Support {
namespace {

DiskIo g_plain;
DiskIo* g_current = &g_plain;

}  // namespace

std::size_t DiskIo::Write(const void* data, std::size_t size, std::FILE* file) {
  return std::fwrite(data, 1, size, file);
}
int DiskIo::Flush(std::FILE* file) { return std::fflush(file); }
int DiskIo::Sync(int fd) { return ::fsync(fd); }
int DiskIo::Rename(const char* from, const char* to) { return std::rename(from, to); }

DiskIo& diskIo() { return *g_current; }
// Only the pointer is kept, so the object must outlive its installation.
void SetDiskIo(DiskIo* io) { g_current = io ? io : &g_plain; }

}  // namespace Support
