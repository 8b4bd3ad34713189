// The options tab: screen size, rounds of a set and fading, kept in the settings.

#include "roster/frmGetPlayers.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QTabWidget>

#include "shell/Session.h"
#include "shell/Settings.h"

namespace {

using basVarnholt::session;

int ScreenWidthPixels() { return services().screen->ScreenWidth(); }

}  // namespace

// The frame index of a group decides its place, its button array and its handler. Choices count
// from 0 and buttons from 1, so option i shows choices[i - 1].
void frmGetPlayers::BuildOptionsTab() {
  auto* page = new QWidget;
  page->setObjectName("tabOptions");
  tabMain->addTab(page, QStringLiteral("The Options"));

  struct Group {
    int frameIndex;
    const char* caption;
    QStringList choices;
  };
  const Group groups[] = {{3, " Playing field size ", {"Small", "Normal", "Large"}},
                          {5, "Rounds per Set", {"5", "10", "20"}},
                          {4, " Form Fade effects ", {"Enabled", "Disabled"}}};
  // Left edges in twips, looked up by frame index; the groups use only entries 3 to 5.
  const int left[] = {0, 0, 0, 315, 4200, 2250};
  for (const Group& g : groups) {
    QGroupBox* box = new QGroupBox(QString::fromLatin1(g.caption), page);
    box->setObjectName(QStringLiteral("frame%1").arg(g.frameIndex));
    box->setGeometry(Twips(left[g.frameIndex]), Twips(300), Twips(1800), Twips(1500));
    frame[g.frameIndex] = box;
    for (int i = 1; i <= g.choices.size(); ++i) {
      auto* opt = new QRadioButton(g.choices[i - 1], box);
      // Only the mark and the caption take clicks, so the button is no wider than they are.
      opt->move(Twips(240), Twips(60 + 330 * i));
      opt->adjustSize();
      if (g.frameIndex == 3) {
        opt->setObjectName(QStringLiteral("optScreenSize%1").arg(i));
        optScreenSize[i] = opt;
        connect(opt, &QRadioButton::clicked, this, [this, i] { optScreenSize_Click(i); });
      } else if (g.frameIndex == 5) {
        opt->setObjectName(QStringLiteral("optRounds%1").arg(i));
        optRounds[i] = opt;
        connect(opt, &QRadioButton::clicked, this, [this, i] { optRounds_Click(i); });
      } else {
        opt->setObjectName(QStringLiteral("optFormFade%1").arg(i));
        optFormFade[i] = opt;
        connect(opt, &QRadioButton::clicked, this, [this, i] { optFormFade_Click(i); });
      }
    }
  }
  optFormFade[2]->setChecked(true);
}

// Checking a button from code does not emit clicked, so each handler is called explicitly to bring
// the session into line with the button.
void frmGetPlayers::LoadOptions() {
  auto& s = session();
  s.ScreenSize = Settings::ScreenSize();
  optScreenSize[s.ScreenSize]->setChecked(true);
  optScreenSize_Click(s.ScreenSize);
  // On a screen narrower than 800 pixels a stored Large is replaced by Normal, in the settings
  // too, before the Large button is hidden. The selected choice is therefore never the hidden one.
  if (ScreenWidthPixels() < 800) {
    if (s.ScreenSize == 3) {
      optScreenSize[2]->setChecked(true);
      optScreenSize_Click(2);
      Settings::WriteScreenSize(2);
    }
    optScreenSize[3]->hide();
  }
  // Where fading cannot work the stored "2" would read as on; the choice then shows off.
  if (fadeAvailable_ && Settings::FadeStatus()) {
    optFormFade[1]->setChecked(true);
    optFormFade_Click(1);
  }
  const std::int16_t rounds = Settings::NumRoundsOption();
  optRounds[rounds]->setChecked(true);
  optRounds_Click(rounds);
}

// Changes the session only; unlike the other two handlers, it does not write the setting.
void frmGetPlayers::optScreenSize_Click(int index) { session().ScreenSize = static_cast<std::int16_t>(index); }

// The setting holds the button's index, while the session gets the number in its caption: index 2
// stores 2 and sets 10 rounds.
void frmGetPlayers::optRounds_Click(int index) {
  Settings::WriteNumRoundsOption(static_cast<std::int16_t>(index));
  session().NumRounds = static_cast<std::int16_t>(optRounds[index]->text().toInt());
}

void frmGetPlayers::optFormFade_Click(int) {
  // Returning here leaves the stored choice untouched on a machine where fading is unavailable.
  if (!fadeAvailable_) return;
  const bool enabled = optFormFade[1]->isChecked();
  Settings::WriteFadeStatus(enabled);
  session().FadeEnabled = enabled;
}
