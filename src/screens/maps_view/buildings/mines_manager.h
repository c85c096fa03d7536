#pragma once

#include <functional>
#include <vector>

#include "engine/view.h"
#include "game/battle/battle_info.h"

namespace velmora {

class BattleEvent;
class IArenaManager;
class IBattleOrchestrator;
class IFirebaseManager;
class ILocalPlayerProvider;
class IVictoryAnimationManager;
class IVictoryAnimationManagerProvider;
class Mine;
class Player;
struct CharacterData;
struct ErrorData;

// Turns the player's taps on a mine into the next step: a battle for it through the pre-battle dialog, or the
// collection of what it has gathered.
class MinesManager : public Component {
 public:
  void Bind(Binder& b) override;

  // Starts a battle for the mine against these defenders. Without any, the mine is taken at once if the player may
  // hold one more of its kind.
  void AttemptCaptureMine(const Ref<Mine>& mine, const std::vector<Ref<CharacterData>>& enemies);
  // Collects the mine's yield; the reward flies from `position`.
  void PresentCollectMine(const Ref<Mine>& mine, Vector2 position);

  void PlayerBattleChoiceHandler(PlayerBattleChoice choice);
  void ValidateMineBeforeMatch(const Ref<BattleInfo>& info, std::function<void(int32_t)> onSuccess,
                               std::function<void(const ErrorData&)> onError);
  void UpdateMinesStatus();

 protected:
  void OnStarted() override;
  void OnDestroyed() override;

 private:
  Ref<Player> LocalPlayer() const;
  std::vector<Ref<Character>> LocalDefenders(const Mine& mine) const;

  Inject<IBattleOrchestrator> battleOrchestrator;
  // The scene's presentation is reached through the provider, where its overlay registers itself.
  Inject<IVictoryAnimationManagerProvider> victoryAnimationManagerProvider;
  Inject<IFirebaseManager> firebaseManager;
  Inject<IArenaManager> arenaManager;
  Inject<ILocalPlayerProvider> localPlayerProvider;

  Weak<BattleEvent> battleDialog;
  Weak<Player> subscribedPlayer;
};

// What a collection hands out. It is credited whether or not the scene that asked is still there to show it.
void CreditMineYield(Player& player, Weak<IVictoryAnimationManager> animator, const Mine& mine, int32_t amount,
                     Vector2 position);

}  // namespace velmora
