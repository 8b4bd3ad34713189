// Every window of the program. A new window adds VARNHOLT_REGISTER_WINDOW(Class) to its source
// file and its two lines here.

#include "shell/WindowRegistry.h"

void RegisterWindow_frmGetPlayers();
void RegisterWindow_frmGetSkillLevel();
void RegisterWindow_frmManual();
void RegisterWindow_frmNewUser();
void RegisterWindow_frmPlayGame();
void RegisterWindow_frmReplays();
void RegisterWindow_frmHostDuel();
void RegisterWindow_frmJoinDuel();
void RegisterWindow_frmSummary();
void RegisterWindow_frmTitlePage();

namespace WindowRegistry {

void RegisterWindows() {
  RegisterWindow_frmGetPlayers();
  RegisterWindow_frmGetSkillLevel();
  RegisterWindow_frmManual();
  RegisterWindow_frmNewUser();
  RegisterWindow_frmPlayGame();
  RegisterWindow_frmReplays();
  RegisterWindow_frmHostDuel();
  RegisterWindow_frmJoinDuel();
  RegisterWindow_frmSummary();
  RegisterWindow_frmTitlePage();
}

}  // namespace WindowRegistry
