#pragma once

#include <cstdint>

#include "core/ownership/ref.h"

namespace velmora {

class BattleInfo;
enum class BattleInfoResult : int32_t;

// Fired on the project's bus once every completion handler has run.
struct BattleCompletedSignal {
  BattleInfoResult result{};
  Ref<BattleInfo> battleInfo;
};

// Through which every battle of the game is offered, started and finished.
class IBattleOrchestrator {
 public:
  virtual ~IBattleOrchestrator() = default;

  // The battle that was offered last; empty before the first.
  virtual Ref<BattleInfo> CurrBattleInfo() const = 0;
  virtual void PlayerPotentialBattle(Ref<BattleInfo> info) = 0;
  // Loads the battle scene.
  virtual void StartBattle(bool isAdditive) = 0;
  // For when the game quits in mid-battle: the party flees, and its badly wounded die.
  virtual void ForcePlayerRunIfNeeded() = 0;
  // Whether quitting now would cost the player a battle that it may retreat from, as ForcePlayerRunIfNeeded does.
  virtual bool WouldRetreatOnQuit() const = 0;
  virtual void UpdateBattleResult(BattleInfoResult result) = 0;
  // Readies the same wave again, or else the next one. The heroes of a lost wave are the caller's to revive.
  virtual void RestartBattle(bool isRetry, Ref<BattleInfo> battleInfo, bool reloadBattleScene) = 0;
  virtual void AbortBattle() = 0;
};

}  // namespace velmora
