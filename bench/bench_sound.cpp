// Sound latency as a player hears it: from the call that plays a sound (the game event) to the
// first non-silent sample that reaches a private PulseAudio null sink, read from the sink's
// monitor. Each sound is played twice, the first play included. The game's own player is
// measured after a window has been drawn, as in the program; for comparison, a set of
// QSoundEffects loaded ahead of time.

#include <QApplication>
#include <QEventLoop>
#include <QSoundEffect>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>

#include "shell/QtServices.h"
#include "tests/audio/PrivateSoundServer.h"

namespace {

const char* const kSounds[] = {"click", "shot", "beep", "explosion", "set"};

// Waits until the sink has been quiet for 100 ms, so the next sound's start is its own.
void WaitForQuiet(const PrivateSoundServer& server) {
  for (int waited = 0; waited < 6000; waited += 20) {
    QTest::qWait(20);
    const std::vector<std::uint8_t> s = server.Samples();
    const std::size_t window = PrivateSoundServer::kRate / 10;
    if (s.size() > window && PrivateSoundServer::FirstSound(s, s.size() - window) < 0) return;
  }
}

double Latency(PrivateSoundServer& server, const std::function<void()>& play) {
  WaitForQuiet(server);
  const std::size_t from = server.SampleCount();
  const double at = PrivateSoundServer::NowMs();
  play();
  for (int waited = 0; waited < 3000; waited += 1) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    const long first = PrivateSoundServer::FirstSound(server.Samples(), from);
    if (first >= 0) return server.ArrivalMs(static_cast<std::size_t>(first)) - at;
    QTest::qWait(1);
  }
  return -1;
}

void Measure(const char* title, PrivateSoundServer& server, const std::function<void(const QString&)>& play) {
  std::printf("%s\n  %-10s %12s %12s\n", title, "sound", "first play", "later play");
  std::vector<double> all;
  for (const char* name : kSounds) {
    const double first = Latency(server, [&] { play(QString::fromLatin1(name)); });
    const double later = Latency(server, [&] { play(QString::fromLatin1(name)); });
    std::printf("  %-10s %9.1f ms %9.1f ms\n", name, first, later);
    all.push_back(first);
    all.push_back(later);
  }
  std::sort(all.begin(), all.end());
  std::printf("  all plays: median %.1f ms, worst %.1f ms\n", all[all.size() / 2], all.back());
}

// Plays after the output has been idle long enough to let the server suspend it.
void MeasureAfterIdle(const char* title, PrivateSoundServer& server, const std::function<void(const QString&)>& play) {
  std::printf("%s\n", title);
  for (const char* name : {"click", "shot", "beep"}) {
    QTest::qWait(3000);
    std::printf("  %-10s %9.1f ms\n", name, Latency(server, [&] { play(QString::fromLatin1(name)); }));
  }
}

}  // namespace

int main(int argc, char** argv) {
  PrivateSoundServer server;
  if (!server.Ready()) {
    std::fprintf(stderr, "bench_sound: pulseaudio did not start\n");
    return 1;
  }
  qputenv("PULSE_SERVER", QByteArray::fromStdString(server.Address()));
  QApplication app(argc, argv);
  SetUpApplication();
  ProductionServices production;
  SetServices(production.AsServices());
  if (!server.StartRecording()) return 1;

  QWidget window;
  window.resize(300, 200);
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return 1;
  QTest::qWait(1000);  // what the program does after its first frame has time to happen
  Measure("The game's sound player (event -> first sound at the null sink, recording path included):", server,
          [&](const QString& name) { production.sound.PlayWave(name); });
  MeasureAfterIdle("The game's sound player, each play after 3 s without sound:", server,
                   [&](const QString& name) { production.sound.PlayWave(name); });

  std::map<QString, QSoundEffect*> effects;
  for (const char* name : kSounds) {
    auto* e = new QSoundEffect(&app);
    e->setSource(QUrl(QStringLiteral("qrc:/sounds/%1.wav").arg(QString::fromLatin1(name).toUpper())));
    effects[QString::fromLatin1(name)] = e;
  }
  (void)QTest::qWaitFor([&] { return std::all_of(effects.begin(), effects.end(), [](auto& e) { return e.second->isLoaded(); }); },
                  5000);
  QSoundEffect* current = nullptr;
  Measure("QSoundEffect, every sound loaded ahead, one at a time:", server, [&](const QString& name) {
    if (current) current->stop();
    current = effects[name];
    current->play();
  });
  return 0;
}
