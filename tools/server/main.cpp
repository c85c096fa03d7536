#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>
#include <iostream>

#include "core/build_info.h"
#include "core/build_paths.h"
#include "core/time/date_time.h"
#include "core/time/device_clock.h"
#include "server/content/server_content.h"
#include "server/game_server.h"
#include "server/network/network_server.h"
#include "server/network/server_folder_lock.h"

namespace velmora::server {
namespace {

constexpr uint16_t DEFAULT_PORT = 7460;

struct Options {
  std::string dataFolder;
  std::string now;
  NetworkOptions network{.port = DEFAULT_PORT};
};

// Until SIGTERM or SIGINT. They are blocked in every thread, so that only this wait takes them.
int WaitForStop(const sigset_t& signals) {
  int received = 0;
  sigwait(&signals, &received);
  return received;
}

// From `now` on the clock runs at its own pace: for games played from a save of another day.
void StartClockAt(const std::string& now) {
  const auto start = DateTime::Parse(now);
  if (!start) throw std::invalid_argument("--now is written 2027-03-01T09:00");
  const auto started = std::chrono::steady_clock::now();
  DeviceClock::SetSource([start = *start, started] {
    const auto elapsed = std::chrono::steady_clock::now() - started;
    return start.AddMilliseconds(
        static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count()));
  });
}

// Every connection takes a file, and the usual limit of 1,024 is reached by a few hundred players and their
// handshakes; the system's hard limit is as far as a program may raise its own.
void TakeEveryFileAllowed() {
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur >= files.rlim_max) return;
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);
}

int Serve(const Options& options) {
  if (!options.now.empty()) StartClockAt(options.now);
  TakeEveryFileAllowed();
  // A reader of our output that has gone away must not end the server.
  signal(SIGPIPE, SIG_IGN);
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  const std::filesystem::path folder = options.dataFolder;
  const ServerFolderLock lock(folder);
  GameServer game(folder / "server.db", ServerContent::Load(BuildPaths::ContentDir() / "server"));
  NetworkServer network(game, options.network);
  std::cout << "Serving " << folder.string() << " on ws://" << options.network.address << ':' << network.Port()
            << std::endl;

  const int received = WaitForStop(signals);
  std::cout << "Stopping on " << (received == SIGTERM ? "SIGTERM" : "SIGINT") << std::endl;
  // Every connection is closed before the database.
  network.Stop();
  std::cout << network.Account() << std::endl;
  return 0;
}

}  // namespace
}  // namespace velmora::server

int main(int argc, char** argv) {
  CLI::App app("Serves Velmora's online play to the games that connect to it; see docs/server.md.", "velmora-server");
  velmora::server::Options options;
  app.set_version_flag("--version", std::string("Velmora ") + velmora::BuildInfo::APP_VERSION);
  app.add_option("--data-dir", options.dataFolder, "The folder of the server's database")->required()->type_name("DIR");
  app.add_option("--port", options.network.port, "The port to listen on; 0 picks a free one and prints it")
      ->type_name("N")
      ->capture_default_str();
  app.add_option("--listen", options.network.address, "The address to listen on")
      ->type_name("ADDRESS")
      ->capture_default_str();
  app.add_option("--now", options.now, "Start the clock at this local time, as 2027-03-01T09:00")->type_name("TIME");
  CLI11_PARSE(app, argc, argv);
  try {
    return velmora::server::Serve(options);
  } catch (const velmora::server::FolderInUse& refusal) {
    std::cerr << "velmora-server: will not start: " << refusal.what() << '\n';
  } catch (const std::exception& error) {
    std::cerr << "velmora-server: " << error.what() << '\n';
  }
  return 1;
}
