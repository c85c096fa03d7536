/*
 * Defines how the whole player state is read and written, and makes sure that the records other
 * code relies on exist. One Fields function serves both directions, handing the archive a key and
 * a member at a time. Nested records bring their own Fields, so their headers are all included
 * here. Missing records are created twice over: on construction, and again after a read, which may
 * have left some empty.
 */
#include "core/json/archive.h"
#include "game/arena/arena_message.h"
#include "game/arena/arena_types.h"
#include "game/arena/dedovo/ded_ovo_progress_data.h"
#include "game/arena/leagues/arena_league_data.h"
#include "game/arena/leagues/arena_league_progress.h"
#include "game/data/enums/tavern_type.h"
#include "game/data/heroes/character_data.h"
#include "game/data/offers/offer_data.h"
#include "game/data/places/player_building_data.h"
#include "game/data/places/typed_overload_location.h"
#include "game/events/live/live_event_data.h"
#include "game/events/live/live_event_progress.h"
#include "game/events/trials/ravezezo_progress_data.h"
#include "game/guilds/records/guild_item_data.h"
#include "game/heroes/evolution_item_data.h"
#include "game/heroes/pillars/pillars_player_data.h"
#include "game/player/chests/chest_xp_per_faction.h"
#include "game/player/energy/energy_data.h"
#include "game/progress/quests/quest_progress.h"
#include "game/progress/quests/side_quest_progress.h"
#include "game/progress/story/saga_progress_data.h"
#include "game/progress/unlocks/play_mode_type.h"
#include "game/rewards/generation/personalized_rewards_data.h"
#include "game/rewards/records/player_reward.h"
#include "game/save/chests/chest_structure_data.h"
#include "game/save/chests/player_chest.h"
#include "game/save/chests/player_chest_usage_data.h"
#include "game/save/chests/unlockable_chests_data.h"
#include "game/save/collection/known_artifact_data.h"
#include "game/save/collection/known_hero_data.h"
#include "game/save/collection/known_status_data.h"
#include "game/save/collection/player_consumable_item.h"
#include "game/save/places/detached_random_area.h"
#include "game/save/places/kingdom_structure_upgrade_level_data.h"
#include "game/save/places/player_expedition_progress.h"
#include "game/save/places/player_map_spawn_info.h"
#include "game/save/places/player_mine_data.h"
#include "game/save/places/player_random_area_progress.h"
#include "game/save/places/player_vehicle_data.h"
#include "game/save/player_battle_configs.h"
#include "game/save/player_data.h"
#include "game/save/player_health_refresh_data.h"
#include "game/save/quests/player_action_counters.h"
#include "game/save/quests/player_daily_data.h"
#include "game/save/quests/player_periodic_data.h"
#include "game/save/shops/player_fort_data.h"
#include "game/save/shops/player_rewards_pack_data.h"
#include "game/save/shops/player_tavern_data.h"
#include "game/save/summons/featured_hero_event_data.h"
#include "game/save/summons/featured_hero_event_dto.h"
#include "game/save/summons/summon_instance_data.h"
#include "game/services/ads/ad_placement_data.h"
#include "game/shop/free_daily_item_data.h"

namespace velmora {

namespace {

// Goes through the Refs from left to right, keeping each one that is set and giving each empty one
// a default record. Running it again changes nothing, so it can follow both construction and
// reading.
template <class... Records>
void CreateWhereMissing(Ref<Records>&... records) {
  ((records = records ? records : MakeRef<Records>()), ...);
}

// A single record that callers use without a test for empty has to be listed here. Three Refs are
// left out and can stay empty: vehicleData, arenaEnergyData and sagaProgressData.
void CreateMissingRecords(PlayerData& data) {
  CreateWhereMissing(data.chestUsageData, data.tavernData, data.dailyData, data.dailySeasonalData, data.weeklyData,
                     data.monthlyData, data.seasonalData, data.forgeData, data.treasuryData, data.guildItemData,
                     data.guildEnergyData, data.worldEnergyData, data.dedovoEnergyData, data.tournamentEnergyData,
                     data.trainEnergyData, data.dedOvoProgressData, data.ravezezoProgressData,
                     data.playerHealthRefreshData, data.unlockableChestsData, data.battleConfigs, data.pillarsData,
                     data.personalizedRewardsData);
}

}  // namespace

// Defined in this file because MakeRef needs the complete record types, which the header only
// declares.
PlayerData::PlayerData() { CreateMissingRecords(*this); }

// PlayerData holds this by value, so it is never empty and starts at level 1.
void KingdomData::Fields(Archive& a) {
  a("kingdomLevel", kingdomLevel);
  a("daysSinceLastKingdomUpgrade", daysSinceLastKingdomUpgrade);
  a("reportedMissions", reportedMissions);
}

void PlayerArmySizeCapData::Fields(Archive& a) {
  a("cap", cap);
  a("amountOfUpgradesPurchased", amountOfUpgradesPurchased);
}

// The season id is kept beside the count and the reward indexes, so that both can be matched to
// their season.
void SeasonalChallengesData::Fields(Archive& a) {
  a("seasonId", seasonId);
  a("completedSeasonalChallengesCount", completedSeasonalChallengesCount);
  a("collectedSeasonalProgressRewardIndexes", collectedSeasonalProgressRewardIndexes);
}

void ViewedPopupAnnouncementData::Fields(Archive& a) {
  a("id", id);
  a("type", type);
  a("dateViewed", dateViewed);
}

// Unlike the plain ids of the legacy purchasedOffers, this also keeps how many times an offer was
// bought.
void PurchasedOfferAndCount::Fields(Archive& a) {
  a("id", id);
  a("count", count);
}

// The strings are the keys of the save file. A member can be renamed freely if its string stays
// the same, but a changed string no longer matches the value in existing saves. A new member needs
// a line here, or it is lost between sessions.
void PlayerData::Fields(Archive& a) {
  a("name", name);
  a("level", level);
  a("experienceTowardsNextLevel", experienceTowardsNextLevel);
  // Both totals must be kept, as the balance is worked out from them: 500 earned and 120 spent
  // leaves 380. Without goldSpent the player would get the 120 back.
  a("gold", gold);
  a("goldSpent", goldSpent);
  a("diamonds", diamonds);
  a("diamondsSpent", diamondsSpent);
  a("diamondsPurchased", diamondsPurchased);
  a("actionsCounter", actionsCounter);
  a("nameChanges", nameChanges);
  a("playingStartTime", playingStartTime);
  a("lastSaveTime", lastSaveTime);
  a("numOfDaysPlaying", numOfDaysPlaying);
  a("lastWelcomeBackRewardTime", lastWelcomeBackRewardTime);
  a("vehicleData", vehicleData);
  // The member declared before this one, currentEventLocation, has no line here, so a save does
  // not carry it.
  a("overworldLocation", overworldLocation);
  a("activeQuestId", activeQuestId);
  a("activePreQuestLocation", activePreQuestLocation);
  a("playerQuestsProgress", playerQuestsProgress);
  a("sideQuestsProgress", sideQuestsProgress);
  a("sessionsCount", sessionsCount);
  a("characters", characters);
  a("mostUsedBaseIds", mostUsedBaseIds);
  // Legacy members stay in the list because migrations can only convert what has been read.
  a("sacrificedChars", sacrificedChars);
  a("sacrificedCharsIds", sacrificedCharsIds);
  a("consumableItems", consumableItems);
  a("artifactUnusedPoints", artifactUnusedPoints);
  a("playerState", playerState);
  a("completedTutorials", completedTutorials);
  a("knownStatuses", knownStatuses);
  a("knownHeroes", knownHeroes);
  a("knownArtifacts", knownArtifacts);
  a("chestData", chestData);
  a("chestUsageData", chestUsageData);
  a("infiniteMapsProgress", infiniteMapsProgress);
  a("expeditionProgress", expeditionProgress);
  a("detachedRandomAreas", detachedRandomAreas);
  a("kingdomStructureUpgradeLevelInfos", kingdomStructureUpgradeLevelInfos);
  // Has to be saved with the data it describes, since it records which migrations that data has
  // already had.
  a("loadedMigrations", loadedMigrations);
  a("evolutionItems", evolutionItems);
  a("tavernData", tavernData);
  a("dailyData", dailyData);
  a("dailySeasonalData", dailySeasonalData);
  a("weeklyData", weeklyData);
  a("monthlyData", monthlyData);
  a("seasonalData", seasonalData);
  a("freeItemsData", freeItemsData);
  a("mapSpawnInfos", mapSpawnInfos);
  a("revealedMines", revealedMines);
  a("onlineMinesGoldCollected", onlineMinesGoldCollected);
  // Scores are stored by position, so renumbering ArenaTypes would give them to other arenas.
  a("onlineScores", onlineScores);
  a("uncollectedRewards", uncollectedRewards);
  a("lastBattleSurvivorsSerialIds", lastBattleSurvivorsSerialIds);
  a("allOffers", allOffers);
  a("currLeagues", currLeagues);
  a("historicLeagues", historicLeagues);
  a("buildings", buildings);
  a("liveEventsData", liveEventsData);
  a("liveEventsProgress", liveEventsProgress);
  a("arenaLeagueProgress", arenaLeagueProgress);
  a("rewardPacks", rewardPacks);
  a("didOfferFreePotions", didOfferFreePotions);
  a("didOfferFreeChests", didOfferFreeChests);
  a("forgeData", forgeData);
  a("treasuryData", treasuryData);
  a("userIDsHistory", userIDsHistory);
  a("mutePlayers", mutePlayers);
  a("adsData", adsData);
  a("claimedMsgKeys", claimedMsgKeys);
  a("msgCache", msgCache);
  a("chestXpLevels", chestXpLevels);
  a("guildItemData", guildItemData);
  a("guildRank", guildRank);
  a("lastGuildJoinRoundedTimestamp", lastGuildJoinRoundedTimestamp);
  a("guildEnergyData", guildEnergyData);
  a("worldEnergyData", worldEnergyData);
  a("arenaEnergyData", arenaEnergyData);
  a("dedovoEnergyData", dedovoEnergyData);
  a("tournamentEnergyData", tournamentEnergyData);
  a("trainEnergyData", trainEnergyData);
  a("visitedLocations", visitedLocations);
  a("visitedArenas", visitedArenas);
  a("visitedTaverns", visitedTaverns);
  // Easily confused with the next line: GetSagaProgressData searches only the list, never this
  // single record.
  a("sagaProgressData", sagaProgressData);
  a("sagaProgressDatas", sagaProgressDatas);
  a("dedOvoProgressData", dedOvoProgressData);
  a("ravezezoProgressData", ravezezoProgressData);
  a("playerHealthRefreshData", playerHealthRefreshData);
  a("unlockableChestsData", unlockableChestsData);
  a("summonsData", summonsData);
  a("allFeaturedHeroEvents", allFeaturedHeroEvents);
  a("generatedFeaturedHeroEvents", generatedFeaturedHeroEvents);
  a("latestFeaturedHeroes", latestFeaturedHeroes);
  a("didPurchaseSummonTokens", didPurchaseSummonTokens);
  a("didGiveTutorialChest", didGiveTutorialChest);
  a("didGiveTutorialSummon", didGiveTutorialSummon);
  a("tutorialCommonChestsGiven", tutorialCommonChestsGiven);
  a("battleConfigs", battleConfigs);
  a("visitedPlayModes", visitedPlayModes);
  a("purchasedOffers", purchasedOffers);
  a("purchasedOffersAndCount", purchasedOffersAndCount);
  a("offerTier", offerTier);
  a("didUseFiat", didUseFiat);
  a("actionCounters", actionCounters);
  // This, armySizeCapData and seasonalChallengesData are plain members, not Refs, so they need no
  // place in CreateMissingRecords.
  a("kingdomData", kingdomData);
  a("armySizeCapData", armySizeCapData);
  a("viewedPopupAnnouncementData", viewedPopupAnnouncementData);
  a("seasonalChallengesData", seasonalChallengesData);
  // The order carries meaning, oldest first, so it must survive the round trip.
  a("reportedOffers", reportedOffers);
  a("chestStructures", chestStructures);
  // Uses a different unit from the Unix millisecond times, so it can't be compared with them
  // directly.
  a("lastChestStructureReset", lastChestStructureReset);
  a("pillarsData", pillarsData);
  a("visitedKingdomStructures", visitedKingdomStructures);
  a("personalizedRewardsData", personalizedRewardsData);
  // If this list were dropped, a store transaction seen again would look new and be granted a
  // second time.
  a("grantedStoreReceipts", grantedStoreReceipts);
  // Comes last so that it sees what the read left behind: a record that the constructor made may
  // have been replaced by an empty one. Writing skips this step and so leaves the player data
  // unchanged.
  if (a.IsReading()) CreateMissingRecords(*this);
}

}  // namespace velmora
