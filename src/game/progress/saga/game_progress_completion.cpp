/*
 * Prepares a stage for play and records what came of it. PrepareStageData works on a deep copy and
 * adapts it to the player's progress and the difficulty. CompleteStage updates the story progress
 * first, then the player's locations, heroes, experience and quests, and announces the completion
 * in between. CompleteCampaignStage shares the hero, experience and quest steps but touches no
 * story progress. The file-local helpers turn an exploration run into permanent records.
 */
#include "game/progress/saga/game_progress_manager.h"

#include <algorithm>

#include "core/log/error_report_wrapper.h"
#include "core/signals/signal_bus.h"
#include "game/battle/battle_info.h"
#include "game/data/consts/character_consts.h"
#include "game/data/consts/tile_consts.h"
#include "game/data/stages/stage_data.h"
#include "game/data/stages/typed_stage_data.h"
#include "game/heroes/character.h"
#include "game/maps/explore/player_explore_progress.h"
#include "game/maps/overworld/overworld_tile_spawn_info.h"
#include "game/player/player.h"
#include "game/progress/progress_signals.h"
#include "game/progress/quests/player_side_quest_manager.h"
#include "game/progress/saga/i_saga_progress_manager.h"
#include "game/progress/saga/special_rewards.h"
#include "game/progress/story/stage_progress.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/stages/reward_probability.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/session/i_local_player_provider.h"
#include "game/session/i_save_game_service.h"

namespace velmora {

namespace {

bool AddToReserves(Player& player, const Ref<Character>& hero) {
  // Forced into the reserves, so a new hero does not take a place in the party. The result says
  // whether the hero was added.
  return player.AddCharacterToPlayer(hero, -1, /*muteEvent=*/false, /*forceToReserves=*/true);
}

// Structures and characters are not collected like other rewards: visiting them is what counts.
void SaveSpecialReward(Player& player, const PlayerReward& reward, const OverworldLocation& location) {
  if (reward.rewardType == RewardType::structure) {
    player.AddVisitedLocation(location, reward.StructureRewardType());
    if (GameConsts::Tiles::IsStructureTavern(reward.StructureRewardType())) {
      // A tavern is recorded twice, as a visited location and as a tavern.
      player.AddVisitedTavern(reward.TavernRewardType());
    }
  } else if (reward.rewardType == RewardType::npc &&
             std::ranges::count(GameConsts::NPCs::blacksmiths, reward.itemId) > 0) {
    // Only blacksmiths join the player here; other npc rewards are ignored.
    AddToReserves(player, MakeRef<Character>(reward.itemId, 1, &player));
  }
}

void SaveVisitedLocationsAndNpcs(Player& player, const StageData& stage, const PlayerExploreProgress& run) {
  for (const auto& state : stage.stageStates) {
    for (const auto& spawn : state->spawnInfos) {
      // A spawn counts as visited when the run collected something at its location; what was
      // collected is not compared.
      const bool wasVisited =
          std::ranges::count(run.rewardCollection, spawn->location, &RewardCollectionData::location);
      if (wasVisited && spawn->fixedReward && spawn->fixedReward->playerReward) {
        SaveSpecialReward(player, *spawn->fixedReward->playerReward, spawn->location);
      }
    }
  }
}

std::vector<RewardCollectionData> OneTimeRewardSlots(const StageData& stage) {
  std::vector<RewardCollectionData> slots;
  // Side quest states can hold one-time rewards too, so both lists are walked, through pointers to
  // avoid copying them.
  for (const auto* states : {&stage.stageStates, &stage.sideQuestStageStates}) {
    for (const auto& state : *states) {
      for (const auto& spawn : state->spawnInfos) {
        if (!spawn->ShouldStoreCollectionData()) continue;
        slots.push_back({spawn->location, "", stage.AcceptableStateIdsForSpawnInfo(*spawn)});
      }
    }
  }
  return slots;
}

void SaveCollectedOneTimeRewards(StageProgress& progress, const StageData& stage, const PlayerExploreProgress& run) {
  const std::vector<RewardCollectionData> slots = OneTimeRewardSlots(stage);
  for (const RewardCollectionData& collected : run.rewardCollection) {
    // Other collected rewards are dropped, so the saved progress holds just those that matter
    // once.
    if (std::ranges::any_of(slots, [&](const auto& slot) { return slot.Equals(collected); })) {
      progress.AddCollectedOnceReward(collected);
    }
  }
}

void SelectHeroOrbOfHeroStage(StageProgress& progress, StageData& stage) {
  // Empty for stages of another type, which then leave the selected orb alone.
  const auto heroStage = stage.CurrentTypedStageData().As<HeroStageData>();
  if (heroStage && heroStage->character) progress.SetSelectedHeroOrbId(heroStage->character->BaseId());
}

void HandleDeletedCharacters(Player& player, const std::vector<Ref<Character>>& deletedCharacters) {
  for (const Ref<Character>& deleted : deletedCharacters) {
    const Player::Characters& heroes = player.AllCharacters();
    // The hero that left is the one of its serial id: a player with two of the same hero keeps the other.
    auto owned = std::ranges::find_if(heroes, [&](const Ref<Character>& hero) {
      return hero->SerialId() == deleted->SerialId() && hero->BaseId() == deleted->BaseId();
    });
    // When no serial id fits, any hero of the same kind will do. With serials 7 and 9 owned, a
    // deleted 9 removes that one, while a deleted 12 removes the first of the two.
    if (owned == heroes.end()) owned = std::ranges::find(heroes, deleted->BaseId(), &Character::BaseId);
    if (owned == heroes.end()) {
      // Nothing to remove is only noted, and the rest of the list is still handled.
      ErrorReportWrapper::Breadcrumb("HandleDeletedCharacters: Trying to delete character that doesn't exist");
    } else {
      player.RemoveCharacterFromPlayer(*owned, /*force=*/true);
    }
  }
}

void ApplyExploreOutcome(Player& player, const PlayerExploreProgress& run) {
  player.AddKnownCharacters(run.metCharacters);
  HandleDeletedCharacters(player, run.deletedCharacters);

  PlayerSideQuestManager& quests = player.SideQuestManager();
  for (const Ref<BattleInfo>& battle : run.battleInfos)
    quests.UpdateCharacterVictoriesQuest(battle->localPlayer->Party());
  // The party is counted battle by battle above, whereas the wins are handed over together.
  quests.PlayerWonBattles(run.battleInfos);
}

}  // namespace

void SaveSpecialRewardIfNeeded(Player& player, const PlayerReward& reward, const OverworldLocation& location) {
  // Opens the file-local rule to other code, for a single reward.
  SaveSpecialReward(player, reward, location);
}

Ref<StageData> GameProgressManager::PrepareStageData(const StageData& stageData,
                                                     IRewardDataContainer& rewardDataContainer,
                                                     SagaDifficulty difficulty, IStageDataMutator& stageDataMutator) {
  // Creates the progress record if the stage has none, and leaves the exit stage settings at their
  // defaults.
  return PrepareStageData(
      stageData, rewardDataContainer,
      {.stageProgress = GetOrCreateStageProgress(stageData.stageID).Get(), .difficulty = difficulty}, stageDataMutator);
}

Ref<StageData> GameProgressManager::PrepareStageData(const StageData& stageData,
                                                     IRewardDataContainer& rewardDataContainer,
                                                     const StagePreparation& preparation,
                                                     IStageDataMutator& stageDataMutator) {
  // Bound by position, so these names must follow the field order of StagePreparation.
  const auto& [stageProgress, difficulty, withExitStage, isExitSpecial] = preparation;
  // The steps below change the stage, so they need a copy that shares nothing with the template.
  const Ref<StageData> stage = stageData.DeepCopy();
  // No progress record counts as not completed.
  const bool didComplete = stageProgress && stageProgress->DidComplete();
  stage->RemoveInvalidStates(didComplete);
  stage->FilterIrrelevantBattleRules(didComplete, difficulty);
  // Runs after the filter, so that rules irrelevant to this player or difficulty do not reach the
  // battles.
  stage->ApplyBattleRulesToAllStageBattles();
  // On harder difficulties recruits give orbs instead. This precedes the reward preparation, which
  // then sees the replaced ones.
  if (difficulty != SagaDifficulty::Normal) stage->ReplaceRecruitsWithOrbs(difficulty, stageDataMutator);
  if (withExitStage) stage->AddExitVictoryCondition(isExitSpecial);
  stage->ApplySetupStates();
  stage->PrepareStageRewards(rewardDataContainer, stageProgress, difficulty, &stageDataMutator);
  return stage;
}

void GameProgressManager::CompleteStage(const StageCompletion& completion) {
  // Also bound by position: reordering the fields of StageCompletion would silently swap values of
  // the same type.
  const auto& [stageID, rewardedHeroIds, starsFlags, rewardsGainedPerCharacter, exploreProgress, stageData, episodeType,
               possibleHeroStageOrbsReward] = completion;
  const SagaDifficulty difficulty = OrCurrent();
  // Comes first because the completion count tested below already includes this run.
  const Ref<StageProgress> progress =
      sagaProgressManager->HandleStageCompletion(episodeType, stageID, difficulty, starsFlags, rewardedHeroIds);
  // A count of 1 means this run was the first. Repeats neither change the remembered stage id nor
  // select the hero orb again.
  if (progress->completionCount == 1) {
    stageIDCompletedForTheFirstTime = stageID;
    if (stageData) SelectHeroOrbOfHeroStage(*progress, *stageData);
  }

  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  // Without a local player the story progress and the signal still go through; only the player's
  // own records are skipped.
  if (player) {
    if (stageData && exploreProgress) {
      SaveVisitedLocationsAndNpcs(*player, *stageData, *exploreProgress);
      SaveCollectedOneTimeRewards(*progress, *stageData, *exploreProgress);
    }
    AddHeroesAndExperience(*player, rewardedHeroIds, rewardsGainedPerCharacter, "Story");
    progress->ResetRegularPlusReward();
    if (exploreProgress) ApplyExploreOutcome(*player, *exploreProgress);
  }

  // Fired after heroes and experience are in place, so listeners see them, but before the quests
  // count this completion.
  signalBus->Fire(StageCompletedSignal{stageID});
  if (player) {
    // A completion without exploration data counts as not quick.
    player->SideQuestManager().PlayerCompletedStage(episodeType, exploreProgress && exploreProgress->isQuickExplore,
                                                    difficulty, possibleHeroStageOrbsReward);
  }
}

void GameProgressManager::CompleteCampaignStage(const std::vector<int32_t>& rewardedHeroIds,
                                                const ExperienceBySerialId& rewardsGainedPerCharacter,
                                                const PlayerExploreProgress* exploreProgress) {
  if (const Ref<Player> player = localPlayerProvider->LocalPlayer()) {
    AddHeroesAndExperience(*player, rewardedHeroIds, rewardsGainedPerCharacter, "Campaign");
    if (exploreProgress) ApplyExploreOutcome(*player, *exploreProgress);
  }
  // Requested even when there is no local player. No stage completed signal is fired on this path.
  saveGameService->RequestSaveGame(/*saveInNextUpdate=*/true);
}

void GameProgressManager::AddHeroesAndExperience(Player& player, const std::vector<int32_t>& heroIds,
                                                 const ExperienceBySerialId& experience, const std::string& source) {
  for (const int32_t heroId : heroIds) {
    const Ref<Character> hero = Character::CreateWithBaseInitials(heroId, &player);
    // Healed and locked before being added, because adding is not muted and listeners should meet
    // the hero in its final state.
    hero->FullHeal();
    hero->LockSacrifice();
    // A hero that could not be added is not reported as recruited.
    if (AddToReserves(player, hero)) analyticsManager->ReportRecruit(*hero, source);
  }
  // Runs once after all recruits, and also when there are none.
  player.SpreadExperience(experience);
}

}  // namespace velmora
