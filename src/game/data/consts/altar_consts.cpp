/*
 * Builds the altar texts that contain run-time values; the fixed texts are constants in the
 * header. Each function fills numbered placeholders and returns a new string, so the result does
 * not depend on the views passed in.
 */
#include "game/data/consts/altar_consts.h"
#include "core/text/format.h"

namespace velmora::GameConsts {

namespace {

// The plural starts at 2. The result points to a string literal, so it stays valid without an
// owner.
const char* HeroOrHeroes(int32_t amount) { return amount >= 2 ? "Heroes" : "Hero"; }

}  // namespace

namespace AscensionAltar {

std::string SELECTED_HEROES_TITLE(int32_t amount) { return Format("{0} {1} selected", amount, HeroOrHeroes(amount)); }

}  // namespace AscensionAltar

namespace AscensionAltar::StepGuide {

std::string SELECT_SACRIFICE_NO_CLASS(int32_t amount, int32_t rank) {
  return Format("Sacrifice {0} {1} at Rank {2}", amount, HeroOrHeroes(amount), rank);
}

std::string SELECT_SACRIFICE_WITH_CLASS(int32_t amount, int32_t rank, std::string_view className) {
  // The text order differs from the parameter order: amount 2, rank 3 and class "Mage" give
  // "Sacrifice 2 Mage Heroes at Rank 3".
  return Format("Sacrifice {0} {1} {2} at Rank {3}", amount, className, HeroOrHeroes(amount), rank);
}

}  // namespace AscensionAltar::StepGuide

namespace LockSacrifice {

std::string UnlockToSacrificeCharacter(std::string_view characterDisplayName) {
  return Format("My lord, {0} is locked. Are you sure you wish to unlock this hero?", characterDisplayName);
}

std::string ShouldLock() { return "My lord, lock hero?\nLock prevents sacrificing. You can unlock anytime."; }

std::string ShouldUnlock(std::string_view characterDisplayName) {
  return Format("My lord, unlock {0}?", characterDisplayName);
}

}  // namespace LockSacrifice

namespace RankUpAltar {

std::string ALTARS_TEXT_NEED_LEVEL(int32_t displayLevelCap) {
  return Format("Hero must be at level {0} to Rank Up", displayLevelCap);
}

}  // namespace RankUpAltar

namespace PillarsOfPower {

std::string GetDescriptionText(std::string_view statName, std::string_view className, std::string_view bonusText) {
  // All three parameters have the same type, so swapped arguments still compile. "Attack", "Mage"
  // and "5%" give "Upgrade the Attack bonus of all Mage heroes to 5%".
  return Format("Upgrade the {0} bonus of all {1} heroes to {2}", statName, className, bonusText);
}

std::string InfoLevelString(int32_t level) { return Format("Lvl. {0}", level); }

std::string GetTopTitleText(int32_t level) { return Format("UPGRADE TO LEVEL {0}", level); }

}  // namespace PillarsOfPower

}  // namespace velmora::GameConsts
