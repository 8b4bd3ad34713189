#pragma once
// Whole-window fading where the window system composites per-window opacity.

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "shell/FadeState.h"

namespace modFadeInOut {

// True when top-level windows can really be made translucent here.
bool TranslucencySupported();
// What the window system itself offers; TranslucencySupported asks the screen seam.
bool PlatformTranslucency();

// Prepares `window` for fading at `opacity` (0..255). Without `force`, a false "FadeStatus"
// leaves the window alone and gives false. False too where translucency is unsupported.
bool SetupFade(QWidget* window, int opacity, bool force);

// Sets a window's opacity (0..255) and hands it to the window system at once.
void SetOpacity(QWidget* window, int alpha);

// Opacity 0..255 of a window, as the window system holds it.
int WindowAlpha(const QWidget* window);

}  // namespace modFadeInOut

// The fade timer a fading window owns: StartFade, then one step per tick; the window takes
// no input while it fades, and a fade-out ends in the window's end action.
class Fader : public QObject {
  Q_OBJECT
 public:
  explicit Fader(QWidget* window, std::function<void()> endOfFadeOut = {});

  void StartFade(int from, int to, int step, bool fadingOut);
  // What every fading window does: fade only while the session's FadeEnabled is set. A
  // fade-in is then skipped; a fade-out's end action runs at once instead.
  void FadeIn(int step);
  void FadeOut(int from, int step);
  void SetEndAction(std::function<void()> endOfFadeOut) { end_ = std::move(endOfFadeOut); }
  bool IsFading() const { return timerFadeInOut.isActive(); }
  const FadeState& State() const { return state_; }

  QTimer timerFadeInOut;

 signals:
  void stepped(int alpha);

 private:
  void timerFadeInOut_Timer();

  QPointer<QWidget> window_;
  FadeState state_;
  std::function<void()> end_;
};
