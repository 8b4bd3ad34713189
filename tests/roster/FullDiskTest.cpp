// A really full disk: a small memory file system mounted by the test, filled to the last
// byte beside the player file. Adding a player must leave the file as it was and say so.
// Mounting needs root; where it is refused the test says so and skips.

#include <QDir>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <sys/mount.h>
#include <unistd.h>

#include "GetPlayersFixture.h"

using basVarnholt::session;

namespace {

class SmallDisk {
 public:
  explicit SmallDisk(const QString& at) : at_(QFile::encodeName(QDir().absoluteFilePath(at))) {
    QDir().mkpath(at);
    mounted_ = ::mount("varnholt-test", at_.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0700") == 0;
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
bool FillUp(const QString& path) {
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

}  // namespace

TEST_F(GetPlayersTest, AddingOnAFullDiskLeavesTheFileByteIdenticalAndSaysSo) {
  SmallDisk disk("disk");
  if (!disk.Mounted()) {
    std::cout << "Full-disk test not run: a tmpfs could not be mounted here (" << disk.Why().toStdString()
              << "); the injected disk faults still cover the same paths." << std::endl;
    GTEST_SKIP() << "mounting a tmpfs is not permitted here";
  }
  session().DataFile = "disk/Varnholt.Data";
  std::vector<PlayerRecord> players;
  for (int i = 1; i <= 141; ++i) players.push_back(Rec(QString("Player %1").arg(i), 1, 0, 10, std::int16_t(i)));
  WritePlayers(players, session().DataFile);
  const QByteArray before = FileBytes(session().DataFile);
  ASSERT_EQ(before.size(), 4089);
  ASSERT_TRUE(FillUp("disk/filler"));

  frmGetPlayers* w = Open();
  fakes.prompter.messages.clear();
  fakes.prompter.inputs = {QString("Zed")};
  Click(PlayerListProbe(w).cmdAdd);
  ASSERT_EQ(MessageTitles(), QStringList{"Player List"});
  const QString text = fakes.prompter.messages[0].request.text;
  EXPECT_TRUE(text.startsWith("The player could not be added.")) << text.toStdString();
  EXPECT_TRUE(text.contains(QString::fromLocal8Bit(std::strerror(ENOSPC)))) << text.toStdString();
  EXPECT_TRUE(text.endsWith("has not been changed:\n" + QDir().absoluteFilePath("disk/Varnholt.Data")));
  EXPECT_EQ(FileBytes(session().DataFile), before);
  EXPECT_EQ(QDir("disk").entryList(QDir::Files, QDir::Name), (QStringList{"Varnholt.Data", "filler"}));
  EXPECT_EQ(PlayerListProbe(w).grid->rowCount(), 141);

  // With room again the same add goes through.
  QFile::remove("disk/filler");
  fakes.prompter.messages.clear();
  fakes.prompter.inputs = {QString("Zed")};
  Click(PlayerListProbe(w).cmdAdd);
  EXPECT_TRUE(fakes.prompter.messages.isEmpty());
  EXPECT_EQ(FileBytes(session().DataFile), before + BytesOf(Rec("Zed")));
  EXPECT_EQ(QDir("disk").entryList(QDir::Files), QStringList{"Varnholt.Data"});
  WindowRegistry::CloseAll();
  ProcessEvents();
}
