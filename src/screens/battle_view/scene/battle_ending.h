#pragma once

#include "core/async/task.h"
#include "core/di/inject.h"
#include "core/ownership/weak.h"
#include "game/battle/armies/party_health_at_start.h"

namespace velmora {

class Character;
class IAlertDialog;
class IAnimatedPopupService;
class IGameQuitter;
struct BattleEventArgs;
struct BattleSceneParts;

// The end of a battle: the game over that the battle reports, the pause before the next wave or the result, the
// victory's transition and the unloading of the scene; the retreat and its popup; and the back key.
class BattleEnding {
 public:
  explicit BattleEnding(BattleSceneParts& scene);
  ~BattleEnding();

  // The health of the party as the battle began, which a retry starts from again.
  void KeepPartyHealth(const Character& hero) { localPlayerCharactersCopy.Keep(hero); }

  void HandleGameOver(const BattleEventArgs& args);
  void FinishedBattle();
  void RestartGame(bool isRetry);
  void PlayerRetreat();
  void ShowRetreatDialog();
  void BackPressed();
  // Accepting the question of a scripted battle's back key: the game quits.
  void HandleBackButton();

 private:
  void PrepareForNextWave();
  void HandlePlayerRetreatChoice(int choice);
  Task<> UnloadBattleScene();
  Task<> PlayBattleVictoryTransitionIfNeeded();
  // Whether the battle's end plays the victory's transition: a victory, but not of a replay that the local side lost in
  // its record.
  bool CelebratesVictory() const;

  BattleSceneParts& scene;
  PartyHealthAtStart localPlayerCharactersCopy;
  Weak<IAlertDialog> notificationDialog;
  Inject<IAnimatedPopupService> animatedPopupService;
  Inject<IGameQuitter> quitter;
};

}  // namespace velmora
