#pragma once

#include <cstdint>
#include <vector>

#include "core/async/task.h"
#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "core/math/vector2.h"
#include "engine/view.h"
#include "game/battle/flow/i_battle_completed_handler.h"

namespace velmora {

class ExploreMapVisualUtils;
class IAnimatedPopupService;
class ItemFoundAnimation;
class IAudioManager;
class OverworldMapTilesManager;
struct PlayerReward;
struct AnnouncementsPopupData;
struct ExploreSceneMessage;
struct PlayerExploreProgress;
namespace engine {
class SceneManager;
}  // namespace engine

// The explore map view runs the map's short presentations, and only while it is on screen.
class IExploreMapVisualsRoutineProvider {
 public:
  virtual ~IExploreMapVisualsRoutineProvider() = default;

  virtual bool CanRunRoutines() const = 0;
  // Tied to the map view: it stops when the map is hidden.
  virtual void RunRoutine(Task<> routine) = 0;
};

// Rewards popping up over the map, one after another.
class ExploreAnimations : public Component {
 public:
  static constexpr float QUICK_REWARD_INTERVAL_SECONDS = 0.9f;
  static constexpr float QUICK_REWARD_SECONDS = 1.5f;
  // A chest or an anvil is shown larger than the rest.
  static constexpr float LARGE_REWARD_SCALE = 2;
  static constexpr float HEAL_EFFECT_SECONDS = 3;

  void Bind(Binder& b) override;

  // Nothing is shown while the map is not.
  void AnimateQuickRewards(std::vector<Ref<PlayerReward>> rewards, Vector2 position);
  void AnimateQuickReward(const Ref<PlayerReward>& reward, Vector2 position);
  // A healing potion's sparkle where the party stands, gone after a while.
  void PlayHealEffect(Vector2 position);
  // The overlay that announces an item found, gone once it has been shown. False when the map is not on screen.
  bool PlayItemFound(std::string itemSprite, std::string itemName);

 private:
  Task<> AnimateQuickRewardsRoutine(std::vector<Ref<PlayerReward>> rewards, Vector2 position);
  static Task<> ItemFoundRoutine(Weak<ItemFoundAnimation> overlay, std::string itemSprite, std::string itemName);

  Weak<SceneObject> quickCanvas;
  TemplateRef quickRewardTemplate;
  TemplateRef healEffectTemplate;
  TemplateRef itemFoundAnimationPrefab;
  Inject<IExploreMapVisualsRoutineProvider> exploreMapVisualsRoutineProvider;
  Inject<IAudioManager> audioManager;
};

// After a won battle on the map, its rewards over the beaten enemy's tile; and once the stage's last enemy is beaten,
// the announcement of it, when the battle scene and any other announcement have gone, in place of the remark on the
// battle.
class ExploreBattleCompletedAnimationHandler final : public IBattleEvent,
                                                     public IInitializable,
                                                     public IDisposable,
                                                     public Tracked {
 public:
  // After the handlers that book the battle and take the enemy off the map.
  int32_t Priority() const override { return 3; }

  void Initialize() override;
  void Dispose() override;
  void HandleBattleEvent(BattleInfoResult result, const Ref<BattleInfo>& battleInfo) override;

  int32_t TotalEnemiesCount() const { return totalEnemiesCount; }

 private:
  Task<> AnnounceWhenBattleSceneIsGone();

  Inject<IAnimatedPopupService> popupService;
  Inject<AnnouncementsPopupData> announcementData;
  Inject<PlayerExploreProgress> exploreProgress;
  Inject<OverworldMapTilesManager> mapTilesManager;
  Inject<ExploreAnimations> exploreAnimations;
  Inject<ExploreSceneMessage> intraSceneMessage;
  Inject<IBattleCompletedHandler> battleHandler;
  Inject<engine::SceneManager> scenes;
  Inject<ExploreMapVisualUtils> mapVisualUtils;
  int32_t totalEnemiesCount = 0;
  Task<> announcing;
};

}  // namespace velmora
