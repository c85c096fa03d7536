#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/game_setup.h"
#include "app/instance_lock.h"
#include "app/start_options.h"
#include "core/build_info.h"
#include "core/build_paths.h"
#include "core/di/container.h"
#include "core/ownership/scope_guard.h"
#include "core/runtime/command_line.h"
#include "core/runtime/runtime.h"
#include "engine/assets/assets.h"
#include "engine/driver/i_game_probe.h"
#include "engine/engine.h"
#include "engine/scene/scene_manager.h"
#include "engine/window/window.h"
#include "game/data/install_static_data.h"
#include "platform/cloud/install_cloud.h"
#include "platform/device/desktop.h"
#include "platform/folders.h"
#include "platform/settings.h"

namespace velmora {
namespace {

// The window's size when the command line names none: the data folder's settings.json may, or else it fits the
// desktop.
constexpr char WINDOW_SIZE_SETTING[] = "windowSize";

// A scene named on the command line that the content does not hold: a bad flag, refused with the scenes it could name.
class UnknownSceneError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// "home/home_scene" is named HomeScene.
std::string SceneName(const std::string& address) {
  std::string name;
  bool startsWord = true;
  for (const char letter : std::filesystem::path(address).filename().string()) {
    if (letter == '_') {
      startsWord = true;
      continue;
    }
    name += startsWord ? static_cast<char>(std::toupper(static_cast<unsigned char>(letter))) : letter;
    startsWord = false;
  }
  return name;
}

std::string UnknownSceneLine(const engine::Assets& assets, const std::string& scene) {
  std::vector<std::string> names;
  for (const auto& address : assets.Addresses("scenes")) names.push_back(SceneName(address));
  std::ranges::sort(names);
  std::string line = "--scene: there is no scene '" + scene + "'; the scenes are the files under " +
                     (assets.ContentFolder() / "scenes").string() + ":";
  for (const auto& name : names) line += " " + name;
  return line;
}

// One game in the window, until it quits; true when it asked to start anew in the same window, as a second copy does
// once the first has let go of the save.
bool PlayOnce(engine::Window& window, const std::string& scene, std::optional<std::string>& save) {
  Container container;
  InstallApplication(container);
  container.Bind<SystemDesktop>().As<IDesktop>();
  // A second copy on this folder leaves its save alone, and says that another plays on it.
  if (save && container.Resolve<InstanceLock>().TryAcquire()) {
    container.Resolve<engine::IGameProbe>().ImportSave(*std::exchange(save, std::nullopt));
  }
  // The game's services are made while the window learns which renderer to draw with; the game's start reports
  // the device's graphics.
  window.ChooseRenderer();
  auto& engine = container.Resolve<engine::Engine>();
  if (!scene.empty() && !engine.GetAssets().HasScene(scene)) {
    throw UnknownSceneError(UnknownSceneLine(engine.GetAssets(), scene));
  }
  if (const auto icon = engine.GetAssets().LoadSprite("splash/icon")) window.SetIcon(*icon);
  // The window draws from here on, so that the pictures of the game's first scene are made while the game starts.
  window.BeginDrawing(engine);
  // A start that throws, such as a scene that the content does not hold, ends the drawing before the engine goes.
  const ScopeGuard endDrawing([&window] { window.EndDrawing(); });
  if (scene.empty()) {
    StartGame(container);
  } else {
    container.Start();
    engine.Scenes().Load(scene);
  }
  window.Run(engine);
  return engine.IsRestartRequested();
}

void Play(const std::string& dataFolder, const std::string& scene, const std::string& server, StartOptions start,
          engine::WindowOptions options) {
  std::optional<engine::Window> window;
  std::optional<std::string> save;
  // Only the game's own start shows the splash first.
  const auto beginSplash = [&scene](Vector2 pixels) {
    if (scene.empty()) BeginSplashPictures(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
  };
  for (bool again = true; again;) {
    // Nothing of the game before is left for the next, but the window.
    Runtime runtime;
    // The game's static data is read on a core of its own while the window opens and the game's services are made.
    BeginStaticData(BuildPaths::ContentDir());
    dataFolder.empty() ? Folders::UseDesktopFolders() : Folders::Use(dataFolder);
    if (!server.empty()) Settings::Set(SERVER_SETTING, server);
    if (!window) {
      if (start.size.empty()) start.size = Settings::GetString(WINDOW_SIZE_SETTING);
      if (!start.size.empty()) {
        PixelSize size;
        try {
          size = ParsePixelSize(start.size);
        } catch (const std::invalid_argument& refusal) {
          // The command line's size was checked as it was read, so this one is the settings' own.
          throw std::invalid_argument(std::string("the \"") + WINDOW_SIZE_SETTING + "\" of settings.json in " +
                                      Folders::Data().string() + ": " + refusal.what());
        }
        options.width = size.width;
        options.height = size.height;
      }
      save = ReadSaveFile(start);
      // The splash's pictures are begun before all else, where the window's size is known before it opens.
      const bool isSized = options.width > 0 && options.height > 0;
      if (isSized) beginSplash({static_cast<float>(options.width), static_cast<float>(options.height)});
      window.emplace("Velmora", options);
      if (!isSized) beginSplash(window->PixelSize());
    } else {
      beginSplash(window->PixelSize());
    }
    again = PlayOnce(*window, scene, save);
  }
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
  // A late player's game, whose helpers make pictures on other cores for hours, held 20 MB more in their arenas.
  velmora::KeepOneAllocatorArena();
  CLI::App app("Velmora, a fantasy tactics RPG.", "velmora");
  std::string dataFolder;
  std::string scene;
  std::string server;
  velmora::StartOptions start;
  velmora::engine::WindowOptions window;
  app.set_version_flag("--version", std::string("Velmora ") + velmora::BuildInfo::APP_VERSION);
  app.add_option("--data-dir", dataFolder, "Keep the save and the settings in this folder")->type_name("DIR");
  app.add_option("--scene", scene, "Open one scene instead of the game (for developers)")->type_name("NAME");
  app.add_option("--renderer", window.renderer, "Draw with this renderer: software, opengl, opengles2...")
      ->type_name("NAME");
  app.add_flag(
      "--frame-stats", window.frameStats,
      "Print for each scene, on quitting, its frames, how many drew or were held, their median and 99th-percentile "
      "times, and the 99th percentile and longest of the time that the screen stood on a picture");
  velmora::AddServerOption(app, server);
  AddStartOptions(app, start);
  if (const auto ended = velmora::ParseCommandLine(app, argc, argv)) return *ended;
  try {
    velmora::Play(dataFolder, scene, server, start, window);
    return 0;
  } catch (const velmora::UnknownSceneError& error) {
    std::cerr << "velmora: " << error.what() << '\n';
    return 2;
  } catch (const velmora::engine::UnknownRendererError& error) {
    std::cerr << "velmora: --renderer: " << error.what() << '\n';
    return 2;
  } catch (const velmora::engine::NoDisplayError& error) {
    std::cerr << "velmora: there is no display to open a window on (" << error.what() << ")\n";
  } catch (const std::exception& error) {
    std::cerr << "velmora: " << error.what() << '\n';
  }
  return 1;
}
