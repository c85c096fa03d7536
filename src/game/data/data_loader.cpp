/*
 * Answers look-ups on the static data container, which is fetched through ProjectServicesLocator
 * and so has to be registered before these functions are used. The plain getters dereference a
 * part of the container without a test, relying on the loader having filled it. Hero lists, mine
 * levels and map tiles that take work to derive are kept in a shared cache after first use, while
 * the artifact lists are filtered anew on each call. The last functions build ready-made parties
 * without reading any static data.
 */
#include "game/data/data_loader.h"

#include <algorithm>

#include "core/build_info.h"
#include "core/collections/list_functions.h"
#include "core/di/project_services_locator.h"
#include "core/log/error_report_wrapper.h"
#include "core/log/vortisan_logger.h"
#include "core/runtime/runtime.h"
#include "core/text/format.h"
#include "game/data/artifacts/artifact_data.h"
#include "game/data/artifacts/artifact_scheme_data.h"
#include "game/data/economy/mines_static_data.h"
#include "game/data/game_static_data_container.h"
#include "game/data/heroes/character_class_data.h"
#include "game/data/heroes/character_data.h"
#include "game/data/heroes/characters_ai_schemes.h"
#include "game/data/heroes/characters_base_data.h"
#include "game/data/offers/offer_data.h"
#include "game/data/places/expedition_data_object.h"
#include "game/maps/areas/random_area_data.h"
#include "game/maps/i_map_service.h"
#include "game/maps/overworld/overworld_map_data.h"
#include "game/maps/overworld/overworld_static_tile_data.h"
#include "game/maps/overworld/waypoints_data.h"
#include "game/progress/quests/quests_data.h"
#include "game/rewards/records/player_reward.h"
#include "game/save/player_data.h"
#include "game/save/shops/player_rewards_pack_data.h"
#include "platform/settings.h"

namespace velmora {

namespace DataLoader {
namespace {

// What is worked out from the static data on first use.
struct Derived {
  // The optional tells a list not yet worked out from one that came out empty, so an empty result
  // is kept too and not filtered again.
  std::optional<Characters> allOrbCharacters;
  std::optional<Characters> charactersForPurchase;
  std::optional<Characters> charactersForChests;
  std::map<int32_t, UpgradeMineEconomyData> minesEconomyData;
  // Names the map that the tiles below belong to, and has no value until a map has been loaded.
  // The two must change together.
  std::optional<int32_t> tilesMapId;
  std::unordered_map<OverworldLocation, Ref<OverworldStaticTileData>> tiles;
};

// The functions that cache all come through here and so share one Derived, held by Runtime rather
// than by a static in this file.
Derived& Cache() { return Runtime::State<Derived>(); }

// Filters the heroes on the first call and returns the kept list from then on. The test is applied
// just that once, so each cache slot must be used with one fixed test; a second test on the same
// slot would get the first one's list.
template <typename Test>
const Characters& CachedHeroes(std::optional<Characters>& cached, Test test) {
  if (!cached) cached = Where(GetCharactersBaseData().InitializedCharactersBaseDatas(), test);
  return *cached;
}

bool HasHero(const Characters& heroes, int32_t baseId) {
  return std::ranges::any_of(heroes, [&](const auto& hero) { return hero->id == baseId; });
}

}  // namespace

const GameStaticDataContainer& GamesStaticData() { return ProjectServicesLocator::Locate<GameStaticDataContainer>(); }

// The content's value is passed to Settings as the default, which is how a value set on the device
// comes first. A key found in neither place ends at the literal fallback.
std::string Setting(const std::string& key) {
  const auto& defaults = GamesStaticData().settings;
  const auto found = defaults.find(key);
  return Settings::GetString(key, found != defaults.end() ? found->second : "");
}

const GameEconomyDataObject& GameEconomyData() { return *GamesStaticData().gameEconomyDataObject; }
const CharactersBaseData& GetCharactersBaseData() { return *GamesStaticData().charactersBaseData; }
const AbilitiesBaseData& LoadAbilityData() { return *GamesStaticData().abilitiesBaseData; }
const BattleStatusesData& LoadBattleStatusesData() { return *GamesStaticData().battleStatusesData; }
const BattleMapsData& LoadBattleMaps() { return *GamesStaticData().battleMapsData; }
const ArenaChallenges& GetArenaChallengesData() { return *GamesStaticData().arenaChallenges; }
const MainQuestsData& GetMainQuestsData() { return *GamesStaticData().mainQuestsData; }
const SideQuestsData& GetSideQuestsData() { return *GamesStaticData().sideQuestsData; }
const ChestOrbsDataObject& GetChestOrbsDataObject() { return *GamesStaticData().chestOrbsDataObject; }
const std::vector<WhitelistedUrl>& GetWhitelistedUrls() { return GamesStaticData().whitelistedUrlsData; }
const std::vector<Ref<RandomAreaData>>& GetRandomAreas() { return GamesStaticData().randomAreas; }
const std::vector<Ref<Waypoint>>& LoadWaypoints() { return GamesStaticData().waypointsData->waypoints; }
const std::vector<Ref<MineStaticData>>& GetMinesStaticData() { return GamesStaticData().minesStaticData->datas; }
const std::vector<Ref<OfferData>>& LoadOffersData() { return GamesStaticData().offerDataList->offers; }
// Goes through InitializedArtifacts instead of the raw list the loader filled, as the hero
// look-ups do with their own initialized list. The artifact searches below start from here for the
// same reason.
const Artifacts& GetAllArtifactsData() { return GamesStaticData().artifactsBaseData->InitializedArtifacts(); }

const std::vector<Ref<OfferData>>& LoadGeneratedOffersData() {
  return GamesStaticData().generatedOfferDataList->generatedOffers;
}

const std::vector<Ref<PlayerRewardsPackData>>& LoadRewardPacks() { return GamesStaticData().rewardsPacksData->packs; }

const std::vector<Ref<CharactersAIScheme>>& GetCharactersAISchemes() {
  return GamesStaticData().charactersAISchemes->aiSchemes;
}

const std::vector<Ref<CharacterClassData>>& GetCharactersClassData() {
  return GamesStaticData().charactersClassData->classes;
}

const std::vector<Ref<ConsumableItemData>>& GetConsumbaleItems() {
  return GamesStaticData().consumableItemsData->consumableItems;
}

const std::vector<Ref<ArtifactSchemeData>>& GetArtifactSchemesData() {
  return GamesStaticData().artifactSchemesData->artifactSchemes;
}

const CampaignDifficultyScalesObject& GetCampaignDifficultyScales() {
  return *GamesStaticData().campaignDifficultyScalesData;
}

const std::vector<Ref<ExpeditionData>>& GetExpeditionData() {
  return GamesStaticData().expeditionDataObject->ExpeditionsData();
}

const ExpeditionArtifactDataObject& GetExpeditionArtifactData() {
  return *GamesStaticData().expeditionArtifactDataObject;
}

Ref<CharacterBaseData> GetCharactersBaseDataByID(int32_t characterID) {
  return GetCharactersBaseData().GetCharacterBaseById(characterID);
}

// One entry in orbs is enough to be listed; a hero with none is left out, and HasCharacterOrbs
// then gives false for its id.
const Characters& GetAllOrbPossibleHeroes() {
  return CachedHeroes(Cache().allOrbCharacters, [](const auto& hero) { return !hero->orbs.empty(); });
}

bool HasCharacterOrbs(int32_t characterId) { return HasHero(GetAllOrbPossibleHeroes(), characterId); }

// Looks the pair up in an index keyed by area and rarity. It returns a copy because a miss has no
// stored list to refer to: it logs a warning and gives an empty list.
Characters GetCharactersByOrbAndRarity(OrbAreas orbArea, ObjectRarity rarity) {
  const auto& lists = GetCharactersBaseData().CharactersByOrbsAndRarity();
  if (const auto found = lists.find({orbArea, rarity}); found != lists.end()) return found->second;
  VortisanLogger::LogWarning(
      Format("Found NO characters for orb area [{0}] and rarity [{1}]", ToString(orbArea), ToString(rarity)));
  return {};
}

const Characters& GetAvailablePurchaseList() {
  return CachedHeroes(Cache().charactersForPurchase,
                      [](const auto& hero) { return !hero->ShouldExcludeFromPurchase(); });
}

bool IsCharBaseIdAvailableForPurchase(int32_t baseId) { return HasHero(GetAvailablePurchaseList(), baseId); }

const Characters& GetAvailableCharactersForChests() {
  return CachedHeroes(Cache().charactersForChests, [](const auto& hero) { return hero->IsCharacterOrbFoundInChest(); });
}

// Artifacts have a list of their own, where the id alone decides. The other items share one list,
// so type and id must both match; otherwise item 5 of one type could be returned for item 5 of
// another.
Ref<ConsumableItemData> GetAnyInventoryItemData(PurchaseableItemTypes type, int32_t itemId) {
  if (type == PurchaseableItemTypes::Artifact) {
    return Find(GetAllArtifactsData(), [&](const auto& artifact) { return artifact->itemID == itemId; });
  }
  return Find(GetConsumbaleItems(), [&](const auto& item) { return item->type == type && item->itemID == itemId; });
}

// Together with GetSkinsData this splits the full list in two: each artifact entry is in exactly
// one of them. Both build a new vector per call, so a caller that loops should keep the result.
Artifacts GetArtifactsExecptSkins() {
  return Where(GetAllArtifactsData(), [](const auto& artifact) { return !artifact->IsSkin(); });
}

Artifacts GetSkinsData() {
  return Where(GetAllArtifactsData(), [](const auto& artifact) { return artifact->IsSkin(); });
}

// The full list holds an artifact once per star tier, so the test for one star also keeps repeats
// out: an artifact with tiers 1, 2 and 3 is offered once, at tier 1.
Artifacts GetPurchaseableArtifactsData() {
  return Where(GetAllArtifactsData(), [](const auto& artifact) {
    return artifact->Stars() == 1 && !artifact->isUnique && !artifact->IsSkin();
  });
}

Ref<QuestData> LoadQuestData(int32_t questID) { return GetMainQuestsData().QuestById(questID); }

// A miss is logged as an error but still returns an empty Ref, so callers have to test the result.
Ref<Waypoint> WaypointById(int32_t waypointId) {
  Ref<Waypoint> found = Find(LoadWaypoints(), [&](const auto& waypoint) { return waypoint->waypointId == waypointId; });
  if (!found) VortisanLogger::LogError(Format("Did not find waypoint id {0}", waypointId));
  return found;
}

// Unlike WaypointById, a miss leaves no trace in the log.
Ref<RandomAreaData> GetRandomAreaByBaseMapId(int32_t baseMapId) {
  return Find(GetRandomAreas(), [&](const auto& area) { return area->baseMapId == baseMapId; });
}

// A miss adds a breadcrumb for error reports instead of logging an error, and gives an empty Ref.
Ref<MineStaticData> GetMineStaticDataForLocation(const OverworldLocation& location) {
  Ref<MineStaticData> found = Find(GetMinesStaticData(), [&](const auto& mine) { return mine->location == location; });
  if (!found) ErrorReportWrapper::Breadcrumb(Format("Failed to get static data for mine at {0}", location.ToString()));
  return found;
}

// Indexes the mine rows by level on first use. An empty map is the sign that this is still to be
// done, so a table without rows is simply walked again on each call. If two rows had the same
// level, the later one would replace the earlier.
const std::map<int32_t, UpgradeMineEconomyData>& GetUpgradeMineEconomyStaticDatas() {
  std::map<int32_t, UpgradeMineEconomyData>& byLevel = Cache().minesEconomyData;
  if (byLevel.empty()) {
    for (const UpgradeMineEconomyData& row : GamesStaticData().minesEconomyDataObject->mineEconomyDatas)
      byLevel[row.level] = row;
  }
  return byLevel;
}

// Keeps the tiles of one map at a time. Asking for map 7 twice loads it once; asking for map 8
// next replaces those tiles, and going back to 7 loads it again. An optional without a value
// differs from any id, so the first call always loads.
Ref<OverworldStaticTileData> TileDataByMapIdAndLocation(int32_t mapId, const OverworldLocation& location) {
  Derived& cache = Cache();
  if (cache.tilesMapId != mapId) {
    const Ref<OverworldMapData> map = ProjectServicesLocator::Locate<IMapService>().LoadMapData(mapId);
    // Leaves before the cache is touched, so after a failed load the previous map's id and tiles
    // still match.
    if (!map) return nullptr;
    cache.tilesMapId = mapId;
    // Without this, locations missing from the new map would be answered with tiles of the old
    // one.
    cache.tiles.clear();
    for (const Ref<OverworldStaticTileData>& tile : map->tiles) cache.tiles[tile->location] = tile;
  }
  const auto found = cache.tiles.find(location);
  return found != cache.tiles.end() ? found->second : nullptr;
}

// Each %2F is an encoded slash, which keeps the folders and the file name within one path segment.
// The version is part of the name, so each app version asks for a text of its own.
std::string WHATS_NEW_VERSION_PATH() {
  return Format("{0}/o/devAnnouncements%2Fwhatsnew%2Fwhatsnew-v{1}.txt?alt=media", Setting("storageDownloadUrl"),
                BuildInfo::APP_VERSION);
}

// Makes a new hero for each id, all with the same level, rank and ascension. A repeated id gives
// separate heroes, not one shared record, and an empty list gives an empty party.
Ref<PlayerData> LoadDebugPlayerData(const std::vector<int32_t>& charIds, int32_t level, int32_t rank,
                                    int32_t ascensionLevel) {
  std::vector<Ref<CharacterData>> party;
  for (int32_t baseId : charIds) {
    auto hero = MakeRef<CharacterData>(baseId, level, rank, ascensionLevel);
    hero->worldStatus = CharacterWorldStatus::Party;
    // The size is read before the hero is added, so positions count from 0 in the order of the
    // ids: {3, 1} puts hero 3 at 0 and hero 1 at 1.
    hero->positionIndex = static_cast<int32_t>(party.size());
    party.push_back(hero);
  }
  auto data = MakeRef<PlayerData>(std::move(party));
  data->diamonds = 10000;
  data->gold = 50000;
  return data;
}

// Five separate copies of hero 3 at level 61 and rank 4, in positions 0 to 4. The four arguments
// select the other overload, so this does not call itself.
Ref<PlayerData> LoadDebugPlayerData() { return LoadDebugPlayerData({3, 3, 3, 3, 3}, 61, 4, 0); }

// A single hero at position 0, built by the same function and so with the same gold and diamonds
// as the other parties.
Ref<PlayerData> LoadDebugEnemyData() { return LoadDebugPlayerData({1}, 20, 2, 0); }

}  // namespace DataLoader

}  // namespace velmora
