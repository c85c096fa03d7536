/*
 * Compares two heroes for sorted lists, by status and place or by precalculated power. Each
 * comparison is a chain in which a later key counts only when the earlier ones are equal, and both
 * end at the serial id.
 */
#include "game/party/hero_order.h"

#include <tuple>

#include "core/collections/sort.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "core/text/text_order.h"
#include "game/data/enums/character_world_status.h"
#include "game/data/heroes/character_base_data.h"
#include "game/heroes/character.h"
#include "game/maps/overworld/overworld_location.h"

namespace velmora {

int32_t HeroOrder::StatusSortValue(CharacterWorldStatus status) {
  using enum CharacterWorldStatus;
  switch (status) {
    case Init:
    case Party:
    case Reserves:
    case Training:
    case Resting:
    case TrainingGrounds:
      return 1;
    case Mining:
      return 2;
    case Exploring:
      return 3;
    case DedOvoArena:
      return 4;
  }
  VortisanLogger::LogWarning(Format("Unhandled character world status in All Heroes sorting: {0}", ToString(status)));
  // StandardComparison negates this value, so 0 comes after -4 to -1 and an unhandled status sorts
  // last.
  return 0;
}

int HeroOrder::StandardComparison(const Character& a, const Character& b) {
  // The reserves position counts only when both heroes are in the reserves; otherwise both get 0
  // there and the later keys decide.
  const bool areInReserves = a.Status() == CharacterWorldStatus::Reserves && b.Status() == a.Status();
  const auto key = [&](const Character& hero) {
    // The negation puts higher status values first in an ascending sort: the arena's -4 comes
    // before the party's -1.
    return std::tuple(-StatusSortValue(hero.Status()), areInReserves ? hero.ReservesPosition() : 0,
                      hero.UniqueAssignmentLocation(), hero.Position(), hero.Level(), hero.Rank());
  };
  if (const int order = CompareTo(key(a), key(b)); order != 0) return order;
  // Kinds and names stand as a reader expects them, whatever their case; a player may name a hero in any.
  if (const int32_t order = CompareForReading(a.BaseData().charClass, b.BaseData().charClass); order != 0)
    return order < 0 ? -1 : 1;
  if (const int32_t order = CompareForReading(a.DisplayName(), b.DisplayName()); order != 0) return order < 0 ? -1 : 1;
  return CompareTo(a.SerialId(), b.SerialId());
}

int HeroOrder::PowerComparison(const Character& a, const Character& b) {
  // Lower power comes first, so a list that starts with the strongest has to reverse this order.
  const int order = CompareTo(a.precalculatedPower, b.precalculatedPower);
  return order != 0 ? order : StandardComparison(a, b);
}

}  // namespace velmora
