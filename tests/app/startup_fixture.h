#pragma once
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/game_setup.h"
#include "core/di/container.h"
#include "core/time/time_provider.h"
#include "engine/driver/driver.h"
#include "engine/scene/scene_manager.h"
#include "game/save/file/data_saver.h"
#include "game/save/file/save_files.h"
#include "game/session/saving/save_on_quit.h"
#include "screens/ui/dialogs/i_startup_alerts.h"
#include "support/first_battle.h"
#include "support/scripted_backend.h"
#include "support/served_values.h"

namespace velmora {
namespace {

// Stands in for the advisor's dialogs and remembers what they said.
struct RecordedAlert : IStartupAlert, Tracked {
  const std::string& Text() const override { return content.text; }
  void SetText(std::string text) override { content.text = std::move(text); }
  void SetDismissible(bool value) override { content.dismissible = value; }
  void SetAcceptInteractable(bool value) override { acceptInteractable = value; }
  void Dismiss(bool accepted) override {
    if (!isOpen || !content.dismissible) return;
    isOpen = false;
    if (accepted && content.onAccept) content.onAccept();
    onDismissed();
  }
  bool IsOpen() const override { return isOpen; }
  void Accept() {
    if (content.onAccept) content.onAccept();
    Dismiss(true);
  }

  StartupAlertContent content;
  bool isOpen = true;
  bool acceptInteractable = true;
};

struct RecordingAlerts : IStartupAlerts {
  Weak<IStartupAlert> Open(StartupAlertContent content) override {
    const auto alert = MakeRef<RecordedAlert>();
    alert->content = std::move(content);
    opened.push_back(alert);
    return alert.Get();
  }
  std::vector<std::string> OpenTexts() const {
    std::vector<std::string> texts;
    for (const auto& alert : opened) {
      if (alert->isOpen) texts.push_back(alert->content.text);
    }
    return texts;
  }

  std::vector<Ref<RecordedAlert>> opened;
};

constexpr char UPDATE[] = "My lord, please update to the latest version";
constexpr char WRONG_CLOCK[] = "Please verify that the device system clock is automatically set";

// A device whose clock is set a few days ahead of the world's.
struct FastClock : ITimeProvider {
  DateTime Now() const override { return DateTime::Now() + TimeSpan::FromDays(3); }
};

std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The whole game from its splash, with the remote values that the server hands out changed, and the backend in front
// of that server scripted by `backend`.
class StartupTest : public testing::Test {
 protected:
  void Launch(nlohmann::json remoteValues = nlohmann::json::object(), std::optional<std::string> save = {},
              DateTime now = DateTime::Now()) {
    driver.emplace(engine::DriverOptions{.install =
                                             [this, remoteValues](Container& container) {
                                               InstallApplication(container);
                                               ServeRemoteValues(container, remoteValues);
                                               backend.Install(container);
                                               if (recordsAlerts) {
                                                 container.BindReference(alerts).As<IStartupAlerts>();
                                               }
                                               if (onInstall) onInstall();
                                               if (clockIsWrong) {
                                                 container.Unbind<ITimeProvider>();
                                                 container.Bind<FastClock>().As<ITimeProvider>();
                                               }
                                             },
                                         .start = StartGame,
                                         .dataFolder = folder,
                                         .save = std::move(save),
                                         .now = now,
                                         .width = screenSize.first,
                                         .height = screenSize.second});
  }

  // The newest of the scenes that the game moves through. A screen's own scene, loaded as a child of the scene that it
  // opens over (some are loaded ahead of time, while nothing shows them), is not one of them.
  std::string ActiveScene() {
    Container& project = driver->GetContainer();
    const auto scenes = project.Resolve<engine::SceneManager>().Scenes();
    for (auto scene = scenes.rbegin(); scene != scenes.rend(); ++scene) {
      if ((*scene)->GetContainer().Parent() == &project) return (*scene)->Name();
    }
    return "";
  }
  void WaitForScene(const std::string& name, double seconds = 30) {
    for (double waited = 0; ActiveScene() != name; waited += 0.5) {
      if (waited >= seconds) return ADD_FAILURE() << name << " did not open:\n" << driver->Look();
      driver->Run(0.5);
    }
  }
  bool SavingIsOff() {
    Container& container = driver->GetContainer();
    return !container.Resolve<DataSaver>().EnabledSaving() && !container.Resolve<SaveOnQuit>().allowSaveOnQuit;
  }
  void PlayNewGame() {
    driver->Tap("\"New Game\"");
    PlayFirstBattle(*driver);
    driver->Wait("\"Choose\"");
    driver->Tap("Wren/selectButton");
    driver->Wait("HomeScene/homeCanvas", 10);
  }
  std::string SaveFile() const { return ReadBytes(folder / DataLoader::PLAYER_DATA_FILE_NAME); }

  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("velmora-startup-" + std::to_string(getpid()));
  ScriptedBackend backend;
  RecordingAlerts alerts;
  // Without it the advisor's own dialogs open on the screen.
  bool recordsAlerts = true;
  bool clockIsWrong = false;
  // The device's screen, in pixels.
  std::pair<int, int> screenSize = {750, 1334};
  // Runs in the game's runtime before it starts.
  std::function<void()> onInstall;
  std::optional<engine::Driver> driver;

  void TearDown() override {
    driver.reset();
    std::filesystem::remove_all(folder);
  }
};

}  // namespace
}  // namespace velmora
