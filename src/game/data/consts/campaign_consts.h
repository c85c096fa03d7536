/*
 * Collects the texts and tuning numbers for campaigns, the hex map, automatic exploring and
 * expeditions. Strings holding {0} or {1} are templates filled in by position, so a caller must
 * supply as many arguments as the highest placeholder needs. The numbers mix units: some shares
 * are fractions, others whole percentages or relative weights, so check the scale before reusing
 * one in a formula. Two functions, defined in the source file, turn enum values into text.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/rewards/records/reward_type.h"

namespace velmora {
// Naming the underlying type lets the function below take this enum by value without its
// enumerators; the type must match the one in the full definition.
enum class CampaignVictoryConditionType : int32_t;
}  // namespace velmora

namespace velmora::GameConsts {

namespace Campaign {
inline constexpr int32_t CAMPAIGN_MILESTONES_NUMBER = 5;
inline constexpr char CAMPAIGN_OVERVIEW_TOTAL_TILES[] = "Total areas";
inline constexpr char CAMPAIGN_PURCHASE_QUICK_SKIPS_TITLE[] = "My lord, should we reset quick skips?";
inline constexpr char CAMPAIGN_TITLE_EVENT_ENDED[] = "This event has ended";
inline constexpr char CAMPAIGN_SUBTITLE_GUILD_EVENT_ENDED[] = "New guild event will be starting soon...";
inline constexpr char CAMPAIGN_TITLE_EVENT_COMPLETED[] = "Campaign Completed!";
inline constexpr char CAMPAIGN_SUBTITLE_GUILD_EVENT_COMPLETED[] = "New guild event will be starting soon...";
inline constexpr char CAMPAIGN_ENDED_AND_NEVER_STARTED_FOR_GUILD_MESSAGE[] = "This Campaign has ended";
inline constexpr char CAMPAIGN_NEXT_LEVEL_ACTION[] = "Next Level";
inline constexpr char CAMPAIGN_NEXT_LEVEL_ACTION_CONFIRMATION[] =
    "My lord, proceed to the next level? There's no option to go back to previous levels.";
inline constexpr char CAMPAIGN_FINAL_LEVEL_ACTION[] = "Collect!";
inline constexpr char CAMPAIGN_GUILD_DESCRIPTION[] = "Guild";
inline constexpr char CAMPAIGN_PANEL_START_NEW[] = "Start!";
inline constexpr char CAMPAIGN_PANEL_CONTINUE[] = "Continue";
// The # is already in the text, so {0} must be the bare colour code, such as FF0000; {1} is the
// number of orbs.
inline constexpr char CAMPAIGN_DESC_FORMAT[] = "Find <color=#{0}>{1} orbs</color> to rank up your heroes";

std::string CampaignDifficultyLevelsNames(int32_t diff);
std::string VictoryConditionToCampaign(CampaignVictoryConditionType victoryCondition);
}  // namespace Campaign

namespace Campaign::HexMapGeneration {
// A whole percentage: 20 of every 100 hexes, or 0.2 as a fraction.
inline constexpr int32_t BLOCKED_HEX_PCT = 20;
}  // namespace Campaign::HexMapGeneration

namespace Campaigns {
// Stage numbers 2 and 5 give "COMPLETE STAGE 2-5 TO UNLOCK".
inline constexpr char UNLOCK_CAMPAIGN_FORMAT[] = "COMPLETE STAGE {0}-{1} TO UNLOCK";
inline constexpr char DISALLOWED_TILE_MESSAGE[] = "My lord this campaign has ended, we must regroup.";
inline constexpr char CAMPAIGN_EXPLORE_PARTY_NOT_FULL_TEXT[] = "Party not full!";
inline constexpr char MILESTONE_TITLE[] = "{0} campaign barrels may contain the following rewards:";
inline constexpr char INVALID_PARTY_CANT_EXPLORE_TOOLTIP_TEXT[] = "Invalid party, tap EDIT to change";
inline constexpr char INVALID_PARTY_SHORT_TEXT[] = "Requirements not met!";
inline constexpr char EMPTY_PARTY_TEXT[] = "Party is empty!";
inline constexpr char INFO_POPUP_SUBTITLE[] = "Level {0}";
}  // namespace Campaigns

namespace RandomAreas {
inline constexpr float AUTO_EXPLORE_GOLD_MIN = 100.0f;
inline constexpr float AUTO_EXPLORE_GOLD_MAX = 5000.0f;
inline constexpr float AUTO_EXPLORE_XP_MIN = 3.0f;
inline constexpr float AUTO_EXPLORE_XP_MAX = 30.0f;
// A fraction, unlike BLOCKED_HEX_PCT: a quarter is 0.25 here, not 25.
inline constexpr float AUTO_EXPLORE_MIN_PCT_TO_COLLECT = 0.25f;
inline constexpr int32_t AUTO_EXPLORE_AGILITY_MAX = 1000;
inline constexpr int32_t AUTO_EXPLORE_MAX_PROGRESS_BASE = 40000;
inline constexpr int32_t AUTO_EXPLORE_POWER_REQ_BASE = 250;
inline constexpr float AUTO_EXPLORE_POWER_REQ_EXP = 2.6f;
inline constexpr int32_t DIAMONDS_PER_SCALE = 1;
inline constexpr int32_t GOLD_PER_SCALE = 100;
inline constexpr int32_t QUICK_SKIPS_BASE_COST_IN_DIAMONDS = 10;
inline constexpr int32_t SCOUT_DAILY_VALUE = 30;
inline constexpr int32_t SCOUT_INIT_VALUE = 100;
inline constexpr int32_t AUTO_EXPLORE_MAX_LEVEL = 100;
// With the minimum of 1.0 below, a modifier in this range never lowers a positive value it
// multiplies and adds at most 85%.
inline constexpr float AUTO_EXPLORE_MAX_MODIFIER = 1.85f;
inline constexpr float AUTO_EXPLORE_MIN_MODIFIER = 1.0f;
inline constexpr int32_t SCOUTING_AD_SKIP_MINS = 120;
inline constexpr int32_t CHEST_RARE_DIV = 5;
inline constexpr int32_t CHEST_EPIC_DIV = 10;
inline constexpr auto QUICK_SKIPS_MAX = std::to_array<int32_t>({2, 4, 6});
inline constexpr auto ALL_CAMPAIGN_TILE_REWARD_TYPES =
    std::to_array<RewardType>({RewardType::gold, RewardType::chest, RewardType::diamond, RewardType::evoItem});
// The four chances add up to 100, so raising one means lowering another to keep that total.
inline constexpr auto HEX_MAP_REWARDS_CHANCE = std::to_array<int32_t>({55, 12, 3, 30});

// The bounds of a random factor.
struct FactorRange {
  // Multiplying by a factor drawn between these bounds scales an amount: with HEX_MAP_GOLD_RNG,
  // 100 becomes 80 to 120.
  float min;
  float max;
};
// Centred on 0.7 and below 1 throughout, so it reduces an amount; the two hex map ranges are
// centred on 1 and can raise or lower it.
inline constexpr FactorRange ORBS_RNG_COMPLETION{0.5f, 0.9f};
inline constexpr FactorRange HEX_MAP_ORBS_RNG{0.2f, 1.8f};
inline constexpr FactorRange HEX_MAP_GOLD_RNG{0.8f, 1.2f};
}  // namespace RandomAreas

namespace RandomAreas::Spawn {
// The five weights here total 53, so as shares of that sum gold has 45 in 53, about 85%, and XP
// items 5 in 53, about 9%. Changing one weight shifts the share of the others.
inline constexpr int32_t SPAWN_REWARD_GOLD_WEIGHT = 45;
inline constexpr int32_t SPAWN_REWARD_DIAMOND_WEIGHT = 1;
inline constexpr int32_t SPAWN_REWARD_CHEST_KEY_WEIGHT = 1;
inline constexpr int32_t SPAWN_REWARD_SCOUT_MAPS_WEIGHT = 1;
inline constexpr int32_t SPAWN_REWARD_XP_ITEM_WEIGHT = 5;
}  // namespace RandomAreas::Spawn

namespace Exploration {
inline constexpr char DISPLAY_NAME[] = "Expedition";
inline constexpr char UPGRADE_ANALYTICS_NAME[] = "UpgradeExpedition";
inline constexpr char UPGRADE_INFO_DESCRIPTION[] =
    "Assign strong and fast heroes to make progress. Collect rewards once the expedition is complete.";
inline constexpr char SIZE[] = "Size";
inline constexpr char REQUIRED_POWER[] = "Required Power";
inline constexpr char ARTIFACTS_AMOUNT[] = "Artifacts Amount";
inline constexpr char ARTIFACTS_AVERAGE[] = "Average Artifacts";
inline constexpr char ARTIFACTS_TYPES[] = "Types";
inline constexpr char XP_ITEMS[] = "XP Items";
inline constexpr char EXPLORATION_NEEDED_DESCRIPTION[] = "Hexes to travel";
inline constexpr char REQUIRED_POWER_DESCRIPTION[] = "Party required power";
inline constexpr char ARTIFACTS_AMOUNT_DESCRIPTION[] = "The amount of artifacts";
inline constexpr char ARTIFACTS_AVERAGE_DESCRIPTION[] = "The average amount of artifacts";
inline constexpr char ARTIFACTS_TYPES_DESCRIPTION[] = "The artifact series types";
inline constexpr char XP_ITEMS_DESCRIPTION[] = "Number of XP items";
}  // namespace Exploration

}  // namespace velmora::GameConsts
