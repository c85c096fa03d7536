/*
 * The arena's own visited mark guards all the other changes, so they are made together, once for
 * each arena.
 */
#include "game/arena/arena_visit.h"

#include "game/arena/arena_taverns.h"
#include "game/player/player.h"
#include "game/progress/unlocks/play_modes_manager.h"

namespace velmora::ArenaVisit {

void Visit(Player& player, IPlayModesManager& playModes, ArenaTypes type) {
  if (player.HasVisitedArena(type)) return;
  // Throws for an unknown arena, before anything here has been recorded.
  const TavernType tavern = ArenaTypesExtensions::GetTavernType(type);
  if (!player.HasVisitedTavern(tavern)) player.AddVisitedTavern(tavern);
  player.AddVisitedArena(type);
  playModes.MarkAsVisited(PlayModeType::Tournaments, false);
}

}  // namespace velmora::ArenaVisit
