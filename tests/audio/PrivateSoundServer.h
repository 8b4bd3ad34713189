#pragma once
// A sound server of our own for tests and benchmarks: PulseAudio with one null sink, its own
// folders and socket, and a recording of what reaches the sink (its monitor), each piece
// stamped with the moment it arrived. Header-only, so benchmarks can use it too.

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

class PrivateSoundServer {
 public:
  static constexpr int kRate = 11025;

  PrivateSoundServer() {
    char folder[] = "/tmp/varnholt-sound-XXXXXX";
    if (!mkdtemp(folder)) return;
    folder_ = folder;
    std::filesystem::create_directories(folder_ + "/home");
    std::filesystem::create_directories(folder_ + "/runtime");
    chmod((folder_ + "/runtime").c_str(), 0700);
    socket_ = folder_ + "/native";
    const std::string protocol = "module-native-protocol-unix socket=" + socket_ + " auth-anonymous=1";
    server_ = Spawn({"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                     "--disable-shm=yes", "--log-target=stderr", "--log-level=error", "-L",
                     "module-null-sink sink_name=varnholt rate=44100", "-L", protocol},
                    -1);
    for (int i = 0; i < 100 && !ready_; ++i) {
      ready_ = Connects();
      if (!ready_) usleep(50000);
    }
  }
  ~PrivateSoundServer() {
    StopRecording();
    Stop(server_);
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }
  PrivateSoundServer(const PrivateSoundServer&) = delete;
  PrivateSoundServer& operator=(const PrivateSoundServer&) = delete;

  bool Ready() const { return ready_; }
  // What PULSE_SERVER must hold for a client to play here.
  std::string Address() const { return "unix:" + socket_; }

  // Records unsigned 8-bit mono at kRate from the sink's monitor until StopRecording; returns
  // once the first samples have arrived.
  bool StartRecording() {
    int out[2];
    if (!ready_ || pipe(out) != 0) return false;
    recorder_ = Spawn({"parec", "--device=varnholt.monitor", "--format=u8", "--rate=" + std::to_string(kRate),
                       "--channels=1", "--latency-msec=2", "--raw"},
                      out[1]);
    close(out[1]);
    if (recorder_ <= 0) return close(out[0]), false;
    reader_ = std::thread([this, fd = out[0]] {
      char buffer[4096];
      for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) {
        const double at = NowMs();
        std::lock_guard<std::mutex> hold(mutex_);
        samples_.insert(samples_.end(), buffer, buffer + n);
        arrivals_.push_back({samples_.size(), at});
      }
      close(fd);
    });
    // An idle null sink renders in blocks of seconds until a stream asks for less; the
    // recording asks, and is ready once its samples come in small pieces.
    for (int i = 0; i < 600 && !Flowing(); ++i) usleep(10000);
    return Flowing();
  }
  void StopRecording() {
    Stop(recorder_);
    if (reader_.joinable()) reader_.join();
  }

  std::vector<std::uint8_t> Samples() const {
    std::lock_guard<std::mutex> hold(mutex_);
    return samples_;
  }
  std::size_t SampleCount() const {
    std::lock_guard<std::mutex> hold(mutex_);
    return samples_.size();
  }
  // When the sample at `index` reached us (NowMs clock); -1 when it has not.
  double ArrivalMs(std::size_t index) const {
    std::lock_guard<std::mutex> hold(mutex_);
    for (const auto& a : arrivals_)
      if (index < a.end) return a.at;
    return -1;
  }

  static double NowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
  }

  // Index of the first sample at or after `from` that differs from silence by more than
  // `threshold`; -1 when there is none.
  static long FirstSound(const std::vector<std::uint8_t>& s, std::size_t from, int threshold = 8) {
    for (std::size_t i = from; i < s.size(); ++i)
      if (std::abs(static_cast<int>(s[i]) - 128) > threshold) return static_cast<long>(i);
    return -1;
  }

  // Where sounds begin, by the energy envelope: the start of every 5 ms window with energy
  // after at least `quietMs` of windows without.
  static std::vector<std::size_t> Onsets(const std::vector<std::uint8_t>& s, int quietMs = 40, int threshold = 8) {
    const std::size_t window = kRate / 200;
    const std::size_t quietWindows = static_cast<std::size_t>(quietMs) / 5;
    std::vector<std::size_t> onsets;
    std::size_t quiet = quietWindows;
    for (std::size_t at = 0; at + window <= s.size(); at += window) {
      double energy = 0;
      for (std::size_t i = at; i < at + window; ++i) energy += (s[i] - 128.0) * (s[i] - 128.0);
      const bool loud = std::sqrt(energy / window) > threshold;
      if (loud && quiet >= quietWindows) onsets.push_back(at);
      quiet = loud ? 0 : quiet + 1;
    }
    return onsets;
  }

 private:
  struct Arrival {
    std::size_t end;
    double at;
  };

  bool Flowing() const {
    std::lock_guard<std::mutex> hold(mutex_);
    const std::size_t n = arrivals_.size();
    return n >= 5 && arrivals_[n - 1].end - arrivals_[n - 5].end < kRate / 10;
  }

  bool Connects() const {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socket_.c_str(), sizeof address.sun_path - 1);
    const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return ok;
  }

  // Everything the child needs is built before the fork: a child of a threaded process may
  // only make plain system calls.
  pid_t Spawn(const std::vector<std::string>& argv, int stdoutFd) const {
    const std::vector<std::pair<std::string, std::string>> own = {{"HOME", folder_ + "/home"},
                                                                  {"XDG_CONFIG_HOME", folder_ + "/home"},
                                                                  {"XDG_RUNTIME_DIR", folder_ + "/runtime"},
                                                                  {"PULSE_SERVER", Address()}};
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
      const std::string entry = *e;
      bool replaced = entry.rfind("DBUS_SESSION_BUS_ADDRESS=", 0) == 0;
      for (const auto& [key, value] : own) replaced |= entry.rfind(key + "=", 0) == 0;
      if (!replaced) env.push_back(entry);
    }
    for (const auto& [key, value] : own) env.push_back(key + "=" + value);
    std::vector<char*> args, envp;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    args.push_back(nullptr);
    envp.push_back(nullptr);
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid != 0) return pid;
    // The server and the recorder end with the process that started them, however it ends.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) _exit(1);
    const int null = open("/dev/null", O_RDWR);
    dup2(stdoutFd >= 0 ? stdoutFd : null, 1);
    dup2(null, 2);
    execvpe(args[0], args.data(), envp.data());
    _exit(127);
  }

  static void Stop(pid_t& pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    pid = 0;
  }

  std::string folder_, socket_;
  pid_t server_ = 0, recorder_ = 0;
  bool ready_ = false;
  std::thread reader_;
  mutable std::mutex mutex_;
  std::vector<std::uint8_t> samples_;
  std::vector<Arrival> arrivals_;
};
