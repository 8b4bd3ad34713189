// The grid of players: read from the player file, sized, and the buttons that depend on it.

#include "roster/frmGetPlayers.h"

#include <QApplication>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QHeaderView>
#include <QStyle>
#include <QTableWidget>

#include "button/ZorButton.h"
#include "roster/PlayerFile.h"
#include "roster/PlayerGrid.h"
#include "shell/Session.h"

namespace {

using basVarnholt::session;

// General has no alignment of its own and falls through to the final return, which gives the same
// result as Left.
Qt::Alignment AlignmentOf(PlayerGrid::Align align) {
  switch (align) {
    case PlayerGrid::Align::Left: return Qt::AlignLeft | Qt::AlignVCenter;
    case PlayerGrid::Align::Centre: return Qt::AlignCenter;
    case PlayerGrid::Align::Right: return Qt::AlignRight | Qt::AlignVCenter;
    case PlayerGrid::Align::General: break;
  }
  return Qt::AlignLeft | Qt::AlignVCenter;
}

}  // namespace

void frmGetPlayers::WatchPlayerFile() {
  // Each folder notification restarts this single-shot timer, so a burst leads to one read.
  // Notifications at 0 and 100 ms give a single read at about 350 ms.
  settle_.setSingleShot(true);
  settle_.setInterval(250);
  connect(&settle_, &QTimer::timeout, this, [this] { FollowChangedFile(); });
  watcher_ = new QFileSystemWatcher(this);
  // The folder, not the file: every change puts a new file in the old one's place.
  watcher_->addPath(QFileInfo(session().DataFile).absolutePath());
  connect(watcher_, &QFileSystemWatcher::directoryChanged, this, [this] { settle_.start(); });
}

// Runs when the settle timer fires. It reads the file into a separate vector and touches the grid
// only if the players really differ, so unrelated changes in the folder do not disturb scrolling
// or the highlight.
void frmGetPlayers::FollowChangedFile() {
  if (leaving_ || !isVisible()) return;
  // Not under an open dialog: what it asks about stays as the player saw it.
  if (QApplication::activeModalWidget() || !isEnabled()) {
    // Starting the timer again keeps the change pending: the check repeats every 250 ms until the
    // dialog has closed.
    settle_.start();
    return;
  }
  std::vector<PlayerRecord> now;
  if (!Support::ReadAllPlayers(now) || now.empty()) return;  // the next change reports what is wrong
  const auto same = [](const PlayerRecord& a, const PlayerRecord& b) {
    return a.PlayerName == b.PlayerName && a.SetsPlayed == b.SetsPlayed && a.SetsWon == b.SetsWon &&
           a.AverageScore == b.AverageScore && a.Ranking == b.Ranking;
  };
  // The sizes must be compared first, since this form of std::equal reads as many elements of
  // rows_ as there are in now.
  if (now.size() == rows_.size() && std::equal(now.begin(), now.end(), rows_.begin(), same)) return;
  const QFileInfo data(session().DataFile);
  // A refresh could bring up UpdateGrid's damage message without the player having done anything,
  // so a file of damaged length leaves the shown list alone.
  if (data.isFile() && Support::IsDamagedLength(data.size())) return;
  // The conditional yields a copy of the name. It has to be one, because the refresh clears rows_
  // before the name is looked up again.
  ShowPlayerAfterChange(CurrentRow() > 0 ? rows_[CurrentRow() - 1].PlayerName : QString(), TopRow());
}

// The order matters: SetButtonStates uses the player count as it stands after UpdateGrid has
// opened the file.
void frmGetPlayers::RefreshPlayerList() {
  UpdateGrid();
  SetButtonStates();
}

void frmGetPlayers::SetButtonStates() {
  const std::int16_t n = session().NumPlayers;
  cmdAdd->SetEnabled(n < Support::kMaxPlayers);
  cmdModify->SetEnabled(n != 0);
  cmdDelete->SetEnabled(n != 0);
}

void frmGetPlayers::ResetGrid() {
  rows_.clear();
  // This removes the headings as well as the cells, which is why they are built again below.
  grid->clear();
  grid->setRowCount(0);
  const std::vector<PlayerGrid::Column> columns = PlayerGrid::ParseFormat(QString::fromLatin1(PlayerGrid::kFormat));
  // The record column is known from the row itself (row r is record r); kept out of the grid,
  // it is neither shown nor read out by a screen reader.
  grid->setColumnCount(PlayerGrid::kRecordColumn);
  for (int c = 0; c < PlayerGrid::kRecordColumn; ++c) {
    auto* heading = new QTableWidgetItem(columns[c].heading);
    // Word wrap is a text flag rather than an alignment, so both are combined as an integer and
    // stored under the role directly.
    heading->setData(Qt::TextAlignmentRole, int(AlignmentOf(columns[c].align)) | Qt::TextWordWrap);
    grid->setHorizontalHeaderItem(c, heading);
    grid->setColumnWidth(c, Twips(PlayerGrid::kColumnWidths[c]));
  }
  grid->horizontalHeader()->setFixedHeight(Twips(PlayerGrid::kHeadingHeight));
}

// Rebuilds the grid from the file. The grid is hidden and disabled first and comes back only when
// there are players; an empty or unreadable list leaves it hidden. Selection and scroll position
// are lost, so callers that want to keep them must restore them afterwards.
void frmGetPlayers::UpdateGrid() {
  setCursor(Qt::WaitCursor);
  grid->hide();
  grid->setEnabled(false);
  ResetGrid();
  grid->setUpdatesEnabled(false);

  auto& s = session();
  const bool opened = Support::OpenPlayerFile();
  if (!opened) {
    Tell(QStringLiteral("Player List"),
         QStringLiteral("The Player List could not be read.\n\n") + Support::LastFileError(), PromptIcon::Exclamation);
  } else if (Support::TakeDamageNotice()) {
    Tell(QStringLiteral("Damaged Player List"),
         QStringLiteral("The Player List file \"%1\" is damaged: only its first %2 players could be read.\n\n"
                        "Before the list is next changed, the damaged file is copied to \"%3\", so nothing in it "
                        "is lost.")
             .arg(s.DataFile)
             .arg(s.NumPlayers)
             .arg(Support::DamagedCopyName()),
         PromptIcon::Exclamation);
  }

  if (s.NumPlayers == 0) {
    // An unreadable file has already been reported above, and calling the list empty as well would
    // mislead the player.
    if (opened)
      Tell(QStringLiteral("Empty Player List"),
           QStringLiteral("There are currently no players in the Player List.\n\n"
                          "Please add players to the list, and then select them\n"
                          "by double-clicking on the players' names."),
           PromptIcon::Information);
  } else {
    const std::vector<PlayerGrid::Column> columns = PlayerGrid::ParseFormat(QString::fromLatin1(PlayerGrid::kFormat));
    for (std::int16_t i = 1; i <= s.NumPlayers; ++i) {
      if (!Support::ReadPlayerRecord(i)) break;
      rows_.push_back(s.PlayerRec);
    }
    // The row count follows the records actually read, not NumPlayers. If reading stops early,
    // each grid row still has its entry in rows_.
    grid->setRowCount(static_cast<int>(rows_.size()));
    for (int r = 0; r < grid->rowCount(); ++r) {
      const auto cells = PlayerGrid::RowCells(rows_[r], r + 1);
      for (int c = 0; c < PlayerGrid::kRecordColumn; ++c) {
        auto* item = new QTableWidgetItem(cells[c]);
        item->setTextAlignment(AlignmentOf(columns[c].align));
        grid->setItem(r, c, item);
      }
    }
    // The name column takes up the width the other columns leave.
    const int frameWidth = grid->frameWidth();
    const int inside = grid->height() - 2 * frameWidth - grid->horizontalHeader()->height();
    // Whether a scroll bar will be needed is worked out from the row heights, and its width is set
    // aside. For a grid 400 pixels wide with a frame of 1 and a bar of 17, 381 pixels remain for
    // the columns.
    const bool scrolls = grid->rowCount() * Twips(kRowHeight) > inside;
    const int bar = scrolls ? grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid) : 0;
    const int view = grid->width() - 2 * frameWidth - bar;
    int others = 0;
    for (int c = 1; c < PlayerGrid::kRecordColumn; ++c) others += grid->columnWidth(c);
    // The step is kept to at least one pixel, as a small number of twips can convert to 0.
    grid->setColumnWidth(0, PlayerGrid::WidenedNameColumn(grid->columnWidth(0), others, view,
                                                          std::max(1, Twips(PlayerGrid::kWidenStep))));
    grid->setEnabled(true);
    grid->show();
    grid->setFocus();
    HighlightRow(1);
  }
  grid->setUpdatesEnabled(true);
  Support::ClosePlayerFile();
  unsetCursor();
}

// Qt gives -1 when no cell is current, so adding 1 turns that into 0, the value for no player.
int frmGetPlayers::CurrentRow() const {
  return grid->rowCount() > 0 ? grid->currentRow() + 1 : 0;
}

int frmGetPlayers::TopRow() const {
  const int row = grid->rowAt(0);
  return row < 0 ? 0 : row + 1;
}

// Out-of-range rows are ignored, so a 0 from RowOfPlayer changes nothing. Setting the current cell
// is what CurrentRow later reads; selecting the row marks its full width.
void frmGetPlayers::HighlightRow(int row) {
  if (row < 1 || row > grid->rowCount()) return;
  grid->setCurrentCell(row - 1, 0);
  grid->selectRow(row - 1);
}
