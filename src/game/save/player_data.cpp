/*
 * Starts a new game and answers questions about the player's story, guilds and visited places. The
 * story questions go through the saga record of a difficulty, which is added to the list if it is
 * missing, so even a plain question can change the player data. Stage counts also need the episode
 * lookup service.
 */
#include "game/save/player_data.h"

#include <algorithm>

#include "core/collections/ref_lists.h"
#include "core/di/project_services_locator.h"
#include "core/time/timestamps.h"
#include "game/data/consts/tile_consts.h"
#include "game/data/places/typed_overload_location.h"
#include "game/heroes/evolution_item_data.h"
#include "game/progress/saga/i_episode_map_lookup_service.h"
#include "game/progress/story/saga_progress_data.h"
#include "game/save/migrations/migrations.h"
#include "game/save/shops/player_tavern_data.h"

namespace velmora {

namespace {

// Keeps the order of the visits, and any location listed twice comes out twice.
std::vector<OverworldLocation> LocationsOf(const std::vector<Ref<TypedOverloadLocation>>& visited,
                                           bool (*isWanted)(OverworldObject)) {
  std::vector<OverworldLocation> locations;
  for (const auto& structure : visited) {
    if (isWanted(structure->type)) locations.push_back(structure->location);
  }
  return locations;
}

int32_t CountStages(const SagaProgressData& saga, bool didComplete, EpisodeType type, bool shouldStageBeUnlocked) {
  // Before the services are up, no stage can be told apart by its episode.
  auto* episodeMaps = ProjectServicesLocator::TryLocate<IEpisodeMapLookupService>();
  // So 0 can also mean that the service is not there yet.
  if (!episodeMaps) return 0;
  return saga.CountStagesProgress(*episodeMaps, didComplete, type, shouldStageBeUnlocked);
}

}  // namespace

// The delegated constructor runs first and creates the records, which is why tavernData can be
// used below.
PlayerData::PlayerData(std::vector<Ref<CharacterData>> characters) : PlayerData() {
  this->characters = std::move(characters);
  playingStartTime = ToTimestamp(TimeProvider().Now());
  lastSaveTime = playingStartTime;
  tavernData->ResetNextUpdateTime();
  // Marks every migration as done, since a new game has no old data to convert.
  for (const Migrations migration : EnumValues<Migrations>())
    loadedMigrations.push_back(static_cast<int32_t>(migration));
}

Ref<SagaProgressData> PlayerData::GetSagaProgressData(SagaDifficulty difficulty) {
  if (auto saga = FindRef(sagaProgressDatas, [=](const auto& each) { return each.difficulty == difficulty; }))
    return saga;
  const auto saga = MakeRef<SagaProgressData>();
  // The search above goes by difficulty, so without this a later call could miss the record and
  // add another.
  saga->difficulty = difficulty;
  return sagaProgressDatas.emplace_back(saga);
}

Ref<EvolutionItemData> PlayerData::GetOrCreateEvoItem(int32_t baseId) {
  // The base id is stored as itemID, so a second call with the same id finds the record that the
  // first one added.
  if (auto orbs = FindRef(evolutionItems, [=](const auto& each) { return each.itemID == baseId; })) return orbs;
  return evolutionItems.emplace_back(MakeRef<EvolutionItemData>(baseId, 0, PurchaseCurrency::Diamonds, 0));
}

bool PlayerData::DidVisitEpisode(EpisodeType type, int32_t episodeNumber, SagaDifficulty difficulty) {
  // The reference outlives the returned Ref because sagaProgressDatas still holds the record.
  const auto& indexes = GetSagaProgressData(difficulty)->currentEpisodeIndexes;
  const auto reached = std::ranges::find(indexes, type, &KeyAndEpisodeIndex::episodeType);
  // Reaching the episode is enough. With GUILDS_EPISODE at 2, a Story index of 1 gives false and 2
  // gives true; a type with no entry gives false.
  return reached != indexes.end() && reached->episodeIndex >= episodeNumber;
}

bool PlayerData::AreGuildsUnlocked() {
  return DidVisitEpisode(EpisodeType::Story, GUILDS_EPISODE, SagaDifficulty::Normal);
}

int32_t PlayerData::GetStoryStagesCount(bool didComplete, bool shouldStageBeUnlocked) {
  return CountStages(*GetSagaProgressData(SagaDifficulty::Normal), didComplete, EpisodeType::Story,
                     shouldStageBeUnlocked);
}

int32_t PlayerData::GetGuildStagesCount(bool didComplete) {
  // Tells locked guilds (-1) from open ones with no stages counted (0).
  if (!AreGuildsUnlocked()) return -1;
  return CountStages(*GetSagaProgressData(SagaDifficulty::Normal), didComplete, EpisodeType::Guild, false);
}

std::vector<OverworldLocation> PlayerData::VisitedInns() const {
  return LocationsOf(visitedLocations, GameConsts::Tiles::IsStructureInn);
}

std::vector<OverworldLocation> PlayerData::VisitedBarracks() const {
  return LocationsOf(visitedLocations, GameConsts::Tiles::IsStructureBarracks);
}

}  // namespace velmora
