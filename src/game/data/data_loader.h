#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "game/data/enums/object_rarity.h"
#include "game/data/enums/orb_areas.h"
#include "game/data/enums/purchaseable_item_types.h"

namespace velmora {

class CharactersBaseData;
class GameStaticDataContainer;
struct AbilitiesBaseData;
struct ArenaChallenges;
struct ArtifactData;
struct ArtifactSchemeData;
struct BattleMapsData;
struct BattleStatusesData;
struct CampaignDifficultyScalesObject;
struct CharacterBaseData;
struct CharacterClassData;
struct CharactersAIScheme;
struct ChestOrbsDataObject;
struct ConsumableItemData;
struct ExpeditionArtifactDataObject;
struct ExpeditionData;
struct GameEconomyDataObject;
struct MainQuestsData;
struct MineStaticData;
struct OfferData;
struct OverworldLocation;
struct OverworldStaticTileData;
struct PlayerData;
struct PlayerRewardsPackData;
struct QuestData;
struct RandomAreaData;
struct SideQuestsData;
struct UpgradeMineEconomyData;
struct Waypoint;
struct WhitelistedUrl;

// The static data of the running game, for code outside injection. A lookup that misses gives an empty Ref, unless
// it says otherwise.
namespace DataLoader {

using Characters = std::vector<Ref<CharacterBaseData>>;
using Artifacts = std::vector<Ref<ArtifactData>>;

const GameStaticDataContainer& GamesStaticData();
// An address, link or key: the device's own setting, or else the content's.
std::string Setting(const std::string& key);
const GameEconomyDataObject& GameEconomyData();

const CharactersBaseData& GetCharactersBaseData();
// An unknown id gives the placeholder hero.
Ref<CharacterBaseData> GetCharactersBaseDataByID(int32_t characterID);
const Characters& GetAllOrbPossibleHeroes();
bool HasCharacterOrbs(int32_t characterId);
Characters GetCharactersByOrbAndRarity(OrbAreas orbArea, ObjectRarity rarity);
const Characters& GetAvailablePurchaseList();
bool IsCharBaseIdAvailableForPurchase(int32_t baseId);
const Characters& GetAvailableCharactersForChests();
const std::vector<Ref<CharactersAIScheme>>& GetCharactersAISchemes();
const std::vector<Ref<CharacterClassData>>& GetCharactersClassData();
const AbilitiesBaseData& LoadAbilityData();

const std::vector<Ref<ConsumableItemData>>& GetConsumbaleItems();
Ref<ConsumableItemData> GetAnyInventoryItemData(PurchaseableItemTypes type, int32_t itemId);
template <typename Item>
Ref<Item> GetAnyInventoryItemData(PurchaseableItemTypes type, int32_t itemId) {
  return GetAnyInventoryItemData(type, itemId).template As<Item>();
}
// Every artifact at every star tier.
const Artifacts& GetAllArtifactsData();
Artifacts GetArtifactsExecptSkins();
Artifacts GetSkinsData();
Artifacts GetPurchaseableArtifactsData();
const std::vector<Ref<ArtifactSchemeData>>& GetArtifactSchemesData();

const BattleStatusesData& LoadBattleStatusesData();
const BattleMapsData& LoadBattleMaps();
const ArenaChallenges& GetArenaChallengesData();

const MainQuestsData& GetMainQuestsData();
Ref<QuestData> LoadQuestData(int32_t questID);
const SideQuestsData& GetSideQuestsData();

const std::vector<Ref<PlayerRewardsPackData>>& LoadRewardPacks();
const std::vector<Ref<OfferData>>& LoadOffersData();
const std::vector<Ref<OfferData>>& LoadGeneratedOffersData();
const ChestOrbsDataObject& GetChestOrbsDataObject();

const std::vector<Ref<Waypoint>>& LoadWaypoints();
Ref<Waypoint> WaypointById(int32_t waypointId);
const std::vector<Ref<RandomAreaData>>& GetRandomAreas();
Ref<RandomAreaData> GetRandomAreaByBaseMapId(int32_t baseMapId);
const CampaignDifficultyScalesObject& GetCampaignDifficultyScales();
const std::vector<Ref<ExpeditionData>>& GetExpeditionData();
const ExpeditionArtifactDataObject& GetExpeditionArtifactData();
const std::vector<Ref<MineStaticData>>& GetMinesStaticData();
Ref<MineStaticData> GetMineStaticDataForLocation(const OverworldLocation& location);
// By mine level.
const std::map<int32_t, UpgradeMineEconomyData>& GetUpgradeMineEconomyStaticDatas();
// Quick for as long as the same map is asked about.
Ref<OverworldStaticTileData> TileDataByMapIdAndLocation(int32_t mapId, const OverworldLocation& location);

const std::vector<WhitelistedUrl>& GetWhitelistedUrls();
// Where the what's-new text of the running version is downloaded from.
std::string WHATS_NEW_VERSION_PATH();

// Parties for battles and arena players that are made without a save.
Ref<PlayerData> LoadDebugPlayerData(const std::vector<int32_t>& charIds, int32_t level, int32_t rank,
                                    int32_t ascensionLevel);
Ref<PlayerData> LoadDebugPlayerData();
Ref<PlayerData> LoadDebugEnemyData();

}  // namespace DataLoader

}  // namespace velmora
