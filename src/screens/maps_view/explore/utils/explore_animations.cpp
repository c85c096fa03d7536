/*
 * Plays the short presentations over the explore map and starts those that follow a won battle.
 * ExploreAnimations instantiates templates, fills them and arranges their removal; item overlays
 * and reward series run as routines of the map view, so they are refused while it cannot run any.
 * ExploreBattleCompletedAnimationHandler listens for battle events between Initialize and Dispose,
 * sends a victory's rewards to ExploreAnimations, and keeps the final announcement in one task
 * that Dispose can stop.
 */
#include "screens/maps_view/explore/utils/explore_animations.h"

#include "core/async/waits.h"
#include "core/text/string_functions.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/battle/battle_info.h"
#include "game/data/consts/reward_consts.h"
#include "game/data/enums/purchaseable_item_types.h"
#include "game/data/stages/stage_data.h"
#include "game/maps/explore/explore_scene_message.h"
#include "game/maps/explore/player_explore_progress.h"
#include "game/progress/explore_results/episode_stage_explore_scene_output_handler.h"
#include "game/rewards/records/player_reward.h"
#include "game/services/audio/i_audio_manager.h"
#include "game/session/scenes/scene_names.h"
#include "screens/maps_view/explore/map/overworld_map_tiles_manager.h"
#include "screens/maps_view/explore/utils/explore_map_visual_utils.h"
#include "screens/ui/animated_popups/animated_popup_data.h"
#include "screens/ui/animated_popups/animated_popup_service.h"
#include "screens/ui/effects/item_found_animation.h"
#include "screens/ui/rewards/reward_cell.h"

namespace velmora {

// ---- ExploreAnimations ----

void ExploreAnimations::Bind(Binder& b) {
  Component::Bind(b);
  // The canvas and the heal effect may be left unbound: the methods that use them test for that
  // and then show nothing.
  b.Optional("quickCanvas", quickCanvas);
  b("quickRewardTemplate", quickRewardTemplate);
  b.Optional("healEffectTemplate", healEffectTemplate);
  b("itemFoundAnimationPrefab", itemFoundAnimationPrefab);
}

bool ExploreAnimations::PlayItemFound(std::string itemSprite, std::string itemName) {
  // Tested before anything is instantiated, so a refused call leaves no overlay behind in the
  // scene. True means that the routine was handed over, not that the overlay has finished.
  if (!exploreMapVisualsRoutineProvider->CanRunRoutines()) return false;
  // Over the whole screen, so at the scene's top rather than among the map's things.
  const Weak<SceneObject> made = GetScene().Instantiate(itemFoundAnimationPrefab);
  const Weak<ItemFoundAnimation> overlay = made->Get<ItemFoundAnimation>();
  exploreMapVisualsRoutineProvider->RunRoutine(ItemFoundRoutine(overlay, std::move(itemSprite), std::move(itemName)));
  return true;
}

// Static, with its parameters taken by value: they live in the coroutine's own frame, so the
// routine needs neither the component nor the caller's strings while it waits.
Task<> ExploreAnimations::ItemFoundRoutine(Weak<ItemFoundAnimation> overlay, std::string itemSprite,
                                           std::string itemName) {
  if (!overlay) co_return;
  // The overlay is put away at the end of the frame, once its own routine has finished.
  co_await overlay->ShowCollectibleCollected(std::move(itemSprite), std::move(itemName), [overlay] {
    if (overlay) overlay->Object().DestroyAfter(0);
  });
}

void ExploreAnimations::PlayHealEffect(Vector2 position) {
  if (!healEffectTemplate) return;
  const Weak<SceneObject> effect = Instantiate(healEffectTemplate, Object());
  effect->SetWorldPosition(position);
  // Timed by this component rather than by the map view's routines, so CanRunRoutines is not
  // asked. The effect is held weakly because it may be gone before the time is up.
  After(HEAL_EFFECT_SECONDS, [effect] {
    if (effect) effect->Destroy();
  });
}

void ExploreAnimations::AnimateQuickRewards(std::vector<Ref<PlayerReward>> rewards, Vector2 position) {
  if (!exploreMapVisualsRoutineProvider->CanRunRoutines()) return;
  exploreMapVisualsRoutineProvider->RunRoutine(AnimateQuickRewardsRoutine(std::move(rewards), position));
}

// Rewards overlap on screen, since each stays longer than the gap to the next: three of them
// appear at 0, 0.9 and 1.8 seconds and go at 1.5, 2.4 and 3.3. A null reward shows nothing but
// still takes its 0.9 seconds.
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
  // A template without the cell component is still placed, heard and removed; only its content is
  // not filled in.
  if (const auto cell = made->Get<QuickRewardCell>()) cell->LoadReward({}, reward, false);
  audioManager->PlayEffectForRewardType(reward->rewardType);
  made->DestroyAfter(QUICK_REWARD_SECONDS);
}

// ---- ExploreBattleCompletedAnimationHandler ----

void ExploreBattleCompletedAnimationHandler::Initialize() {
  const auto& input = intraSceneMessage->input;
  // Without input or stage data the total is 0, which the count of battles can equal only while no
  // battle is recorded.
  totalEnemiesCount = input && input->stageData
                          ? EpisodeStageExploreSceneOutputHandler::ComputeTotalEnemiesCount(*input->stageData)
                          : 0;
  announcementData->Message =
      ToUpper(GameConsts::Rewards::AnnouncementTexts(GameConsts::Rewards::AnnouncementsType::NO_ENEMIES));
  // Subscribed last, so that the total and the message are in place before an event can arrive.
  battleHandler->SubscribeBattleEvent(*this);
}

// An announcement still waiting goes with the scene: it is the map's, not that of the screen after it.
void ExploreBattleCompletedAnimationHandler::Dispose() {
  // Unsubscribing comes first, so that no further victory can start a new announcement once the
  // waiting one is stopped.
  battleHandler->UnsubscribeBattleEvent(*this);
  announcing.Stop();
}

void ExploreBattleCompletedAnimationHandler::HandleBattleEvent(BattleInfoResult result,
                                                               const Ref<BattleInfo>& battleInfo) {
  if (result != BattleInfoResult::Victory || !battleInfo) return;
  // Counts on this victory being recorded already, which is why the handler's priority matters.
  // With a total of 5, the fifth victory must find five records here; run before the booking, it
  // would see 4 and the announcement would not come.
  const auto battlesWon = static_cast<int32_t>(exploreProgress->battleInfos.size());
  const std::optional<Vector2> tile = mapTilesManager->GetPositionByLocation(battleInfo->EnemyOverworldLocation());
  // Rewards are shown even when the enemy's location has no position on the map, then at the
  // world's origin.
  exploreAnimations->AnimateQuickRewards(battleInfo->RewardsPerBattle(), tile.value_or(Vector2{0, 0}));
  // The task is kept in a member so that Dispose can end it while it is still waiting.
  if (battlesWon == totalEnemiesCount) announcing = AnnounceWhenBattleSceneIsGone();
}

Task<> ExploreBattleCompletedAnimationHandler::AnnounceWhenBattleSceneIsGone() {
  co_await WaitWhile([this] { return scenes->IsLoaded(BATTLE_SCENE); });
  // One announcement is shown at a time: one asked for while another is up would not be shown at all.
  co_await WaitWhile([this] { return scenes->IsLoaded(AnimatedPopupService::POPUP_SCENE_ID); });
  // The remark said over the party at the battle's end gives way to it, instead of being drawn under it.
  mapVisualUtils->HideSpeechBubble();
  // The popup gets its own copy, so the injected data stays with this handler.
  co_await popupService->RaisePopup(MakeRef<AnnouncementsPopupData>(*announcementData));
}

}  // namespace velmora
