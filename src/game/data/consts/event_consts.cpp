/*
 * Fills numbered templates with a level or a name, building a new string on each call.
 */
#include "game/data/consts/event_consts.h"
#include "core/text/format.h"

namespace velmora::GameConsts {

namespace Ravezezo {

std::string LEVEL_INDICATION(int32_t level) { return Format("Level {0}", level); }

// A name of "Frost" with level 3 gives "Frost Trials: Level 3 Victory!", so the name must not
// bring the word Trials itself.
std::string VAM_VICTORY(std::string_view definitionModelDisplayName, int32_t levelNumber) {
  return Format("{0} Trials: Level {1} Victory!", definitionModelDisplayName, levelNumber);
}

std::string HERO_STATS_UNLOCK_REQUIRED(std::string_view unlockableText) {
  return Format("My lord, complete {0} to upgrade hero stats.", unlockableText);
}

std::string LOCKED_TOOLTIP_TEXT(int32_t level) { return Format("Complete level {0} to unlock", level); }

}  // namespace Ravezezo

}  // namespace velmora::GameConsts
