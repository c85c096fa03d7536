#pragma once

#include <string>
#include "core/ownership/event.h"

namespace velmora {

// Knows which scenes are loaded.
class ISceneNavigationService {
 public:
  // Carries the scene's name.
  Event<const std::string&> OnSceneUnloaded;

  virtual ~ISceneNavigationService() = default;

  // True for as long as the scene's container is held.
  virtual bool IsSceneLoaded(const std::string& sceneName) const = 0;
};

}  // namespace velmora
