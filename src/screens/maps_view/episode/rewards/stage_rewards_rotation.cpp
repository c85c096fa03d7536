/*
 * Renews the rewards of an episode's stages once per period and returns the ids of the stages it
 * refreshed. Completed hero stages get a newly chosen hero orb, while the other stages have their
 * regular plus reward rotated or set, with a random few picked to have one generated. The results
 * are written through the progress manager, under the difficulty currently held. The time of the
 * refresh is stored last and checked first on the next call, which keeps a second call in the same
 * period from rotating again.
 */
#include "screens/maps_view/episode/rewards/stage_rewards_rotation.h"

#include <algorithm>

#include "core/collections/list_functions.h"
#include "core/log/error_report_wrapper.h"
#include "core/log/vortisan_logger.h"
#include "core/random/random_picks.h"
#include "core/text/format.h"
#include "core/time/date_time.h"
#include "core/time/hourly_periodic_timer.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/stages/episode_data.h"
#include "game/data/stages/stage_data.h"
#include "game/player/player.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/progress/saga/i_saga_difficulty_holder.h"
#include "game/progress/saga/i_stage_data_mutator.h"
#include "game/progress/story/episode_state.h"
#include "game/progress/story/stage_progress.h"
#include "game/rewards/generation/chests/i_chest_structures_manager.h"
#include "game/rewards/stages/stage_rewards.h"
#include "game/session/i_local_player_provider.h"
#include "game/session/i_save_game_service.h"

namespace velmora {

namespace {

constexpr int32_t PERIOD_HOURS = 24;
constexpr int32_t PERIOD_START_HOUR = 0;

bool IsHeroStage(const StageData& stage) { return stage.GetStageType() == StageType::HeroStage; }

}  // namespace

std::vector<std::string> StageRewardsRotation::PerformRewardsRotationIfNeeded(
    const EpisodeData& episodeData, EpisodeType episodeType, const std::vector<Ref<StageData>>& stages) {
  const int32_t episodeNumber = episodeData.episodeNumber;
  const Ref<const EpisodeState> state = localPlayerProvider->LocalPlayer()
                                            ? gameProgressManager->GetOrCreateEpisodeState(episodeType, episodeNumber)
                                            : nullptr;
  // Without a local player the state is null too, and the method leaves before it changes
  // anything.
  if (!state) {
    VortisanLogger::LogReportedError("Illegal state, the game is utterly borked!");
    return {};
  }
  // Runs ahead of the period check, so chest structures get their own check even when no stage
  // rewards are due.
  chestStructuresManager->ResetAllChestStructuresIfNeeded();
  if (!hourlyPeriodicTimer->HasPeriodPassedSince(DateTime::FromFileTime(state->lastRewardRefreshTimestamp),
                                                 PERIOD_HOURS, PERIOD_START_HOUR)) {
    return {};
  }

  // The episode's range is cut to zero below and to the number of stages above: a range of 2 to 5
  // with four stages draws from 2 to 4. When the lower bound is not under the upper one, it is
  // used as it is, without a draw.
  const int32_t lower = std::max(episodeData.numOfStagesForRegularPlus.min, 0);
  const int32_t upper = std::min(episodeData.numOfStagesForRegularPlus.max, Count(stages));
  const int32_t amount = lower >= upper ? lower : IntRange{lower, upper}.Random();
  const std::vector<Ref<StageData>> picked = GetRandomEligibleRegularPlusNodes(stages, amount);

  std::vector<std::string> refreshed;
  // Shared by the hero stages of this run, so each selection is told which heroes were already
  // chosen for earlier stages.
  std::vector<int32_t> charactersToIgnore;
  const int32_t active = gameProgressManager->GetActiveEpisodeIndex(episodeType);
  for (const Ref<StageData>& stage : stages) {
    if (IsHeroStage(*stage)) {
      // A hero stage not yet completed keeps its present orb and is not logged as a failure.
      if (!IsCompleted(*stage)) continue;
      if (ApplyRotatingRewards(episodeData, *stage, charactersToIgnore)) {
        refreshed.push_back(stage->StageID());
      } else {
        ErrorReportWrapper::Breadcrumb(
            Format("PerformRewardsRotationIfNeeded Rotating Regular rewards has failed for: {0} in episode {1}",
                   stage->StageID(), active));
      }
      continue;
    }
    // Stages that were not picked go through here as well, with false, so their stored regular
    // plus reward is also rewritten for the new period.
    if (ApplyRotatingRegularPlus(episodeData, *stage, Contains(picked, stage))) {
      refreshed.push_back(stage->StageID());
    } else {
      ErrorReportWrapper::Breadcrumb(
          Format("PerformRewardsRotationIfNeeded Rotating Regular plus rewards has failed for: {0} in episode {1}",
                 stage->StageID(), active));
    }
  }

  // The completion resets cover the whole stage list, including hero stages skipped above. A reset
  // alone is enough to count the rotation as done, even if no reward was refreshed.
  std::vector<std::string> stageIds;
  for (const Ref<StageData>& stage : stages) stageIds.push_back(stage->StageID());
  const bool reset = gameProgressManager->ResetStageCompletionResets(stageIds, sagaDifficultyHolder->Difficulty());

  if (refreshed.empty() && !reset) {
    // The time stays, so the next check tries again.
    VortisanLogger::LogReportedError(
        "Some of the stage rewards couldn't be rotated, please review game data and breadcrumbs.");
    return {};
  }
  // This is the timestamp read by the period check above. It is stored before the save is
  // requested, so the save can include it along with the new rewards.
  gameProgressManager->PersistNowAsLastRewardTimestamp(episodeType, episodeNumber);
  saveGameService->RequestSaveGame();
  return refreshed;
}

// The amount is an upper limit: if three stages are drawn and one was never completed, two are
// returned. Hero stages never enter the pool, as they rotate orbs instead.
std::vector<Ref<StageData>> StageRewardsRotation::GetRandomEligibleRegularPlusNodes(
    const std::vector<Ref<StageData>>& stages, int32_t amount) {
  std::vector<Ref<StageData>> pool;
  for (const Ref<StageData>& stage : stages) {
    if (!IsHeroStage(*stage)) pool.push_back(stage);
  }
  // Picks that were never completed are dropped, not replaced.
  std::vector<Ref<StageData>> eligible;
  for (const Ref<StageData>& stage : RandomElements(pool, amount)) {
    if (IsCompleted(*stage)) eligible.push_back(stage);
  }
  return eligible;
}

// Succeeds only if a hero was found. The orb is stored and the hero added to the ignore list
// together; on failure both stay as they were.
bool StageRewardsRotation::ApplyRotatingRewards(const EpisodeData& episodeData, const StageData& stage,
                                                std::vector<int32_t>& charactersToIgnore) {
  const Ref<StageRewards> rewards =
      stage.GetStageRewardsForDifficulty(sagaDifficultyHolder->Difficulty(), *stageDataMutator);
  // The checks run in order, so the random selection is reached only with rewards that can give
  // orbs and at least one orb area to choose from.
  const Ref<CharacterBaseData> hero =
      rewards && rewards->CanGiveOrbs() && !episodeData.possibleOrbAreas.empty()
          ? rewards->RandomOrbSelect(*rewardDataContainer, episodeData.possibleOrbAreas, charactersToIgnore)
          : nullptr;
  if (!hero) {
    ErrorReportWrapper::Breadcrumb("Couldn't generate hero orb for episode " + episodeData.episodeName + ", stage " +
                                   stage.StageID());
    return false;
  }
  gameProgressManager->SetSelectedHeroOrbId(stage.StageID(), hero->id);
  charactersToIgnore.push_back(hero->id);
  return true;
}

bool StageRewardsRotation::ApplyRotatingRegularPlus(const EpisodeData& episodeData, const StageData& stage,
                                                    bool generateRegularPlus) {
  const Ref<StageRewards> rewards =
      stage.GetStageRewardsForDifficulty(sagaDifficultyHolder->Difficulty(), *stageDataMutator);
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  // Stays null when the stage has no rewards for this difficulty, and that null is passed on to
  // the progress manager. Without a player, the rotation runs with no chest levels.
  const Ref<PlayerReward> reward =
      rewards
          ? rewards->RotateOrSetRegularPlus(*rewardDataContainer, episodeData.RewardBundlePlusLabel(),
                                            generateRegularPlus, player ? player->ChestLevelsManager().Get() : nullptr)
          : nullptr;
  gameProgressManager->SetRegularPlusReward(stage.StageID(), reward, episodeData.RewardBundlePlusTileTableLabel());
  return true;
}

// One completion is enough; further ones make no difference to eligibility.
bool StageRewardsRotation::IsCompleted(const StageData& stage) {
  return gameProgressManager->GetOrCreateStageProgress(stage.StageID())->completionCount >= 1;
}

}  // namespace velmora
