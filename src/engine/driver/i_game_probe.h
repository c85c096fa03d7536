#pragma once

#include <string>
#include <vector>

#include "core/ownership/weak.h"

namespace velmora::engine {

class SceneObject;

// A thing on the screen that a script may name, as the player knows it: a stage of the episode map by its number.
struct Place {
  std::string name;
  // What the player sees of it, in words.
  std::string state;
  Weak<SceneObject> object;
};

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
  // The named places on the screen now.
  virtual std::vector<Place> Places() { return {}; }
};

}  // namespace velmora::engine
