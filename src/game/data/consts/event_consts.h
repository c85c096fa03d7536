/*
 * Keeps the fixed texts for live events and Ravezezo, and declares builders for the texts that
 * carry a level or a name.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora::GameConsts {

namespace LiveEventsValues {
inline constexpr char GUILD[] = "GUILD";
inline constexpr char RANKED[] = "RANKED";
// The # is plain text and the slot takes the rank, so 7 gives "YOUR RANK: #7".
inline constexpr char RANK_POSITION[] = "YOUR RANK: #{0}";
// A template too: it must be filled before it is shown, unlike the plain labels above.
inline constexpr char SLIDER_TEXT[] = "{0} COMPLETED";
}  // namespace LiveEventsValues

namespace LiveEventsValues::Errors {
inline constexpr char NO_NETWORK[] = "No network connection, please reconnect to update live events.";
inline constexpr char NO_EVENTS[] = "There are no available events at the moment, please come back later.";
}  // namespace LiveEventsValues::Errors

namespace Ravezezo {
inline constexpr char LOCKED[] = "Locked";
inline constexpr char UNLOCKED[] = "Unlocked";
inline constexpr char COMPLETED[] = "Available";
inline constexpr char VAM_PLAY_AGAIN[] = "PLAY AGAIN";
inline constexpr char VAM_NEXT_LEVEL[] = "NEXT LEVEL";
inline constexpr char DAY_PREFIX[] = "This";
inline constexpr char ENDS_IN[] = "Ends in";
inline constexpr char OPENS[] = "Opens";

std::string LEVEL_INDICATION(int32_t level);
std::string VAM_VICTORY(std::string_view definitionModelDisplayName, int32_t levelNumber);
// The text lands right after "complete", so pass a phrase that reads well there, such as "stage
// 2-5".
std::string HERO_STATS_UNLOCK_REQUIRED(std::string_view unlockableText);
std::string LOCKED_TOOLTIP_TEXT(int32_t level);
}  // namespace Ravezezo

}  // namespace velmora::GameConsts
