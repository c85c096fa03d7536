/*
 * Builds the summon texts that need a name, number or rarity filled in, and looks up tavern names.
 * Each function depends only on its arguments and returns a new string. The style tags in the
 * dialog texts are markup for whatever displays them.
 */
#include "game/data/consts/summon_consts.h"

#include "core/text/format.h"
#include "core/text/string_functions.h"

namespace velmora::GameConsts {

namespace Summon {

std::string SUMMON_ANIMATION_ORBS_TITLE(std::string_view characterName) {
  return Format("{0} Hero Orbs", characterName);
}

std::string GET_MORE_SUMMON_TITLE(std::string_view itemName) { return Format("You can find {0} at:", itemName); }

}  // namespace Summon

namespace Summon::StatsDialog {

std::string STATS_FEATURED_TEXT(std::string_view characterName, float multiplier) {
  return Format("<style=\"RedTitle\">Featured Hero</style>\n{0} get x{1} chance to be summoned!", characterName,
                multiplier);
}

std::string MERCY_FEATURED_TEXT(std::string_view characterName, int32_t guarantee) {
  return Format("<style=\"RedTitle\">Featured Hero</style>\n{0} is guaranteed after x{1} summons", characterName,
                guarantee);
}

// Rarity is used three times: for the article, in lower case as the style name, and as the visible
// word. Epic takes "An" and every other rarity takes "A", so a new rarity starting with a vowel
// needs its own case here.
std::string MERCY_TEXT_FOR_RARITY(ObjectRarity rarity, int32_t guarantee) {
  return Format("{0} <style=\"{1}\">{2}</style> hero is guaranteed every {3} summons.",
                rarity == ObjectRarity::Epic ? "An" : "A", ToLower(ToString(rarity)), ToString(rarity), guarantee);
}

}  // namespace Summon::StatsDialog

namespace FeaturedHero {

std::string OfferText(float weightMultiplier) { return Format("x{0} chance!", weightMultiplier); }

}  // namespace FeaturedHero

namespace TavernScreen {

// The enum value is the index, so the names must stay in `TavernType` order: 0 gives "Rudodoror"
// and 10 gives "Sanity Springs". A value outside the list makes `at` throw `std::out_of_range`.
std::string TavernNameByType(TavernType type) {
  constexpr std::array NAMES = {
      "Rudodoror", "Vale",      "Forest Battlegrounds", "Midland", "Pits", "Desert", "Oasis", "Gold Rock",
      "Hive",      "Iron City", "Sanity Springs"};
  return NAMES.at(static_cast<size_t>(type));
}

}  // namespace TavernScreen

}  // namespace velmora::GameConsts
