/*
 * Turns progress in the old main quests into progress through episodes and stages. A table from
 * the service locator maps a quest to its stages; for quests the player completed, those stages
 * are marked completed, and their heroes and diamonds are gathered into one reward message. The
 * same step also strengthens heroes, sends some of them to the reserves and rebuilds the visited
 * inns. A second step goes through the same quests again to unlock taverns, so both depend on
 * playerQuestsProgress still being in the save.
 */
#include <algorithm>
#include <map>

#include "core/collections/list_functions.h"
#include "core/di/project_services_locator.h"
#include "game/data/consts/character_consts.h"
#include "game/data/consts/tile_consts.h"
#include "game/data/enums/object_rarity.h"
#include "game/data/places/typed_overload_location.h"
#include "game/data/stages/light_stage_data.h"
#include "game/data/stages/stage_data.h"
#include "game/data/stages/stage_state.h"
#include "game/heroes/character.h"
#include "game/heroes/progression/progression_system.h"
#include "game/maps/i_map_service.h"
#include "game/maps/overworld/overworld_map_data.h"
#include "game/maps/overworld/overworld_static_tile_data.h"
#include "game/maps/overworld/overworld_tile_spawn_info.h"
#include "game/player/chests/player_chest_provider.h"
#include "game/player/economy/gold_system.h"
#include "game/progress/quests/quest_progress.h"
#include "game/progress/saga/i_episode_map_lookup_service.h"
#include "game/progress/story/episode_state.h"
#include "game/progress/story/stage_progress.h"
#include "game/rewards/stages/reward_probability.h"
#include "game/save/migrations/quest_to_stage_migration_data.h"
#include "game/save/migrations/steps/all_steps.h"
#include "game/save/migrations/steps/step_tools.h"

namespace velmora {

// Version 5.0.0, in which the main quests gave way to episodes of stages.

namespace {

using namespace StepTools;
using QuestToStages = QuestToStageMigrationData::QuestToStages;

constexpr int32_t DIAMONDS_PER_STAGE = 5;

// The result follows the order of the table, not of the player's quest list. That matters to
// Migration500GameProgression, where a later quest replaces the current episode set by an earlier
// one.
std::vector<QuestToStages> CompletedQuests(const PlayerData& data) {
  return Where(ProjectServicesLocator::Locate<QuestToStageMigrationData>().data, [&](const QuestToStages& entry) {
    return Exists(data.playerQuestsProgress,
                  [&](const auto& quest) { return quest->questID == entry.questId && quest->DidComplete(); });
  });
}

// Empty for a stage that the game no longer has.
Ref<StageData> LoadStage(const std::string& stageId) {
  const auto stage = ProjectServicesLocator::Locate<IEpisodeMapLookupService>().GetDescriptorByStageId(stageId);
  return stage ? stage->lightStageData->GetStageObject()->stageData : nullptr;
}

void Migration500Treasury(PlayerData& data) {
  const auto chest = [] {
    return PlayerChestProvider::CreateAsPlayerReward(ObjectRarity::Legendary, 5, ChestFaction::All);
  };
  Announce(data, "migration500NewTreasury", "Treasury Chests", {chest(), chest(), chest(), chest()},
           "My lord, all treasury chests now open instantly! You can even unlock more with chest keys! Here are 4 "
           "legendary chests to celebrate this change!");
}

void Migration500ArmyStatus(PlayerData& data) {
  using enum CharacterWorldStatus;
  for (const auto& hero : data.characters) {
    // Heroes in offline mines stay at work; miners on online maps are called back along with the
    // party and the resting.
    const bool isMiningOnline = hero->worldStatus == Mining && hero->overworldLocation.IsInOnlineMap();
    if (hero->worldStatus != Party && hero->worldStatus != Resting && !isMiningOnline) continue;
    SendToReserves(*hero);
    // The position in the reserves is read after SendToReserves, as the hero's new place.
    hero->positionIndex = hero->reservesIndex;
  }
}

void Migration500CharacterProgression(PlayerData& data) {
  for (const auto& hero : data.characters) {
    // The level goes up before the rank check, so that the check sees the new level. The points
    // are updated last, from the final level and rank. Heroes at the maximum stay there.
    hero->level = std::min(hero->level + 1, GameConsts::Characters::PLAYER_MAX_LEVEL);
    if (ProgressionSystem::CanRankUpCharacter(*HeroOver(hero)))
      hero->rank = std::min(hero->rank + 1, GameConsts::Characters::MAX_RANK);
    UpdateCharacterDataPoints(hero);
  }
  Announce(data, "migration500CharacterProgression", " Character Strength Update",
           {Item(ConsumableItemSystem::INSTANT_ITEM_TRAINING_ID, 5)},
           "My lord, all of your heroes have now gained additional upgrade and hero points according to their level "
           "and rank. Looks like the barracks is going to be busy!");
}

// Stores a fresh, unlocked record for the stage and returns it, so that the caller can go on to
// mark it completed.
Ref<StageProgress> Unlock(PlayerData& data, const std::string& stageId) {
  const auto progress = MakeRef<StageProgress>(stageId);
  progress->MarkAsUnlocked();
  LegacySaga(data).CreateOrUpdateStageProgress(progress);
  return progress;
}

// Records one stage as completed and adds what it would have earned to rewards, which the caller
// hands out in a single message.
void Migration500GameProgressCompletedStage(PlayerData& data, const StageData& stage, PlayerRewards& rewards) {
  std::vector<int32_t> recruits;
  if (stage.HasRecruit()) {
    const int32_t recruit = recruits.emplace_back(stage.recruitCharacterId);
    // The recruit is listed in the stage's progress in any case, but becomes a reward only if the
    // player does not have that hero already and it is not YOUNG_AXE.
    if (recruit != Character::YOUNG_AXE && !HasHeroOfKind(data.characters, recruit))
      rewards.push_back(PlayerReward::PlayerRewardHero(recruit, 1, 1));
  }
  Unlock(data, stage.stageID)->MarkAsCompleted(StarsFlags::StageCompleted, recruits);

  const Ref<OverworldMapData> map = ProjectServicesLocator::Locate<IMapService>().LoadMapData(stage.mapId);
  // Without a map the stage stays completed and its hero is kept, but no inns are added and its
  // diamonds are not paid.
  if (!map) return;
  for (const auto& tile : map->tiles) {
    if (GameConsts::Tiles::IsStructureInn(tile->tileStructure))
      data.visitedLocations.push_back(
          MakeRef<TypedOverloadLocation>(TypedOverloadLocation{tile->location, OverworldObject::Inn}));
  }
  rewards.push_back(Diamonds(DIAMONDS_PER_STAGE));
}

// Keeps one current episode per episode type: an entry of the same type is replaced, and a new
// type is appended.
void SetCurrentEpisode(SagaProgressData& saga, const KeyAndEpisodeIndex& episode) {
  auto& indexes = saga.currentEpisodeIndexes;
  const auto current = std::ranges::find(indexes, episode.episodeType, &KeyAndEpisodeIndex::episodeType);
  if (current == indexes.end()) {
    indexes.push_back(episode);
  } else {
    *current = episode;
  }
}

void Migration500GameProgression(PlayerData& data) {
  PlayerRewards rewards;
  std::map<EpisodeKey, int32_t> starsByEpisode;
  for (const QuestToStages& quest : CompletedQuests(data)) {
    // Quests of the same episode share this counter, so two quests with 3 and 2 loaded stages give
    // 5 stars. The entry is made before the stage is loaded, so an episode can also end up with 0.
    int32_t& stars = starsByEpisode[{quest.currentEpisodeIndex.episodeType, quest.currentEpisodeIndex.episodeIndex}];
    // If the quest's current stage is gone, the whole quest is skipped and the current episode
    // stays as it was. A missing stage among the completed ones is merely passed over.
    if (!LoadStage(quest.currentStage)) continue;
    // The current stage is unlocked before the completed ones are written, so a stage that is in
    // both places ends up completed.
    Unlock(data, quest.currentStage);
    for (const Ref<StageData>& stage : Select(quest.stages, LoadStage)) {
      if (!stage) continue;
      Migration500GameProgressCompletedStage(data, *stage, rewards);
      ++stars;
    }
    SetCurrentEpisode(LegacySaga(data), quest.currentEpisodeIndex);
  }
  for (const auto& [episode, stars] : starsByEpisode)
    NormalSaga(data).GetOrCreateEpisodeState(episode.first, episode.second)->totalStarsReceivedInEpisode = stars;

  Announce(data, "migration500GameProgress", "Main Quests Progress", GoldSystem::GetMergedRewards(rewards),
           "My lord, as our world dramatically changed, it was important for us to make sure your progress is saved "
           "and migrated to the new world. We went ahead and rewarded you with the rewards you would have achieved "
           "according to your progress in the previous version. Please, feel free to reach out to our support team if "
           "you have any questions or feedback regarding your progress.");
}

void RunMigration500(PlayerData& data) {
  Migration500Treasury(data);
  Migration500ArmyStatus(data);
  // The old inns must go before Migration500GameProgression adds those of the completed stages;
  // done afterwards, this would remove the new ones too.
  std::erase_if(data.visitedLocations,
                [](const auto& visited) { return GameConsts::Tiles::IsStructureInn(visited->type); });
  Migration500CharacterProgression(data);
  Migration500GameProgression(data);
}

// Returns the first tavern reward found, going through the states and their spawns in order, so a
// stage unlocks one tavern at most.
std::optional<TavernType> GetStageTavernIfExists(const StageData& stage) {
  for (const auto& state : stage.stageStates) {
    for (const auto& spawn : state->spawnInfos) {
      if (spawn->HasTavernReward()) return spawn->fixedReward->GetImmutablePlayerReward().TavernRewardType();
    }
  }
  return std::nullopt;
}

// Works from the quests and not from the stage progress written by RunMigration500. It does not
// ask whether the current stage still loads, so a quest skipped there can still unlock its taverns
// here.
void Migration500TavernUnlock(PlayerData& data) {
  for (const QuestToStages& quest : CompletedQuests(data)) {
    for (const Ref<StageData>& stage : Select(quest.stages, LoadStage)) {
      const std::optional<TavernType> tavern = stage ? GetStageTavernIfExists(*stage) : std::nullopt;
      if (tavern && !Contains(data.visitedTaverns, *tavern)) data.visitedTaverns.push_back(*tavern);
    }
  }
}

}  // namespace

// The tavern unlock has a Migrations value of its own and uses no result of the larger step.
void AddMainQuestSteps(MigrationSteps& steps) {
  steps.Add(Migrations::MIGRATION_5_0_0, RunMigration500);
  steps.Add(Migrations::MIGRATION_5_0_0_TAVERN_UNLOCK, Migration500TavernUnlock);
}

}  // namespace velmora
