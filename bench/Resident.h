#pragma once
// Memory figures of this process.

#include <QFile>
#include <malloc.h>

// Resident memory, in KiB; -1 where the system does not say.
inline long ResidentKiB() {
  QFile status("/proc/self/status");
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
  return -1;
}

// Bytes the allocator has handed out and not had back, in KiB: unlike the resident size it
// does not count freed memory the allocator keeps.
inline long HeapInUseKiB() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<long>((info.uordblks + info.hblkhd) / 1024);
}
