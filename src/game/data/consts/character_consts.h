/*
 * Gathers the limits, growth factors and texts for heroes: levels and ranks, power, evolution, the
 * character card and class ids. The numbers are plain constants that enforce nothing by
 * themselves, so the code using them has to do the clamping. The functions cover what a constant
 * can't: choices by stat, rarity or currency, and messages with a number in them.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "game/data/enums/object_rarity.h"

namespace velmora {
enum class CharacterStats : int32_t;
enum class PurchaseCurrency : int32_t;
class CharacterBattleStatus;
}  // namespace velmora

namespace velmora::GameConsts {

namespace Characters {
// Ranks count from 1 and ascension from 0, though both end at 6: there are six ranks but seven
// ascension levels.
inline constexpr int32_t MIN_RANK = 1;
inline constexpr int32_t MAX_RANK = 6;
inline constexpr int32_t MIN_LEVEL = 1;
// Lower than CONFIG_MAX_LEVEL, so a level up to 400 can be a valid config value and still lie
// beyond what a player may reach.
inline constexpr int32_t PLAYER_MAX_LEVEL = 210;
inline constexpr int32_t CONFIG_MAX_LEVEL = 400;
inline constexpr int32_t MIN_ASCENSION_LEVEL = 0;
inline constexpr int32_t MAX_ASCENSION_LEVEL = 6;
inline constexpr float ATTACK_EXPONENT = 1.05f;
// Below 1, so used as a base it shrinks with each power: 0.97 to the 10th is about 0.74. The
// attack and accuracy values are above 1 and grow instead.
inline constexpr float COOLDOWN_IMPROVEMENT_EXPONENT = 0.97f;
inline constexpr float ACCURACY_EXPONENT = 1.12f;
inline constexpr int32_t MAX_MISS_CHANCE = 12;
inline constexpr float MISS_CHANCE_EXPO = 33.0f;
inline constexpr int32_t SUCCESS_CHANCE_ADDITION_PER_LEVEL = 2;
inline constexpr int32_t CRITICAL_HIT_CHANCE_ADDITION_PER_LEVEL = 5;
inline constexpr int32_t UPGRADE_POINTS_COST_PER_LEVEL = 1;
inline constexpr float CLASS_BONUS_EFFECT_PER_LEVEL = 0.1f;
// About the inverse of the strong effect: 0.67 times 1.5 is 1.005, so the two nearly cancel when
// multiplied together.
inline constexpr float CLASS_BONUS_WEAK_EFFECT = 0.67f;
inline constexpr float CLASS_BONUS_STRONG_EFFECT = 1.5f;
inline constexpr int32_t CLASS_BONUS_MAX_LEVEL = 7;
inline constexpr float CLASS_BONUS_START_VALUE = 0.3f;
inline constexpr float RETALIATE_POWER_EFFECT_PER_LEVEL = 5.0f;
inline constexpr int32_t RETALIATE_POWER_DEFAULT_MAX_LEVEL = 5;
inline constexpr float RETALIATE_POWER_DEFAULT_START_VALUE = 50.0f;
inline constexpr float AI_PICK_SCHEME_MIN_ABILITY_SPEND = 0.7f;
inline constexpr int32_t AI_PICK_SCHEME_MIN_LEVEL = 10;
// Three days; the maximum below is ten times as long, 30 days.
inline constexpr int32_t HERO_BOOST_LENGTH_HOURS = 72;
inline constexpr int32_t HERO_BOOST_LENGTH_MAX_HOURS = 720;
inline constexpr float HERO_BOOST_COST_BASE_MULTIPLIER = 0.4f;
inline constexpr float HERO_BOOST_COST_TIMED_MULTIPLIER = 0.05f;
// In seconds, unlike the lengths above: 24 hours, a third of the 72-hour boost.
inline constexpr int32_t HERO_BOOST_NO_EXTRA_COST_SECONDS = 86400;
// Comma-separated entries of two whole numbers joined by a colon. It is plain text, so the
// compiler won't catch a malformed entry.
inline constexpr char HERO_BOOST_RANDOM_OPTIONS[] = "34:10,35:25,36:25,37:25,38:25";

std::string GetSeasonalBoostDescription(std::string_view textsAmountPercent);
// A status told in two texts: its first effect's power as a percentage, and what the percentage is of, upper-cased:
// "% ALL STATS" for a status of four effects or more, else its effects one after another.
std::pair<std::string, std::string> GetBattleStatusInfo(const CharacterBattleStatus& battleStatus);
}  // namespace Characters

namespace Characters::Power {
inline constexpr float POWER_INDICATION_MULTIPLIER = 65.0f;
inline constexpr float SKILL_UPGRADE_EXP = 1.04f;
inline constexpr float STAT_UPGRADE_EXP = 1.05f;
inline constexpr float RANK_EXP = 1.1f;
inline constexpr float LEVEL_EXP = 1.005f;
inline constexpr float ASCEND_EXP = 1.2f;
}  // namespace Characters::Power

namespace Characters::EvolutionValues {
inline constexpr int32_t HERO_ORBS_SACRIFICE_BASE = 100;
inline constexpr float EVO_AMOUNTS_RANGE_PER_ORBS_PACK = 0.5f;
inline constexpr int32_t EVO_TAVERN_NUM_OF_OPTIONS_GOLD = 3;
inline constexpr int32_t EVO_TAVERN_NUM_OF_OPTIONS_DIAMOND = 3;
inline constexpr int32_t EVO_TAVERN_NUM_OF_OPTIONS_MULTIPLIER = 2;
inline constexpr int32_t EVO_TAVERN_CHARS_AMOUNT_NEEDED_FOR_BETTER_PRIORITIES = 7;
inline constexpr int32_t EVO_TAVERN_MAX_REFRSH_WITH_DIAMONDS = 3;
inline constexpr int32_t EVO_TAVERN_REFRSH_WITH_DIAMONDS_COST = 5;
inline constexpr int32_t MAX_LEVEL_PER_HERO_STAT = 12;

// A factor above 1, from 1.03 for Agility to 1.06 for Strength and Defense; an unsupported stat
// gives 1.12 and a logged warning.
float HERO_STAT_BONUS(CharacterStats stat);
float KINGDOM_LEVEL_SHOP_ORBS_MULTIPLIER(int32_t kingdomLevel);
int32_t EVO_AMOUNT_PER_ORBS_PACK(ObjectRarity rarity, PurchaseCurrency currency, int32_t kingdomLevel);
// `evoLevel` is 0 to 2.
int32_t EVO_ITEMS_COST_PER_RANK_AND_RARITY(ObjectRarity rarity, int32_t evoLevel);
}  // namespace Characters::EvolutionValues

namespace Characters::EvolutionValues::Fractioned {
inline constexpr char FRACTIONED_ALERT_DIALOG_ACTION_TITLE[] = "Use";

std::string FractionedCharacterRecruitPrompt(int32_t cost);
}  // namespace Characters::EvolutionValues::Fractioned

namespace Characters::CharacterCard {
inline constexpr int32_t TIMER_ANIMATION_SPEED_MULTIPLIER = 2;
inline constexpr int32_t TRAIN_BUTTON_ANIMATION_SPEED_MULTIPLIER = 15;
inline constexpr float TRAIN_BUTTON_SCALE_START = 1.0f;
inline constexpr float TRAIN_BUTTON_SCALE_DELTA = 0.1f;
inline constexpr char RANK_UP[] = "RANK UP";
inline constexpr char MAX_RANK[] = "MAX RANK";
inline constexpr char LEVEL_UP[] = "LEVEL UP";
inline constexpr char MAX_LEVEL[] = "MAX LEVEL";
inline constexpr char ASCEND[] = "ASCEND";
inline constexpr char MAX_ASCEND[] = "ASCENDED";
inline constexpr char GET_ORBS[] = "GET ORBS";
inline constexpr char NOT_ENOUGH_ORBS_TO_RANK[] = "NOT ENOUGH ORBS TO RANK UP";
inline constexpr char MAX_LEVEL_NEEDED_ALERT[] =
    "My lord, I must be at the maximum level for my rank to be able to rank up.";
inline constexpr char LEVEL_CAP_REACHED_ALERT[] = "My lord, level cap reached.\nTo level up, we need to rank up first.";
inline constexpr char COMMON_CANT_BE_ASCENDED_ALERT[] = "My lord, Common heroes cannot be ascended";

std::string StatToShortString(CharacterStats stat);
std::string ArtifactLockedCantEquip();
}  // namespace Characters::CharacterCard

namespace Characters::CharacterCard::StatMessages {
inline constexpr char CANT_IMPROVE_SKILL[] = "Sorry my lord, I cannot improve this skill anymore";
inline constexpr char NEED_RANKUP[] = "My lord, I need to rank up to unlock upgrades";
inline constexpr char NOT_ENOUGH_HERO_POINTS[] = "Sorry my lord, I don't have enough hero points";
inline constexpr char NOT_ENOUGH_UPGRADE_POINTS[] = "Sorry my lord, I don't have enough skill points";
inline constexpr char GOT_ALL_POSSIBLE_HERO_POINTS[] = "My lord, we already got all possible hero points";

// Two overloads: with two arguments the rank comes first. Both print the level as given, so pass
// the number the player sees.
std::string ReachToGetAdditionalPoints(int32_t rank, int32_t displayLevel);
std::string ReachToGetAdditionalPoints(int32_t displayLevel);
}  // namespace Characters::CharacterCard::StatMessages

namespace Characters::VamXpAnimation {
inline constexpr char LEVEL_LIMIT[] = "LEVEL LIMIT";
inline constexpr char MAX_LEVEL[] = "MAX LEVEL";

}  // namespace Characters::VamXpAnimation

namespace CharacterClassData {
// The ids skip 2, so they can't be walked as an unbroken range from 1 to 5.
inline constexpr int32_t CLASS_ID_FAITH = 1;
inline constexpr int32_t CLASS_ID_VALOR = 3;
inline constexpr int32_t CLASS_ID_FORCE = 4;
inline constexpr int32_t CLASS_ID_WISDOM = 5;
}  // namespace CharacterClassData

namespace CharacterLevelUpgrade {
inline constexpr char LEVEL[] = "LVL";
// Shorter than the MAX_LEVEL texts of the character card and the XP animation; the three share a
// name, so qualify it with its namespace.
inline constexpr char MAX_LEVEL[] = "MAX LVL";
}  // namespace CharacterLevelUpgrade

}  // namespace velmora::GameConsts
