#pragma once

#include <string>
#include <vector>

namespace velmora::engine {

// What the driver needs of a game beyond its screen. The game binds it in the project container.
class IGameProbe {
 public:
  virtual ~IGameProbe() = default;

  // Before the game starts: makes this record, in plain JSON, the device's save.
  virtual void ImportSave(const std::string& json) = 0;
  // The local player's save record as it is now, in plain JSON.
  virtual std::string SaveRecord() = 0;
  virtual void SetOnline(bool online) = 0;
  // The names of the open screens, from the bottom up.
  virtual std::vector<std::string> ScreenStack() = 0;
};

}  // namespace velmora::engine
