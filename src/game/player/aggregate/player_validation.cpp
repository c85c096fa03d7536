/*
 * Repairs a player's heroes so that serial ids, reserves positions and party positions are unique
 * and the equipped artifacts are allowed. ValidateData makes one pass over the heroes, then
 * rebuilds the lookup and settles the party positions, and refreshes the stored data last so that
 * it reflects the repairs. The player gets a message about reset points and removed artifacts,
 * while duplicates are only logged.
 */
#include <algorithm>
#include <unordered_set>

#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "game/data/artifacts/artifact_data.h"
#include "game/data/heroes/character_data.h"
#include "game/heroes/artifacts/player_artifacts_manager.h"
#include "game/heroes/character.h"
#include "game/party/player_characters_lookup_service.h"
#include "game/player/player.h"

namespace velmora {

namespace {

void ResetIfOverTrained(Player& player, Character& hero, const HeroPointsCostConfig& costs) {
  if (hero.ValidateData(player.NextCharacterId(), costs) != Character::ValidationResult::Reset) return;
  player.AddMessageToPlayer(
      Format("resetCharacter{0}", hero.SerialId()), Format("{0} update", hero.DisplayName()),
      Format("{0} was over-trained, and as a result, the points were reset. Reuse of points will be instant and free.",
             hero.DisplayName()));
}

void RemoveDisallowedArtifacts(Player& player, Character& hero) {
  // Positions are gathered first and cleared after the loop, because unassigning an artifact while
  // walking the hero's equipped artifacts would change the collection under the iteration.
  std::vector<ArtifactPositions> disallowed;
  for (const auto& [position, artifact] : hero.EquippedArtifacts()) {
    if (PlayerArtifactsManager::CanAssignArtifactToHeroInPosition(artifact, hero, position)) continue;
    disallowed.push_back(position);
    player.AddMessageToPlayer(Format("removeArtifact{0}{1}", hero.SerialId(), ToString(position)),
                              Format("{0} update", hero.DisplayName()),
                              Format("The artifact {0} was removed from {1} due to recent game changes.",
                                     artifact->itemName, hero.DisplayName()));
  }
  for (ArtifactPositions position : disallowed)
    player.ArtifactsManager().AssignArtifactToHero({}, hero, position, true);
}

}  // namespace

void Player::ValidateData(const HeroPointsCostConfig& heroPointsCostConfig) {
  std::unordered_set<int32_t> serialIds;
  std::unordered_set<int32_t> reservesPositions;
  for (const Ref<Character>& hero : allCharacters) {
    ResetIfOverTrained(*this, *hero, heroPointsCostConfig);
    // The first hero with an id keeps it and later ones get a new one: with ids 5, 7 and 5, the
    // third hero is renumbered.
    if (serialIds.contains(hero->SerialId())) {
      VortisanLogger::LogWarning(Format("Duplicate serial ID {0}", hero->SerialId()));
      hero->Data()->serialId = NextCharacterId();
    }
    // Inserted after the repair, so the new id is also checked against the heroes that follow.
    serialIds.insert(hero->SerialId());
    if (reservesPositions.contains(hero->ReservesPosition())) {
      VortisanLogger::LogWarning(Format("Duplicate reserves position {0}", hero->ReservesPosition()));
      hero->SetReservesPosition(NextAvailableReservesPosition());
    }
    reservesPositions.insert(hero->ReservesPosition());
    RemoveDisallowedArtifacts(*this, *hero);
    hero->FullHeal();
  }
  // The index is by serial id, and some may just have changed.
  charactersLookupService = MakeRef<PlayerCharactersLookupService>(allCharacters);

  ValidateNoDuplicatePositions(CharacterWorldStatus::Party);
  UpdateCharactersData();
  UpdateRewardPacksData();
}

void Player::ValidateNoDuplicatePositions(CharacterWorldStatus status) {
  // The zero location stands for no location filter, so all heroes with the status are compared.
  ValidateNoDuplicatePositions(status, OverworldLocation::Zero);
}

void Player::ValidateNoDuplicatePositions(CharacterWorldStatus status, const OverworldLocation& location) {
  Characters heroes = GetCharactersByStatus(status);
  if (!location.IsZero()) {
    std::erase_if(heroes, [&](const Ref<Character>& hero) { return hero->UniqueAssignmentLocation() != location; });
  }
  for (auto hero = heroes.begin(); hero != heroes.end(); ++hero) {
    const auto sharesPosition = [&](const Ref<Character>& other) { return other->Position() == (*hero)->Position(); };
    // Only later heroes are compared, so the last one at a position keeps it: of three heroes at
    // the same position, the first two move to the reserves. The list is a local copy, so moving a
    // hero does not disturb the loop.
    if (std::none_of(hero + 1, heroes.end(), sharesPosition)) continue;
    VortisanLogger::LogWarning("Found two characters in the same position - Moving to reserves");
    AddCharacterToReserves(*hero);
  }
}

}  // namespace velmora
