#include <arpa/inet.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

#include "core/build_info.h"
#include "core/build_paths.h"
#include "core/runtime/command_line.h"
#include "core/time/date_time.h"
#include "core/time/device_clock.h"
#include "server/content/battle_rules.h"
#include "server/content/server_content.h"
#include "server/game_server.h"
#include "server/network/network_server.h"
#include "server/network/server_folder_lock.h"
#include "server/postgres/postgres_store.h"
#include "server/sql/sql_database.h"
#include "server/sql/sqlite_store.h"
#include "server/store/store_copy.h"

namespace velmora::server {
namespace {

constexpr uint16_t DEFAULT_PORT = 7460;

constexpr char DATABASE_NAME[] = "server.db";
constexpr char BACKUPS_FOLDER[] = "backups";

struct Options {
  std::string dataFolder;
  // A PostgreSQL database in place of the folder's SQLite file.
  std::string database;
  std::string now;
  NetworkOptions network{.port = DEFAULT_PORT};
  // Starts a new world when the database is empty, damaged or missing beside its backups, moving it aside.
  bool create = false;
  double backupHours = 6;
  int backupsKept = 8;
  // For `restore`.
  std::string backup;
  // A PostgreSQL database to copy the folder's world into, in place of serving.
  std::string copyTo;
  // The threads that serve a PostgreSQL database's requests side by side, each on a connection of its own; 0 for as
  // many as `DefaultWorkers` gives. A SQLite file is served by one.
  int workers = 0;
};

// A worker spends most of a request waiting for the database, and little of it on a processor: one for each two of
// the machine's processors, up to eight, keeps the database's connections few beside what they serve.
int DefaultWorkers() {
  constexpr unsigned MOST = 8;
  return static_cast<int>(std::clamp(std::thread::hardware_concurrency() / 2, 1u, MOST));
}

bool HasBackups(const std::filesystem::path& folder) {
  std::error_code missing;
  for (const auto& entry : std::filesystem::directory_iterator(folder, missing)) {
    if (entry.path().extension() == ".db") return true;
  }
  return false;
}

// Refuses a database that a new world would replace, unless told to create one; then the old file is moved aside.
void CheckDatabase(const std::filesystem::path& folder, bool create) {
  const std::filesystem::path file = folder / DATABASE_NAME;
  std::string problem = SqlDatabase::CheckFile(file);
  if (problem.empty() && !std::filesystem::exists(file) && HasBackups(folder / BACKUPS_FOLDER)) {
    problem = "is missing, and there are backups of it in " + (folder / BACKUPS_FOLDER).string();
  }
  if (problem.empty()) return;
  if (!create) throw StoreRefused(file.string() + " " + problem);
  if (std::filesystem::exists(file)) {
    std::cerr << "Moved " << file.string() << ", which " << problem << ", to " << SqlDatabase::MoveAside(file).string()
              << std::endl;
  }
  std::cerr << "Starting a new world in " << file.string() << std::endl;
}

// Puts the backup in place of the folder's database, while no server runs on it.
int Restore(const Options& options) {
  const std::filesystem::path folder = options.dataFolder;
  const ServerFolderLock lock(folder);
  const std::filesystem::path file = folder / DATABASE_NAME;
  const bool wasThere = std::filesystem::exists(file);
  SqlDatabase::Restore(options.backup, file);
  std::cout << "Restored " << file.string() << " from " << options.backup
            << (wasThere ? "; the file it replaced was moved aside beside it" : "") << std::endl;
  return 0;
}

// Copies the folder's world, every player and file of it, into an empty PostgreSQL database, while no server runs on
// the folder; the folder keeps its file.
int CopyTo(const Options& options) {
  const std::filesystem::path folder = options.dataFolder;
  const ServerFolderLock lock(folder);
  const std::filesystem::path file = folder / DATABASE_NAME;
  if (!std::filesystem::exists(file)) throw StoreRefused(file.string() + " is missing");
  CheckDatabase(folder, false);
  SqliteStore from(file);
  PostgresStore into(options.copyTo);
  std::array<int64_t, std::size(Store::TABLES)> copied{};
  try {
    copied = CopyStore(from, into);
  } catch (const StoreRefused& refusal) {
    throw StoreRefused(std::string("the PostgreSQL database ") + refusal.what());
  }
  std::cout << "Copied " << file.string() << " into the PostgreSQL database: " << copied[0] << " leaves of the tree, "
            << copied[1] << " counters, " << copied[2] << " sessions, " << copied[3] << " credentials and " << copied[4]
            << " files. Serve it with --database." << std::endl;
  return 0;
}

// Until SIGTERM or SIGINT. They are blocked in every thread, so that only this wait takes them.
int WaitForStop(const sigset_t& signals) {
  int received = 0;
  sigwait(&signals, &received);
  return received;
}

// The time since the system booted, on the clock by which it notes when each process began.
std::chrono::nanoseconds SinceBoot() {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

// The moment the program began, from which a clock set by `--now` runs, as the system noted it when the process was
// made (to a hundredth of a second): servers started together on one database keep one time, however long each then
// takes to load its libraries and content and to reach its store, which under a busy machine may differ by a good
// part of a second, enough for a line of chat to be timed before the one it answers. Where that note cannot be read,
// the moment this program's own code first ran.
std::chrono::nanoseconds Launched() {
  std::ifstream stat("/proc/self/stat");
  const std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  const size_t name = text.rfind(')');
  if (name != std::string::npos) {
    // The 22nd field, the 20th after the name, which may hold spaces: in ticks of the system's clock since boot.
    std::istringstream fields(text.substr(name + 2));
    std::string field;
    for (int i = 0; i < 19; ++i) fields >> field;
    long long ticks = -1;
    const long perSecond = sysconf(_SC_CLK_TCK);
    if (fields >> ticks && ticks >= 0 && perSecond > 0) {
      return std::chrono::duration_cast<std::chrono::nanoseconds>(
          std::chrono::duration<double>(static_cast<double>(ticks) / static_cast<double>(perSecond)));
    }
  }
  return SinceBoot();
}
const std::chrono::nanoseconds LAUNCHED = Launched();

// From `now` on the clock runs at its own pace: for games played from a save of another day.
void StartClockAt(const std::string& now) {
  const auto start = DateTime::Parse(now);
  if (!start) throw std::invalid_argument("--now is written 2027-03-01T09:00");
  DeviceClock::SetSource([start = *start] {
    const auto elapsed = SinceBoot() - LAUNCHED;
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

// Empty for an address of IPv4 or IPv6 (with or without the scope of a link, as fe80::1%eth0), which is all that the
// server listens on or takes a balancer's connections from; a name such as localhost is not looked up.
std::string CheckAddress(const std::string& address) {
  in6_addr bytes{};
  const std::string withoutScope = address.substr(0, address.find('%'));
  if (inet_pton(AF_INET, address.c_str(), &bytes) == 1 || inet_pton(AF_INET6, withoutScope.c_str(), &bytes) == 1) {
    return "";
  }
  return "an IP address is written as 127.0.0.1, 0.0.0.0 (every network of this machine) or ::1, not " + address;
}

int Serve(const Options& options, std::vector<std::unique_ptr<Store>> stores, const sigset_t& signals);

int Serve(const Options& options) {
  // The battles that the games report are fought again by the game's own rules. Their runtime is the server's, whose
  // clock the next line may set.
  const BattleRules rules(BuildPaths::ContentDir());
  if (!options.now.empty()) StartClockAt(options.now);
  TakeEveryFileAllowed();
  // A reader of our output that has gone away must not end the server.
  signal(SIGPIPE, SIG_IGN);
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  std::vector<std::unique_ptr<Store>> stores;
  if (!options.database.empty()) {
    // The first makes or upgrades the tables; each worker's server is one more of the database's servers.
    const int workers = options.workers > 0 ? options.workers : DefaultWorkers();
    for (int i = 0; i < workers; ++i) stores.push_back(std::make_unique<PostgresStore>(options.database));
    return Serve(options, std::move(stores), signals);
  }
  const std::filesystem::path folder = options.dataFolder;
  const ServerFolderLock lock(folder);
  CheckDatabase(folder, options.create);
  stores.push_back(std::make_unique<SqliteStore>(folder / DATABASE_NAME));
  return Serve(options, std::move(stores), signals);
}

int Serve(const Options& options, std::vector<std::unique_ptr<Store>> stores, const sigset_t& signals) {
  const ServerContent content = ServerContent::Load(BuildPaths::ContentDir() / "server");
  std::vector<std::unique_ptr<GameServer>> games;
  std::vector<GameServer*> serving;
  // The workers bound each account's connections and listeners together, as one server does.
  const auto ledger = std::make_shared<Ledger>();
  for (std::unique_ptr<Store>& store : stores) {
    serving.push_back(
        games.emplace_back(std::make_unique<GameServer>(std::move(store), content, BattleDice{}, ledger)).get());
  }
  // Many servers may share a PostgreSQL database, which is backed up with its own tools.
  if (options.backupHours > 0 && options.database.empty()) {
    games.front()->KeepBackups(std::filesystem::path(options.dataFolder) / BACKUPS_FOLDER,
                               std::chrono::seconds(std::max<int64_t>(1, std::llround(options.backupHours * 3600))),
                               options.backupsKept);
  }
  std::optional<NetworkServer> network;
  try {
    network.emplace(serving, options.network);
  } catch (const std::exception& error) {
    // The socket's own failures, as "bind: Address already in use", name neither the address nor what to do.
    const std::string_view what = error.what();
    if (!what.starts_with("open: ") && !what.starts_with("bind: ") && !what.starts_with("listen: ")) throw;
    throw std::runtime_error("cannot listen on " + options.network.address + " port " +
                             std::to_string(options.network.port) + " (" + error.what() +
                             "): another program may hold that port, in which case stop it or give another --port "
                             "(0 picks a free one), or the address may not be one of this machine's");
  }
  // The address of a database may hold a password, which is never printed.
  if (options.database.empty()) {
    std::cout << "Serving " << options.dataFolder;
  } else {
    std::cout << "Serving a PostgreSQL database, " << games.size() << (games.size() == 1 ? " request" : " requests")
              << " at a time,";
  }
  // An address of IPv6 is written in brackets, as the games take it: ws://[::1]:7460.
  const std::string& address = options.network.address;
  std::cout << " on ws://" << (address.find(':') == std::string::npos ? address : "[" + address + "]") << ':'
            << network->Port() << std::endl;

  const int received = WaitForStop(signals);
  std::cout << "Stopping on " << (received == SIGTERM ? "SIGTERM" : "SIGINT") << std::endl;
  // Every connection is closed before the database.
  network->Stop();
  std::cout << network->Account() << std::endl;
  return 0;
}

}  // namespace
}  // namespace velmora::server

int main(int argc, char** argv) {
  CLI::App app("Serves Velmora's online play to the games that connect to it; see docs/server.md.", "velmora-server");
  velmora::server::Options options;
  app.set_version_flag("--version", std::string("Velmora ") + velmora::BuildInfo::APP_VERSION);
  CLI::Option* dataDir =
      app.add_option("--data-dir", options.dataFolder, "The folder of the server's SQLite database")->type_name("DIR");
  app.add_option(
         "--database", options.database,
         "A PostgreSQL database to serve in place of the folder's, as postgresql://USER@HOST/NAME; its password "
         "is best kept in PGPASSWORD or ~/.pgpass, which PostgreSQL reads itself")
      ->envname("VELMORA_DATABASE")
      ->type_name("ADDRESS")
      ->check([](const std::string& address) {
        return velmora::server::PostgresStore::IsAddress(address) ? "" : "a PostgreSQL address begins postgresql://";
      })
      ->excludes(dataDir);
  app.add_option("--copy-to", options.copyTo,
                 "Copy the world of --data-dir, every player and file, into this empty PostgreSQL database, as "
                 "postgresql://USER@HOST/NAME, and end; the folder keeps its file")
      ->type_name("ADDRESS")
      ->check([](const std::string& address) {
        return velmora::server::PostgresStore::IsAddress(address) ? "" : "a PostgreSQL address begins postgresql://";
      })
      ->needs(dataDir);
  app.add_option("--workers", options.workers,
                 "With --database, how many requests to serve side by side, each on a connection of its own to the "
                 "database; by default one for each two of the machine's processors, up to 8")
      ->envname("VELMORA_WORKERS")
      ->type_name("N")
      ->check(CLI::Range(1, 64));
  app.add_option("--port", options.network.port, "The port to listen on; 0 picks a free one and prints it")
      ->type_name("N")
      // Checked as written, before it is read into a port, so that a number too large is told as such and not as
      // a text that could not be converted.
      ->check(CLI::Validator(
          [](const std::string& port) {
            const bool digits = !port.empty() && port.size() <= 5 &&
                                std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; });
            return digits && std::stoi(port) <= 65535 ? "" : "a port is a number from 0 to 65535, as 7460, not " + port;
          },
          ""))
      ->capture_default_str();
  app.add_option("--listen", options.network.address, "The address to listen on")
      ->type_name("ADDRESS")
      ->check(CLI::Validator(velmora::server::CheckAddress, ""))
      ->capture_default_str();
  app.add_option("--balancer", options.network.balancer,
                 "The address of a TCP load balancer in front of the server, which begins each connection by naming "
                 "its client (the PROXY protocol); the bounds of an address count by that client")
      ->type_name("ADDRESS")
      ->check(CLI::Validator(velmora::server::CheckAddress, ""));
  app.add_option("--now", options.now, "Start the clock at this local time, as 2027-03-01T09:00")->type_name("TIME");
  app.add_flag("--create", options.create,
               "Start a new world when the database is empty, damaged, or missing beside its backups; the old file is "
               "moved aside");
  app.add_option("--backup-hours", options.backupHours,
                 "Back the database up into DIR/backups at start and then every so many hours while serving; 0 for "
                 "never")
      ->type_name("HOURS")
      ->check(CLI::NonNegativeNumber)
      ->capture_default_str();
  app.add_option("--backups-kept", options.backupsKept, "How many of the newest backups to keep")
      ->type_name("N")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  CLI::App* restore =
      app.add_subcommand("restore",
                         "Put a backup in place of the database of --data-dir, while no server runs on it; the file it "
                         "replaces is moved aside beside it");
  restore->add_option("backup", options.backup, "The backup, such as DIR/backups/server-20270101-061500-000.db")
      ->required()
      ->type_name("FILE");
  // As the docs and the refusal below write it, `restore --data-dir DIR BACKUP`: the server's options after the
  // subcommand are the server's.
  restore->fallthrough();
  app.fallthrough();
  if (const auto ended = velmora::ParseCommandLine(app, argc, argv)) return *ended;
  // Command lines that the parser takes but the server cannot serve end as one that it does not understand.
  if (options.workers > 1 && options.database.empty()) {
    std::cerr << "velmora-server: --workers serves a PostgreSQL database (--database); a SQLite file is served by "
                 "one\nRun with --help for more information.\n";
    return 2;
  }
  if (options.dataFolder.empty() && (options.database.empty() || restore->parsed())) {
    std::cerr << "velmora-server: --data-dir is required" << (restore->parsed() ? "" : ", or --database")
              << "\nRun with --help for more information.\n";
    return 2;
  }
  try {
    if (restore->parsed()) return velmora::server::Restore(options);
    if (!options.copyTo.empty()) return velmora::server::CopyTo(options);
    return velmora::server::Serve(options);
  } catch (const velmora::server::FolderInUse& refusal) {
    std::cerr << "velmora-server: will not start: " << refusal.what() << '\n';
  } catch (const velmora::server::StoreRefused& refusal) {
    if (restore->parsed() || !options.copyTo.empty()) {
      std::cerr << "velmora-server: will not " << (restore->parsed() ? "restore" : "copy") << ": " << refusal.what()
                << '\n';
      return 1;
    }
    std::cerr << "velmora-server: will not start: " << refusal.what()
              << ". Start it with --create to begin a new world and move that file aside, or put a backup in its "
                 "place with: velmora-server restore --data-dir DIR BACKUP\n";
  } catch (const std::exception& error) {
    std::cerr << "velmora-server: " << error.what() << '\n';
  }
  return 1;
}
