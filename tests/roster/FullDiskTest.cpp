// A really full disk: a small memory file system mounted by the test, filled to the last
// byte beside the player file. Adding a player must leave the file as it was and say so.
// Mounting needs root; where it is refused the test says so and skips.

#include <QDir>
#include <cerrno>
#include <cstring>
#include <iostream>

#include "GetPlayersFixture.h"
#include "SmallDisk.h"

using basVarnholt::session;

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
