#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/ownership/ref.h"
#include "core/text/enum.h"

namespace velmora {

class Character;
class IPlayerAssignmentManager;
class Player;

// Why an altar refuses a hero pressed as an offering, in the order that the altar asks: it has no room for another,
// the hero is locked against sacrifice, it is the last copy of its kind that the player may keep, or it holds a post
// and must leave it first. `None`: it may be offered.
VELMORA_ENUM(AltarOfferingRefusal, None = 0, NoRoom = 1, Locked = 2, LastCopy = 3, Assigned = 4);

// Who every altar lists and takes as an offering for its target, and the hero taken from its post to be offered. The
// same chain serves each altar; whether there is room for another offering is the altar's own answer.
namespace AltarOfferings {

// How many heroes of each kind (by base id) the player owns, counted once for each kind while the altar keeps them.
using CopiesCount = std::map<int32_t, int32_t>;

// The grid's heroes: all of them while no target is chosen; then any but the target itself and the unique heroes.
bool IsListed(const Character* target, const Character& hero);
// The ascension altar's grid: as targets only the heroes whose kind may ascend; then, of the heroes that every altar
// lists, those whose class and rank suit the target's next step.
bool IsListedForAscension(const Character* target, const Character& hero);
// A hero's cell shows its lock once a target is chosen and the hero is locked against sacrifice.
bool ShowsLock(const Character* target, const Character& hero);
// A hero defending in the arena or mining on an online map leaves its post only while the game may go online.
bool LeavesPostOnlyOnline(const Character& hero);

// A kind that may lose its last copy always may; any other keeps one copy in the player's roster (the target and the
// heroes at their posts count), beyond those of its kind offered already. `counted` keeps each kind's count.
bool CopyCountAllows(const Player* player, const Character& hero, const std::vector<Ref<Character>>& offered,
                     CopiesCount& counted);
// The first test that `hero` fails as an offering for the chosen target, `hasRoom` being the altar's own: room,
// the lock, the last copy, then whether it is in the reserves.
AltarOfferingRefusal Check(bool hasRoom, const Player* player, const Character& hero,
                           const std::vector<Ref<Character>>& offered, CopiesCount& counted);

// The hero leaves its post for the player's reserves, and the activity that it left is brought up to date in its own
// time (without `assignments`, not at all).
void LeavePost(Player* player, const Ref<Character>& hero, IPlayerAssignmentManager* assignments);

}  // namespace AltarOfferings
}  // namespace velmora
