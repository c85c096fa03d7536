#pragma once

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/async/frame_loop.h"
#include "core/runtime/runtime.h"

namespace velmora {
namespace {

// The program `velmora-server` built beside this test, run as a player would run it.
class ServerProcess {
 public:
  static std::filesystem::path Program() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "velmora-server";
  }

  // Runs it and gives what it printed on the standard error stream, with its exit status.
  static std::pair<int, std::string> RunToEnd(const std::vector<std::string>& arguments) {
    ServerProcess process(arguments, false);
    std::string printed;
    char chunk[256];
    for (ssize_t length; (length = read(process.errors, chunk, sizeof(chunk))) > 0;) printed.append(chunk, length);
    return {process.Wait(), printed};
  }

  // Starts one on the folder and waits until it says where it listens; port 0 lets it pick.
  // `openFiles`, when given, is the most files that the system lets it have, as a machine's hard limit would.
  ServerProcess(const std::filesystem::path& folder, uint16_t port, const std::vector<std::string>& more = {},
                rlim_t openFiles = 0)
      : ServerProcess(WithFolder(folder, port, more), true, openFiles) {}

  // Starts one with those arguments alone, such as a database elsewhere, and waits until it says where it listens.
  static std::unique_ptr<ServerProcess> With(const std::vector<std::string>& arguments) {
    return std::unique_ptr<ServerProcess>(new ServerProcess(arguments, true));
  }

  // Starts several with those arguments at the same moment, as a machine's servers start together, so that clocks
  // that `--now` sets agree, and waits until each says where it listens.
  static std::vector<std::unique_ptr<ServerProcess>> Together(const std::vector<std::vector<std::string>>& each) {
    std::vector<std::unique_ptr<ServerProcess>> started;
    for (const auto& arguments : each) started.emplace_back(new ServerProcess(arguments, false));
    for (const auto& process : started) process->ReadAddress();
    return started;
  }

  ~ServerProcess() {
    if (child > 0) {
      kill(child, SIGKILL);
      Wait();
    }
    for (const int descriptor : {output, errors}) {
      if (descriptor >= 0) close(descriptor);
    }
  }

  uint16_t Port() const { return port; }
  pid_t Pid() const { return child; }
  // Of its processor time so far, in seconds, and of its memory at the most so far, in kilobytes.
  double ProcessorSeconds() const {
    std::ifstream stat("/proc/" + std::to_string(child) + "/stat");
    std::string field;
    double ticks = 0;
    // The 14th and 15th fields are the time in the program and in the system for it.
    for (int index = 1; index <= 15 && stat >> field; ++index) {
      if (index >= 14) ticks += std::stod(field);
    }
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
  }
  int64_t PeakKilobytes() const {
    std::ifstream status("/proc/" + std::to_string(child) + "/status");
    for (std::string line; std::getline(status, line);) {
      if (line.starts_with("VmHWM:")) return std::stoll(line.substr(6));
    }
    return 0;
  }
  std::string Address() const { return "ws://127.0.0.1:" + std::to_string(port); }

  // Sends the signal and gives the exit code, or 128 and the signal's number when it did not exit.
  int Stop(int signal) {
    kill(child, signal);
    return Wait();
  }

  // What it has printed so far on its standard output, and on its standard error stream, where its log goes.
  std::string Printed() { return ReadWaiting(output, printed); }
  std::string Complained() { return ReadWaiting(errors, complained); }

 private:
  ServerProcess(const std::vector<std::string>& arguments, bool waitForAddress, rlim_t openFiles = 0) {
    int out[2];
    int err[2];
    if (pipe(out) != 0 || pipe(err) != 0) throw std::runtime_error("no pipe");
    const std::string program = Program().string();
    child = fork();
    if (child == 0) {
      // In a session of its own, as a server runs beside whatever started it, so that the system shares the
      // processors between it and its clients' programs as between two programs, and not as within one; it ends with
      // the test all the same.
      setsid();
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      if (openFiles > 0) {
        const rlimit files{openFiles, openFiles};
        setrlimit(RLIMIT_NOFILE, &files);
      }
      dup2(out[1], STDOUT_FILENO);
      dup2(err[1], STDERR_FILENO);
      std::vector<char*> argv{const_cast<char*>(program.c_str())};
      for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
      argv.push_back(nullptr);
      execv(program.c_str(), argv.data());
      _exit(127);
    }
    close(out[1]);
    close(err[1]);
    output = out[0];
    errors = err[0];
    if (waitForAddress) ReadAddress();
  }

  void ReadAddress() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (printed.find('\n') == printed.npos && std::chrono::steady_clock::now() < deadline) {
      pollfd ready{output, POLLIN, 0};
      if (poll(&ready, 1, 100) <= 0) continue;
      char chunk[256];
      const ssize_t length = read(output, chunk, sizeof(chunk));
      if (length <= 0) break;
      printed.append(chunk, length);
    }
    const size_t colon = printed.rfind(':', printed.find('\n'));
    if (colon == printed.npos) {
      throw std::runtime_error("The server said nothing of its address: " + printed + Complained());
    }
    port = static_cast<uint16_t>(std::stoi(printed.substr(colon + 1)));
  }

  static std::vector<std::string> WithFolder(const std::filesystem::path& folder, uint16_t port,
                                             std::vector<std::string> more) {
    more.insert(more.begin(), {"--data-dir", folder.string(), "--port", std::to_string(port)});
    return more;
  }

  static std::string& ReadWaiting(int descriptor, std::string& text) {
    char chunk[256];
    while (poll(std::array{pollfd{descriptor, POLLIN, 0}}.data(), 1, 0) > 0) {
      const ssize_t length = read(descriptor, chunk, sizeof(chunk));
      if (length <= 0) break;
      text.append(chunk, length);
    }
    return text;
  }

  int Wait() {
    int status = 0;
    waitpid(child, &status, 0);
    child = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

  pid_t child = -1;
  int output = -1;
  int errors = -1;
  uint16_t port = 0;
  std::string printed;
  std::string complained;
};

// Runs frames of the runtimes in step with the clock on the wall, as games do, until the condition holds.
inline bool RunUntilInRealTime(const std::vector<Runtime*>& runtimes, const std::function<bool()>& condition,
                               double seconds = 20) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
  for (auto last = Clock::now(); !condition();) {
    if (Clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    const auto now = Clock::now();
    for (Runtime* runtime : runtimes) runtime->Loop().Step(std::chrono::duration<double>(now - last).count());
    last = now;
  }
  return true;
}

}  // namespace
}  // namespace velmora
