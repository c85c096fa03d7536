/*
 * Maps season records to and from their keyed form and answers small questions about them. Each
 * Fields method names the members of one record, and the nested records are handled by their own
 * Fields. The two quest getters share one helper that strips the rewards from the configured
 * missions.
 */
#include "game/progress/seasons/season_config.h"

#include "core/json/archive.h"
#include "game/arena/challenges/arena_challenge_data.h"
#include "game/data/summons/summon_config_data.h"
#include "game/rewards/records/player_reward.h"

namespace velmora {

namespace {

// Copies the missions in order, so the mission at index i belongs to the config at index i, where
// its rewards are found.
std::vector<SeasonMissionDto> MissionsOf(const std::vector<SeasonMissionConfig>& configs) {
  std::vector<SeasonMissionDto> missions;
  for (const SeasonMissionConfig& config : configs) missions.push_back(config.mission);
  return missions;
}

}  // namespace

// Both tests must pass: an id containing ".seasonal." with 5 brews is valid, the same id with 0
// brews is not. The rewards are not looked at.
bool SeasonalBrewIAP::IsValid() const { return iapID.find(".seasonal.") != std::string::npos && brewAmount > 0; }

std::vector<SeasonMissionDto> SeasonConfig::SeasonQuests() const { return MissionsOf(seasonMissionConfigs); }

std::vector<SeasonMissionDto> SeasonConfig::SeasonDailyQuests() const { return MissionsOf(seasonDailyMissionConfigs); }

void SeasonMissionConfig::Fields(Archive& a) {
  a("mission", mission);
  a("rewards", rewards);
}

void SeasonUIConfig::Fields(Archive& a) {
  a("primaryColor", primaryColor);
  a("secondaryColor", secondaryColor);
  a("tintColor", tintColor);
  a("icon", icon);
  a("brewPackSprite", brewPackSprite);
  a("topDecoration", topDecoration);
  a("bottomDecoration", bottomDecoration);
  a("titleImageMain", titleImageMain);
  a("titleImageLeft", titleImageLeft);
  a("titleImageRight", titleImageRight);
}

void SeasonalBrewIAP::Fields(Archive& a) {
  a("iapID", iapID);
  a("brewAmount", brewAmount);
  a("rewards", rewards);
}

void SeasonConfig::Fields(Archive& a) {
  // SeasonManager compares this id with the one in the player's challenge data before it renews
  // quest targets; an empty id matches nothing there.
  a("id", id);
  a("title", title);
  a("seasonDescription", seasonDescription);
  // Milliseconds, as the manager's clock. With a start of 1000 and an end of 2000, Contains
  // accepts 1000 to 1999.
  a("startDate", startDate);
  a("endDate", endDate);
  a("summonConfig", summonConfig);
  a("brewItemId", brewItemId);
  a("brewTitle", brewTitle);
  a("seasonMissionConfigs", seasonMissionConfigs);
  a("seasonDailyMissionConfigs", seasonDailyMissionConfigs);
  a("background", background);
  a("offerBackground", offerBackground);
  a("bubbleSprite", bubbleSprite);
  a("splashImage", splashImage);
  a("challenges", challenges);
  a("totalAvailableChallengeProgress", totalAvailableChallengeProgress);
  a("challengeProgressRewards", challengeProgressRewards);
  a("boostedHeroes", boostedHeroes);
  a("boostBattleStatusId", boostBattleStatusId);
  a("boostColor", boostColor);
  // HasSpecialUI rests on this value alone, not on uiConfig.
  a("environmentEffectType", environmentEffectType);
  a("holidayAssetSpriteOffset", holidayAssetSpriteOffset);
  a("hasChristmasChests", hasChristmasChests);
  // Invalid packs are kept here; Season::IAPS leaves them out.
  a("brewIaps", brewIaps);
  a("seasonHolidayType", seasonHolidayType);
  a("uiConfig", uiConfig);
}

void SlimSeasonData::Fields(Archive& a) {
  a("startDate", startDate);
  a("endDate", endDate);
  a("splashImage", splashImage);
}

void SeasonConfigObject::Fields(Archive& a) {
  a("seasonConfig", seasonConfig);
  a("slimData", slimData);
}

void LocalSeasons::Fields(Archive& a) { a("seasons", seasons); }

}  // namespace velmora
