/*
 * Fades whole windows by changing their opacity on a timer. SetupFade decides whether a window can
 * fade, and its callers keep the answer in the session's FadeEnabled. FadeIn and FadeOut obey that
 * field, while StartFade does not look at it. Each tick takes the next alpha from the FadeState,
 * applies it, and at the end enables the window again or runs the end action.
 */
#include "shell/modFadeInOut.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <optional>
#include <xcb/xcb.h>

#include "common/Services.h"
#include "shell/Settings.h"
#include "shell/Session.h"

namespace modFadeInOut {
namespace {

// An X server composites when some client owns the selection _NET_WM_CM_S<screen>.
bool X11CompositorRunning() {
  auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !x11->connection()) return false;
  xcb_connection_t* c = x11->connection();
  const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(0);
  xcb_intern_atom_reply_t* atom =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(name.size()), name.constData()), nullptr);
  if (!atom) return false;
  // Replies from xcb are allocated for the caller and must be released with free. A missing reply
  // counts as no compositor.
  xcb_get_selection_owner_reply_t* owner =
      xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom->atom), nullptr);
  const bool owned = owner && owner->owner != XCB_NONE;
  free(owner);
  free(atom);
  return owned;
}

}  // namespace

// Qt sends window properties when it next flushes its requests, which an idle, disabled
// window may not do for a while: a fade would reach the compositor in bursts.
void SetOpacity(QWidget* window, int alpha) {
  window->setWindowOpacity(alpha / 255.0);
  auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (x11 && x11->connection()) xcb_flush(x11->connection());
}

bool TranslucencySupported() { return services().screen->Translucency(); }

bool PlatformTranslucency() {
  const QString platform = QGuiApplication::platformName();
  // Looked up on each call, so a compositor started later is noticed.
  if (platform == QLatin1String("xcb")) return X11CompositorRunning();
  return platform == QLatin1String("windows") || platform == QLatin1String("cocoa");
}

bool SetupFade(QWidget* window, int opacity, bool force) {
  // `force` overrides the user's setting only; a window that cannot be translucent is still
  // refused, with its opacity untouched.
  if (!force && !Settings::FadeStatus()) return false;
  if (!window || !TranslucencySupported()) return false;
  SetOpacity(window, opacity);
  return true;
}

int WindowAlpha(const QWidget* window) {
  // Reverses the division in SetOpacity, rounding to the nearest step: 0.5 gives 127.5 and so 128.
  return static_cast<int>(std::lround(window->windowOpacity() * 255.0));
}

}  // namespace modFadeInOut

Fader::Fader(QWidget* window, std::function<void()> endOfFadeOut)
    : QObject(window), window_(window), end_(std::move(endOfFadeOut)) {
  // About one frame: the nominal millisecond is below what window systems deliver.
  timerFadeInOut.setInterval(16);
  timerFadeInOut.setTimerType(Qt::PreciseTimer);
  connect(&timerFadeInOut, &QTimer::timeout, this, &Fader::timerFadeInOut_Timer);
}

void Fader::StartFade(int from, int to, int step, bool fadingOut) {
  // The values must lie in 0..255, since the casts would wrap 256 to 0.
  state_.Start(static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(to), static_cast<std::uint8_t>(step),
               fadingOut);
  timerFadeInOut.start();
}

void Fader::FadeIn(int step) {
  if (basVarnholt::session().FadeEnabled) StartFade(0, 255, step, false);
}

void Fader::FadeOut(int from, int step) {
  if (basVarnholt::session().FadeEnabled) {
    StartFade(from, 0, step, true);
  } else if (end_) {
    end_();
  }
}

void Fader::timerFadeInOut_Timer() {
  if (!window_) return;
  if (state_.FadeStarting) window_->setEnabled(false);
  const bool done = state_.Tick();
  modFadeInOut::SetOpacity(window_, state_.FadeAlpha);
  emit stepped(state_.FadeAlpha);
  if (!done) return;
  timerFadeInOut.stop();
  if (!state_.FadingOut) {
    window_->setEnabled(true);
  } else if (end_) {
    // Comes last, with the timer already stopped, because the end action may close the window that
    // owns this fader.
    end_();
  }
}
