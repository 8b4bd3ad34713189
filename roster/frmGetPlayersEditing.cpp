// Adding, renaming and deleting players.

#include "roster/frmGetPlayers.h"

#include <QDir>
#include <QFileInfo>
#include <QScrollBar>
#include <QTableWidget>

#include "button/ZorButton.h"
#include "roster/NameEntry.h"
#include "roster/PlayerFile.h"
#include "shell/Session.h"

namespace {

using basVarnholt::session;

constexpr const char* kLimitNote = "(The entry will be limited to 20 characters)";

}  // namespace

// Asks for a name under a title taken from the button's caption without its first character. A
// dismissed dialog, an entry that cleans to nothing and a name that cannot be stored all return an
// empty string, so callers need only test for that; the last case has already been explained to
// the player.
QString frmGetPlayers::AskForName(ZorButton* button, const QString& prompt) {
  const std::optional<QString> typed =
      services().prompter->Input(this, {button->Caption().mid(1), prompt, QString()});
  const QString name = NameEntry::CleanEntry(typed.value_or(QString()));
  if (name.isEmpty()) return QString();
  if (!NameEntry::IsStorable(name)) {
    Tell(QStringLiteral("Error"),
         QStringLiteral("The name \"%1\" has a character the Player List cannot store.\n\n"
                        "Please use the letters, digits and punctuation of Western European languages.")
             .arg(name),
         PromptIcon::Information);
    return QString();
  }
  return name;
}

// Adds the player file's own error text and its full path to the caller's sentence. The message
// says that the disk is unchanged, so it is for use only where the change did not go through.
void frmGetPlayers::ReportFileFailure(const QString& whatFailed) {
  Tell(QStringLiteral("Player List"),
       whatFailed + QStringLiteral("\n\n") + Support::LastFileError() +
           QStringLiteral("\n\nThe Player List on disk has not been changed:\n") +
           QDir::toNativeSeparators(QFileInfo(session().DataFile).absoluteFilePath()),
       PromptIcon::Exclamation);
}

// Row 0 stands for the heading or no row at all. Once this returns true, callers may index rows_
// with CurrentRow() - 1.
bool frmGetPlayers::RequireHighlightedPlayer() {
  if (CurrentRow() >= 1) return true;
  Tell(QStringLiteral("Player List"), QStringLiteral("Please click on a player's name first."),
       PromptIcon::Information);
  return false;
}

// Compares the name with each record read from the file rather than with rows_, so it also sees
// players added since the grid was filled. The match is exact, so names that differ only in case
// count as different. It reports a duplicate itself; a file that cannot be opened gives false, and
// the change that follows must then deal with the failure.
bool frmGetPlayers::NameAlreadyExists(const QString& name) {
  bool exists = false;
  if (!Support::OpenPlayerFile()) return false;
  for (std::int16_t i = 1; i <= session().NumPlayers; ++i) {
    if (!Support::ReadPlayerRecord(i)) break;
    if (session().PlayerRec.PlayerName == name) {
      Tell(QStringLiteral("Error"), QStringLiteral("That name is already in the Player List!"),
           PromptIcon::Information);
      exists = true;
      break;
    }
  }
  Support::ClosePlayerFile();
  // Another copy added the name meanwhile: show the list as it is now.
  if (exists && RowOfPlayer(name) == 0)
    ShowPlayerAfterChange(CurrentRow() > 0 ? rows_[CurrentRow() - 1].PlayerName : QString(), TopRow());
  return exists;
}

// Chooses the message by the reason for the refusal. A taken name, a missing player or a full list
// ends in a refresh, while a failed file operation leaves the grid as it is.
void frmGetPlayers::ReportRefusedChange(const QString& whatFailed) {
  switch (Support::LastRefusal()) {
    case Support::Refusal::NameTaken:
      Tell(QStringLiteral("Error"), QStringLiteral("That name is already in the Player List!"),
           PromptIcon::Information);
      break;
    case Support::Refusal::Gone:
    case Support::Refusal::ListFull:
      Tell(QStringLiteral("Player List"),
           whatFailed + QStringLiteral("\n\n") + Support::LastFileError() +
               QStringLiteral("\n\nThe list now shows the players as they are."),
           PromptIcon::Exclamation);
      break;
    case Support::Refusal::Failed:
    case Support::Refusal::None:
      ReportFileFailure(whatFailed);
      return;
  }
  // Another copy changed the file: show it as it is now.
  ShowPlayerAfterChange(QString(), TopRow());
}

// The refresh rebuilds the grid and highlights row 1, so scroll position and highlight have to be
// set after it. Rows count from 1 and the scroll bar from 0: a top of 5 sets the bar to 4. If the
// name is gone, top is used, held within the list: a top of 9 in a list of 7 highlights row 7.
void frmGetPlayers::ShowPlayerAfterChange(const QString& name, int top) {
  RefreshPlayerList();
  if (grid->rowCount() == 0) return;
  if (top > 0) grid->verticalScrollBar()->setValue(top - 1);
  const int row = RowOfPlayer(name);
  HighlightRow(row > 0 ? row : std::min(std::max(top, 1), grid->rowCount()));
}

// Searches the rows last loaded, not the file. It returns a grid row from 1, or 0 when the name is
// absent, which HighlightRow ignores.
int frmGetPlayers::RowOfPlayer(const QString& name) const {
  for (std::size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i].PlayerName == name) return static_cast<int>(i) + 1;
  return 0;
}

void frmGetPlayers::cmdAdd_Click() {
  const QString name = AskForName(
      cmdAdd, QStringLiteral("\nEnter a Player's Name\n\n\n\n") + QString::fromLatin1(kLimitNote));
  if (name.isEmpty() || NameAlreadyExists(name)) return;
  if (!Support::AddPlayer(name)) {
    ReportRefusedChange(QStringLiteral("The player could not be added."));
    return;
  }
  RefreshPlayerList();
  // The row is looked up by name after the refresh, so nothing here depends on where in the file
  // the new record was put.
  const int row = RowOfPlayer(name);
  HighlightRow(row);
  if (row > 0) grid->scrollToItem(grid->item(row - 1, 0), QAbstractItemView::PositionAtTop);
}

void frmGetPlayers::cmdModify_Click() {
  if (!RequireHighlightedPlayer()) return;
  const int row = CurrentRow();
  // The player is identified by name from here on, not by row, so a change in the file's order
  // cannot rename someone else.
  const QString oldName = rows_[row - 1].PlayerName;
  const QString name = AskForName(cmdModify, QStringLiteral("Change name from ") + oldName +
                                                 QStringLiteral("\n\nto...\n\n\n") + QString::fromLatin1(kLimitNote));
  // The unchanged name is tested before the search; otherwise the player's own record would be
  // reported as a duplicate.
  if (name.isEmpty() || name == oldName || NameAlreadyExists(name)) return;
  const int top = TopRow();
  if (!Support::RenamePlayer(oldName, name)) {
    ReportRefusedChange(QStringLiteral("The name could not be changed."));
    return;
  }
  ShowPlayerAfterChange(name, top);
  grid->setFocus();
}

void frmGetPlayers::cmdDelete_Click() {
  if (!RequireHighlightedPlayer()) return;
  const int top = TopRow();
  const int current = CurrentRow();
  const QString name = rows_[current - 1].PlayerName;
  const PromptAnswer answer = services().prompter->Message(
      this, {QStringLiteral("Confirm"),
             QStringLiteral("Are you sure you wish to remove ") + name + QStringLiteral(" from the list?"),
             PromptIcon::Question, PromptButtons::YesNo, PromptAnswer::No});
  if (answer != PromptAnswer::Yes) return;
  if (!Support::DeletePlayer(name)) {
    ReportRefusedChange(QStringLiteral("The player could not be removed."));
    return;
  }
  RefreshPlayerList();
  // With no players left, UpdateGrid keeps the grid hidden and there is no row to highlight.
  if (session().NumPlayers == 0) return;
  grid->verticalScrollBar()->setValue(top - 1);
  // The highlight moves to the row above the deleted one, but not above the visible part. Deleting
  // row 5 highlights row 4; if row 5 is still the top row after scrolling, it stays on row 5, and
  // deleting row 1 gives row 1.
  HighlightRow(std::max(current - 1, TopRow()));
}
