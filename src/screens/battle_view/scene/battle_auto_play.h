#pragma once

#include <memory>

#include "core/di/inject.h"

namespace velmora {

class AIPlayer;
class IUnlockConditionsManager;
struct BattleSceneParts;

// Auto battle and the battle's speed: the controller that acts for the player's heroes while the toggle is on and plays
// a replay's record, the toggle with its lock, the panel shown while it runs, and the two speed buttons.
class BattleAutoPlay {
 public:
  explicit BattleAutoPlay(BattleSceneParts& scene);
  ~BattleAutoPlay();

  // Whether auto battle is open yet; a locked toggle names what opens it.
  void ReadUnlock();
  // The computer's controller for the player's side.
  void CreateController();
  // A replay shows its indicator and speed button where another battle shows the toggle, locked or not.
  void ShowToggles(bool isReplay);
  // A replay's record plays the player's side, with the toggle switched on.
  void PlayBack();
  void InitSpeeds();
  // Called by the toggle: a hero that waits for the player's order acts at once as it is switched on.
  void AutoBattlePlayerStateChanged(bool isOn);
  void UpdateAutoBattlePanel();
  AIPlayer* PlayerAutoBattle() const { return playerAutoBattle.get(); }

 private:
  BattleSceneParts& scene;
  std::unique_ptr<AIPlayer> playerAutoBattle;
  bool shouldAllowAutoBattle = true;
  Inject<IUnlockConditionsManager> unlockConditionsManager;
};

}  // namespace velmora
