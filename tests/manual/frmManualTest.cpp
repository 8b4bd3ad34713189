/*
 * Drives the help window through its menu, buttons and keys, and checks what it shows, prints,
 * reports and exposes to a screen reader. A test takes the window from Open with a topic number,
 * acts on it with Choose, Click or a simulated key, and reads its widgets through ManualProbe. The
 * fakes and the printing recorder stand in for message boxes, links, the save dialog and the
 * printer: answers are set before the action, and what was recorded is read after it. Menu item
 * numbers double as topic numbers, so item 3 is topic 3.
 */
#include <QAccessible>
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QScrollBar>
#include <QSettings>

#include "FocusChain.h"
#include "ManualFixture.h"
#include "common/StringTable.h"
#include "common/Version.h"
#include "manual/TopicText.h"
#include "manual/ManualProbe.h"
#include "shell/Settings.h"

namespace {

TEST_F(ManualTest, OpensOnTheTopicAskedForWithItsCheckMarkCaptionsAndTips) {
  frmManual* w = Open(3);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), " Varnholt - Help Window");
  EXPECT_EQ(w->CurrentTopic, 3);
  EXPECT_EQ(ManualProbe(w).labelHelpTopic->text(), "Getting the Players' Names");
  EXPECT_EQ(ManualProbe(w).txtManual->toPlainText(), LoadResString(1100));
  // The check mark is compared as a whole list, so a second checked item would fail as surely as a
  // missing one.
  EXPECT_EQ(CheckedItems(w), QList<int>{3});
  EXPECT_TRUE(ManualProbe(w).txtManual->isReadOnly());

  EXPECT_EQ(ManualProbe(w).cmdHelpTopic->Caption(), "&Help Topics\n(F1)");
  EXPECT_EQ(ManualProbe(w).cmdPrintHelp->Caption(), "&Print");
  EXPECT_EQ(ManualProbe(w).cmdReturn->Caption(), "&Return\n(Esc)");
  EXPECT_EQ(ManualProbe(w).cmdHelpTopic->toolTip(), " Help Topics <F1> ");
  EXPECT_EQ(ManualProbe(w).cmdPrintHelp->toolTip(), " Be sure your printer is ready! ");
  EXPECT_EQ(ManualProbe(w).cmdReturn->toolTip(), " Finished <Esc> ");
  EXPECT_TRUE(ManualProbe(w).cmdHelpTopic->IsDefault());
  EXPECT_TRUE(ManualProbe(w).cmdReturn->IsCancel());
  EXPECT_EQ(ManualProbe(w).cmdHelpTopic->ButtonType(), zor::kTransparent);

  const QList<QAction*> actions = ManualProbe(w).menuHelpMenu->actions();
  // The loop below indexes both the actions and the captions up to kItems, so a wrong count must
  // stop the test here. The captions table needs one entry per item, 17 in all, with "-" holding
  // the place of a separator.
  ASSERT_EQ(actions.size(), frmManual::kItems);
  const QString captions[] = {"Overview", "-", "Getting the Players' Names", "Playing the Game", "-",
                              "Game Tips", "The Player Rating System", "A Network Duel", "Watching Sets Again",
                              "-", "About Varnholt", "About Zor Software", "-", "Email Zor Software",
                              "Visit Zor Software's Web Page", "-", "Exit this Menu"};
  // Items count from 1 as in menuHelpTopic, while actions and captions count from 0: item 3 is
  // actions[2], "Getting the Players' Names".
  for (int i = 1; i <= frmManual::kItems; ++i) {
    EXPECT_EQ(actions[i - 1], ManualProbe(w).menuHelpTopic[i]);
    EXPECT_EQ(actions[i - 1]->isSeparator(), captions[i - 1] == "-") << i;
    if (actions[i - 1]->isSeparator()) continue;
    EXPECT_EQ(actions[i - 1]->text(), captions[i - 1]) << i;
  }
  EXPECT_EQ(ManualProbe(w).menuHelpMenu->title(), "Help Topics");
}

TEST_F(ManualTest, TheWindowKeepsItsDesignedPlaces) {
  frmManual* w = Open(1);
  const double s = PixelsPerTwip(w->screen());
  // The layout is given in twips and scaled by the window's own screen, so the expected places
  // follow its pixel density. At 15 twips to the pixel, the left edge of 210 becomes 14 pixels and
  // the width of 1845 becomes 123.
  const auto px = [s](int twips) { return TwipsToPixels(twips, s); };
  EXPECT_EQ(ManualProbe(w).cmdHelpTopic->geometry(), QRect(px(210), px(105), px(1845), px(585)));
  EXPECT_EQ(ManualProbe(w).cmdPrintHelp->geometry(), QRect(px(2415), px(105), px(1845), px(585)));
  EXPECT_EQ(ManualProbe(w).cmdReturn->geometry(), QRect(px(4725), px(105), px(1320), px(585)));
  EXPECT_EQ(ManualProbe(w).labelHelpTopic->geometry(), QRect(px(105), px(840), px(6000), px(330)));
  EXPECT_EQ(ManualProbe(w).txtManual->geometry(), QRect(px(105), px(1155), px(6000), px(4740)));
  EXPECT_EQ(ManualProbe(w).labelHelpTopic->palette().color(QPalette::WindowText), QColor(0, 128, 0));
  EXPECT_EQ(ManualProbe(w).labelHelpTopic->palette().color(QPalette::Window), QColor(192, 255, 192));
  EXPECT_EQ(ManualProbe(w).txtManual->palette().color(QPalette::Base), QColor(192, 255, 192));
  EXPECT_TRUE(ManualProbe(w).labelHelpTopic->font().bold());
  EXPECT_EQ(ManualProbe(w).txtManual->font().pointSizeF(), 9.0);
  EXPECT_FALSE(w->imgBackground.isNull());
}

TEST_F(ManualTest, EveryTopicShowsItsTextAloneCheckedAndIsALongRead) {
  // One window serves all the topics, so every change must also clear the check mark of the topic
  // before. The first case chooses topic 1 while it is already shown.
  frmManual* w = Open(1);
  // The gaps in the item numbers are the separators and the items that act instead of showing a
  // text. The resource number does not follow from the item number (item 4 is 1200, item 12 is
  // 1900), so each pair is written out.
  const struct { int item; int resource; } topics[] = {{1, 1000}, {3, 1100}, {4, 1200}, {6, 1300}, {7, 1400}, {8, 1500}, {9, 1600}, {12, 1900}};
  for (const auto& t : topics) {
    SCOPED_TRACE(t.item);
    Choose(w, t.item);
    EXPECT_EQ(w->CurrentTopic, t.item);
    EXPECT_EQ(CheckedItems(w), QList<int>{t.item});
    EXPECT_EQ(ManualProbe(w).labelHelpTopic->text(), frmManual::CaptionOf(t.item));
    const QString text = Manual::TopicText(static_cast<std::int16_t>(t.resource));
    EXPECT_EQ(ManualProbe(w).txtManual->toPlainText(), text);
    // Three blank-line breaks part at least four paragraphs.
    EXPECT_GE(text.count("\n\n"), 3) << "several paragraphs";
  }
}

// The maker's topic names the maker as the title page does, from the same settings; what a
// maker writes there is shown as written.
TEST_F(ManualTest, TheMakersTopicGivesTheContactDetailsOfTheSettings) {
  // The first row's expected values are read from the settings before the loop writes its first
  // file. In the second row, "%2" in the name would be replaced by a later argument if the text
  // were filled in by chained arg() calls. The address holds a backslash and an n in the file,
  // which QSettings reads back as a line break.
  const struct {
    const char* fault;
    QByteArray ini;
    QString name, address, mail, web;
  } cases[] = {
      {"the defaults of a fresh installation", "", Settings::MakerName(), Settings::MakerAddress(), Settings::MakerEMail(),
       Settings::MakerWeb()},
      {"a maker of its own, with markers of the text's own in the name",
       "[Maker]\nName=Crew %2 & Co\nAddress=1 Quay Road\\nPortmere\nEMail=crew@quay.example\nWeb=quay.example\n",
       "Crew %2 & Co", "1 Quay Road\nPortmere", "crew@quay.example", "quay.example"},
  };
  // Asking QSettings for the file name puts the test's file where QSettings looks for this
  // organisation and application on any platform.
  const QString path = QSettings(QSettings::IniFormat, QSettings::UserScope, "Varnholt", "Varnholt").fileName();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fault);
    // Opening a QFile creates the file but not its folder.
    QDir().mkpath(QFileInfo(path).path());
    QFile ini(path);
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write(c.ini);
    // Closed before the window opens, so that the settings are read from a complete file and not
    // from bytes still in the buffer.
    ini.close();
    frmManual* w = Open(1);
    Choose(w, 12);
    const QString text = ManualProbe(w).txtManual->toPlainText();
    EXPECT_TRUE(text.startsWith("Varnholt is made by " + c.name + ".")) << text.toStdString();
    EXPECT_TRUE(text.contains("By post:\n" + c.name + "\n" + c.address + "\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("By e-mail: " + c.mail + "\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("On the web: " + c.web + "\n")) << text.toStdString();
    EXPECT_FALSE(text.contains("Zor")) << "one maker in every window";
    // Closing and then running the events lets this window finish before the next case writes its
    // settings and opens another.
    w->close();
    ProcessEvents();
  }
}

// Items that are not topics, and the topic already shown, must leave the window as it was,
// down to where the text is scrolled.
TEST_F(ManualTest, NonTopicItemsAndTheShownTopicChangeNothing) {
  frmManual* w = Open(4);
  w->resize(w->size());
  QScrollBar* bar = ManualProbe(w).txtManual->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0) << "the topic must be long enough to scroll";
  // Halfway down, a jump to the top and a jump to the end would both be noticed.
  bar->setValue(bar->maximum() / 2);
  const int scrolled = bar->value();
  const QString text = ManualProbe(w).txtManual->toPlainText();

  // Item 4 is the topic shown; 2, 5, 10, 13 and 16 are separators; 11 opens the about box, 14 and
  // 15 open links, and 17 leaves the menu.
  for (int item : {2, 4, 5, 10, 11, 13, 14, 15, 16, 17}) {
    SCOPED_TRACE(item);
    Choose(w, item);
    EXPECT_EQ(w->CurrentTopic, 4);
    EXPECT_EQ(CheckedItems(w), QList<int>{4});
    EXPECT_EQ(ManualProbe(w).labelHelpTopic->text(), "Playing the Game");
    EXPECT_EQ(ManualProbe(w).txtManual->toPlainText(), text);
    EXPECT_EQ(bar->value(), scrolled);
  }

  // Of the ten items chosen only 11 may raise a message. Links that open report nothing.
  ASSERT_EQ(fakes.prompter.messages.size(), 1);
  const MessageRequest& about = fakes.prompter.messages[0].request;
  EXPECT_EQ(about.title, "About Varnholt");
  EXPECT_EQ(about.icon, PromptIcon::Information);
  EXPECT_EQ(about.text, QString("Varnholt\nVersion w%1.%2.%3\n\n%4\n\u00A9 %5\n\n")
                            .arg(Version::kMajor)
                            .arg(Version::kMinor)
                            .arg(Version::kPatch)
                            .arg("Artillery Combat Game")
                            .arg(Settings::MakerNotice()));
  EXPECT_EQ(w->AboutText, about.text);
  EXPECT_EQ(fakes.prompter.messages[0].parent, w);

  // In the order chosen: item 14 writes a mail, item 15 visits the web page. The settings hold the
  // bare addresses, and the window adds the scheme.
  ASSERT_EQ(fakes.links.opened.size(), 2);
  EXPECT_EQ(fakes.links.opened[0], QUrl("mailto:" + Settings::MakerEMail()));
  EXPECT_EQ(fakes.links.opened[1], QUrl("http://" + Settings::MakerWeb()));
}

TEST_F(ManualTest, ALinkThatCannotOpenIsReportedOnceAndTheTopicStays) {
  frmManual* w = Open(1);
  // Item 15, the web page, is chosen with opening set to fail. The exact message count below
  // catches a report given twice.
  fakes.links.succeed = false;
  Choose(w, 15);
  ASSERT_EQ(fakes.prompter.messages.size(), 1);
  EXPECT_EQ(fakes.prompter.messages[0].request.text, "Could not establish an internet connection!");
  EXPECT_EQ(w->CurrentTopic, 1);
}

TEST_F(ManualTest, PrintsTheTopicStillShownAfterTheAboutBoxWithItsUnderlinedHeading) {
  frmManual* w = Open(1);
  Choose(w, 12);
  // The about box is an item but not a topic, so printing must go by the topic still shown, 12,
  // and not by the item chosen last.
  Choose(w, 11);
  Click(ManualProbe(w).cmdPrintHelp);
  ASSERT_TRUE(printing.last);
  const RecordingPage& page = *printing.last;
  EXPECT_EQ(page.fontFamily, "Arial");
  EXPECT_EQ(page.fontSize, 10);
  EXPECT_FALSE(page.fontBold);
  ASSERT_FALSE(page.printed.isEmpty());
  EXPECT_EQ(page.printed[0].text, "Varnholt, Help Section: About Zor Software");
  EXPECT_TRUE(page.printed[0].underlined);
  QString body;
  // The heading is piece 0, so the body starts at 1. The topic is printed in pieces without line
  // breaks, so joining them with nothing between must give the topic text less its line breaks. A
  // word or space dropped where a line wraps would show here.
  for (int i = 1; i < page.printed.size(); ++i) body += page.printed[i].text;
  QString expected = Manual::TopicText(Manual::kMakerTopic);
  expected.remove('\n');
  EXPECT_EQ(body, expected);
  EXPECT_TRUE(page.ended);
  EXPECT_TRUE(w->isEnabled());
  EXPECT_EQ(fakes.prompter.messages.size(), 1) << "only the about box";
}

TEST_F(ManualTest, APrinterThatWillNotStartIsReportedAndTheWindowIsBack) {
  printing.printerStarts = false;
  frmManual* w = Open(1);
  Click(ManualProbe(w).cmdPrintHelp);
  ASSERT_EQ(fakes.prompter.messages.size(), 1);
  EXPECT_EQ(fakes.prompter.messages[0].request.icon, PromptIcon::Critical);
  EXPECT_EQ(fakes.prompter.messages[0].request.text, "The topic could not be printed. Please check your printer.");
  // The recorder still has a page from the attempt, but not even the heading may have reached it.
  EXPECT_TRUE(printing.last->printed.isEmpty());
  EXPECT_TRUE(w->isEnabled());
  EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(ManualTest, WithoutAPrinterItOffersAPdfAndReportsAFileItCouldNotWrite) {
  printing.hasPrinter = false;
  // The message count includes the PDF offer itself, so 1 means nothing further was said and 2
  // means an error followed. A path of nullopt is a cancelled save dialog. The last row still
  // counts one PDF, because its path is recorded although finishing the file fails.
  const struct {
    const char* what;
    PromptAnswer offer;
    std::optional<QString> path;
    bool written;
    int pdfs;
    int messages;
  } cases[] = {
      {"declined", PromptAnswer::No, std::nullopt, true, 0, 1},
      {"dialog cancelled", PromptAnswer::Yes, std::nullopt, true, 0, 1},
      {"written", PromptAnswer::Yes, QString("topic"), true, 1, 1},
      {"not written", PromptAnswer::Yes, QString("/no/such/folder/topic.pdf"), false, 1, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    frmManual* w = Open(7);
    // The fakes outlive a case, so their records are emptied and their answers set anew. Otherwise
    // the counts and the [0] lookups below would meet the case before. Clearing comes after Open,
    // so only what printing causes is counted.
    fakes.prompter.messages.clear();
    fakes.prompter.saveRequests.clear();
    fakes.prompter.answers = {c.offer};
    fakes.prompter.savePaths = {c.path};
    printing.pdfPaths.clear();
    printing.pdfEndSucceeds = c.written;
    Click(ManualProbe(w).cmdPrintHelp);

    ASSERT_EQ(fakes.prompter.messages.size(), c.messages);
    const MessageRequest& offer = fakes.prompter.messages[0].request;
    EXPECT_EQ(offer.title, "Print");
    EXPECT_EQ(offer.buttons, PromptButtons::YesNo);
    EXPECT_TRUE(offer.text.contains("no printer is installed, or the print system is not running"));
    EXPECT_TRUE(offer.text.contains("PDF"));
    // The save dialog may appear only after a Yes to the offer.
    EXPECT_EQ(fakes.prompter.saveRequests.size(), c.offer == PromptAnswer::Yes ? 1 : 0);
    if (!fakes.prompter.saveRequests.isEmpty()) {
      EXPECT_TRUE(fakes.prompter.saveRequests[0].suggestedPath.endsWith("Varnholt - The Player Rating System.pdf"));
    }
    ASSERT_EQ(printing.pdfPaths.size(), c.pdfs);
    // The path "topic" must gain the suffix. The failing path already has it, and the exact error
    // text below shows that it is not added twice.
    if (c.pdfs) {
      EXPECT_TRUE(printing.pdfPaths[0].endsWith(".pdf")) << "a missing suffix is added";
    }
    if (c.messages == 2) {
      EXPECT_EQ(fakes.prompter.messages[1].request.icon, PromptIcon::Critical);
      EXPECT_EQ(fakes.prompter.messages[1].request.text,
                "The PDF file could not be written:\n/no/such/folder/topic.pdf");
    }
    EXPECT_TRUE(w->isEnabled());
    w->close();
    ProcessEvents();
  }
}

// Help Topics is the window's default button: Enter opens the menu wherever the focus is, and
// Space presses the focused button.
TEST_F(ManualTest, EnterOpensTheMenuFromEveryButtonAndSpacePressesTheFocusedOne) {
  // The focus column holds object names for findChild. Both the main Return key and the keypad's
  // Enter are tried, each on a button other than the default one.
  const struct {
    const char* what;
    const char* focus;
    Qt::Key key;
    bool menu, printed, closed;
  } cases[] = {
      {"Enter on Return", "cmdReturn", Qt::Key_Return, true, false, false},
      {"Enter on Print", "cmdPrintHelp", Qt::Key_Enter, true, false, false},
      {"Space on Help Topics", "cmdHelpTopic", Qt::Key_Space, true, false, false},
      {"Space on Print", "cmdPrintHelp", Qt::Key_Space, false, true, false},
      {"Space on Return", "cmdReturn", Qt::Key_Space, false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A page left by an earlier case would look like a print in this one.
    printing.last.reset();
    // Space on Return destroys the window, and QPointer then turns null instead of dangling.
    QPointer<frmManual> w = Open(1);
    ASSERT_TRUE(w);
    auto* button = w->findChild<QWidget*>(c.focus);
    ASSERT_NE(button, nullptr);
    button->setFocus();
    QTest::keyClick(button, c.key);
    ProcessEvents();
    // Holds at once where the window is to stay, and waits for its destruction where it is to
    // close.
    EXPECT_TRUE(WaitFor([&] { return !w == c.closed; }));
    if (w) {
      EXPECT_EQ(ManualProbe(w).menuHelpMenu->isVisible(), c.menu);
      ManualProbe(w).menuHelpMenu->hide();
    }
    EXPECT_EQ(printing.last != nullptr, c.printed);
    if (w) w->close();
    ProcessEvents();
  }
}

TEST_F(ManualTest, F1AndEnterOpenTheMenuAndEscAndReturnClose) {
  frmManual* w = Open(1);
  for (int key : {Qt::Key_F1, Qt::Key_Return}) {
    SCOPED_TRACE(key);
    // The keys go to the text box, not to a button, so it must let them through to the window.
    QTest::keyClick(ManualProbe(w).txtManual, static_cast<Qt::Key>(key));
    ProcessEvents();
    EXPECT_TRUE(ManualProbe(w).menuHelpMenu->isVisible());
    // Hidden again so that the next key has to open the menu itself.
    ManualProbe(w).menuHelpMenu->hide();
  }
  Click(ManualProbe(w).cmdHelpTopic);
  EXPECT_TRUE(ManualProbe(w).menuHelpMenu->isVisible());
  ManualProbe(w).menuHelpMenu->hide();

  const struct { const char* how; bool fading; } cases[] = {{"Esc", false}, {"Return", false}, {"Esc", true}, {"Return", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.how) + (c.fading ? " fading" : " at once"));
    // Both the screen's translucency and the stored setting are put in place before Open, and the
    // session must then agree with them.
    fakes.screen.translucency = c.fading;
    Settings::Write("FadeStatus", c.fading ? "True" : "False");
    frmManual* m = Open(1);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(basVarnholt::session().FadeEnabled, c.fading);
    const bool fading = c.fading;
    // The closing is tried only once the window takes input and, when fading, is fully opaque at
    // alpha 255. A key sent during the fade-in would test something else.
    ASSERT_TRUE(WaitFor([m, fading] { return m->isEnabled() && (!fading || modFadeInOut::WindowAlpha(m) == 255); }))
        << "the fade-in ends";
    if (std::string(c.how) == "Esc") QTest::keyClick(ManualProbe(m).txtManual, Qt::Key_Escape);
    else Click(ManualProbe(m).cmdReturn);
    if (c.fading) {
      // One short round of events starts the fade-out without finishing it. From here the window
      // is looked up by name, since m may be destroyed at any moment.
      ProcessEvents(1);
      EXPECT_NE(WindowRegistry::Find("frmManual"), nullptr) << "a fading window stays until the fade ends";
      EXPECT_TRUE(WaitFor([] { return WindowRegistry::Find("frmManual") == nullptr; }));
    } else {
      ProcessEvents();
      EXPECT_EQ(WindowRegistry::Find("frmManual"), nullptr);
    }
  }
}

}  // namespace

namespace {

TEST_F(ManualTest, TabReachesEveryControl) {
  frmManual* w = Open(3);
  ASSERT_NE(w, nullptr);
  focuschain::ExpectEveryControlReached(w, "manual");
}

}  // namespace

namespace {

// Looks at direct children only and returns the first with the role, or null. A child may itself
// be null, so it is tested before its role is asked.
QAccessibleInterface* ChildWithRole(QAccessibleInterface* parent, QAccessible::Role role) {
  for (int i = 0; i < parent->childCount(); ++i)
    if (QAccessibleInterface* c = parent->child(i); c && c->role() == role) return c;
  return nullptr;
}

// Qt leaves pop-up menus out of the tree: the open topic menu was invisible to a screen reader.
TEST_F(ManualTest, TheOpenTopicMenuIsInTheTreeWithItsItemsAndTheCheckMark) {
  frmManual* w = Open(3);
  ASSERT_NE(w, nullptr);
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(w);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->role(), QAccessible::Dialog);
  // The title starts with a space, which the spoken name must not have.
  EXPECT_EQ(window->text(QAccessible::Name), w->windowTitle().trimmed());
  QAccessibleInterface* text = QAccessible::queryAccessibleInterface(ManualProbe(w).txtManual);
  // The text box has no caption of its own and takes the heading above it as its name, so the name
  // follows the topic.
  EXPECT_EQ(text->text(QAccessible::Name), ManualProbe(w).labelHelpTopic->text());
  EXPECT_EQ(ChildWithRole(window, QAccessible::PopupMenu), nullptr) << "a closed menu";

  w->cmdHelpTopic_Click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return ManualProbe(w).menuHelpMenu->isVisible(); }, 5000));
  QAccessibleInterface* menu = ChildWithRole(window, QAccessible::PopupMenu);
  ASSERT_NE(menu, nullptr);
  // The open menu comes last, so the other children keep their index when it appears and goes. The
  // index must also agree with the place at which child() returned it.
  EXPECT_EQ(window->indexOfChild(menu), window->childCount() - 1);
  QStringList items, checked;
  for (int i = 0; i < menu->childCount(); ++i) {
    QAccessibleInterface* item = menu->child(i);
    // Separators are in the tree too, but have no caption to compare.
    if (item->role() == QAccessible::Separator) continue;
    items << item->text(QAccessible::Name);
    if (item->state().checked) checked << item->text(QAccessible::Name);
  }
  // Captions may carry an & that marks the access key. It is not part of the spoken name, so it is
  // taken out before comparing.
  QStringList captions;
  for (QAction* a : ManualProbe(w).menuHelpMenu->actions())
    if (!a->isSeparator()) captions << a->text().remove('&');
  EXPECT_EQ(items, captions);
  // Exactly one item is checked, and it is the one whose caption heads the text.
  EXPECT_EQ(checked, QStringList{ManualProbe(w).labelHelpTopic->text()});
  ManualProbe(w).menuHelpMenu->hide();
  // Once hidden, the menu must leave the tree again, as before it was opened.
  EXPECT_EQ(ChildWithRole(window, QAccessible::PopupMenu), nullptr);
}

}  // namespace
