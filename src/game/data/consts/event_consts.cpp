#include "game/data/consts/event_consts.h"

#include <fmt/format.h>

namespace velmora::GameConsts {

namespace Ravezezo {

std::string LEVEL_INDICATION(int32_t level) { return fmt::format("Level {0}", level); }

std::string VAM_VICTORY(std::string_view definitionModelDisplayName, int32_t levelNumber) {
  return fmt::format("{0} Trials: Level {1} Victory!", definitionModelDisplayName, levelNumber);
}

std::string HERO_STATS_UNLOCK_REQUIRED(std::string_view unlockableText) {
  return fmt::format("My lord, complete {} to upgrade hero stats.", unlockableText);
}

std::string LOCKED_TOOLTIP_TEXT(int32_t level) { return fmt::format("Complete level {0} to unlock", level); }

}  // namespace Ravezezo

}  // namespace velmora::GameConsts
