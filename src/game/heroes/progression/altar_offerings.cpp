/*
 * Decides which heroes an altar lists, which it accepts as offerings, and how a hero leaves its
 * post to become one. Listing depends on the chosen target, while Check runs the acceptance tests
 * in a fixed order and returns the first refusal. The copy counts are kept in a map that the
 * caller owns and passes to each check.
 */
#include "game/heroes/progression/altar_offerings.h"

#include <algorithm>

#include "game/data/enums/character_world_status.h"
#include "game/heroes/character.h"
#include "game/heroes/progression/ascension_altar_utils.h"
#include "game/maps/overworld/overworld_location.h"
#include "game/party/i_player_assignment_manager.h"
#include "game/party/party_query.h"
#include "game/player/player.h"

namespace velmora::AltarOfferings {

bool IsListed(const Character* target, const Character& hero) {
  if (!target) return true;
  // Compares addresses, so another copy of the target's kind is still listed.
  if (target == &hero) return false;
  return !hero.IsUnique();
}

bool IsListedForAscension(const Character* target, const Character& hero) {
  if (!target) return AscensionAltarUtils::CanBeTarget(hero);
  return IsListed(target, hero) && AscensionAltarUtils::SuitsTarget(*target, hero);
}

bool ShowsLock(const Character* target, const Character& hero) { return target && hero.IsSacrificeLocked(); }

bool LeavesPostOnlyOnline(const Character& hero) {
  const CharacterWorldStatus status = hero.Status();
  return status == CharacterWorldStatus::DedOvoArena ||
         (status == CharacterWorldStatus::Mining && hero.UniqueAssignmentLocation().IsInOnlineMap());
}

// The cached count is not refreshed here, so the caller must clear `counted` when the player's
// roster changes.
bool CopyCountAllows(const Player* player, const Character& hero, const std::vector<Ref<Character>>& offered,
                     CopiesCount& counted) {
  if (hero.CanSacrificeLastCopy()) return true;
  auto cached = counted.find(hero.BaseId());
  if (cached == counted.end()) {
    // Without a player the count is 0, which refuses the hero.
    const int32_t copies = player ? PartyQuery::CountCopies(player->AllCharacters(), hero.BaseId()) : 0;
    cached = counted.emplace(hero.BaseId(), copies).first;
  }
  const int32_t copies = cached->second;
  // A shortcut: with fewer than two copies the final test would fail whatever was offered.
  if (copies < 2) return false;
  const auto chosen = std::ranges::count_if(
      offered, [&](const Ref<Character>& sacrifice) { return sacrifice->BaseId() == hero.BaseId(); });
  // One copy must remain after this hero goes too. With 3 copies and 1 offered, 2 are left and the
  // hero may go; with 2 offered, 1 is left and it is refused.
  return copies - chosen > 1;
}

AltarOfferingRefusal Check(bool hasRoom, const Player* player, const Character& hero,
                           const std::vector<Ref<Character>>& offered, CopiesCount& counted) {
  if (!hasRoom) return AltarOfferingRefusal::NoRoom;
  if (hero.IsSacrificeLocked()) return AltarOfferingRefusal::Locked;
  if (!CopyCountAllows(player, hero, offered, counted)) return AltarOfferingRefusal::LastCopy;
  // Asked last, so Assigned means that the hero passed the other tests and only its post stands in
  // the way.
  if (!hero.IsInReserves()) return AltarOfferingRefusal::Assigned;
  return AltarOfferingRefusal::None;
}

void LeavePost(Player* player, const Ref<Character>& hero, IPlayerAssignmentManager* assignments) {
  // Read before the move to the reserves, since the update below needs the post that the hero
  // held, not where it is afterwards.
  const CharacterWorldStatus oldStatus = hero->Status();
  const OverworldLocation oldLocation = hero->UniqueAssignmentLocation();
  if (player) player->AddCharacterToReserves(hero);
  if (assignments) {
    // The activity that the hero left is brought up to date in its own time.
    [[maybe_unused]] auto update = assignments->UpdateAssignmentByStatusAndLocation(oldStatus, oldLocation);
  }
}

}  // namespace velmora::AltarOfferings
