#pragma once

#include "core/di/inject.h"
#include "engine/driver/i_game_probe.h"

namespace velmora {

class DataSaver;
class GameFlow;
class ICloudTransport;
class IScreensStackManager;
class InstanceLock;
namespace engine {
class Engine;
}

// What the driver reads and changes of the running game: the save record, the connection, the screen stack and the
// stages on the episode map.
class GameProbe : public engine::IGameProbe {
 public:
  void ImportSave(const std::string& json) override;
  std::string SaveRecord() override;
  void SetOnline(bool online) override;
  std::vector<std::string> ScreenStack() override;
  // The stages of the episode map that is shown, by their numbers as the stage popup gives them ("1-3").
  std::vector<engine::Place> Places() override;

 private:
  Inject<DataSaver> dataSaver;
  Inject<GameFlow> gameFlow;
  Inject<ICloudTransport> transport;
  Inject<IScreensStackManager> stack;
  Inject<InstanceLock> instanceLock;
  Inject<engine::Engine> engine;
};

}  // namespace velmora
