// Opening links through the desktop's opener as a child process: a handler that is missing,
// fails or crashes is reported, a working one is not, and the window is never held up.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

#include "TestSupport.h"
#include "shell/QtServices.h"
#include "roster/FriendMail.h"
#include "shell/Links.h"
#include "shell/Settings.h"

namespace {

class LinkOpenerTest : public VarnholtTest {
 protected:
  // A stand-in opener that records its argument, then runs `body`.
  QString Opener(const char* name, const QByteArray& body) {
    const QString path = dir_.filePath(QString::fromLatin1(name));
    QFile script(path);
    EXPECT_TRUE(script.open(QIODevice::WriteOnly));
    // The link is passed to printf as data for '%s', not as the format, because its percent signs,
    // as in %20, would be read as directives. No line break is added, so the recorded file can be
    // compared byte for byte.
    script.write("#!/bin/sh\nprintf '%s' \"$1\" > \"$0.arg\"\n" + body + "\n");
    // The script has to be written out and closed before it runs: a system may refuse to execute a
    // file that is still open for writing.
    script.close();
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
  }

  // Removes the scripts and the recorded arguments with it when the test ends.
  QTemporaryDir dir_;
};

TEST_F(LinkOpenerTest, TheOpenersExitStatusSaysWhetherTheLinkOpened) {
  // The three scripts sleep for 0.2 seconds so that they are still running when Open returns. The
  // crashing one sends the signal to its own shell, and the last program is a path where no file
  // exists.
  const struct {
    const char* handler;
    QString program;
    bool opened;
  } cases[] = {
      {"a handler that opens the link", Opener("works", "sleep 0.2; exit 0"), true},
      {"a handler that fails", Opener("fails", "sleep 0.2; exit 4"), false},
      {"a handler that crashes", Opener("crashes", "sleep 0.2; kill -SEGV $$"), false},
      {"no handler at all", dir_.filePath("missing"), false},
  };
  const QUrl url("mailto:?subject=Hi%20there&body=Line%0D%0ANext");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.handler);
    DesktopLinkOpener opener(c.program);
    int calls = 0;
    // Starts as the opposite of what is expected, so a result that is never passed on cannot look
    // right by chance.
    bool opened = !c.opened;
    opener.Open(url, [&](bool result) {
      ++calls;
      opened = result;
    });
    // Holds for the missing program too: even that failure is reported after Open has returned,
    // not from within it.
    EXPECT_EQ(calls, 0) << "the window must not wait for the handler";
    ASSERT_TRUE(QTest::qWaitFor([&] { return calls > 0; }, 10000));
    // Leaves time for a second report to arrive, which the count below would then show.
    QTest::qWait(50);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(opened, c.opened);
    // The missing program leaves no argument to read.
    if (QFile::exists(c.program)) {
      QFile arg(c.program + ".arg");
      ASSERT_TRUE(arg.open(QIODevice::ReadOnly));
      EXPECT_EQ(arg.readAll(), url.toEncoded());
    }
  }
}

TEST_F(LinkOpenerTest, AFailingHandlerShowsTheMessageOnceTheHandlerHasEnded) {
  DesktopLinkOpener opener(Opener("fails", "exit 1"));
  Services s = fakes.AsServices();
  // Only the link service is replaced; the others stay the fakes, so the message lands in the fake
  // prompter.
  s.links = &opener;
  SetServices(s);
  Links::OpenLink(Links::kWebLink, nullptr, "");
  // Still empty here, since the opener answers only once events are processed again.
  EXPECT_TRUE(fakes.prompter.messages.isEmpty());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !fakes.prompter.messages.isEmpty(); }, 10000));
  ASSERT_EQ(fakes.prompter.messages.size(), 1);
  EXPECT_EQ(fakes.prompter.messages[0].request.title, "Error");
  EXPECT_EQ(fakes.prompter.messages[0].request.text, "Could not establish an internet connection!");
  EXPECT_EQ(fakes.prompter.messages[0].request.icon, PromptIcon::Critical);
  // The services hold the address of the local opener, so the fakes are put back before it goes
  // out of scope.
  SetServices(fakes.AsServices());
}

TEST_F(LinkOpenerTest, MakerValuesAreOneLineOfBoundedLength) {
  const QString longName = QString(5000, QLatin1Char('x'));
  const struct {
    const char* value;
    QString stored;
    QString read;
  } cases[] = {
      {"line breaks", "Smith\r\n& Sons\n", "Smith & Sons"},
      {"tabs and a bell", "A\tB\aC", "A B C"},
      {"unicode line separators", QString("One") + QChar::LineSeparator + "Two" + QChar::ParagraphSeparator, "One Two"},
      {"markup stays text", "<b>Crew</b>", "<b>Crew</b>"},
      {"an over-long value", longName, longName.left(Settings::kMakerValueLength)},
      {"only breaks", "\n\r\n", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    // A run of breaks or control characters turns into one space and none is left at the end:
    // "Smith\r\n& Sons\n" gives "Smith & Sons", and breaks alone give an empty value.
    EXPECT_EQ(Settings::SaneMakerValue(c.stored), c.read);
  }

  QSettings store(QSettings::IniFormat, QSettings::UserScope, "Varnholt", "Varnholt");
  store.setValue("Maker/Name", "Evil\nCorp\r\n" + longName);
  store.setValue("Maker/Web", "www.example.org\n\nBcc: everyone@example.org");
  store.sync();
  // The cut is made after the cleaning, so "Evil Corp " takes 10 characters of the allowed length
  // and the x's fill the rest.
  EXPECT_EQ(Settings::MakerName(), ("Evil Corp " + longName).left(Settings::kMakerValueLength));
  const QUrl url = Links::LinkFor(Links::kMailLink,
                                     FriendMail::Text("Varnholt", Settings::MakerName(), Settings::MakerWeb()));
  const QUrlQuery query(url);
  // Fully decoded, so that an encoded %0D%0A would show up as a real line break in the checks
  // below.
  const QString subject = query.queryItemValue("subject", QUrl::FullyDecoded);
  const QString body = query.queryItemValue("body", QUrl::FullyDecoded);
  EXPECT_FALSE(subject.contains('\n') || subject.contains('\r'));
  // The 40 leaves room for the fixed words around the maker's name.
  EXPECT_LE(subject.size(), 40 + Settings::kMakerValueLength);
  EXPECT_TRUE(body.contains("www.example.org Bcc: everyone@example.org/evals/")) << body.toStdString();
  // The only line breaks in the body are the three between its paragraphs.
  EXPECT_EQ(body.count("\r\n"), 6);
  // Three gaps of two breaks each make 6. Since the count of \n alone is the same as that of \r\n,
  // no bare line feed has slipped in.
  EXPECT_EQ(body.count('\n'), 6);
  // Subject and body; an unescaped & in one of the values would show as a third item.
  EXPECT_EQ(query.queryItems().size(), 2);
}

}  // namespace
