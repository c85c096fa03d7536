/*
 * Works out which milestone rewards of an episode can be collected and carries out the collecting.
 * When an episode is loaded, the stars view model stores its type, index and difficulty, asks the
 * data manager for star counts, rewards and collected flags, resolves a state for each reward and
 * asks the view to redraw. Collecting first saves the flag under that same type, index and
 * difficulty, then marks the segment, hands the reward over and reports it. The base view model
 * holds the arithmetic and the hand-over, and the derived one adds the saving and reporting.
 */
#include "screens/ui/stars_bar/stars_progress_bar.h"

#include "core/collections/list_functions.h"
#include "core/signals/signal_bus.h"
#include "core/text/format.h"
#include "game/data/stages/saga_difficulties_config_object.h"
#include "game/player/player.h"
#include "game/progress/progress_signals.h"
#include "game/progress/saga/i_episode_map_lookup_service.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/progress/story/episode_state.h"
#include "game/progress/story/stars_progress_rewards_config.h"
#include "game/rewards/presentation/i_victory_animation_manager.h"
#include "game/rewards/records/player_reward.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/session/i_local_player_provider.h"

namespace velmora {

std::vector<Ref<PlayerReward>> StarsProgressDataManager::GetEpisodeRewards(EpisodeType type, int32_t episodeIndex,
                                                                           SagaDifficulty difficulty) {
  const auto& perEpisode = starsProgressRewardsConfig->rewardsPerEpisodeIndexPerDifficulty.GetData(type);
  // An index outside the configured episodes gives no rewards, which in turn makes the view hide
  // its bar.
  if (episodeIndex < 0 || episodeIndex >= Count(perEpisode)) return {};
  return perEpisode[episodeIndex].GetData(difficulty);
}

std::vector<bool> StarsProgressDataManager::GetOrCreateCurrentEpisodeRewardsCollectionData(EpisodeType type,
                                                                                           int32_t episodeIndex,
                                                                                           SagaDifficulty difficulty,
                                                                                           int32_t rewardsCount) {
  std::vector<bool> collected =
      gameProgressManager->GetEpisodeStarsRewardsCollectionData(type, episodeIndex, difficulty);
  // The list grows but never shrinks, and only this copy is changed: with three rewards, a saved
  // {true} is returned as {true, false, false}.
  if (Count(collected) < rewardsCount) collected.resize(rewardsCount, false);
  return collected;
}

void StarsProgressDataManager::SaveCurrentEpisodeRewardCollected(EpisodeType type, int32_t episodeIndex,
                                                                 SagaDifficulty difficulty, int32_t rewardIndex) {
  gameProgressManager->SaveStarsRewardCollected(type, episodeIndex, difficulty, rewardIndex);
}

// The total is looked up without a difficulty, whereas the collected count is kept for each
// difficulty.
int32_t StarsProgressDataManager::GetTotalStarsCount(EpisodeType type, int32_t episodeIndex) {
  return episodeMapLookupService->GetStarCountForEpisode(type, episodeIndex);
}

int32_t StarsProgressDataManager::GetStarsCollectedCount(EpisodeType type, int32_t episodeIndex,
                                                         SagaDifficulty difficulty) {
  return gameProgressManager->GetOrCreateEpisodeState(type, episodeIndex, difficulty)->totalStarsReceivedInEpisode;
}

Color StarsProgressDataManager::GetSagaDifficultyColor(SagaDifficulty difficulty) {
  return sagaDifficultiesConfig->ui.GetData(difficulty).buttonColor;
}

std::string SegmentedProgressBarViewModel::CounterText() const {
  return Format("{0}/{1}", collectedItemsCount, totalItemsCount);
}

float SegmentedProgressBarViewModel::Progress() const {
  // The check for zero avoids a division by zero, and the casts avoid integer division, which
  // would turn 5 of 10 into 0.
  return totalItemsCount == 0 ? 0.0f : static_cast<float>(collectedItemsCount) / static_cast<float>(totalItemsCount);
}

int32_t SegmentedProgressBarViewModel::SegmentItemsAmount(int32_t segmentIndex) const {
  // Multiplying before dividing keeps the rounding small and makes the last milestone equal the
  // full total: 10 stars over 3 rewards need 3, 6 and 10.
  return rewardsInfo.empty() ? 0 : (segmentIndex + 1) * totalItemsCount / Count(rewardsInfo);
}

// Uses the same thresholds as SegmentItemsAmount, but takes the number of rewards as an argument
// because ResolveRewardsInfo calls it while `rewardsInfo` is still being filled. With 7 of 10
// stars and 3 rewards, indices 0 and 1 pass and index 2, which needs 10, does not.
bool SegmentedProgressBarViewModel::HasEnoughItemsForReward(int32_t rewardIndex, int32_t rewardsAmount) const {
  return rewardsAmount > 0 && collectedItemsCount >= (rewardIndex + 1) * totalItemsCount / rewardsAmount;
}

void SegmentedProgressBarViewModel::ResolveRewardsInfo(const std::vector<Ref<PlayerReward>>& rewards,
                                                       const std::vector<bool>& collected) {
  rewardsInfo.clear();
  for (int32_t index = 0; index < Count(rewards); ++index) {
    ProgressBarSegmentState state = ProgressBarSegmentState::NotCollected;
    // The saved flag is tested first, so a reward already taken does not become ready again
    // because its stars are still there. A list shorter than the rewards counts as not collected.
    if (index < Count(collected) && collected[index]) {
      state = ProgressBarSegmentState::Collected;
    } else if (HasEnoughItemsForReward(index, Count(rewards))) {
      state = ProgressBarSegmentState::ReadyToCollect;
    }
    rewardsInfo.emplace_back(rewards[index], state);
  }
}

void SegmentedProgressBarViewModel::HandleRewardCollected(int32_t rewardIndex) {
  if (rewardIndex < 0 || rewardIndex >= Count(rewardsInfo)) return;
  // The state changes before the event is raised, because the view reads it back from
  // `rewardsInfo` while handling the event.
  rewardsInfo[rewardIndex].second = ProgressBarSegmentState::Collected;
  OnUpdateSegmentRequired(rewardIndex);
  const Ref<PlayerReward>& reward = rewardsInfo[rewardIndex].first;
  const auto presentation = victoryAnimationManagerProvider->Get();
  if (presentation.IsOk()) {
    // The return below keeps the two routes apart, so the direct CollectReward call is not made as
    // well when a presentation takes the reward.
    presentation.Value()->PresentReward(reward, RewardSource());
    return;
  }
  // The milestone is saved as collected already: without a presentation its reward is granted all the same.
  if (const Ref<Player> player = localPlayerProvider->LocalPlayer()) player->CollectReward(*reward, RewardSource());
}

Color StarsSegmentedProgressBarViewModel::FillColor() const {
  return starsProgressDataManager->GetSagaDifficultyColor(difficulty);
}

void StarsSegmentedProgressBarViewModel::Initialize() {
  // Dispose names the same object and method to undo this subscription.
  signalBus->Subscribe<EpisodeLoadedSignal>(this, &StarsSegmentedProgressBarViewModel::OnEpisodeLoaded);
}

void StarsSegmentedProgressBarViewModel::Dispose() {
  signalBus->TryUnsubscribe<EpisodeLoadedSignal>(this, &StarsSegmentedProgressBarViewModel::OnEpisodeLoaded);
}

void StarsSegmentedProgressBarViewModel::OnEpisodeLoaded(const EpisodeLoadedSignal& signal) {
  // These three values are kept because HandleRewardCollected later saves and reports under them.
  episodeType = signal.episodeType;
  episodeIndex = signal.episodeNumber;
  difficulty = signal.difficulty;
  totalItemsCount = starsProgressDataManager->GetTotalStarsCount(episodeType, episodeIndex);
  collectedItemsCount = starsProgressDataManager->GetStarsCollectedCount(episodeType, episodeIndex, difficulty);
  const std::vector<Ref<PlayerReward>> rewards =
      starsProgressDataManager->GetEpisodeRewards(episodeType, episodeIndex, difficulty);
  // Both star counts must be set by now, since the thresholds are worked out from them. The
  // refresh comes last so that the view reads a complete list.
  ResolveRewardsInfo(rewards, starsProgressDataManager->GetOrCreateCurrentEpisodeRewardsCollectionData(
                                  episodeType, episodeIndex, difficulty, Count(rewards)));
  OnRefreshRequired();
}

void StarsSegmentedProgressBarViewModel::HandleRewardCollected(int32_t rewardIndex) {
  // Only a milestone that is ready pays, and only once.
  if (rewardIndex < 0 || rewardIndex >= Count(rewardsInfo) ||
      rewardsInfo[rewardIndex].second != ProgressBarSegmentState::ReadyToCollect) {
    return;
  }
  // Saved before the base class raises its event and hands the reward over. The state becomes
  // Collected there, so a second tap fails the check above.
  starsProgressDataManager->SaveCurrentEpisodeRewardCollected(episodeType, episodeIndex, difficulty, rewardIndex);
  SegmentedProgressBarViewModel::HandleRewardCollected(rewardIndex);
  // The report counts milestones from 1, so index 0 is sent as 1.
  analyticsManager->ReportStarsCompletionRewardCollected(episodeType, episodeIndex, difficulty, rewardIndex + 1);
}

}  // namespace velmora
