/*
 * Reworks saved campaigns, stored as areas in infiniteMapsProgress, and the expeditions that later
 * got a list of their own in expeditionProgress. The early steps reset states, unlocks and
 * progress or drop whole maps, and MigrationDecoupleExpeditions then copies each area into an
 * expedition entry. MigrationExpeditionArtifacts works on those entries, so it finds nothing to
 * adjust unless the copying has been done before it. Heroes who stand on a map that is dropped, or
 * who no longer fit an expedition's party, are sent to the reserves.
 */
#include <algorithm>
#include <set>

#include "core/collections/list_functions.h"
#include "core/collections/sort.h"
#include "core/text/string_functions.h"
#include "game/data/consts/migration_consts.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "game/maps/areas/expedition_data.h"
#include "game/maps/expeditions/expedition.h"
#include "game/save/migrations/steps/all_steps.h"
#include "game/save/migrations/steps/step_tools.h"
#include "game/save/places/detached_random_area.h"
#include "game/save/places/player_expedition_progress.h"
#include "game/save/places/player_random_area_progress.h"

namespace velmora {

// Campaigns, and the expeditions that were once part of them.

namespace {

using namespace StepTools;

// Folds the two deprecated states into Available; an area in another state keeps it.
void MigrationAllCampaignsLockedOrAvailable(PlayerData& data) {
  using enum CampaignProgressState;
  for (const auto& area : data.infiniteMapsProgress) {
    CampaignProgressState& state = area->campaignProgress->state;
    if (state == DEPRECATED_InProgress || state == DEPRECATED_Unavailable) state = Available;
  }
}

// Compares ids only, not types: an entry with the same location under another type also counts as
// present, and nothing is added.
void AddUnlockableIfNeeded(SagaProgressData& saga, UnlockableType type, const OverworldLocation& location) {
  const std::string id = location.ToString();
  if (!Exists(saga.unlockedIDs, [&](const auto& unlocked) { return unlocked.unlockableId == id; }))
    saga.unlockedIDs.push_back({type, id});
}

void MigrateDesertExpeditionUnlock(PlayerData& data) {
  constexpr OverworldLocation EXPEDITION{0, 0, 23};
  constexpr OverworldLocation CAMPAIGN{1, 1, 23};
  SagaProgressData& saga = LegacySaga(data);
  // Has to come before the additions below. The old Campaign entry has the same id as the
  // Expedition entry, so if it were still there AddUnlockableIfNeeded would take the expedition
  // for unlocked and skip it.
  std::erase_if(saga.unlockedIDs, [&](const UnlockableProgressData& unlocked) {
    return unlocked.unlockableType == UnlockableType::Campaign && unlocked.unlockableId == EXPEDITION.ToString();
  });
  const bool hasExpedition = DidCompleteStage(saga, "c706ba6f-2e4b-425f-8c40-260060a75137");
  // The first stage opens both the campaign and the expedition, the second one the campaign alone.
  if (hasExpedition || DidCompleteStage(saga, "31c19bfe-0d93-4a85-afa2-914864dad5d6"))
    AddUnlockableIfNeeded(saga, UnlockableType::Campaign, CAMPAIGN);
  if (hasExpedition) AddUnlockableIfNeeded(saga, UnlockableType::Expedition, EXPEDITION);
}

void MigrateCampaignsV2(PlayerData& data) {
  // Each area stays in the list but starts again from default campaign progress.
  for (const auto& area : data.infiniteMapsProgress) area->campaignProgress = MakeRef<PlayerCampaignProgress>();
  data.detachedRandomAreas.clear();
}

std::vector<Ref<CharacterData>> HeroesInMap(const PlayerData& data, int32_t mapId) {
  return Where(data.characters, [=](const auto& hero) { return hero->overworldLocation.mapID == mapId; });
}

void RemoveCampaignAreaData(PlayerData& data, int32_t baseMapId) {
  // The colon makes the whole last part of the id match: for map 30, "0:0:30" ends with ":30" and
  // goes, while "0:0:130" stays.
  const std::string suffix = ":" + std::to_string(baseMapId);
  std::erase_if(LegacySaga(data).unlockedIDs,
                [&](const auto& unlocked) { return unlocked.unlockableId.ends_with(suffix); });
  // Heroes leave the map before its area is erased, so that none is left standing in a place the
  // save no longer has. HeroesInMap returns a list of its own, so moving a hero does not disturb
  // the loop.
  for (const auto& hero : HeroesInMap(data, baseMapId)) SendToReserves(*hero);
  std::erase_if(data.infiniteMapsProgress, [=](const auto& area) { return area->baseMapId == baseMapId; });
}

void MigrationRemoveArchipelago(PlayerData& data) {
  for (const int32_t quest : {14, 29, 59}) RemoveQuestById(data, quest);
}

void MigrationRemoveTaintedGladesRandomArea(PlayerData& data) {
  RemoveCampaignAreaData(data, 30);
  for (const int32_t quest : {57, 63}) RemoveQuestById(data, quest);
}

// The area's base map id becomes the expedition's id. Values are copied and the area keeps its
// own; entries are appended without a look at what is there, so a second run would double them.
void MigrationDecoupleExpeditions(PlayerData& data) {
  for (const auto& area : data.infiniteMapsProgress) {
    const auto expedition = MakeRef<PlayerExpeditionProgress>(area->baseMapId);
    expedition->exploreProgress = area->exploreProgress;
    expedition->exploreLevel = area->autoExploreLevel;
    expedition->lastUpdateTime = area->lastUpdateTime;
    data.expeditionProgress.push_back(expedition);
  }
}

// Null when the game data has no expedition with this id.
Ref<ExpeditionData> DefinitionOf(const PlayerExpeditionProgress& progress) {
  return Find(DataLoader::GetExpeditionData(), [&](const auto& each) { return each->id == progress.expeditionId; });
}

void RemoveAllNonFactionHeroes(PlayerData& data, const ExpeditionData& expedition) {
  for (const auto& hero : HeroesInMap(data, expedition.id)) {
    // The faction is looked up by base kind, so an evolved hero is judged by the kind it came
    // from.
    if (DataLoader::GetCharactersBaseDataByID(BaseKind(hero->baseId))->faction != expedition.factionRestriction)
      SendToReserves(*hero);
  }
}

void ReallocateHeroes(PlayerData& data, const ExpeditionData& expedition) {
  std::vector<Ref<CharacterData>> heroes = HeroesInMap(data, expedition.id);
  // Places are dealt out from the highest old position down. With room for 3 and heroes at 0, 1, 2
  // and 4, the hero at 4 gets place 0, the one at 2 gets 1, the one at 1 gets 2, and the one at 0
  // goes to the reserves.
  SortByDescending(heroes, [](const auto& hero) { return hero->positionIndex; });
  for (int32_t place = 0; place < Count(heroes); ++place) {
    if (place < expedition.maxPartySize) {
      heroes[place]->positionIndex = place;
    } else {
      SendToReserves(*heroes[place]);
    }
  }
}

void MigrationExpeditionArtifacts(PlayerData& data) {
  // Entries without a definition must go first, since the loop below dereferences the definition
  // of each one that is left.
  std::erase_if(data.expeditionProgress, [](const auto& progress) { return !DefinitionOf(*progress); });
  for (const auto& progress : data.expeditionProgress) {
    const Ref<ExpeditionData> expedition = DefinitionOf(*progress);
    RemoveAllNonFactionHeroes(data, *expedition);
    ReallocateHeroes(data, *expedition);
    // An expedition with some progress is set to the full amount that its level needs; one at zero
    // stays at zero.
    if (progress->exploreProgress > 0)
      progress->exploreProgress =
          Expedition::ProgressNeededPerArea(progress->exploreLevel, expedition->maxProgressLevel);
  }
  Announce(data, "expeditionArtifacts", GameConsts::Migration::EXPEDITION_ARTIFACTS_MIGRATION_TITLE,
           {Item(ConsumableItemSystem::ITEM_ID_HAMMER, 5), Diamonds(5), Gold(10000)},
           GameConsts::Migration::EXPEDITION_ARTIFACTS_MIGRATION_CONTENT);
}

// An area saved without campaign progress has none to keep.
void MigrationSavePrevCampaignProgress(PlayerData& data) {
  for (const auto& area : data.infiniteMapsProgress) {
    if (!area || !area->campaignProgress) continue;
    const int32_t level = area->campaignProgress->mapLevel;
    area->campaignProgress->historicInfiniteMapLevelProgress = level;
    // The highest limit passed decides: level 50 changes nothing, 51 gives difficulty 1, 151 gives
    // 2 and 501 gives 3.
    if (level > 50) area->maxUnlockedDifficulty = level > 500 ? 3 : level > 150 ? 2 : 1;
  }
}

// The map of a marker such as "AreaCampaign23Seen".
std::optional<int32_t> SeenCampaignMapId(std::string_view marker) {
  constexpr std::string_view PREFIX = "AreaCampaign";
  constexpr std::string_view SUFFIX = "Seen";
  if (!marker.starts_with(PREFIX) || !marker.ends_with(SUFFIX)) return std::nullopt;
  // The length cannot fall below zero: the prefix and the suffix share no letters where they meet,
  // so a marker that passed both tests is at least as long as the two together.
  const std::string_view digits = marker.substr(PREFIX.size(), marker.size() - PREFIX.size() - SUFFIX.size());
  // Anything but digits between the two, such as a sign or a letter, gives no map.
  return digits.find_first_not_of("0123456789") == std::string_view::npos ? ParseInt(digits) : std::nullopt;
}

void MigrateCampaignMarkerToVisitedFlag(PlayerData& data) {
  std::set<int32_t> seen;
  for (const MarkersData& marker : NormalSaga(data).markersData) {
    if (const auto mapId = SeenCampaignMapId(marker.markedObjectId)) seen.insert(*mapId);
  }
  for (const auto& area : data.infiniteMapsProgress) {
    // Erasing tests for the id and uses it up in one step. Should two areas share a base map, the
    // first one alone is marked; a seen map that has no area is passed over.
    if (seen.erase(area->baseMapId) > 0) area->wasVisited = true;
  }
}

}  // namespace

void AddCampaignSteps(MigrationSteps& steps) {
  using enum Migrations;
  steps.Add(MIGRATION_ALL_CAMPAIGNS_LOCKED_OR_AVAILABLE, MigrationAllCampaignsLockedOrAvailable);
  steps.Add(MIGRATION_DESERT_EXPEDITION_UNLOCK, MigrateDesertExpeditionUnlock);
  steps.Add(MIGRATION_CAMPAIGNS_V2, MigrateCampaignsV2);
  steps.Add(MIGRATION_REMOVE_ARCHIPELAGO, MigrationRemoveArchipelago);
  steps.Add(MIGRATION_REMOVE_TAINTED_GLADES, MigrationRemoveTaintedGladesRandomArea);
  steps.Add(MIGRATION_DECOUPLE_EXPEDITIONS_FROM_RANDOM_AREA, MigrationDecoupleExpeditions);
  steps.Add(MIGRATION_EXPEDITION_ARTIFACTS, MigrationExpeditionArtifacts);
  steps.Add(MIGRATION_SAVE_PREV_CAMPAINGS_PROGRESS, MigrationSavePrevCampaignProgress);
  steps.Add(MIGRATION_CAMPAIGN_MARKER_TO_VISITED_FLAG, MigrateCampaignMarkerToVisitedFlag);
}

}  // namespace velmora
