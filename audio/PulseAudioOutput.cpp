// The sound module: one PulseAudio playback stream on the default sink, opened once, fed from
// the GUI thread. A play flushes what the stream still holds and writes the new sound at the
// server's read position; with no pre-buffering the server plays it at its next render, and
// the short target latency keeps that render close.
//
// PulseAudio runs its own thread (the threaded main loop); every call into it takes the loop's
// lock, and none waits for the server except the bounded connect.

#include <pulse/pulseaudio.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QtGlobal>

#include "common/AudioOutput.h"

namespace {

// The server's target fill of the stream: short, so a sound starts within milliseconds.
constexpr int kTargetMilliseconds = 20;
// How long a connect may hold the GUI thread when a server accepts but does not answer.
constexpr pa_usec_t kConnectBoundUsec = 500 * 1000;
// Once a sound has ended the stream is corked after this long, so an idle game lets the
// server suspend its device; a sound soon after another finds it running.
constexpr pa_usec_t kIdleCorkUsec = 2 * 1000 * 1000;

class PulseAudioOutput : public AudioOutput {
 public:
  explicit PulseAudioOutput(int rate) : rate_(rate) {
    loop_ = pa_threaded_mainloop_new();
    if (!loop_ || pa_threaded_mainloop_start(loop_) < 0) return;
    pa_threaded_mainloop_lock(loop_);
    Connect();
    pa_threaded_mainloop_unlock(loop_);
  }

  ~PulseAudioOutput() override {
    if (!loop_) return;
    // With the loop's thread stopped, no callback can run while the rest goes.
    pa_threaded_mainloop_stop(loop_);
    Disconnect();
    pa_threaded_mainloop_free(loop_);
  }

  PulseAudioOutput(const PulseAudioOutput&) = delete;
  PulseAudioOutput& operator=(const PulseAudioOutput&) = delete;

  bool Ready() const {
    if (!loop_) return false;
    pa_threaded_mainloop_lock(loop_);
    const bool ready = StreamReady();
    pa_threaded_mainloop_unlock(loop_);
    return ready;
  }

  void Play(const QByteArray& samples) override {
    if (!loop_) return;
    pa_threaded_mainloop_lock(loop_);
    // A server that went away (restarted, say) gets one fresh connection; after that the
    // game plays silently rather than retry on every sound.
    if (!StreamReady() && !reconnected_) {
      reconnected_ = true;
      Disconnect();
      Connect();
    }
    if (StreamReady()) {
      ++plays_;
      Unref(pa_stream_flush(stream_, nullptr, nullptr));
      if (!samples.isEmpty()) pa_stream_write(stream_, samples.constData(), static_cast<size_t>(samples.size()), nullptr, 0, PA_SEEK_RELATIVE);
      if (corked_) {
        corked_ = false;
        Unref(pa_stream_cork(stream_, 0, nullptr, nullptr));
      }
      ScheduleCork(static_cast<pa_usec_t>(samples.size()) * PA_USEC_PER_SEC / static_cast<pa_usec_t>(rate_));
    }
    pa_threaded_mainloop_unlock(loop_);
  }

 private:
  static void Unref(pa_operation* o) {
    if (o) pa_operation_unref(o);
  }

  bool StreamReady() const {
    return context_ && stream_ && pa_context_get_state(context_) == PA_CONTEXT_READY &&
           pa_stream_get_state(stream_) == PA_STREAM_READY;
  }

  // Called with the lock held: a context and a stream, waited for up to kConnectBoundUsec.
  void Connect() {
    const QByteArray name = QCoreApplication::instance() ? QCoreApplication::applicationName().toUtf8() : QByteArray();
    pa_proplist* props = pa_proplist_new();
    pa_proplist_sets(props, PA_PROP_APPLICATION_NAME, name.isEmpty() ? "Varnholt" : name.constData());
    pa_proplist_sets(props, PA_PROP_MEDIA_ROLE, "game");
    context_ = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop_), nullptr, props);
    pa_proplist_free(props);
    if (!context_) return;
    pa_context_set_state_callback(context_, &PulseAudioOutput::Wake, this);
    // No server is started on the game's behalf: without one the game plays silently.
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) return;

    timedOut_ = false;
    pa_time_event* bound = pa_context_rttime_new(context_, pa_rtclock_now() + kConnectBoundUsec, &PulseAudioOutput::TimeUp, this);
    auto settled = [this] {
      const pa_context_state_t c = pa_context_get_state(context_);
      if (!PA_CONTEXT_IS_GOOD(c)) return true;
      if (c != PA_CONTEXT_READY) return false;
      return !stream_ || pa_stream_get_state(stream_) != PA_STREAM_CREATING;
    };
    while (!timedOut_) {
      if (pa_context_get_state(context_) == PA_CONTEXT_READY && !stream_) OpenStream();
      if (settled()) break;
      pa_threaded_mainloop_wait(loop_);
    }
    if (bound) pa_threaded_mainloop_get_api(loop_)->time_free(bound);
  }

  void OpenStream() {
    pa_sample_spec samples{};
    samples.format = PA_SAMPLE_U8;
    samples.rate = static_cast<uint32_t>(rate_);
    samples.channels = 1;
    stream_ = pa_stream_new(context_, "Sound effects", &samples, nullptr);
    if (!stream_) return;
    pa_stream_set_state_callback(stream_, &PulseAudioOutput::WakeStream, this);
    pa_buffer_attr attr{};
    attr.maxlength = static_cast<uint32_t>(-1);
    attr.tlength = static_cast<uint32_t>(rate_ * kTargetMilliseconds / 1000);
    // Nothing held back before playing: a sound starts with its first write.
    attr.prebuf = 0;
    attr.minreq = static_cast<uint32_t>(-1);
    attr.fragsize = static_cast<uint32_t>(-1);
    const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY | PA_STREAM_START_CORKED);
    corked_ = true;
    if (pa_stream_connect_playback(stream_, nullptr, &attr, flags, nullptr, nullptr) < 0) {
      pa_stream_unref(stream_);
      stream_ = nullptr;
    }
  }

  // With the lock held, or with the loop stopped.
  void Disconnect() {
    if (corkTimer_) {
      pa_threaded_mainloop_get_api(loop_)->time_free(corkTimer_);
      corkTimer_ = nullptr;
    }
    if (stream_) {
      pa_stream_set_state_callback(stream_, nullptr, nullptr);
      pa_stream_disconnect(stream_);
      pa_stream_unref(stream_);
      stream_ = nullptr;
    }
    if (context_) {
      pa_context_set_state_callback(context_, nullptr, nullptr);
      pa_context_disconnect(context_);
      pa_context_unref(context_);
      context_ = nullptr;
    }
  }

  // Corks the stream a while after the sound just written ends, unless another play comes.
  void ScheduleCork(pa_usec_t soundUsec) {
    const pa_usec_t at = pa_rtclock_now() + soundUsec + kIdleCorkUsec;
    corkFor_ = plays_;
    if (corkTimer_) pa_context_rttime_restart(context_, corkTimer_, at);
    else corkTimer_ = pa_context_rttime_new(context_, at, &PulseAudioOutput::CorkWhenIdle, this);
  }

  static void CorkWhenIdle(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* self) {
    auto* out = static_cast<PulseAudioOutput*>(self);
    // Runs on the loop's thread with the lock held, so no play can come between.
    if (out->corkFor_ != out->plays_ || out->corked_ || !out->StreamReady()) return;
    out->corked_ = true;
    Unref(pa_stream_cork(out->stream_, 1, nullptr, nullptr));
  }

  static void Wake(pa_context*, void* self) { pa_threaded_mainloop_signal(static_cast<PulseAudioOutput*>(self)->loop_, 0); }
  static void WakeStream(pa_stream*, void* self) { pa_threaded_mainloop_signal(static_cast<PulseAudioOutput*>(self)->loop_, 0); }
  static void TimeUp(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* self) {
    auto* out = static_cast<PulseAudioOutput*>(self);
    out->timedOut_ = true;
    pa_threaded_mainloop_signal(out->loop_, 0);
  }

  const int rate_;
  pa_threaded_mainloop* loop_ = nullptr;
  pa_context* context_ = nullptr;
  pa_stream* stream_ = nullptr;
  pa_time_event* corkTimer_ = nullptr;
  unsigned long plays_ = 0, corkFor_ = 0;
  bool corked_ = true;
  bool timedOut_ = false;
  bool reconnected_ = false;
};

}  // namespace

extern "C" Q_DECL_EXPORT AudioOutput* VarnholtCreateAudioOutput(int rate) {
  if (rate <= 0) return nullptr;
  auto* out = new PulseAudioOutput(rate);
  if (out->Ready()) return out;
  delete out;
  return nullptr;
}
