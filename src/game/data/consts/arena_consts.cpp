/*
 * Supplies the arena values that need run-time input: an online switch from the settings, a
 * question naming a mine, and the battle restriction of an arena type.
 */
#include "game/data/consts/arena_consts.h"

#include "core/text/format.h"
#include "game/arena/arena_types.h"
#include "game/data/enums/unhandled_value.h"
#include "platform/settings.h"

namespace velmora::GameConsts {

namespace ArenaValues {

// Asks the settings on each call and stores nothing here.
bool ARENA_ONLINE_STATUS() { return Settings::GetBool("ARENA_ONLINE_STATUS", true); }

std::string ARENA_ABANDON_MINE_CONFIRM(std::string_view mineDisplayName) {
  return Format("My lord, abandon the {0}?", mineDisplayName);
}

}  // namespace ArenaValues

namespace Tournament {

std::string GetNoRulesTextForArenaType(ArenaTypes arenaType) {
  // Checked first because an undefined value would otherwise reach the last line and get the empty
  // text of a type without a restriction.
  if (!IsDefined(arenaType)) ThrowUnhandledValue("arenaType", arenaType);
  if (arenaType == ArenaTypes::GoldenVale) return "Quick Battles Only";
  return arenaType == ArenaTypes::IronTourney ? "Manual Battles Only" : "";
}

}  // namespace Tournament

}  // namespace velmora::GameConsts
