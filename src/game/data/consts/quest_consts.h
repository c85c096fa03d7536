/*
 * Holds the limits, thresholds and texts for quests, challenges and missions, and declares the
 * functions that word some mission descriptions. Mission texts come in two forms: constants that
 * still contain {0} for the caller to fill, and functions that return the finished sentence.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/data/enums/object_rarity.h"

namespace velmora {
// Declaring the enums with their underlying type is enough to pass them by value, which spares
// includers the full headers. The type must match the one in each definition, or the code won't
// compile where both are seen.
enum class EnergyType : int32_t;
enum class TomeClass : int32_t;
enum class CampaignType : int32_t;
}  // namespace velmora

namespace velmora::GameConsts {

namespace Quests {
inline constexpr int32_t CHALLENGES_SHOWN = 5;
inline constexpr int32_t ACHIVEMENTS_SHOWN = 10;
inline constexpr int32_t SIDE_QUEST_DIAMOND_PER_QUEST_ID = 2;
inline constexpr int32_t GOLD_PER_SIDE_QUEST_LEVEL = 250;
inline constexpr int32_t SIDE_QUEST_XP_ITEMS_PER_QUEST = 1;
inline constexpr char QUESTS_LOG_ITEM_ACTION_BUTTON_CLAIM[] = "Claim";
inline constexpr char QUESTS_LOG_ITEM_ACTION_BUTTON_DONE[] = "Done";
inline constexpr char QUESTS_LOG_ITEM_ACTION_BUTTON_GO[] = "Go";
inline constexpr char QUESTS_LOG_ITEM_SLIDER_COMPLETE[] = "Complete!";
inline constexpr char QUEST_GIVER_CLEAR_TEXT[] = "Good luck";
inline constexpr int32_t CHARS_TO_FOR_DAILY_QUEST_LEVEL = 5;
inline constexpr int32_t MAX_DAILY_QUEST_LEVEL = 4;
}  // namespace Quests

namespace Quests::Challenges {
inline constexpr int32_t CHALLENGES_TO_UNLOCK_TIER = 10;
}  // namespace Quests::Challenges

namespace Quests::Challenges::Tier1 {
inline constexpr int32_t REQUIRED_HEROES_AMOUNT = 5;
// Repeats the 5 of REQUIRED_HEROES_AMOUNT as plain text, so the two have to change together.
inline constexpr char NOT_ENOUGH_HEROES_MESSAGE[] = "Recruit 5 heroes to unlock";
}  // namespace Quests::Challenges::Tier1

namespace Quests::Challenges::Seasonal {
inline constexpr char SEASONAL_CHALLENGES_COMING_SOON[] = "Coming soon...";
inline constexpr char SEASONAL_CHALLENGES_COMPLETED_ALL[] = "All challenges completed!";
}  // namespace Quests::Challenges::Seasonal

namespace Quests::Monthly {
inline constexpr int32_t RANK_FOR_RANKUP_QUEST = 3;
inline constexpr int32_t ASCENSION_LEVEL_FOR_ASCEND_QUEST = 2;
inline constexpr int32_t ARTIFACT_LEVEL_FOR_UPGRADE_QUEST = 5;
}  // namespace Quests::Monthly

namespace Quests::Rewards {
// The array's size follows from the list, so a rarity can be added without changing a count.
inline constexpr auto WEEKLY_MOMTHLY_COMPLETION_ALLOWED_RARITIES =
    std::to_array<ObjectRarity>({ObjectRarity::Epic, ObjectRarity::Legendary});
}  // namespace Quests::Rewards

namespace Missions {
// Still a format: the caller puts the count in place of {0}, as with the arena text below.
inline constexpr char MISSION_USE_CHEST_KEYS_DESCRIPTION[] = "Use {0} Chest Keys";
inline constexpr char MISSION_WIN_ARENA_FIGHTS_DESCRIPTION[] = "Win {0} Arena fights";

std::string MissionSpendEnergyDescription(EnergyType energyType);
std::string MissionArenaDefeatSpecificClassDescription(TomeClass characterClass);
std::string MissionSummonSpecificRarityDescription(std::string_view raritiesDescription);
std::string MissionCompleteSpecificCampaignDescription(CampaignType campaignType);
}  // namespace Missions

}  // namespace velmora::GameConsts
