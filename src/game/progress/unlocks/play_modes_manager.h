#pragma once

#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "core/ownership/event.h"
#include "core/ownership/ref.h"
#include "core/ownership/tracked.h"
#include "game/progress/unlocks/play_mode_type.h"

namespace velmora {

class ILocalPlayerProvider;
class Player;
struct PlayerData;

// Which ways to play the player has opened at least once; the new marks of the play modes read it.
class IPlayModesManager {
 public:
  virtual ~IPlayModesManager() = default;
  virtual bool DidVisitPlaymode(PlayModeType itemType) const = 0;
  virtual void MarkAsVisited(PlayModeType itemType, bool isVisited) = 0;

  // Raised only when a mode becomes visited.
  Event<PlayModeType> onVisitedPlayMode;
};

class PlayModesManager : public IPlayModesManager, public IInitializable, public Tracked {
 public:
  void Initialize() override;
  // False until the local player is ready.
  bool DidVisitPlaymode(PlayModeType itemType) const override;
  void MarkAsVisited(PlayModeType itemType, bool isVisited) override;

 private:
  void OnPlayerReady(Player& player);

  Ref<PlayerData> playerData;
  Inject<ILocalPlayerProvider> localPlayerProvider;
};

}  // namespace velmora
