// Printing through the real print path, the print module beside the program as the program
// loads it: Qt's printer on a private print server whose default printer is a virtual one
// writing a PDF file, the PDF offered when there is no server, and what is left without the
// module.

#include <gtest/gtest.h>

#include "Fakes.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

#include "ChildProcess.h"
#include "SmallDisk.h"
#include "ManualFixture.h"
#include "shell/QtServices.h"
#include "common/StringTable.h"
#include "manual/ManualProbe.h"

namespace {

constexpr int kLongTopic = 4;  // "Playing the Game", more than a page
constexpr int kLongTopicText = 1200;

// Only these folders are searched, not PATH, so administration tools such as cupsd are found even
// when an ordinary user's PATH lacks the sbin folders. The result is empty when the tool is
// missing.
QString Tool(const QString& name) {
  return QStandardPaths::findExecutable(name, {"/usr/sbin", "/usr/bin", "/sbin", "/bin"});
}

// Runs a tool to its end; its output, or std::nullopt with the reason in `why`.
std::optional<QString> Run(const QString& program, const QStringList& args, QString& why,
                           const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
  const QString path = Tool(program);
  if (path.isEmpty()) {
    why = program + " is not installed (tools/setup.sh test installs it)";
    return std::nullopt;
  }
  QProcess p;
  p.setProcessEnvironment(env);
  p.start(path, args);
  // A tool that cannot start, runs longer than 30 s, crashes or returns a non-zero code counts as
  // failed. `why` is written only on failure, so a caller can make several calls and check once at
  // the end that it is still empty.
  if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
    why = program + " " + args.join(' ') + " failed: " + QString::fromLocal8Bit(p.readAllStandardError());
    return std::nullopt;
  }
  return QString::fromUtf8(p.readAllStandardOutput());
}

// Reads the count from pdfinfo's "Pages:" line, so "Pages:   3" gives 3. The result is -1 both
// when the tool fails and when the line is missing, which the callers' check for at least 2 pages
// catches either way.
int PdfPages(const QString& pdf, QString& why) {
  const std::optional<QString> info = Run("pdfinfo", {pdf}, why);
  if (!info) return -1;
  const QRegularExpressionMatch m = QRegularExpression(R"(Pages:\s+(\d+))").match(*info);
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The same number as first and last page limits the output to that page, and "-" sends it to
// standard output, where Run picks it up. A failure gives an empty string, with the reason in
// `why`.
QString PdfText(const QString& pdf, int page, QString& why) {
  return Run("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), pdf, "-"}, why).value_or(QString());
}

// Whether this process has `file` mapped: a loaded library.
bool Mapped(const QString& file) {
  // The kernel lists each mapped file by its path, and the search is for a part of the text: a
  // full path finds one particular copy, while a bare "libQt6PrintSupport" finds that library
  // wherever it was loaded from.
  QFile maps("/proc/self/maps");
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(file.toUtf8());
}

QString ModuleBesideProgram() { return QCoreApplication::applicationDirPath() + "/libvarnholt_print.so"; }

// Splitting at runs of white space makes two texts comparable although the printed one has other
// line and page breaks.
QStringList Words(const QString& text) {
  return text.split(QRegularExpression(R"(\s+)"), Qt::SkipEmptyParts);
}

// A printer that takes PDF and writes it unchanged to its device, here a file.
constexpr const char* kVirtualPrinter = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "VIRTPDF.PPD"
*Manufacturer: "Varnholt"
*Product: "(Virtual PDF Printer)"
*ModelName: "Virtual PDF Printer"
*ShortNickName: "Virtual PDF Printer"
*NickName: "Virtual PDF Printer"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: True
*DefaultColorSpace: RGB
*FileSystem: False
*Throughput: "1"
*TTRasterizer: Type42
*cupsFilter: "application/pdf 0 gziptoany"
*OpenUI *PageSize/Page Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*PageSize Letter/Letter: "<</PageSize[612 792]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: A4
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*PageRegion Letter/Letter: "<</PageSize[612 792]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: A4
*ImageableArea A4/A4: "18 18 577 824"
*ImageableArea Letter/Letter: "18 18 594 774"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
*PaperDimension Letter/Letter: "612 792"
)ppd";

// A print server of its own: configuration, spool, socket and output in one temporary folder,
// nothing of the machine's own print set-up used or changed.
class PrivatePrintServer {
 public:
  // The server is stopped here, before the members are destroyed, so its temporary folder still
  // exists while it shuts down.
  ~PrivatePrintServer() { Stop(); }

  // Works in a fixed order: folders, configuration, server process, socket, then the printer, each
  // step needing the ones before it. It stops at the first failure with the reason in `why`; a
  // server already started is then ended by the destructor.
  bool Start(QString& why) {
    if (!folder_.isValid()) return Fail(why, "no temporary folder");
    const QString d = folder_.path();
    // The server drops to its own user for the jobs: the folder must be reachable by it.
    QFile::setPermissions(d, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                 QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                 QFileDevice::ExeOther);
    for (const char* sub : {"spool", "tmp", "cache", "state", "log", "out", "ppd", "home"}) QDir(d).mkpath(sub);
    // Qt's permission flags use one hexadecimal digit each for owner, current user, group and
    // others, so 0x7777 gives all four read, write and execute. The jobs run as another user and
    // must create files in these two folders.
    for (const char* open : {"tmp", "out"})
      QFile::setPermissions(d + "/" + open, QFileDevice::Permissions(0x7777));
    socket_ = d + "/cups.sock";
    output_ = d + "/out/printed.pdf";
    // Every path points into the temporary folder, and the socket is the only place the server
    // listens. FileDevice must be on because CUPS otherwise refuses a printer whose device is a
    // file: address, which is how the output is caught here.
    if (!Write(d + "/cupsd.conf", "Listen " + socket_ +
                                      "\nBrowsing No\nWebInterface No\nDefaultAuthType None\nLogLevel warn\n"
                                      "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                      "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n"
                                      // The built-in policy lets only root and the system group
                                      // add a printer; this server is its user's alone.
                                      "<Policy private>\n  <Limit All>\n    Order deny,allow\n"
                                      "    Allow all\n  </Limit>\n</Policy>\nDefaultPolicy private\n") ||
        !Write(d + "/cups-files.conf", "ServerRoot " + d + "\nRequestRoot " + d + "/spool\nTempDir " + d +
                                           "/tmp\nCacheDir " + d + "/cache\nStateDir " + d + "/state\nErrorLog " + d +
                                           "/log/error_log\nAccessLog " + d + "/log/access_log\nPageLog " + d +
                                           "/log/page_log\nPrintcap " + d + "/printcap\nFileDevice Yes\n") ||
        !Write(d + "/virtual.ppd", kVirtualPrinter))
      return Fail(why, "cannot write the server's configuration");

    const QString cupsd = Tool("cupsd");
    if (cupsd.isEmpty()) return Fail(why, "cupsd is not installed (tools/setup.sh test installs cups)");
    server_.setProcessChannelMode(QProcess::MergedChannels);
    // With -f cupsd stays in the foreground instead of detaching, so server_ remains the handle by
    // which Stop can end it.
    server_.start(cupsd, {"-f", "-c", d + "/cupsd.conf", "-s", d + "/cups-files.conf"});
    if (!server_.waitForStarted(10000)) return Fail(why, "cupsd did not start: " + server_.errorString());
    // A started process is not yet a server that answers; the socket's appearance is the sign to
    // go on. The loop looks up to 100 times, 100 ms apart, hence the 10 s in the message below.
    for (int i = 0; i < 100 && !QFileInfo::exists(socket_); ++i) {
      if (server_.state() != QProcess::Running)
        return Fail(why, "cupsd ended at once: " + QString::fromLocal8Bit(server_.readAll()) + Log());
      QThread::msleep(100);
    }
    if (!QFileInfo::exists(socket_)) return Fail(why, "cupsd opened no socket within 10 s" + Log());

    // This environment serves the CUPS tools run below and, through Environment(), the program
    // that prints. PRINTER and LPDEST are removed because they would take precedence over the
    // default printer set on the server.
    env_ = QProcessEnvironment::systemEnvironment();
    env_.insert("CUPS_SERVER", socket_);
    env_.insert("HOME", d + "/home");  // no user printer defaults
    env_.remove("PRINTER");
    env_.remove("LPDEST");
    // The first command adds the printer, enabled and accepting jobs, with the output file as its
    // device; the second makes it the default, so that a program naming no printer reaches it. If
    // either fails, `why` already holds that command's message and the server's log is added to
    // it.
    if (!Run("lpadmin", {"-p", "Virtual", "-E", "-v", "file://" + output_, "-P", d + "/virtual.ppd"}, why, env_) ||
        !Run("lpadmin", {"-d", "Virtual"}, why, env_))
      return Fail(why, why + Log());
    return true;
  }

  // Asks the server to end and kills it only if it is still there after 10 s. Calling it for a
  // server that never started, or has already ended, does nothing.
  void Stop() {
    if (server_.state() == QProcess::NotRunning) return;
    server_.terminate();
    if (!server_.waitForFinished(10000)) {
      server_.kill();
      server_.waitForFinished(5000);
    }
  }

  // Waits until the server has finished every job and the printer's file is complete.
  bool WaitForOutput(QString& why) {
    // Keeps the last listing for the failure message; "?" there means that the last lpstat call
    // itself failed.
    std::optional<QString> jobs;
    for (int i = 0; i < 300; ++i) {
      QString ignored;
      jobs = Run("lpstat", {"-o"}, ignored, env_);
      // Both conditions are needed: the job list is also empty before a job arrives, and the file
      // can have content while a job is still writing it. A failed lpstat counts as not finished
      // and is tried again.
      if (jobs && jobs->trimmed().isEmpty() && QFileInfo(output_).size() > 0) return true;
      QThread::msleep(100);
    }
    return Fail(why, "no finished print job within 30 s; jobs: " + jobs.value_or("?") + Log());
  }

  const QProcessEnvironment& Environment() const { return env_; }
  QString Output() const { return output_; }

 private:
  static bool Write(const QString& path, const QString& text) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text.toUtf8()) == text.toUtf8().size();
  }
  QString Log() const {
    QFile f(folder_.path() + "/log/error_log");
    return f.open(QIODevice::ReadOnly) ? "\nserver log:\n" + QString::fromLocal8Bit(f.readAll()) : QString();
  }
  // Always returns false, so that a caller can record the reason and leave in one statement.
  static bool Fail(QString& why, const QString& reason) {
    why = reason;
    return false;
  }

  // Declared before the process, so it is destroyed after it and the folder is removed last.
  QTemporaryDir folder_{QDir::tempPath() + "/varnholt-print-XXXXXX"};
  QProcess server_;
  QProcessEnvironment env_;
  QString socket_;
  QString output_;
};

// In the child: the real services' printer, the manual on the long topic, one press of Print.
const bool kPrintTopicChild = RegisterTestChild("print-topic", [] {
  static FakeServices fakes;
  ScriptedPrompter prompter;
  QtPrintService printing;
  Services s = fakes.AsServices();
  s.prompter = &prompter;
  s.printing = &printing;
  // The services must be in place before the window is shown and used. All are fakes except the
  // print service, which is the real one, and the prompter is kept apart so that its messages can
  // be read below.
  SetServices(s);
  basVarnholt::session().ManualTopic = kLongTopic;
  auto* w = qobject_cast<frmManual*>(WindowRegistry::Show("frmManual"));
  if (!w) return 4;
  QCoreApplication::processEvents();
  w->cmdPrintHelp_Click();
  // Goes to standard error, which the parent test shows when the exit code is not 0.
  for (const RecordedMessage& m : prompter.messages)
    std::fprintf(stderr, "message \"%s\": %s\n", qPrintable(m.request.title), qPrintable(m.request.text));
  // Any message, even the offer of a PDF, means that the topic did not simply go to the printer,
  // so it gives 3. A missing window gave 4 above, and only a silent print gives 0.
  return prompter.messages.isEmpty() ? 0 : 3;
});

// Prints from a second copy of this test program, because the server's address has to be in the
// environment from that program's start. The parent then judges the PDF that the virtual printer
// wrote, page by page and as a whole.
TEST(PrintSystemTest, ALongTopicPrintsThroughThePrintServerWithHeadingAndPageNumbers) {
  PrivatePrintServer server;
  QString why;
  ASSERT_TRUE(server.Start(why)) << "the private print server could not start: " << qPrintable(why);

  QProcess child;
  QProcessEnvironment env = server.Environment();
  // With this variable set, main runs the named child instead of the tests and leaves CUPS_SERVER
  // as given here rather than pointing it at a socket that does not exist.
  env.insert(kTestChildVariable, "print-topic");
  child.setProcessEnvironment(env);
  child.start(QCoreApplication::applicationFilePath(), {});
  ASSERT_TRUE(child.waitForFinished(60000)) << "the printing program did not finish";
  ASSERT_EQ(child.exitCode(), 0) << qPrintable(QString::fromLocal8Bit(child.readAllStandardError()));
  // The child's exit only shows that the job was handed over; the server may still be working on
  // it.
  ASSERT_TRUE(server.WaitForOutput(why)) << qPrintable(why);

  const QString pdf = server.Output();
  const int pages = PdfPages(pdf, why);
  ASSERT_GE(pages, 2) << qPrintable(why);
  const QString first = PdfText(pdf, 1, why);
  EXPECT_TRUE(first.contains("Varnholt, Help Section: Playing the Game")) << qPrintable(first);
  EXPECT_FALSE(first.contains("(page")) << "the first page carries no number";
  for (int p = 2; p <= pages; ++p) {
    const QString text = PdfText(pdf, p, why);
    EXPECT_TRUE(text.contains(QString("(page %1)").arg(p))) << p << qPrintable(text);
    EXPECT_FALSE(text.contains("Help Section")) << "the heading is on the first page only";
  }
  // Every word of the topic arrives, in order, with nothing but the heading and the footers added.
  QString all;
  // The added line break keeps the last word of one page from joining the first of the next.
  for (int p = 1; p <= pages; ++p) all += PdfText(pdf, p, why) + "\n";
  all.remove("Varnholt, Help Section: Playing the Game");
  all.remove(QRegularExpression(R"(\(page \d+\))"));
  // Comparing the whole lists makes a lost, repeated or misplaced word fail the test.
  EXPECT_EQ(Words(all), Words(LoadResString(kLongTopicText)));
}

// Runs in the test process itself, where main has pointed CUPS_SERVER at a socket nobody serves.
// The scripted prompter accepts the offer and names the file, and the result must hold the same
// words as a printed topic.
TEST_F(ManualTest, WithNoPrintServerTheTopicIsOfferedAndWrittenAsAPdf) {
  QtPrintService real;
  services().printing = &real;
  QTemporaryDir out;
  ASSERT_TRUE(out.isValid());
  const QString path = out.path() + "/Playing the Game.pdf";
  fakes.prompter.answers = {PromptAnswer::Yes};
  fakes.prompter.savePaths = {path};
  frmManual* w = Open(kLongTopic);
  Click(ManualProbe(w).cmdPrintHelp);

  ASSERT_EQ(fakes.prompter.messages.size(), 1) << "the offer only, no report of a failure";
  EXPECT_EQ(fakes.prompter.messages[0].request.title, "Print");
  EXPECT_EQ(fakes.prompter.messages[0].request.icon, PromptIcon::Exclamation);
  ASSERT_TRUE(QFileInfo(path).size() > 0);
  QString why;
  const int pages = PdfPages(path, why);
  ASSERT_GE(pages, 2) << qPrintable(why);
  QString all;
  for (int p = 1; p <= pages; ++p) all += PdfText(path, p, why) + "\n";
  // Run fills `why` only on failure, so an empty one shows that every page was really read and the
  // comparison below is not made on missing text.
  ASSERT_TRUE(why.isEmpty()) << qPrintable(why);
  EXPECT_TRUE(all.contains("Varnholt, Help Section: Playing the Game"));
  EXPECT_TRUE(all.contains("(page 2)"));
  all.remove("Varnholt, Help Section: Playing the Game");
  all.remove(QRegularExpression(R"(\(page \d+\))"));
  EXPECT_EQ(Words(all), Words(LoadResString(kLongTopicText)));
  EXPECT_TRUE(w->isEnabled());
  EXPECT_TRUE(Mapped(ModuleBesideProgram())) << "printed without the module beside the program";
}

TEST_F(ManualTest, WithoutAUsablePrintModuleThereIsNoPrinterAndThePdfIsReportedUnwritten) {
  // Libraries stay mapped once an earlier test in this process has used them, and the final checks
  // would then say nothing about this test. The state is therefore noted before the first case.
  const bool loadedBefore = Mapped(ModuleBesideProgram()) || Mapped("libQt6PrintSupport");
  const struct {
    const char* what;
    QString copied;  // what lies in the folder under the module's name; empty: nothing
    int folderMode;  // 0: as made
    bool otherOwner; // the folder belongs to another user (needs root)
  } cases[] = {
      {"an empty folder", QString(), 0, false},
      {"a file that is no library", QString(VARNHOLT_SOURCE_DIR "/README.md"), 0, false},
      {"a library without the entry point", QCoreApplication::applicationDirPath() + "/libvarnholt_sound.so", 0, false},
      {"the real module in a folder anyone may write", ModuleBesideProgram(), 0777, false},
      {"the real module in a folder of another user", ModuleBesideProgram(), 0, true},
  };
  QStringList copies;
  // Each case prepares a folder, gives it to a print service of its own and presses Print. The
  // outcome must be the same every time: the offer of a PDF, then a report that it could not be
  // written.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.otherOwner && ::geteuid() != 0) {
      std::printf("Not run without root (needs chown): %s\n", c.what);
      continue;
    }
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    if (!c.copied.isEmpty()) {
      ASSERT_TRUE(QFile::copy(c.copied, folder.filePath("libvarnholt_print.so")));
    }
    // These two cases hold the real module, which would load if the folder's mode or owner were
    // ignored. Their paths are kept to be checked after the loop.
    if (c.folderMode || c.otherOwner) copies << folder.filePath("libvarnholt_print.so");
    if (c.folderMode) {
      ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), c.folderMode), 0);
    }
    if (c.otherOwner) {
      ASSERT_EQ(::chown(QFile::encodeName(folder.path()).constData(), 65534, 65534), 0);
    }
    // The folder under test is the only one passed, so the module beside the program must not be
    // used in its place.
    QtPrintService missing({folder.path()});
    services().printing = &missing;
    const QString path = folder.filePath("topic.pdf");
    fakes.prompter.messages.clear();
    fakes.prompter.answers = {PromptAnswer::Yes};
    fakes.prompter.savePaths = {path};
    frmManual* w = Open(kLongTopic);
    Click(ManualProbe(w).cmdPrintHelp);

    ASSERT_EQ(fakes.prompter.messages.size(), 2);
    EXPECT_EQ(fakes.prompter.messages[0].request.icon, PromptIcon::Exclamation);
    EXPECT_TRUE(fakes.prompter.messages[0].request.text.contains("no printer is installed"));
    EXPECT_EQ(fakes.prompter.messages[1].request.icon, PromptIcon::Critical);
    EXPECT_EQ(fakes.prompter.messages[1].request.text, "The PDF file could not be written:\n" + path);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(w->isEnabled());
    // An arrow cursor and an enabled window show that the failed attempt left no busy state
    // behind.
    EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);
    // Asked again, it still has no printer rather than a half-loaded one.
    EXPECT_EQ(missing.DefaultPrinter(), nullptr);
    // The fixture's service goes back in before `missing` is destroyed at the end of this pass.
    services().printing = &printing;
    w->close();
    ProcessEvents();
  }
  // The temporary folders are gone by now, but a library that had been loaded would still be
  // listed under its old path, so the check still holds.
  for (const QString& copy : copies) EXPECT_FALSE(Mapped(copy)) << "loaded from an untrusted folder: " << qPrintable(copy);
  if (!loadedBefore) {
    EXPECT_FALSE(Mapped(ModuleBesideProgram())) << "the module was found outside the folder given";
    EXPECT_FALSE(Mapped("libQt6PrintSupport"));
  }
}

// Saves over an existing PDF twice, first on a full disk and then with room again. The first save
// must leave the old content and no stray file; the second must replace it.
TEST_F(ManualTest, APdfThatDoesNotFitOnTheDiskIsReportedWithTheReasonAndTheOldFileKept) {
  SmallDisk disk("pdfdisk", "1m");
  if (!disk.Mounted()) {
    std::printf("PDF full-disk test not run: a tmpfs could not be mounted here (%s)\n", qPrintable(disk.Why()));
    GTEST_SKIP() << "mounting a tmpfs is not permitted here";
  }
  QtPrintService real;
  services().printing = &real;
  // SmallDisk's folder is reached through the working directory, which main's set-up keeps in a
  // private temporary folder.
  const QString path = QDir().absoluteFilePath("pdfdisk/topic.pdf");
  {
    QFile old(path);
    // Written and closed before the disk is filled, since there would be no room for it
    // afterwards.
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the topic saved before");
  }
  ASSERT_TRUE(FillUp("pdfdisk/filler"));
  // Each press of Print needs its own Yes and file path, and clearing the messages lets the counts
  // below start from zero.
  const auto save = [&] {
    fakes.prompter.messages.clear();
    fakes.prompter.answers = {PromptAnswer::Yes};
    fakes.prompter.savePaths = {path};
  };
  save();
  frmManual* w = Open(kLongTopic);
  Click(ManualProbe(w).cmdPrintHelp);
  ASSERT_EQ(fakes.prompter.messages.size(), 2);
  // Refers into the prompter's list, so it has to be read before the next save() clears that list.
  const MessageRequest& report = fakes.prompter.messages[1].request;
  EXPECT_EQ(report.icon, PromptIcon::Critical);
  EXPECT_EQ(report.text, "The PDF file could not be written:\n" + path + "\n\n" + QString::fromLocal8Bit(std::strerror(ENOSPC)));
  QFile kept(path);
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), "the topic saved before");
  // Hidden files are listed too, so that a partly written temporary file with a leading dot would
  // not go unnoticed.
  EXPECT_EQ(QDir("pdfdisk").entryList(QDir::Files | QDir::Hidden, QDir::Name), (QStringList{"filler", "topic.pdf"}));

  // With room again the same save puts the whole topic in its place.
  QFile::remove("pdfdisk/filler");
  // The same window is used again, which also shows that the failed save did not leave it unable
  // to print.
  save();
  Click(ManualProbe(w).cmdPrintHelp);
  EXPECT_EQ(fakes.prompter.messages.size(), 1) << "the offer only";
  QString why;
  EXPECT_GE(PdfPages(path, why), 2) << qPrintable(why);
  // With the filler removed, the finished PDF must be the only file left.
  EXPECT_EQ(QDir("pdfdisk").entryList(QDir::Files | QDir::Hidden), QStringList{"topic.pdf"});
  services().printing = &printing;
  w->close();
  ProcessEvents();
}

}  // namespace
