/*
 * Plays the game without a window through one `engine::Driver`, with the exit code telling how it
 * went. `main` parses the command line into `Arguments`, which `OptionsFrom` turns into the
 * driver's options and `Drive` then reads again to choose what to show, play and photograph. A
 * failure while driving is printed to standard output with what the driver sees; one before that,
 * while the options or the driver are made, goes to standard error. Both end with 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/game_setup.h"
#include "app/start_options.h"
#include "core/async/frame_loop.h"
#include "core/di/container.h"
#include "core/runtime/command_line.h"
#include "engine/driver/driver.h"
#include "engine/engine.h"
#include "platform/cloud/install_cloud.h"
#include "platform/cloud/transport/web_socket_transport.h"
#include "platform/settings.h"

namespace velmora {
namespace {

using engine::Driver;

constexpr double SECONDS_BEFORE_SHOT = 1;

// An empty string means that the option was not given, and the functions below branch on that.
struct Arguments {
  std::string script;
  std::string dataFolder;
  StartOptions start{.size = "750x1334"};
  std::string now;
  std::string show;
  std::string shot;
  std::string server;
  int64_t seed = 1;
};

// The driver runs frames as fast as it can, so without this a game's seconds would run out before a reply from a
// server over the network arrived.
void WaitForTheServer(Container& container) {
  constexpr double PATIENCE_SECONDS = 10;
  // The cast gives null for any other transport, and then nothing is awaited.
  if (auto* network = dynamic_cast<WebSocketTransport*>(&container.Resolve<ICloudTransport>())) {
    network->AwaitReplies(PATIENCE_SECONDS);
  }
}

// The time that a script says it begins at, on a line `# now: 2026-12-07T09:00` among the comments before its first
// line, as a journey that counts what its new game finds needs its own morning; empty when it names none.
std::string StartNamedBy(const std::string& script) {
  constexpr std::string_view NOW = "# now: ";
  std::ifstream file(script);
  // The first line that does not begin with '#', even a blank one, ends the search, and a file
  // that cannot be opened gives no lines at all.
  for (std::string line; std::getline(file, line) && line.starts_with('#');) {
    if (line.starts_with(NOW)) return line.substr(NOW.size());
  }
  return {};
}

engine::DriverOptions OptionsFrom(const Arguments& arguments) {
  // The server's address is captured by copy, so the function does not depend on how long
  // `arguments` lives. The setting is written before the application is installed, and the wait
  // comes last because it resolves the transport from the container.
  engine::DriverOptions options{.install =
                                    [server = arguments.server](Container& container) {
                                      if (!server.empty()) Settings::Set(SERVER_SETTING, server);
                                      InstallApplication(container);
                                      WaitForTheServer(container);
                                    },
                                .dataFolder = arguments.dataFolder,
                                .seed = arguments.seed};
  // With --show the game is not started; `Drive` shows the named template or scene instead.
  if (arguments.show.empty()) options.start = StartGame;
  const auto size = ParsePixelSize(arguments.start.size);
  options.width = size.width;
  options.height = size.height;
  // --now wins over the script's own line, and a script read from standard input is not searched
  // for one.
  const std::string start =
      arguments.now.empty() && !arguments.script.empty() ? StartNamedBy(arguments.script) : arguments.now;
  if (!start.empty()) {
    const auto now = DateTime::Parse(start);
    if (!now) throw std::invalid_argument("--now and a script's \"# now:\" are written 2027-03-01T09:00");
    options.now = *now;
  }
  options.save = ReadSaveFile(arguments.start);
  return options;
}

void Drive(Driver& driver, const Arguments& arguments) {
  if (!arguments.show.empty()) driver.Show(arguments.show);
  if (!arguments.script.empty()) {
    // A script file is played even when a shot is asked for; standard input is read only when
    // neither is given.
    driver.RunScriptFile(arguments.script, std::cout);
  } else if (arguments.shot.empty()) {
    driver.RunScript(std::cin, std::cout);
  }
  if (arguments.shot.empty()) return;
  // Errors are reported after the picture is taken, which then helps to find them.
  driver.GetEngine().Frames().RunFor(SECONDS_BEFORE_SHOT);
  driver.Shot(arguments.shot);
}

int Run(const Arguments& arguments) {
  // Made outside the `try`, so that the handler can still call `Look` on it.
  Driver driver(OptionsFrom(arguments));
  try {
    Drive(driver, arguments);
    return 0;
  } catch (const std::exception& error) {
    std::cout << "FAILED " << error.what() << '\n' << driver.Look();
    return 1;
  }
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
  CLI::App app("Plays Velmora with no window, from a script; see docs/engine.md.", "velmora-drive");
  velmora::Arguments arguments;
  app.add_option("script", arguments.script, "The script; standard input when not named")
      ->type_name("SCRIPT")
      ->check(CLI::Validator(CLI::ExistingFile).description(""));
  app.add_option("--data-dir", arguments.dataFolder, "The data folder; temporary when not named")->type_name("DIR");
  app.add_option("--seed", arguments.seed, "The seed of the game and of the monkey")->type_name("N");
  app.add_option("--now", arguments.now,
                 "The local time to start at, as 2027-03-01T09:00; a script's \"# now:\" line when not named")
      ->type_name("TIME");
  AddStartOptions(app, arguments.start);
  app.add_option("--show", arguments.show, "Show this template or scene instead of starting the game")
      ->type_name("TEMPLATE_OR_SCENE");
  velmora::AddServerOption(app, arguments.server);
  app.add_option("--shot", arguments.shot, "End with a screenshot; standard input is then not read")
      ->type_name("FILE.png");
  // A value here is the exit code to end with at once; without one the program goes on.
  if (const auto ended = velmora::ParseCommandLine(app, argc, argv)) return *ended;
  try {
    return velmora::Run(arguments);
  } catch (const std::exception& error) {
    std::cerr << "velmora-drive: " << error.what() << '\n';
    return 1;
  }
}
