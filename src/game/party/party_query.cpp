/*
 * Resolves party assignments against a roster by serial id, turns heroes back into assignments,
 * and answers filter and count questions about a roster. The selecting functions build a
 * short-lived index of the roster and look up each assignment in it; a miss drops that assignment.
 * The result keeps the order of the assignments, which SelectPartyByAssignments first sorts by
 * position. Unless a modifier replaces them, the returned references point to the roster's own
 * heroes, so a change made through the result reaches the roster. Nothing is kept between calls.
 */
#include "game/party/party_query.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "core/collections/list_functions.h"
#include "core/collections/sort.h"
#include "core/log/error_report_wrapper.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "game/data/consts/party_consts.h"
#include "game/heroes/character.h"
#include "game/heroes/character_lists.h"

namespace velmora {

namespace PartyQuery {
namespace {

// Of two heroes with one serial id, the later wins.
class BySerialId {
 public:
  // Each entry is dereferenced, so the roster must hold no null references.
  explicit BySerialId(Heroes heroes) {
    for (const auto& hero : heroes) index[hero->SerialId()] = hero;
  }

  // Gives null for an unknown id, which the callers take as the sign to drop the assignment.
  Ref<Character> Find(int32_t serialId) const {
    const auto found = index.find(serialId);
    return found == index.end() ? nullptr : found->second;
  }

 private:
  std::unordered_map<int32_t, Ref<Character>> index;
};

// An id assigned twice puts its hero into the party twice, since a found hero stays in the index.
// An empty `modify` passes the roster's hero through as it is.
std::vector<Ref<Character>> SelectAssigned(Heroes allHeroes, Assignments assignments,
                                           const AssignedHeroModifier& modify) {
  const BySerialId heroes(allHeroes);
  std::vector<Ref<Character>> party;
  for (const CharacterAssignment& assignment : assignments) {
    if (const auto hero = heroes.Find(assignment.serialId)) party.push_back(modify ? modify(hero, assignment) : hero);
  }
  return party;
}

}  // namespace

Ref<Character> CHAR_MODIFY_COPY_AND_UPDATE(const Ref<Character>& hero, const CharacterAssignment& assignment) {
  auto copy = hero->Copy();
  copy->SetStatus(assignment.status);
  copy->SetPosition(assignment.position);
  return copy;
}

// An empty party satisfies Everyone and NoOne but not Anyone. With one dead among three, Anyone is
// the sole constraint that holds.
bool IsAlive(Heroes party, AliveConstraint constraint) {
  switch (constraint) {
    case AliveConstraint::Everyone:
      return GetHeroesDeadCount(party) == 0;
    case AliveConstraint::Anyone:
      return GetHeroesAliveCount(party) > 0;
    case AliveConstraint::NoOne:
      return GetHeroesAliveCount(party) == 0;
  }
  // Reached when the value is none of the three enumerators, as a cast from an integer could
  // produce.
  VortisanLogger::LogReportedError(Format("Unhandled constraint: {0}", static_cast<int>(constraint)),
                                   "PartyQuery.IsAlive()");
  return false;
}

// Position and status come from `toMatch`; the roster just decides which entries stay.
std::vector<CharacterAssignment> SelectPartyToMatchCharacterAssignments(Heroes allHeroes, Heroes toMatch) {
  const BySerialId heroes(allHeroes);
  std::vector<CharacterAssignment> assignments = ToAssignments(toMatch);
  std::erase_if(assignments, [&](const CharacterAssignment& assignment) { return !heroes.Find(assignment.serialId); });
  return assignments;
}

std::vector<Ref<Character>> SelectPartyBySerialIdsFromCharacters(Heroes allHeroes, Heroes desired) {
  return SelectAssigned(allHeroes, ToAssignments(desired), {});
}

// `modify` sees the hero without its assignment and runs after the selection, overwriting each
// element in place.
std::vector<Ref<Character>> SelectPartyBySerialIds(Heroes allHeroes, Assignments desired, const HeroModifier& modify) {
  std::vector<Ref<Character>> party = SelectAssigned(allHeroes, desired, {});
  if (modify) std::ranges::transform(party, party.begin(), modify);
  return party;
}

std::vector<Ref<Character>> SelectPartyByAssignments(Heroes allHeroes, std::vector<CharacterAssignment>& assignments,
                                                     const AssignedHeroModifier& modify) {
  // Positions 3, 0, 1 yield the heroes of 0, 1, 3. Gaps close up, so an index in the result is not
  // a position.
  SortBy(assignments, &CharacterAssignment::position);
  return SelectAssigned(allHeroes, assignments, modify);
}

std::vector<CharacterAssignment> ToAssignments(Heroes heroes) {
  std::vector<CharacterAssignment> assignments;
  for (const auto& hero : heroes) assignments.push_back({hero->SerialId(), hero->Position(), hero->Status()});
  return assignments;
}

std::vector<CharacterAssignment> SelectPartyAssignments(Heroes heroes,
                                                        const std::function<int32_t(const Character&)>& positionOf) {
  std::vector<CharacterAssignment> assignments;
  for (const auto& hero : heroes) {
    assignments.push_back(
        {hero->SerialId(), positionOf ? positionOf(*hero) : hero->Position(), CharacterWorldStatus::Party});
  }
  return assignments;
}

std::vector<Ref<Character>> GetCharactersSortedByReservesPosition(Heroes allHeroes, int32_t maxReservesIndex) {
  constexpr int32_t PAGE = GameConsts::PartyManagement::RESERVES_SLOTS_PER_PAGE;
  // Rounds up to whole pages. If a page held 10 slots, index 12 would give (12 / 10 + 1) * 10 =
  // 20, and a negative index would give one page.
  const int32_t slotCount = (std::max(0, maxReservesIndex) / PAGE + 1) * PAGE;
  // The map iterates in key order, which is what sorts the result.
  std::map<int32_t, Ref<Character>> slots;
  for (const auto& hero : allHeroes) {
    const int32_t slot = hero->ReservesPosition();
    // A hero outside the pages is left out of the result, with the breadcrumb as its trace.
    if (slot < 0 || slot >= slotCount) {
      ErrorReportWrapper::Breadcrumb("Character reserves position is out of bounds.");
    } else if (!slots.insert_or_assign(slot, hero).second) {
      // The later hero has already replaced the earlier one here, so the earlier one is missing
      // from the result.
      ErrorReportWrapper::Breadcrumb(
          "Adding a character to an already existing reserves position. Reserves positions should be unique!");
    }
  }
  std::vector<Ref<Character>> sorted;
  for (const auto& [slot, hero] : slots) sorted.push_back(hero);
  return sorted;
}

std::vector<Ref<Character>> GetAllDuplicateCharacters(Heroes allHeroes, int32_t baseId) {
  return Where(allHeroes, [=](const auto& hero) { return hero->BaseId() == baseId; });
}

int32_t CountCopies(Heroes allHeroes, int32_t baseId) {
  return GetCharactersCount(allHeroes, {}, [=](const Character& hero) { return hero.BaseId() == baseId; });
}

std::vector<Ref<Character>> GetAllAliveCharacters(Heroes allHeroes) {
  return Where(allHeroes, [](const auto& hero) { return hero->IsAlive(); });
}

Ref<Character> GetMostRankedDuplicate(Heroes heroes, const Character& hero) {
  const auto copies = GetAllDuplicateCharacters(heroes, hero.BaseId());
  // The maximum of an empty range is undefined, hence the check. Copies of equal rank yield the
  // first in the list.
  return copies.empty() ? nullptr : std::ranges::max(copies, {}, [](const auto& copy) { return copy->Rank(); });
}

bool DoesCharacterExistById(Heroes allHeroes, const Character& hero, const HeroPredicate& predicate) {
  return std::ranges::any_of(allHeroes, [&](const auto& other) {
    return other->BaseId() == hero.BaseId() && (!predicate || predicate(*other));
  });
}

// An empty faction or an empty predicate lets every hero pass that test.
int32_t GetCharactersCount(Heroes allHeroes, std::optional<CharacterFaction> faction, const HeroPredicate& predicate) {
  return static_cast<int32_t>(std::ranges::count_if(allHeroes, [&](const auto& hero) {
    return (!faction || faction == hero->Faction()) && (!predicate || predicate(*hero));
  }));
}

}  // namespace PartyQuery

}  // namespace velmora
