#pragma once

#include <functional>

#include "core/async/task.h"
#include "core/math/vector2.h"
#include "core/ownership/event.h"
#include "core/ownership/ref.h"
#include "core/ownership/weak.h"

namespace velmora {

class Expedition;
class Mine;
struct ArenaMessage;
enum class KingdomStructureType : int32_t;

// The dialog in which the player looks at and upgrades a producing building, as the army's panels open it.
class IBuildingUpgradeDialog {
 public:
  virtual ~IBuildingUpgradeDialog() = default;

  // `isInfoState` shows what the building gives, without the upgrade.
  virtual void LoadWithMine(Ref<Mine> mine, bool isInfoState) = 0;
  virtual void LoadWithExpedition(Ref<Expedition> expedition, bool isInfoState) = 0;
  virtual void LoadWithKingdomStructure(KingdomStructureType type, bool isInfoState) = 0;
  // After each upgrade that the dialog completed.
  virtual Event<>& OnUpgraded() = 0;
};

// What another feature's screen asks of the scene's mines, which MinesManager answers: the arena's map, the inbox, the
// kingdom and the army find it on the scene by this interface.
class IMinesUIController {
 public:
  virtual ~IMinesUIController() = default;

  // The player tapped a mine: the advisor, the guards' formation, or a battle for it, by the mine's state.
  virtual void PlayerEnteredMine(const Ref<Mine>& mine) = 0;
  // Collects the mine's yield; the reward flies from `position`.
  virtual void PresentCollectMine(const Ref<Mine>& mine, Vector2 position) = 0;
  // The buildings' upgrade dialog, which only a home-type scene has.
  virtual Weak<IBuildingUpgradeDialog> BuildingUpgradeDialog() const = 0;
  // Fetches the battle of an inbox message about a mine and shows it as a replay when someone else attacked; the
  // mine is not used. Ends once the dialog and any reward presentation are gone.
  virtual Task<> ShowMineMatch(Ref<Mine> mine, Ref<ArenaMessage> message, bool allowVictoryAnimation,
                               std::function<void()> onLoadingComplete) = 0;
};

}  // namespace velmora
