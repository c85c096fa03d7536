/*
 * Supplies titles and descriptions for the places where a player can get more of something, plus
 * texts for the army cap. Most are complete as they stand; a few carry a numbered slot and must go
 * through a formatter first. Texts that depend on a rank, a class, a character or a stage are left
 * to the functions declared after the constants.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/data/enums/saga_difficulty.h"

namespace velmora {
// Declaring the enum with its underlying type lets it be passed by value here without its
// enumerators. The full definition must name the same type, int32_t.
enum class TomeClass : int32_t;
}  // namespace velmora

namespace velmora::GameConsts {

namespace GetMore {
inline constexpr char CHESTS_TITLE[] = "Get more chests";
inline constexpr char CHESTS_DESCRIPTION[] = "You can explore and find more chests in:";
inline constexpr char ORBS_TITLE[] = "Get more orbs";
inline constexpr char HEROES_TITLE[] = "Get more heroes";
inline constexpr char HEROES_DESCRIPTION[] = "Get more heroes at:";
// The player reads "brew" where the constant says summons, so search by the text when tracing a
// label on screen.
inline constexpr char SUMMONS_TITLE[] = "Get more brew";
inline constexpr char XP_TITLE[] = "Get more XP";
// The pillars currency is shown as Arena Medals, here and in its description below; change the two
// together.
inline constexpr char PILLARS_CURRENCY_TITLE[] = "Get more Arena Medals";
inline constexpr char XP_DESCRIPTION[] = "Get more XP at:";
inline constexpr char PILLARS_CURRENCY_DESCRIPTION[] = "You can find Arena Medals at";
inline constexpr char ITEM_TITLE_STORY_EPISODE[] = "Play story mode";
inline constexpr char ITEM_TITLE_GUILD_EPISODE[] = "Play guild mode";
inline constexpr char ITEM_TITLE_CAMPAIGN[] = "Explore campaigns";
inline constexpr char ITEM_TITLE_TOURNAMENTS_COMPETE[] = "Compete in tournaments";
inline constexpr char ITEM_TITLE_ARENA_COMPETE[] = "Compete in the Arena";
// A template: slot 0 takes the chest's name, so "Rare" gives "Free Rare chest". Shown unfilled,
// the player would see the braces.
inline constexpr char ITEM_TITLE_CHEST_SHOP_FREE[] = "Free {0} chest";
inline constexpr char ITEM_TITLE_CHEST_SHOP_BUY[] = "Buy {0} chest";
inline constexpr char ITEM_TITLE_TREASURY[] = "Unlock in treasury";
inline constexpr char ITEM_TITLE_SUMMON[] = "Summon!";
inline constexpr char ITEM_TITLE_LIVE_EVENT[] = "Live event";
inline constexpr char ITEM_TITLE_SHOP[] = "Shop";
inline constexpr char ITEM_TITLE_SPECIAL_OFFER[] = "Special Offer";
inline constexpr char EMPTY_TEXT[] = "There are no options available at the moment";
inline constexpr char ITEM_TITLE_DAILY_QUESTS[] = "Complete daily quests";
inline constexpr char ITEM_TITLE_WEEKLY_QUESTS[] = "Complete weekly quests";
inline constexpr char ITEM_TITLE_MONTHLY_QUESTS[] = "Complete monthly quests";
inline constexpr char ITEM_TITLE_SEASONAL_QUESTS[] = "Complete seasonal quests";
inline constexpr char ITEM_TITLE_SEASONAL_BREWS_PACKS[] = "Seasonal packs";
// Also a template, with slot 0 for the name that goes before "chest".
inline constexpr char ITEM_UNLOCK_CHEST_FACTION[] = "Unlock {0} chest";
inline constexpr char ITEM_TITLE_SACRIFICE[] = "Sacrifice heroes";
// Names one campaign outright and has no slot, so it does not fit another guild campaign.
inline constexpr char ITEM_TITLE_GUILD_CAMPAIGN[] = "Tainted Glades campaign";
inline constexpr char ITEM_TITLE_QUICK_CHESTS[] = "Collect quick chests";
inline constexpr char ITEM_TITLE_EXPEDITIONS[] = "Complete expeditions";
inline constexpr char ITEM_TITLE_AUTO_EXPLORE[] = "Auto Explore story";
inline constexpr char ITEM_TITLE_DIAMONDS[] = "Purchase with diamonds";
inline constexpr char ITEM_TITLE_RANK_UP_ALTAR[] = "Rank Up altar";
// The line break inside splits the message in two, so the control that shows it needs room for at
// least two lines.
inline constexpr char XP_PURCHASE_WITH_DIAMONDS[] =
    "My lord, we don't have enough XP items to level up.\nShall we purchase needed items?";
inline constexpr char HERO_CELL_GET_MORE_TOP_TITLE[] = "More heroes";
inline constexpr char HERO_CELL_GET_MORE_BUTTON_TITLE[] = "Get now";
inline constexpr char HERO_SOULS_TITLE[] = "GET MORE HERO SOULS";
// The form without a rank; GetHeroSoulsDescription gives the one that names a star rank.
inline constexpr char HERO_SOULS_ALL_DESCRIPTION[] = "You can find Hero Souls at";
inline constexpr char ITEM_TITLE_KINGS_TRIALS[] = "Battle King's Trials";
inline constexpr char ITEM_TITLE_EXCHANGE_TOMES[] = "Exchange Lesser Tomes";
// The chest titles from here to the Hive one are written out whole and not built from a template,
// so a new chest needs its own constant.
inline constexpr char ITEM_TITLE_FOREST_CHEST[] = "Hunt Forest chests";
inline constexpr char ITEM_TITLE_MIDLAND_CHEST[] = "Hunt Midland chests";
inline constexpr char ITEM_TITLE_BARBARIAN_CHEST[] = "Hunt Barbarian chests";
inline constexpr char ITEM_TITLE_DUVIRI_CHEST[] = "Hunt Duviri chests";
inline constexpr char ITEM_TITLE_IRON_CITY_CHEST[] = "Hunt Iron City chests";
inline constexpr char ITEM_TITLE_HIVE_CHEST[] = "Hunt Hive chests";
inline constexpr char ITEM_TITLE_COMPLETE_STAGE[] = "Complete stage";

// Puts a star sign after the rank, so 5 reads "5★ Hero Souls"; the font in use must have that
// character.
std::string GetHeroSoulsDescription(int32_t rank);
std::string ORBS_CHARACTER_DESCRIPTION(std::string_view characterName);
std::string TOME_TITLE(TomeClass tomeClass);
std::string GET_MORE_TOMES_DESCRIPTION_TEXT(TomeClass tomeClass);
// The default argument stands in this declaration alone, since C++ does not let the definition
// repeat it. KingdomLevel::Missions has a function of the same name that takes two integers.
std::string CompleteStageDescription(std::string_view displayName,
                                     std::optional<velmora::SagaDifficulty> difficulty = std::nullopt);
// The number is printed as given, with nothing added, so pass the episode number the player knows
// and not a zero-based position.
std::string CompleteEpisodeDescription(int32_t episodeIndex);
}  // namespace GetMore

namespace GetMoreArmyCap {
inline constexpr char EXPAND_ARMY_CAP[] = "Expand army cap";
inline constexpr char ARMY_CAP_REACHED[] = "Army cap reached";
// Mentions the Tavern by name, so it belongs where the cap stops the summoning of heroes.
inline constexpr char ARMY_CAP_DESCRIPTION[] = "Expand your Army Cap to continue summoning heroes in the Tavern.";
}  // namespace GetMoreArmyCap

}  // namespace velmora::GameConsts
