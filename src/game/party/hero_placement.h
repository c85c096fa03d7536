#pragma once

#include <cstdint>

#include "core/ownership/ref.h"
#include "game/battle/effects/battle_rules_system.h"
#include "game/maps/overworld/overworld_location.h"
#include "game/player/player.h"

namespace velmora {

class Character;
class IPlayerAssignmentManager;
class ISaveGameService;
enum class CharacterWorldStatus : int32_t;

// The army's heroes moved between its works (the party, the mines, the expeditions, the arena's defence, the training
// grounds) and the reserves, as the army screen places them. Each move stores the works it changed and asks for a save.
namespace HeroPlacement {

// Where a hero stood before it moved.
struct Origin {
  int32_t position = 0;
  CharacterWorldStatus status{};
  OverworldLocation location;
};

// How a placement went: whether the player allowed it, with what to tell the player when not, where the hero came
// from, and whether it moved within one work.
struct Placed {
  PlacementPermission permission;
  Origin origin;
  bool sameWork = false;
};

// Places `hero` at `position` in the work of `status` at `location`, when the player allows it there under `limit`;
// when not, nothing changes. A hero leaves the training grounds or starts training as it leaves or enters them. A
// `displaced` hero who stood there changes places with it within one work; else it takes the mover's old place where
// the player allows it under that place's limit, unless `displacedToReserves` or the mover came from the reserves, and
// goes to the reserves otherwise. Stores the work placed in, and the one left when it is another.
Placed Place(Player& player, IPlayerAssignmentManager& assignments, ISaveGameService& saves, const Ref<Character>& hero,
             CharacterWorldStatus status, const OverworldLocation& location, int32_t position, const CellLimit& limit,
             Ref<Character> displaced, bool displacedToReserves);

// Sends `hero` to the reserves, out of the training grounds when it trained there, and stores the work it left.
Origin Dismiss(Player& player, IPlayerAssignmentManager& assignments, ISaveGameService& saves,
               const Ref<Character>& hero);

// Moves `hero` to `reservesPosition` in the order of the reserves' pages; a `displaced` hero who stood there takes the
// mover's old position. Only the order changes: a hero at work stays at work, and one waiting in the reserves stands at
// its new position. The heroes are reckoned again and a save is asked for.
void MoveInReserves(Player& player, ISaveGameService& saves, const Ref<Character>& hero, int32_t reservesPosition,
                    const Ref<Character>& displaced);

// Stores the heroes of the work of `status` at `location`: the arena's defence and the training grounds with the
// assignments, an expedition's party with the expeditions; then asks for a save.
void Store(Player& player, IPlayerAssignmentManager& assignments, ISaveGameService& saves, CharacterWorldStatus status,
           const OverworldLocation& location);

// What the place that a hero leaves takes: a mine's or an expedition's place may be kept for a faction or class.
CellLimit OriginCellLimit(Player& player, CharacterWorldStatus status, const OverworldLocation& location,
                          int32_t position);

}  // namespace HeroPlacement
}  // namespace velmora
