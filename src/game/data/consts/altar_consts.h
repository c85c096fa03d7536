/*
 * Holds the wording of the altar screens, the hero lock dialogs and the pillars, grouped in one
 * namespace per feature. Fixed texts are inline constants that can be used directly, while texts
 * with a number or name in them are functions that return a finished string. Several namespaces
 * reuse the same member names for their own variants, so callers pick the text by qualifying the
 * name.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora::GameConsts {

namespace AscensionAltar {
// Each of the three altars defines its own `GAME_SOURCE`. Importing two of these namespaces with
// using-directives makes the plain name ambiguous.
inline constexpr char GAME_SOURCE[] = "Ascension Altar";
inline constexpr char SELECT_HERO_TITLE[] = "Select Hero";
inline constexpr char CHOOSE_OFFERINGS_TITLE[] = "Choose Offerings";
inline constexpr char ASCENDED_TITLE[] = "HERO ASCENDED!";
inline constexpr char MORE_GOLD_DESC[] = "Ascend Character";
// The reason differs by altar under this shared name: full slots here, the rank limit and the
// level limit in the other two.
inline constexpr char SACRIFICE_NOT_ALLOWED_MESSAGE[] = "All slots are full";
inline constexpr char BEAST_TEXT_NO_MORE_RANKS_TO_ASCEND[] = "HERO IS TOO WEAK. DEDADADI IS NOT PLEASED.";
inline constexpr char BEAST_TEXT_FULLY_ASCENDED[] =
    "YOU HAVE DONE WELL. THIS HERO IS NOW COMPLETE. DEDADADI IS PLEASED.";
inline constexpr char ALTARS_TEXT_RANK_UP[] = "Rank Up your hero to continue Ascending";
// `RankUpAltar` holds a constant with the same name and wording; they are separate, so a change to
// one does not reach the other.
inline constexpr char ALTARS_TEXT_LEVEL_UP[] = "Your hero can still rise up in levels";

// Upper case like the constants, but a function: it needs the amount and returns a new string on
// each call.
std::string SELECTED_HEROES_TITLE(int32_t amount);
}  // namespace AscensionAltar

namespace AscensionAltar::StepGuide {
inline constexpr char SELECT_HERO[] = "Select a Hero to Ascend";
inline constexpr char FULLY_ASCENDED[] = "Your Hero is fully Ascended!";

std::string SELECT_SACRIFICE_NO_CLASS(int32_t amount, int32_t rank);
std::string SELECT_SACRIFICE_WITH_CLASS(int32_t amount, int32_t rank, std::string_view className);
}  // namespace AscensionAltar::StepGuide

namespace LockSacrifice {
inline constexpr char LOCK_BUTTON[] = "LOCK";
inline constexpr char UNLOCK_BUTTON[] = "UNLOCK";

std::string UnlockToSacrificeCharacter(std::string_view characterDisplayName);
// Takes no hero name, unlike the two unlock questions, because its text does not mention the hero.
std::string ShouldLock();
std::string ShouldUnlock(std::string_view characterDisplayName);
}  // namespace LockSacrifice

namespace RankUpAltar {
inline constexpr char GAME_SOURCE[] = "Rank Up Altar";
inline constexpr char SELECT_HERO_TITLE[] = "Select a Hero to Rank Up";
inline constexpr char SACRIFICE_HERO_TITLE[] = "Select Heroes to sacrifice";
inline constexpr char RANK_LIMIT_TITLE[] = "Enough Orbs for Rank Up";
inline constexpr char READY_TITLE[] = "Hero is ready to Rank Up!";
inline constexpr char MAX_RANK_TITLE[] = "Hero reached max Rank!";
inline constexpr char GAINED_ORBS_TITLE[] = "HERO ORBS GAINED!";
inline constexpr char RANKED_UP_TITLE[] = "HERO RANKED UP!";
inline constexpr char MORE_GOLD_DESC[] = "Rank Up Character";
inline constexpr char SACRIFICE_NOT_ALLOWED_MESSAGE[] = "Reached Rank Limit";
inline constexpr char BEAST_TEXT_NEED_LEVEL[] = "Puny mortal... Your hero is not strong enough to receive my power!";
inline constexpr char BEAST_TEXT_MAX_RANK[] = "Impresive mortal! Your hero is truely worthy of my powers!";
inline constexpr char ALTARS_TEXT_LEVEL_UP[] = "Your hero can still rise up in levels";
inline constexpr char ALTARS_TEXT_ASCEND[] = "Ascend your heroes to make them even stronger!";

// The number is printed exactly as given, so pass the level cap in the form players see.
std::string ALTARS_TEXT_NEED_LEVEL(int32_t displayLevelCap);
}  // namespace RankUpAltar

namespace LevelUpAltar {
inline constexpr char GAME_SOURCE[] = "Level Up Altar";
inline constexpr char SELECT_HERO_TITLE[] = "Select a Hero to Level Up";
inline constexpr char SACRIFICE_HERO_TITLE[] = "Select Heroes to sacrifice";
// This is the limit of the current rank, which a rank-up lifts; `MAX_LEVEL_TITLE` is for a hero
// with neither levels nor ranks left.
inline constexpr char LEVEL_LIMIT_TITLE[] = "Hero reached the Level Limit for this Rank";
inline constexpr char MAX_LEVEL_TITLE[] = "Hero reached max Level and Rank!";
inline constexpr char GAINED_XP_TITLE[] = "HERO GAINED EXPERIENCE!";
inline constexpr char LEVELED_UP_TITLE[] = "HERO LEVELED UP!";
inline constexpr char MORE_GOLD_DESC[] = "Level Up Character";
inline constexpr char SACRIFICE_NOT_ALLOWED_MESSAGE[] = "Reached Level Limit";
inline constexpr char BEAST_TEXT_MAX_LEVEL[] = "Well done, smart mortal! I got nothing more to teach this hero...";
inline constexpr char BEAST_TEXT_LEVEL_LIMIT[] =
    "The Hero has reached the the Level Limit for this Rank! You must Rank Up your Hero to continue...";
// Same wording as `RankUpAltar::ALTARS_TEXT_ASCEND` under a different name, so edit both to keep
// the altars consistent.
inline constexpr char ALTARS_TEXT_MAX_LEVEL[] = "Ascend your heroes to make them even stronger!";
inline constexpr char ALTARS_TEXT_LEVEL_LIMIT[] = "Rank Up your hero to continue Leveling";
inline constexpr char CTA_LEVEL_UP[] = "LEVEL UP";
inline constexpr char STOP_TRAINING_TEXT[] = "My lord, I'm training in the training grounds. Stop my training?";
}  // namespace LevelUpAltar

namespace PillarsOfPower {
// `bonusText` arrives already formatted, including any sign or unit, as it is inserted unchanged.
std::string GetDescriptionText(std::string_view statName, std::string_view className, std::string_view bonusText);
std::string InfoLevelString(int32_t level);
std::string GetTopTitleText(int32_t level);
}  // namespace PillarsOfPower

}  // namespace velmora::GameConsts
