#pragma once
// A really full disk for a test: a small memory file system mounted in the working folder, and
// a filler that takes its last byte. Mounting needs root; a test checks Mounted() and skips.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

class SmallDisk {
 public:
  explicit SmallDisk(const QString& at, const char* size = "64k") : at_(QFile::encodeName(QDir().absoluteFilePath(at))) {
    QDir().mkpath(at);
    const QByteArray options = QByteArray("size=") + size + ",mode=0700";
    mounted_ = ::mount("varnholt-test", at_.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) == 0;
    if (!mounted_) error_ = errno;
  }
  ~SmallDisk() {
    if (mounted_) ::umount2(at_.constData(), MNT_DETACH);
  }
  bool Mounted() const { return mounted_; }
  QString Why() const { return QString::fromLocal8Bit(std::strerror(error_)); }

 private:
  QByteArray at_;
  bool mounted_ = false;
  int error_ = 0;
};

// Writes until the disk refuses; true when it ended on a full disk.
inline bool FillUp(const QString& path) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd < 0) return false;
  const QByteArray block(512, 'x');
  ssize_t n = 0;
  while ((n = ::write(fd, block.constData(), block.size())) > 0) {
  }
  const bool full = n < 0 && errno == ENOSPC;
  // The last bytes of a nearly full block go too.
  while (::write(fd, "x", 1) == 1) {
  }
  ::close(fd);
  return full;
}

