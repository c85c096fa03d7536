#pragma once

#include "core/di/inject.h"
#include "engine/driver/i_game_probe.h"

namespace velmora {

class DataSaver;
class GameFlow;
class ICloudTransport;
class IScreensStackManager;
class InstanceLock;

// What the driver reads and changes of the running game: the save record, the connection and the screen stack.
class GameProbe : public engine::IGameProbe {
 public:
  void ImportSave(const std::string& json) override;
  std::string SaveRecord() override;
  void SetOnline(bool online) override;
  std::vector<std::string> ScreenStack() override;

 private:
  Inject<DataSaver> dataSaver;
  Inject<GameFlow> gameFlow;
  Inject<ICloudTransport> transport;
  Inject<IScreensStackManager> stack;
  Inject<InstanceLock> instanceLock;
};

}  // namespace velmora
