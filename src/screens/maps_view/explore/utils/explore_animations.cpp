#include "screens/maps_view/explore/utils/explore_animations.h"

#include "core/async/waits.h"
#include "engine/scene/scene.h"
#include "game/battle/battle_info.h"
#include "game/data/enums/purchaseable_item_types.h"
#include "game/player/rewards/player_reward.h"
#include "game/services/audio/i_audio_manager.h"
#include "screens/maps_view/explore/map/overworld_map_tiles_manager.h"
#include "screens/rewards/reward_cell.h"

namespace velmora {

// ---- ExploreAnimations ----

void ExploreAnimations::Bind(Binder& b) {
  Component::Bind(b);
  b.Optional("quickCanvas", quickCanvas);
  b("quickRewardTemplate", quickRewardTemplate);
}

void ExploreAnimations::AnimateQuickRewards(std::vector<Ref<PlayerReward>> rewards, Vector2 position) {
  if (!exploreMapVisualsRoutineProvider->CanRunRoutines()) return;
  exploreMapVisualsRoutineProvider->RunRoutine(AnimateQuickRewardsRoutine(std::move(rewards), position));
}

Task<> ExploreAnimations::AnimateQuickRewardsRoutine(std::vector<Ref<PlayerReward>> rewards, Vector2 position) {
  for (const Ref<PlayerReward>& reward : rewards) {
    AnimateQuickReward(reward, position);
    co_await WaitSeconds(QUICK_REWARD_INTERVAL_SECONDS);
  }
}

void ExploreAnimations::AnimateQuickReward(const Ref<PlayerReward>& reward, Vector2 position) {
  if (!quickCanvas || !reward) return;
  const Weak<SceneObject> made = GetScene().Instantiate(quickRewardTemplate, quickCanvas);
  made->SetWorldPosition(position);
  if (reward->rewardType == RewardType::chest ||
      (reward->rewardType == RewardType::item && reward->ItemType() == PurchaseableItemTypes::Anvil))
    made->SetScale(LARGE_REWARD_SCALE);
  if (const auto cell = made->Get<QuickRewardCell>()) cell->LoadReward({}, reward, false);
  audioManager->PlayEffectForRewardType(reward->rewardType);
  made->DestroyAfter(QUICK_REWARD_SECONDS);
}

// ---- ExploreBattleCompletedAnimationHandler ----

void ExploreBattleCompletedAnimationHandler::Initialize() { battleHandler->SubscribeBattleEvent(*this); }

void ExploreBattleCompletedAnimationHandler::Dispose() { battleHandler->UnsubscribeBattleEvent(*this); }

void ExploreBattleCompletedAnimationHandler::HandleBattleEvent(BattleInfoResult result,
                                                               const Ref<BattleInfo>& battleInfo) {
  if (result != BattleInfoResult::Victory || !battleInfo) return;
  const std::optional<Vector2> tile = mapTilesManager->GetPositionByLocation(battleInfo->EnemyOverworldLocation());
  exploreAnimations->AnimateQuickRewards(battleInfo->RewardsPerBattle(), tile.value_or(Vector2{0, 0}));
}

}  // namespace velmora
