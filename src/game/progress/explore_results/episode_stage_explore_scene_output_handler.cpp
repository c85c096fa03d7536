/*
 * Settles a finished story stage from the output held by the scene message. Handle branches on the
 * result, and clears the message once the branch has returned. A victory is the long path: stars
 * are computed, an extra reward goes into the run's inventory, the completion rewards are
 * gathered, the win is reported, the rewards are presented or collected, and the completion is
 * recorded before a save is requested. The order matters, because later steps read what earlier
 * ones produced.
 */
#include "game/progress/explore_results/episode_stage_explore_scene_output_handler.h"

#include <stdexcept>

#include "game/data/stages/stage_data.h"
#include "game/maps/explore/explore_scene_message.h"
#include "game/maps/explore/player_explore_progress.h"
#include "game/party/party_query.h"
#include "game/player/player.h"
#include "game/progress/explore_results/i_explore_result_screens.h"
#include "game/progress/saga/difficulty/hero_stages_manager.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/progress/saga/i_saga_difficulty_holder.h"
#include "game/progress/saga/i_stage_data_mutator.h"
#include "game/progress/story/rotating_rewards.h"
#include "game/progress/story/stage_progress.h"
#include "game/progress/story/stars_flags.h"
#include "game/rewards/completion/stage_completion_rewards_handler.h"
#include "game/rewards/presentation/i_victory_animation_manager.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/stages/stage_rewards.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/session/i_local_player_provider.h"
#include "game/session/i_save_game_service.h"

namespace velmora {

// Needs a message that still holds its output: Handle checks this before it calls any helper, and
// clears the message last.
ExploreSceneOutputDto& EpisodeStageExploreSceneOutputHandler::Output() const { return *intraSceneMessage->output; }

SagaDifficulty EpisodeStageExploreSceneOutputHandler::Difficulty() const { return sagaDifficultyHolder->Difficulty(); }

// Gives the hero's id for the analytics reports, or nothing when the run has no stage data or the
// stage is no hero stage at the current difficulty.
std::optional<int32_t> EpisodeStageExploreSceneOutputHandler::HeroStageCharacterId() const {
  const Ref<StageData>& stage = Output().stageData;
  if (!stage) return std::nullopt;
  const auto definition = heroStagesManager->GetHeroStageDefinition(stage->StageID(), Difficulty());
  if (!definition) return std::nullopt;
  return definition->characterId;
}

void EpisodeStageExploreSceneOutputHandler::Handle() {
  // With no output there is nothing to settle, and the message is not cleared either.
  if (!intraSceneMessage->output) return;
  switch (Output().result) {
    case ExploreSceneResult::Abandon:
      HandleAbandon();
      break;
    case ExploreSceneResult::Defeat:
      HandleDefeat(Output().playerParty);
      break;
    case ExploreSceneResult::Victory:
      HandleVictory();
      break;
    default:
      // The message is kept, as it stands, for whoever can tell what went wrong.
      throw std::invalid_argument("Unknown/Invalid explore scene output result");
  }
  // Must stay after the switch, since the branches work on references into the output. An
  // exception thrown by a branch skips it.
  intraSceneMessage->Clear();
}

// Counts the stage's potential battles, not the single opponents in them.
int32_t EpisodeStageExploreSceneOutputHandler::ComputeTotalEnemiesCount(const StageData& stageData) {
  return static_cast<int32_t>(stageData.GetAllPotentialBattles().size());
}

StarsFlags EpisodeStageExploreSceneOutputHandler::ComputeStarsReceived(const ExploreSceneOutputDto& output) {
  // Missing progress counts as 0 battles and missing stage data as 0 enemies. With 5 battles
  // against 6 potential ones the star for all enemies is withheld; with 0 against 0 it is given.
  const int32_t battles = output.progress ? static_cast<int32_t>(output.progress->battleInfos.size()) : 0;
  const int32_t enemies = output.stageData ? ComputeTotalEnemiesCount(*output.stageData) : 0;
  const bool alive = PartyQuery::IsAlive(output.playerParty, PartyQuery::AliveConstraint::Everyone);
  // Completion is the starting value because this is computed for victories; the other two stars
  // are added independently of each other.
  StarsFlags stars = StarsFlags::StageCompleted;
  if (battles >= enemies) stars = stars | StarsFlags::AllEnemiesDefeated;
  if (alive) stars = stars | StarsFlags::AllHeroesSurvived;
  return stars;
}

// Puts the rotating extra reward into the run's own inventory, so it has to run before
// PopulateRewardsData is given that progress. A missing link in the chain, or an amount of 0 or
// less, adds nothing.
void EpisodeStageExploreSceneOutputHandler::AddRegularPlusToRewardsIfNeeded() {
  ExploreSceneOutputDto& output = Output();
  if (!output.stageData || !output.progress) return;
  const Ref<StageRewards> rewards = output.stageData->GetStageRewardsForDifficulty(Difficulty(), *stageDataMutator);
  if (!rewards || !rewards->rotatingRewards || !rewards->rotatingRewards->regularPlus) return;
  const Ref<PlayerReward> regularPlus = rewards->rotatingRewards->regularPlus->GetPlayerReward();
  if (regularPlus && regularPlus->amount > 0) output.progress->playerInventory.AddReward(regularPlus);
}

void EpisodeStageExploreSceneOutputHandler::HandleVictory() {
  ExploreSceneOutputDto& output = Output();
  const SagaDifficulty difficulty = Difficulty();
  const StarsFlags starFlags = ComputeStarsReceived(output);
  AddRegularPlusToRewardsIfNeeded();

  // Looked up with the difficulty read at the top of the method, which also serves the orb reward,
  // the report and the presentation. Without stage data a null pointer is passed on.
  const Ref<StageRewards> stageRewards =
      output.stageData ? output.stageData->GetStageRewardsForDifficulty(difficulty, *stageDataMutator)
                       : Ref<StageRewards>();
  StageCompletionRewardsHandler& completion = *stageCompletionRewardsHandler;
  // The progress passed here already contains the extra reward. The presentation, the direct grant
  // and the recorded completion below all take their rewards from this handler.
  completion.PopulateRewardsData(stageRewards.Get(), output.progress.Get(),
                                 stageDataMutator->GetOrbSackLevel(difficulty));

  const std::string stageId = output.stageData ? output.stageData->StageID() : std::string();
  // CompleteStage below receives this reward along with the star flags even when stars are
  // missing; only adding it to the completion rewards depends on having all three.
  const Ref<PlayerReward> possibleOrbsReward = stageDataMutator->GetOrbRewardForPossibleHeroStage(stageId, difficulty);
  // The orbs of a hero stage come only with all three stars.
  if (starFlags == ALL_STARS_FLAGS && possibleOrbsReward) completion.AddExternalReward(possibleOrbsReward);

  // Read before the completion is recorded, at this difficulty.
  const bool isFirstTime = gameProgressManager->GetOrCreateStageProgress(stageId, difficulty)->completionCount < 1;
  analytics->ReportStageExploreWon(output.stageDisplayName, starFlags, isFirstTime, difficulty, HeroStageCharacterId(),
                                   output.didUseAutoExplore);

  // The rewards are either presented or collected directly, not both. With neither a presentation
  // nor a local player, this step does nothing and the completion is still recorded.
  const auto presentation = victoryAnimationManagerProvider->Get();
  if (presentation.IsOk()) {
    presentation.Value()->PresentStageCompletedRewards(
        {.stageData = output.stageData,
         .stageDisplayName = output.stageDisplayName,
         .starsFlags = starFlags,
         .allRewards = completion.CompletionRewards(),
         .partyAtStageCompletion = output.playerParty,
         .rewardsGainedPerCharacter = completion.RewardsGainedPerCharacter(),
         .stageCompletionType = VictoryAnimationStageCompletionType::StageExplore,
         .difficulty = difficulty});
  } else if (const Ref<Player> player = localPlayerProvider->LocalPlayer()) {
    // Nothing can show them: they are granted all the same. The heroes come with the completion below.
    IVictoryAnimationManager::Rewards rewards;
    for (const auto& reward : completion.CompletionRewards()) {
      // Heroes are left out because their ids reach CompleteStage through GetAwardedHeroesIds;
      // collecting them here as well would hand them over by two routes.
      if (reward->rewardType != RewardType::hero) rewards.push_back(reward);
    }
    player->CollectRewards(rewards, "StageExplore");
  }

  // Runs whichever way the rewards were handled. The progress and stage data are passed as raw
  // pointers, owned by the output, which Handle keeps until this method returns.
  gameProgressManager->CompleteStage({.stageID = stageId,
                                      .rewardedHeroIds = completion.GetAwardedHeroesIds(),
                                      .starsFlags = starFlags,
                                      .rewardsGainedPerCharacter = completion.ExperiencePerCharacter(),
                                      .exploreProgress = output.progress.Get(),
                                      .stageData = output.stageData.Get(),
                                      .episodeType = output.episodeType,
                                      .possibleHeroStageOrbsReward = possibleOrbsReward});
  // Requested after CompleteStage, so that the completion is already recorded when the save is
  // asked for.
  saveGameService->RequestSaveGame(true);
}

// Touches neither rewards nor stage progress. The popup takes its party list by value, so it has
// its own references when Handle clears the message that stageParty points into.
void EpisodeStageExploreSceneOutputHandler::HandleDefeat(const std::vector<Ref<Character>>& stageParty) {
  analytics->ReportStageExploreLost(Output().stageDisplayName, Difficulty(), HeroStageCharacterId(),
                                    Output().didUseAutoExplore);
  resultScreens->ShowDefeatPopup(stageParty, DefeatPopupOrigin::Story, true);
}

void EpisodeStageExploreSceneOutputHandler::HandleAbandon() {
  // The energy spent stays spent, and the stage's progress is as it was.
  analytics->ReportStageAbandon(Output().stageDisplayName, Difficulty(), HeroStageCharacterId(),
                                Output().didUseAutoExplore);
}

}  // namespace velmora
