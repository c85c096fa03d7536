/*
 * Supplies the labels, ids, limits and analytics names used around summoning, featured heroes and
 * taverns. Fixed texts are inline constants, and texts that depend on a hero, item, rarity or
 * number come from functions that return a finished string. The nested namespaces keep general
 * names such as `NAME` apart, so callers have to qualify them.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/math/color.h"
#include "game/data/enums/object_rarity.h"
#include "game/data/enums/tavern_type.h"

namespace velmora::GameConsts {

namespace Summon {
inline constexpr char NAME[] = "Summon";
inline constexpr char TIMER_ENDS[] = "Ends in:";
inline constexpr char TIMER_FREE_SUMMON[] = "Next free:";
inline constexpr char SUMMON_BUTTON_FREE_TEXT[] = "FREE!";
inline constexpr char SUMMON_BUTTON_WATCH_ERROR[] = "Unavailable";
inline constexpr char SUMMON_BUTTON_WATCH_TEXT[] = "WATCH!";
inline constexpr char SUMMON_CHANCE_INFO_TITLE[] = "Summon Info";
// This id and `KINGS_SUMMON_FIXED_ID` must stay different, or the two summons can no longer be
// told apart by id.
inline constexpr int32_t HERO_SUMMON_FIXED_ID = 1;
inline constexpr int32_t KINGS_SUMMON_FIXED_ID = 2;
inline constexpr char SUMMON_ANIMATION_ACTION_BUTTON_RECRUIT[] = "RECRUIT!";
inline constexpr char SUMMON_ANIMATION_ACTION_BUTTON_COLLECT[] = "COLLECT!";
inline constexpr int32_t SUMMON_TUTORIAL_HERO_ID = 192;
inline constexpr char PROPOSE_SUMMON_WITH_DIAMONDS[] = "My lord, summon using diamonds?";
// A pattern rather than finished text: with 3 and 10 filled in it reads "Summon 3/10".
inline constexpr char SUMMON_COUNTER[] = "Summon {0}/{1}";

std::string SUMMON_ANIMATION_ORBS_TITLE(std::string_view characterName);
std::string GET_MORE_SUMMON_TITLE(std::string_view itemName);
}  // namespace Summon

namespace Summon::Analytics {
// The names in this group are exact strings with mixed styles, some with spaces ("Hero Card") and
// some without ("SummonFree"). Tidying one up gives it a different value from anything recorded
// under the old spelling.
inline constexpr char GAME_SOURCE_NEW[] = "New Game";
inline constexpr char GAME_SOURCE_STORY[] = "Story";
inline constexpr char GAME_SOURCE_CAMPAIGN[] = "Campaign";
inline constexpr char GAME_SOURCE_SUMMON_DIAMONDS[] = "SummonDiamonds";
inline constexpr char GAME_SOURCE_SUMMON_BREW[] = "SummonBrew";
inline constexpr char GAME_SOURCE_SUMMON_FREE[] = "SummonFree";
inline constexpr char GAME_SOURCE_SUMMON_AD[] = "SummonAd";
inline constexpr char GAME_SOURCE_PURCHASE[] = "Purchase";
inline constexpr char GAME_SOURCE_HERO_CARD[] = "Hero Card";
inline constexpr char SUMMON_RESULT_HERO[] = "Hero";
inline constexpr char SUMMON_RESULT_ORBS[] = "Orbs";
// Lower case here, so a case-sensitive comparison does not match it with `Summon::NAME`, which is
// "Summon".
inline constexpr char DIAMOND_SINK_SUMMON[] = "summon";
inline constexpr char GAME_SOURCE_REVIVE_TIMER[] = "Revive Timer";
inline constexpr char GAME_SOURCE_DEAD_HERO_CARD[] = "Dead Hero Card";
// Distinct from `GAME_SOURCE_CAMPAIGN`; a search for the word "Campaign" finds both, but an exact
// match does not.
inline constexpr char GAME_SOURCE_EXPLORE_CAMPAIGN[] = "Explore Campaign";
inline constexpr char GAME_SOURCE_DEFEAT_POPUP[] = "Defeat Popup";
// The constant's name does not reveal its value: what gets passed on is "ArenaRefresh".
inline constexpr char DIAMOND_SINK_DEDOVO[] = "ArenaRefresh";
inline constexpr char GAME_SOURCE_CALENDAR[] = "Calendar";
inline constexpr char GAME_SOURCE_RECRUIT_FRACTIONED[] = "RecruitFractioned";
inline constexpr char GAME_SOURCE_INBOX[] = "Inbox";
inline constexpr char GAME_SOURCE_EVENT_REWARD[] = "EventReward";
}  // namespace Summon::Analytics

namespace Summon::StatsDialog {
// This promises players a separate counter for each rarity, so the wording has to change if the
// counters are ever shared.
inline constexpr char MERCY_COUNTER_RESETS[] = "Each hero rarity has its own counter, which resets after summoning it.";
inline constexpr char MERCY_NO_MERCY[] = "This summon type does not have an active mercy system at this time";

std::string STATS_FEATURED_TEXT(std::string_view characterName, float multiplier);
// The guarantee is a number of summons and is inserted as given, without a range check.
std::string MERCY_FEATURED_TEXT(std::string_view characterName, int32_t guarantee);
std::string MERCY_TEXT_FOR_RARITY(ObjectRarity rarity, int32_t guarantee);
}  // namespace Summon::StatsDialog

namespace FeaturedHero {
// Equal to `MAX_LATEST_FEATURED_HEROES` at present, but the two limits are independent and can
// change separately.
inline constexpr int32_t MAX_ORBS_FROM_TOP_COUNT = 3;
inline constexpr int32_t MAX_LATEST_FEATURED_HEROES = 3;

std::string OfferText(float weightMultiplier);
}  // namespace FeaturedHero

namespace TavernScreen {
inline constexpr Color DefaultNameColor{1, 1, 1, 1};

// Accepts only types that have an entry in the name list; there is no fallback name for others.
std::string TavernNameByType(TavernType type);
}  // namespace TavernScreen

}  // namespace velmora::GameConsts
