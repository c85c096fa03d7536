#pragma once

#include <string>
#include <vector>

#include "core/di/inject.h"
#include "game/battle/flow/i_battle_completed_handler.h"
#include "game/party/character_assignment.h"
#include "screens/maps_view/episode/unlockables/unlockable.h"

namespace velmora {

namespace engine {
class SceneManager;
}

class BattleEvent;
class Character;
class IBattleOrchestrator;
class IChestStructuresManager;
class IVictoryAnimationManagerProvider;
struct StageData;
enum class PlayerBattleChoice : int32_t;

// A chest on the episode map, guarded by enemies of a stage: while its chest is there a tap leads to a battle for it,
// and a victory pays the survivors and shows the chest. Until the next reset it stands empty and says when new
// chests come.
class ChestUnlockableExtender : public UnlockableExtender, public IBattleEvent {
 public:
  static constexpr char IMAGE_WITH_CHEST[] = "icons/chests/closed@epic";
  static constexpr char IMAGE_WITHOUT_CHEST[] = "icons/chests/open@epic";

  // Before the object is active.
  void Setup(Unlockable& owner, int32_t chestId, const std::string& stageId);

  bool ShouldOverrideImage(UnlockableState state) override;
  std::string GetImageOverride(UnlockableState state) override;
  std::optional<Material> GetMaterialOverride(UnlockableState state) override;
  float GetImageOpacityOverride(UnlockableState state) override;
  void OnClick() override;
  int32_t Priority() const override { return 1; }
  void HandleBattleEvent(BattleInfoResult result, const Ref<BattleInfo>& battleInfo) override;

  // The battle for the chest; empty, with a reported error, without a local player.
  Ref<BattleInfo> CreateBattleInfo();

 protected:
  void OnEnabled() override;

 private:
  bool IsReady();
  void OnStructureChanged(int32_t changedId);
  void StartBattle();
  void OnMadeBattleChoice(PlayerBattleChoice choice);
  Ref<StageData> Stage() const;
  Weak<BattleEvent> FindBattleDialog() const;

  int32_t id = 0;
  std::string stageId;
  Weak<Unlockable> unlockable;
  std::vector<Ref<Character>> attackingParty;
  std::vector<CharacterAssignment> assignmentsBuffer;
  Inject<IChestStructuresManager> chestStructuresManager;
  Inject<IBattleOrchestrator> battleOrchestrator;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IGameProgressManager> gameProgressManager;
  Inject<IBattleCompletedHandler> battleCompletedHandler;
  Inject<IVictoryAnimationManagerProvider> victoryAnimationManager;
  Inject<IEpisodeMapLookupService> episodeMapLookupService;
  Inject<EpisodeType> episodeType;
  Inject<engine::SceneManager> sceneManager;
};

}  // namespace velmora
