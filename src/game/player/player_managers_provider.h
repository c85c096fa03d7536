#pragma once

#include "core/di/inject.h"

namespace velmora {

class ILocalPlayerProvider;
class PlayerRandomAreasManager;

// The local player's managers, for the objects of a scene.
class IPlayerManagersProvider {
 public:
  virtual ~IPlayerManagersProvider() = default;

  // Null while there is no local player. Ask each time: the manager goes with its player.
  virtual PlayerRandomAreasManager* RandomAreasManager() const = 0;
};

class InjectedPlayerManagersProvider : public IPlayerManagersProvider {
 public:
  PlayerRandomAreasManager* RandomAreasManager() const override;

 private:
  Inject<ILocalPlayerProvider> localPlayerProvider;
};

}  // namespace velmora
