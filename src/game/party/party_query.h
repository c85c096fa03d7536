#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "core/ownership/ref.h"
#include "game/party/character_assignment.h"

namespace velmora {

class Character;
enum class CharacterFaction : int32_t;

// Turns assignments into heroes and back, and sorts, filters and counts heroes. Serial ids that name no hero are
// skipped.
namespace PartyQuery {

enum class AliveConstraint { Everyone, Anyone, NoOne };

using Heroes = std::span<const Ref<Character>>;
using Assignments = std::span<const CharacterAssignment>;
using HeroPredicate = std::function<bool(const Character&)>;
using HeroModifier = std::function<Ref<Character>(const Ref<Character>&)>;
using AssignedHeroModifier = std::function<Ref<Character>(const Ref<Character>&, const CharacterAssignment&)>;

// A detached copy of the hero with the assignment's status and position.
Ref<Character> CHAR_MODIFY_COPY_AND_UPDATE(const Ref<Character>& hero, const CharacterAssignment& assignment);

bool IsAlive(Heroes party, AliveConstraint constraint);

// The assignments of those `toMatch` that are still among `allHeroes`.
std::vector<CharacterAssignment> SelectPartyToMatchCharacterAssignments(Heroes allHeroes, Heroes toMatch);
// The real heroes behind a party of copies.
std::vector<Ref<Character>> SelectPartyBySerialIdsFromCharacters(Heroes allHeroes, Heroes desired);
// In the order of the assignments.
std::vector<Ref<Character>> SelectPartyBySerialIds(Heroes allHeroes, Assignments desired,
                                                   const HeroModifier& modify = {});
// In the order of the positions, into which it also sorts `assignments`.
std::vector<Ref<Character>> SelectPartyByAssignments(Heroes allHeroes, std::vector<CharacterAssignment>& assignments,
                                                     const AssignedHeroModifier& modify = {});
std::vector<CharacterAssignment> ToAssignments(Heroes heroes);
// Every assignment has the status Party.
std::vector<CharacterAssignment> SelectPartyAssignments(
    Heroes heroes, const std::function<int32_t(const Character&)>& positionOf = {});

std::vector<Ref<Character>> GetCharactersSortedByReservesPosition(Heroes allHeroes, int32_t maxReservesIndex);

std::vector<Ref<Character>> GetAllDuplicateCharacters(Heroes allHeroes, int32_t baseId);
int32_t CountCopies(Heroes allHeroes, int32_t baseId);
std::vector<Ref<Character>> GetAllAliveCharacters(Heroes allHeroes);
// In these two the hero itself counts when it is in the list.
Ref<Character> GetMostRankedDuplicate(Heroes heroes, const Character& hero);
bool DoesCharacterExistById(Heroes allHeroes, const Character& hero, const HeroPredicate& predicate = {});
int32_t GetCharactersCount(Heroes allHeroes, std::optional<CharacterFaction> faction = {},
                           const HeroPredicate& predicate = {});

}  // namespace PartyQuery
}  // namespace velmora
