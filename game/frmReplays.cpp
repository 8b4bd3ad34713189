/*
 * Lists the kept replays in a table and hands the chosen one to the game window. The constructor
 * builds the controls and ends with Fill, which reads the replay folder into entries_; from then
 * on a table row and the entry at the same index stand for the same replay, and both the status
 * line and Watch rely on that. Watch reads, parses and plays the file through before it offers the
 * records and opens the game window. leaving_ tells closeEvent whether the next window has already
 * been chosen.
 */
#include "game/frmReplays.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QShortcut>
#include <QTableWidget>

#include "button/ZorButton.h"
#include "common/Players.h"
#include "common/PlainText.h"
#include "common/Services.h"
#include "common/Twips.h"
#include "game/ReplayWatch.h"
#include "game/SetReplay.h"
#include "shell/PlayerListLook.h"
#include "shell/Session.h"
#include "shell/WindowNames.h"
#include "shell/WindowRegistry.h"

VARNHOLT_REGISTER_WINDOW(frmReplays);

namespace {

// Sizes in twips, 1440 to the inch; the Twips method turns them into pixels for the window's
// screen.
constexpr int kClientWidth = 7440;
constexpr int kClientHeight = 5400;
constexpr int kRowHeight = 255;
// The menu item of the topic on watching sets again.
constexpr std::int16_t kManualTopic = 9;

QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

}  // namespace

frmReplays::frmReplays(QWidget* parent) : QWidget(parent) {
  setWindowTitle(tr(" %1 Replays").arg(QString::fromLatin1(basVarnholt::kAppTitle)));
  UsePlayerListLook(this);
  setFixedSize(Twips(kClientWidth), Twips(kClientHeight));

  grid = new QTableWidget(this);
  grid->setObjectName(QStringLiteral("grid"));
  grid->setGeometry(Twips(105), Twips(105), Twips(7230), Twips(4275));
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setWordWrap(false);
  grid->verticalHeader()->hide();
  grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid->verticalHeader()->setDefaultSectionSize(Twips(kRowHeight));
  grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid->horizontalHeader()->setSectionsClickable(false);
  grid->setColumnCount(4);
  grid->setHorizontalHeaderLabels({tr("Date"), tr("Players"), tr("Rounds"), tr("Winner")});
  const int widths[] = {1800, 2790, 900, 1440};
  for (int c = 0; c < 4; ++c) grid->setColumnWidth(c, Twips(widths[c]));
  connect(grid, &QTableWidget::cellDoubleClicked, this, [this] { cmdWatch_Click(); });
  // Fires during Fill too, when the first row is selected. ShowStatus then needs labelStatus and a
  // filled entries_, so the label is made before Fill is called, and Fill loads entries_ before it
  // touches the grid.
  connect(grid, &QTableWidget::currentCellChanged, this, [this] { ShowStatus(); });

  labelStatus = PlainLabel(new QLabel(this));
  labelStatus->setObjectName(QStringLiteral("labelStatus"));
  labelStatus->setGeometry(Twips(105), Twips(4410), Twips(7230), Twips(225));

  struct Place {
    ZorButton** button;
    const char* name;
    const char* caption;
    int left;
  };
  // QT_TR_NOOP just marks the captions for the translators; tr(p.caption) in the loop looks the
  // translation up. Each entry also carries the address of the member that receives its button.
  const Place places[] = {{&cmdWatch, "cmdWatch", QT_TR_NOOP("&Watch"), 105},
                          {&cmdHelp, "cmdHelp", QT_TR_NOOP("&Help <F1>"), 2100},
                          {&cmdClose, "cmdClose", QT_TR_NOOP("&Close <Esc>"), 5490}};
  for (const Place& p : places) {
    auto* b = new ZorButton(this);
    b->setObjectName(QString::fromLatin1(p.name));
    b->LoadLayout(QString::fromLatin1(WindowNames::kReplays), QString::fromLatin1(p.name));
    b->SetCaption(tr(p.caption));
    b->setGeometry(Twips(p.left), Twips(4695), Twips(1845), Twips(585));
    *p.button = b;
  }
  cmdWatch->SetDefault(true);
  cmdClose->SetCancel(true);
  connect(cmdWatch, &ZorButton::Click, this, &frmReplays::cmdWatch_Click);
  connect(cmdHelp, &ZorButton::Click, this, &frmReplays::cmdHelp_Click);
  connect(cmdClose, &ZorButton::Click, this, &frmReplays::cmdClose_Click);
  auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this, nullptr, nullptr, Qt::WindowShortcut);
  connect(f1, &QShortcut::activated, this, &frmReplays::cmdHelp_Click);
  setTabOrder(grid, cmdWatch);
  setTabOrder(cmdWatch, cmdHelp);
  setTabOrder(cmdHelp, cmdClose);
  Fill();
}

int frmReplays::Twips(int twips) const { return TwipsToPixels(twips, PixelsPerTwip(screen())); }

void frmReplays::Fill() {
  entries_ = replay::ListReplays(replay::ReplayFolder());
  grid->setRowCount(static_cast<int>(entries_.size()));
  for (int row = 0; row < grid->rowCount(); ++row) {
    const replay::ReplayEntry& e = entries_[static_cast<std::size_t>(row)];
    QString cells[4];
    // An entry with an error still gets a row, with its file name and two empty cells, so that it
    // can be selected and ShowStatus can say what is wrong.
    if (e.error.isEmpty()) {
      cells[0] = e.started.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
      cells[1] = e.first + QStringLiteral(" - ") + e.second;
      cells[2] = tr("%1 of %2").arg(e.rounds).arg(e.roundsOfSet);
      cells[3] = e.completed ? ShownPlayerName(e.winner) : tr("(left)");
    } else {
      cells[0] = QFileInfo(e.path).fileName();
      cells[1] = tr("(cannot be read)");
    }
    for (int c = 0; c < 4; ++c) grid->setItem(row, c, new QTableWidgetItem(cells[c]));
  }
  // Makes row 0 current, so the default Watch button has a replay to work on at once. With no rows
  // the button is disabled instead.
  if (grid->rowCount() > 0) grid->selectRow(0);
  cmdWatch->SetEnabled(grid->rowCount() > 0);
  ShowStatus();
}

// Without a current row currentRow is -1; the test on row keeps that from being used as an index,
// and the count is shown.
void frmReplays::ShowStatus() {
  const int row = grid->currentRow();
  if (entries_.empty()) {
    labelStatus->setText(tr("No sets have been kept yet: every set you play is kept here."));
  } else if (row >= 0 && !entries_[static_cast<std::size_t>(row)].error.isEmpty()) {
    labelStatus->setText(entries_[static_cast<std::size_t>(row)].error);
  } else {
    labelStatus->setText(tr("%1 sets kept, the newest first.").arg(entries_.size()));
  }
}

void frmReplays::Problem(const QString& text) {
  services().prompter->Message(this, {windowTitle().trimmed(), text, PromptIcon::Exclamation, PromptButtons::Ok,
                                      std::nullopt});
}

// The whole set is played through first: a replay that does not agree with its own digests is
// refused rather than shown as if it were the set.
void frmReplays::cmdWatch_Click() {
  const int row = grid->currentRow();
  if (row < 0 || row >= static_cast<int>(entries_.size())) return;
  const QString path = entries_[static_cast<std::size_t>(row)].path;
  QFile file(path);
  // The size is tested first, so an oversized file is not opened, let alone read into memory.
  if (file.size() > replay::kMaxReplayBytes || !file.open(QIODevice::ReadOnly))
    return Problem(tr("%1\n\ncannot be read: %2").arg(Shown(path), file.errorString()));
  const QByteArray bytes = file.readAll();
  // ParseLog gets a view into bytes, not a copy, so bytes has to outlive the call.
  replay::LogResult log = replay::ParseLog(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  if (!log.ok())
    return Problem(tr("%1\n\nis not a replay this version can show.\nLine %2: %3")
                       .arg(Shown(path))
                       .arg(log.errorLine)
                       .arg(QString::fromStdString(log.error)));
  const replay::ReplayOutcome out = replay::PlayModel(log.records);
  if (out.status != replay::ReplayOutcome::Agree)
    return Problem(tr("%1\n\ndoes not agree with the set it was made from, so it is not shown.\n%2")
                       .arg(Shown(path), QString::fromStdString(out.message)));
  // Offered before the game window is shown, so the records are waiting when it opens. They are
  // moved out of log, which must not be used for them afterwards.
  ReplayWatch::Offer(std::move(log.records), path);
  leaving_ = true;
  close();
  WindowRegistry::Show(QString::fromLatin1(WindowNames::kPlayGame));
}

void frmReplays::cmdHelp_Click() {
  // The topic has to be in the session before the manual is shown, because the manual reads it
  // when it first appears. The number is a place in the manual's menu, where item 9 leads to topic
  // 1600.
  basVarnholt::session().ManualTopic = kManualTopic;
  WindowRegistry::ShowModalOver(this, QString::fromLatin1(WindowNames::kManual));
}

void frmReplays::cmdClose_Click() {
  leaving_ = true;
  close();
  WindowRegistry::Show(QString::fromLatin1(WindowNames::kGetPlayers));
}

// The close box is Close; closes the program makes (at its end) go nowhere.
void frmReplays::closeEvent(QCloseEvent* event) {
  event->accept();
  // spontaneous is true for a close that comes from the window system, so the close calls in Watch
  // and Close do not bring up the Player List from here. exchange sets leaving_ as it tests it, so
  // a repeated close event shows the list once.
  if (event->spontaneous() && !std::exchange(leaving_, true))
    WindowRegistry::Show(QString::fromLatin1(WindowNames::kGetPlayers));
}
