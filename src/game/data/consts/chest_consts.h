/*
 * Holds the numbers and texts for chests: unlocking, contents, experience levels, the treasury and
 * the values meant for analytics. Durations come in milliseconds, seconds or minutes depending on
 * the constant, so convert before comparing them. Per-rarity values come in two forms: functions
 * taking the rarity, and a wait table of four entries indexed by the stored number, where valid
 * indexes are 0 to 3. The analytics texts are kept apart from the button texts, so one can change
 * without the other.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/data/enums/chest_faction.h"
#include "game/data/enums/object_rarity.h"

namespace velmora::GameConsts {

namespace Chests {
// Below any real count, so it can mark a missing limit; test for it before comparing or
// subtracting.
inline constexpr int32_t NO_LIMIT = -1;
inline constexpr char PURCHASE_CHEST_INSTANT_OPEN_DIALOG[] = "My lord, use diamonds to purchase chest keys?";
inline constexpr char ZERO_KEYS_BUTTON_TEXT[] = "FREE";
inline constexpr char REMAINING_TODAY[] = "Remaining today";
inline constexpr int32_t MYSTERY_CHEST_ITEM_ID = 303;
// Another name for the shared order, so a rarity added there appears here too.
inline constexpr auto AllChestRarities = OBJECT_RARITY_ORDER;

bool IsChestFactionLimited(ChestFaction faction);
// Says "chests" from a count of 2; 1, 0 and negative counts give "chest". The count itself isn't
// shown in the text.
std::string OpenChestsWithDiamonds(int32_t chestsCount);
}  // namespace Chests

namespace Chests::Unlock {
// Cuts a time to three quarters: a 4-hour unlock becomes 3 hours.
inline constexpr float BOOSTED_TIME_FACTOR = 0.75f;
inline constexpr int32_t TREASURY_SLOTS = 4;
// Five minutes. SECONDS_TO_FREE_SKIP is the same length in seconds, 300.
inline constexpr int32_t TUTORIAL_CHEST_UNLOCK_TIME_MS = 300000;

// In milliseconds.
int64_t DefaultTimeToUnlockByRarity(ObjectRarity rarity);
}  // namespace Chests::Unlock

namespace PlayerChestValues {
inline constexpr float CHEST_GOLD_RANGE_DELTA = 0.2f;
inline constexpr int32_t CHEST_MAX_XP_ITEMS = 5;
inline constexpr int32_t GIFT_CHEST_FREE_RARITY = 0;
inline constexpr int32_t GIFT_CHEST_FREE_MAX_LEVEL = 5;

// Indexed by the rarity's stored value.
inline constexpr auto CHEST_WAIT_MINUTES_BY_RARITY = std::to_array<int32_t>({5, 60, 240, 480});

// Ignores the rarity and returns 3; BASE_DIAMOND_CHEST_RARITY likewise returns 0, so neither
// depends on its argument.
int32_t BASE_XP_CHEST_RARITY(ObjectRarity);
int32_t BASE_GOLD_CHEST_RARITY(ObjectRarity rarity);
int32_t BASE_DIAMOND_CHEST_RARITY(ObjectRarity);
// Gives 0.8 for the first three rarity entries and 0.7 for the last two.
float CHEST_STD_EXPONENT(ObjectRarity rarity);
}  // namespace PlayerChestValues

namespace ChestStructures {
inline constexpr int32_t CHEST_BATTLE_WORLD_ENERGY_COST = 6;
inline constexpr int32_t CHEST_BATTLE_GUILD_ENERGY_COST = 3;
}  // namespace ChestStructures

namespace ChestLevels {
// Matches the ten entries of the XP table below, so raising the maximum calls for another entry.
// The table starts at 0 and rises to 10000.
inline constexpr int32_t CHEST_XP_MAX_LEVEL = 10;
inline constexpr char CHEST_XP_MAX_LEVEL_TITLE[] = "Max Level";
inline constexpr auto CHEST_XP_REQUIRED_FOR_NEXT_LEVEL =
    std::to_array<int32_t>({0, 100, 200, 400, 700, 1200, 2000, 3000, 5000, 10000});
}  // namespace ChestLevels

namespace Treasury {
inline constexpr char SKIP[] = "SKIP";
inline constexpr char FREE_SKIP[] = "FREE SKIP";
inline constexpr char READY[] = "READY!";
inline constexpr char OPEN_NOW[] = "OPEN NOW";
inline constexpr char UNLOCK[] = "UNLOCK";
inline constexpr char TAP_TO_COLLECT[] = "TAP TO COLLECT";
inline constexpr char GIVE_UP_CHEST_CONFIRM_TEXT[] = "My lord, are you sure you want to give up this chest?";
inline constexpr char GIVE_UP_CONFIRM[] = "GIVE UP";
inline constexpr char GIVE_UP_CANCEL[] = "BACK";
// One key covers an hour, so 4 hours come to 4 keys.
inline constexpr int32_t SECONDS_PER_KEY = 3600;
inline constexpr float CHEST_DIAMONDS_TO_MINUTES = 7.5f;
inline constexpr int32_t SECONDS_TO_FREE_SKIP = 300;
inline constexpr char TREASURY_FULL_DIALOG_TEXT[] =
    "My lord, your treasury is full.\nYou won't be able to collect a chest, only instantly open it.";
inline constexpr char TREASURY_FULL_TREASURY_BUTTON[] = "TREASURY";
inline constexpr char TREASURY_FULL_EXPLORE_BUTTON[] = "EXPLORE";
inline constexpr char TREASURY_FULL_BACK_BUTTON[] = "BACK";
}  // namespace Treasury

namespace Treasury::Analytics {
inline constexpr char GAME_SOURCE_TREASURY[] = "Treasury";
inline constexpr char GAME_SOURCE_CAMPAIGN[] = "Campagins";
inline constexpr char GAME_SOURCE_STORY[] = "Story";
inline constexpr char GAME_SOURCE_VICTORY[] = "Victory";
inline constexpr char GAME_SOURCE_SHOP[] = "Shop";
}  // namespace Treasury::Analytics

namespace Treasury::Analytics::FullDialog {
// Worded apart from the dialog's buttons, which read TREASURY, EXPLORE and BACK, so the reported
// value doesn't follow a change of label.
inline constexpr char PLAYER_CHOICE_TREASURY[] = "Go to Treasury";
inline constexpr char PLAYER_CHOICE_EXPLORE[] = "Explore";
inline constexpr char PLAYER_CHOICE_DISCARD[] = "Discard";
inline constexpr char OPENED_BY_AUTO[] = "Auto";
inline constexpr char OPENED_BY_TAP_REWARD[] = "Tap Reward";
inline constexpr char OPENED_BY_TAP_WARNING[] = "Tap Warning";
}  // namespace Treasury::Analytics::FullDialog

namespace Treasury::Analytics::LockedChestRewarded {
inline constexpr char ACTION_START_UNLOCKING[] = "Start Unlocking";
inline constexpr char ACTION_INSTANT_KEYS[] = "Instant Open Using Keys";
inline constexpr char ACTION_INSTANT_DIAMONDS[] = "Instant Open Using Diamonds";
inline constexpr char ACTION_MOVE[] = "Move to Treasury";
inline constexpr char ACTION_GIVE_UP[] = "Give Up";
}  // namespace Treasury::Analytics::LockedChestRewarded

namespace Treasury::Analytics::LockedChestSkipped {
inline constexpr char SKIPPED_USING_KEYS[] = "Chest Keys";
inline constexpr char SKIPPED_USING_DIAMONDS[] = "Diamonds";
}  // namespace Treasury::Analytics::LockedChestSkipped

namespace Treasury::Analytics::ChestOpen {
inline constexpr char CHEST_TYPE_LOCKED[] = "Locked";
inline constexpr char CHEST_TYPE_INSTANT[] = "Instant";
}  // namespace Treasury::Analytics::ChestOpen

namespace Factions::DisplayNames {
inline constexpr char ALL[] = "All";
inline constexpr char FOREST[] = "Forest";
inline constexpr char MIDLANDS[] = "Midlands";
inline constexpr char DUVIRIS[] = "Duviris";
inline constexpr char BARBARIANS[] = "Barbarians";
inline constexpr char GOLDEN_VALE[] = "Golden Vale";
// The text says Battlegrounds where the constant says ARENA, so don't derive one from the other.
inline constexpr char FOREST_ARENA[] = "Forest Battlegrounds";
inline constexpr char MIDLAND_PITS[] = "Midland Pits";
inline constexpr char OASIS[] = "Oasis";
inline constexpr char HIVE[] = "Hive";
inline constexpr char IRON_CITY[] = "Iron City";
inline constexpr char SUPER_OMEGA[] = "Super Omega";
}  // namespace Factions::DisplayNames

}  // namespace velmora::GameConsts
