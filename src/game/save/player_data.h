#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "core/text/enum.h"
#include "game/maps/overworld/overworld_location.h"
#include "game/save/player_states.h"

namespace velmora {

class Archive;
struct AdPlacementData;
struct ArenaLeagueData;
struct ArenaLeagueProgress;
struct ArenaMessage;
struct CharacterData;
struct ChestStructureData;
struct ChestXpPerFaction;
struct DedOvoProgressData;
struct DetachedRandomArea;
struct EnergyData;
struct EvolutionItemData;
struct FeaturedHeroEventData;
struct FeaturedHeroEventDto;
struct FreeDailyItemData;
struct GuildItemData;
struct KingdomStructureUpgradeLevelData;
struct KnownArtifactData;
struct KnownHeroData;
struct KnownStatusData;
struct LiveEventData;
struct LiveEventProgress;
struct OfferData;
struct PersonalizedRewardsData;
struct PillarsPlayerData;
struct PlayerActionCountersData;
class PlayerBattleConfigs;
struct PlayerBuildingData;
struct PlayerChest;
class PlayerChestUsageData;
struct PlayerConsumableItem;
struct PlayerDailyData;
struct PlayerExpeditionProgress;
class PlayerForgeData;
struct PlayerHealthRefreshData;
struct PlayerMapSpawnInfo;
struct PlayerMineData;
struct PlayerPeriodicData;
struct PlayerRandomAreaProgress;
struct PlayerReward;
struct PlayerRewardsPackData;
struct PlayerTavernData;
class PlayerTreasuryData;
struct PlayerVehicleData;
struct QuestProgress;
struct RavezezoProgressData;
struct SagaProgressData;
struct SideQuestProgress;
struct SummonInstanceData;
struct TypedOverloadLocation;
struct UnlockableChestsData;
enum class ArenaTypes : int32_t;
enum class EpisodeType : int32_t;
enum class PlayModeType : int32_t;
enum class SagaDifficulty : int32_t;
enum class TavernType : int32_t;

VELMORA_ENUM(PopupAnnouncementType, Event = 0, Season = 1);

struct KingdomData {
  int32_t kingdomLevel = 1;
  int32_t daysSinceLastKingdomUpgrade = 0;
  // The missions already reported to analytics.
  std::vector<std::string> reportedMissions;

  void Fields(Archive& a);
};

struct PlayerArmySizeCapData {
  int32_t cap = 0;
  int32_t amountOfUpgradesPurchased = 0;

  void Fields(Archive& a);
};

struct SeasonalChallengesData {
  std::string seasonId;
  int32_t completedSeasonalChallengesCount = 0;
  std::vector<int32_t> collectedSeasonalProgressRewardIndexes;

  void Fields(Archive& a);
};

struct ViewedPopupAnnouncementData {
  std::string id;
  PopupAnnouncementType type = PopupAnnouncementType::Event;
  int64_t dateViewed = 0;

  void Fields(Archive& a);
};

struct PurchasedOfferAndCount {
  std::string id;
  int32_t count = 0;

  void Fields(Archive& a);
};

// The whole mutable state of one player. Field names are the keys of the save file. Times are Unix milliseconds.
//
// Records are held through Ref so that this header stays light: include the header of each one you look into. A single
// record is never empty unless its comment says so. "Legacy" fields are kept for the migrations that read them.
struct PlayerData {
  std::string name;
  int32_t level = 1;
  int32_t experienceTowardsNextLevel = 0;
  // Currencies are lifetime totals: a balance is what was earned less what was spent.
  int64_t gold = 0;
  int64_t goldSpent = 0;
  int64_t diamonds = 0;
  int64_t diamondsSpent = 0;
  int64_t diamondsPurchased = 0;
  // Grows with play; tells which of two saves is further along.
  int64_t actionsCounter = 0;
  int32_t nameChanges = 0;
  int64_t playingStartTime = 0;
  int64_t lastSaveTime = 0;
  int32_t numOfDaysPlaying = 0;
  int64_t lastWelcomeBackRewardTime = 0;
  Ref<PlayerVehicleData> vehicleData;      // may be empty
  OverworldLocation currentEventLocation;  // not saved
  OverworldLocation overworldLocation;
  int32_t activeQuestId = 0;
  OverworldLocation activePreQuestLocation;
  std::vector<Ref<QuestProgress>> playerQuestsProgress;
  std::vector<Ref<SideQuestProgress>> sideQuestsProgress;
  int32_t sessionsCount = 0;
  std::vector<Ref<CharacterData>> characters;
  std::vector<int32_t> mostUsedBaseIds;
  std::vector<Ref<CharacterData>> sacrificedChars;  // legacy
  std::vector<int32_t> sacrificedCharsIds;
  std::vector<Ref<PlayerConsumableItem>> consumableItems;
  int32_t artifactUnusedPoints = 0;
  PlayerStates playerState = PlayerStates::Overworld;
  std::vector<int32_t> completedTutorials;  // legacy
  std::vector<Ref<KnownStatusData>> knownStatuses;
  std::vector<Ref<KnownHeroData>> knownHeroes;
  std::vector<Ref<KnownArtifactData>> knownArtifacts;
  std::vector<Ref<PlayerChest>> chestData;
  Ref<PlayerChestUsageData> chestUsageData;
  std::vector<Ref<PlayerRandomAreaProgress>> infiniteMapsProgress;
  std::vector<Ref<PlayerExpeditionProgress>> expeditionProgress;
  std::vector<Ref<DetachedRandomArea>> detachedRandomAreas;
  std::vector<Ref<KingdomStructureUpgradeLevelData>> kingdomStructureUpgradeLevelInfos;
  std::vector<int32_t> loadedMigrations;
  // Hero orbs, one record for each base id.
  std::vector<Ref<EvolutionItemData>> evolutionItems;
  Ref<PlayerTavernData> tavernData;
  Ref<PlayerDailyData> dailyData;
  Ref<PlayerDailyData> dailySeasonalData;
  Ref<PlayerPeriodicData> weeklyData;
  Ref<PlayerPeriodicData> monthlyData;
  Ref<PlayerPeriodicData> seasonalData;
  std::vector<Ref<FreeDailyItemData>> freeItemsData;
  std::vector<Ref<PlayerMapSpawnInfo>> mapSpawnInfos;
  std::vector<Ref<PlayerMineData>> revealedMines;
  int32_t onlineMinesGoldCollected = 0;  // legacy
  std::vector<int32_t> onlineScores;     // by ArenaTypes
  std::vector<Ref<PlayerReward>> uncollectedRewards;
  std::vector<int32_t> lastBattleSurvivorsSerialIds;
  std::vector<Ref<OfferData>> allOffers;
  std::vector<Ref<ArenaLeagueData>> currLeagues;
  std::vector<Ref<ArenaLeagueData>> historicLeagues;
  std::vector<Ref<PlayerBuildingData>> buildings;  // legacy
  std::vector<Ref<LiveEventData>> liveEventsData;
  std::vector<Ref<LiveEventProgress>> liveEventsProgress;
  std::vector<Ref<ArenaLeagueProgress>> arenaLeagueProgress;
  std::vector<Ref<PlayerRewardsPackData>> rewardPacks;
  bool didOfferFreePotions = false;  // legacy
  bool didOfferFreeChests = false;   // legacy
  Ref<PlayerForgeData> forgeData;
  Ref<PlayerTreasuryData> treasuryData;
  std::vector<std::string> userIDsHistory;
  std::vector<std::string> mutePlayers;
  std::vector<Ref<AdPlacementData>> adsData;
  std::vector<std::string> claimedMsgKeys;
  std::vector<Ref<ArenaMessage>> msgCache;
  std::vector<Ref<ChestXpPerFaction>> chestXpLevels;
  Ref<GuildItemData> guildItemData;  // may be empty
  int32_t guildRank = 0;
  int64_t lastGuildJoinRoundedTimestamp = 0;
  Ref<EnergyData> guildEnergyData;
  Ref<EnergyData> worldEnergyData;
  Ref<EnergyData> arenaEnergyData;  // legacy; may be empty
  Ref<EnergyData> dedovoEnergyData;
  Ref<EnergyData> tournamentEnergyData;
  Ref<EnergyData> trainEnergyData;
  std::vector<Ref<TypedOverloadLocation>> visitedLocations;
  std::vector<ArenaTypes> visitedArenas;
  std::vector<TavernType> visitedTaverns;
  Ref<SagaProgressData> sagaProgressData;  // legacy; may be empty
  std::vector<Ref<SagaProgressData>> sagaProgressDatas;
  Ref<DedOvoProgressData> dedOvoProgressData;
  Ref<RavezezoProgressData> ravezezoProgressData;
  Ref<PlayerHealthRefreshData> playerHealthRefreshData;
  Ref<UnlockableChestsData> unlockableChestsData;
  std::vector<Ref<SummonInstanceData>> summonsData;
  std::vector<Ref<FeaturedHeroEventDto>> allFeaturedHeroEvents;
  std::vector<Ref<FeaturedHeroEventData>> generatedFeaturedHeroEvents;  // legacy
  std::vector<int32_t> latestFeaturedHeroes;
  bool didPurchaseSummonTokens = false;
  bool didGiveTutorialChest = false;
  bool didGiveTutorialSummon = false;
  int32_t tutorialCommonChestsGiven = 0;
  Ref<PlayerBattleConfigs> battleConfigs;
  std::vector<PlayModeType> visitedPlayModes;
  std::vector<std::string> purchasedOffers;  // legacy
  std::vector<Ref<PurchasedOfferAndCount>> purchasedOffersAndCount;
  int32_t offerTier = 0;
  bool didUseFiat = false;
  std::vector<Ref<PlayerActionCountersData>> actionCounters;
  KingdomData kingdomData;
  PlayerArmySizeCapData armySizeCapData;
  std::vector<Ref<ViewedPopupAnnouncementData>> viewedPopupAnnouncementData;
  SeasonalChallengesData seasonalChallengesData;
  // The offers already reported to analytics as received, oldest first.
  std::vector<std::string> reportedOffers;
  std::vector<Ref<ChestStructureData>> chestStructures;
  int64_t lastChestStructureReset = 0;  // a file time
  Ref<PillarsPlayerData> pillarsData;
  std::vector<int32_t> visitedKingdomStructures;
  Ref<PersonalizedRewardsData> personalizedRewardsData;
  // The store transactions whose purchases were granted, so that none is granted twice.
  std::vector<std::string> grantedStoreReceipts;

  // What a save is read into: it has started no clock and had no migration.
  PlayerData();
  // A new game, started now, which needs no migration.
  explicit PlayerData(std::vector<Ref<CharacterData>> characters);

  // These two add the record when it is missing.
  Ref<SagaProgressData> GetSagaProgressData(SagaDifficulty difficulty);
  Ref<EvolutionItemData> GetOrCreateEvoItem(int32_t baseId);

  bool DidVisitEpisode(EpisodeType type, int32_t episodeNumber, SagaDifficulty difficulty);
  // The guilds open once the story's episode of this number is reached on Normal.
  static constexpr int32_t GUILDS_EPISODE = 2;
  bool AreGuildsUnlocked();
  int32_t GetStoryStagesCount(bool didComplete, bool shouldStageBeUnlocked);
  // -1 while guilds are locked.
  int32_t GetGuildStagesCount(bool didComplete);

  std::vector<OverworldLocation> VisitedInns() const;
  std::vector<OverworldLocation> VisitedBarracks() const;

  void Fields(Archive& a);
};

}  // namespace velmora
