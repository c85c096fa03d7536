
/*
 * Decides whether a hero may be given up and removes heroes from the player. CanSacrificeHero
 * gives either the reason for a refusal or the text of the confirmation question, and
 * RemoveCharacterFromPlayer repeats that check unless forced. Removal takes the hero out of the
 * list and the lookup, then lets UpdateCharactersData rebuild everything derived from them.
 */
#include "core/collections/list_functions.h"
#include "core/di/project_services_locator.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "game/data/heroes/character_base_data.h"
#include "game/heroes/artifacts/player_artifacts_manager.h"
#include "game/heroes/character.h"
#include "game/party/player_characters_lookup_service.h"
#include "game/player/economy/gold_system.h"
#include "game/player/player.h"
#include "game/save/player_data.h"
#include "game/services/analytics/i_analytics_manager.h"

namespace velmora {

namespace {

// Matches the first id that NextCharacterId gives out for an empty roster.
constexpr int32_t MAIN_HERO_SERIAL_ID = 1;

}  // namespace

Permission Player::CanSacrificeHero(const Character& character) const {
  if (character.Status() != CharacterWorldStatus::Reserves) {
    return {false, "Only heroes in the reserves may be sacrificed, use the army screen to make the transfer."};
  }
  if (character.SerialId() == MAIN_HERO_SERIAL_ID) return {false, "Your main hero may not be sacrificed"};
  if (character.SkinId() != 0) return {false, "Please remove this hero's skin\n so we won't lose it"};
  // Some heroes may go only while another copy remains: with two copies one can be sacrificed,
  // with one copy it is refused.
  if (!character.CanSacrificeLastCopy() &&
      charactersLookupService->CharactersByBaseId().GetAll(character.BaseId()).size() <= 1) {
    return {false, "My lord, " + character.DisplayName() + " is required in certain stages and cannot be sacrificed."};
  }
  // The orb count is only quoted for the question; RemoveCharacterFromPlayer does not pay it out.
  return {true,
          Format("Sacrifice {0}?\nYou will get {1} {2} orbs\nThis action CANNOT be undone", character.DisplayName(),
                 GoldSystem::EvoItemsInvestedForCharacter(character), character.BaseData().displayName)};
}

// Takes the reference by value so the hero outlives the erase, even if the caller passed an
// element of allCharacters. With force set, the main hero, party members and last copies can go
// too.
void Player::RemoveCharacterFromPlayer(Ref<Character> character, bool force) {
  if (!force && !CanSacrificeHero(*character).allowed) {
    VortisanLogger::LogError("Tried to dismiss a hero but we didn't want to allow it");
    return;
  }
  // Done while the hero still belongs to the player, so its artifacts are not removed along with
  // it.
  if (character->HasEquippedArtifacts()) ArtifactsManager().UnequipAllArtifactsFromHero(*character, true);
  AddSacrificedCharacter(*character);
  StopForwardingEventsOf(*character);
  std::erase(allCharacters, character);
  charactersLookupService->Remove(character);
  // Has to follow the erase, since the party and saved records are rebuilt from allCharacters.
  UpdateCharactersData();
  onPlayerCharactersAmountChanged();
  ProjectServicesLocator::Locate<IAnalyticsManager>().RefreshArmySizeProperty();
}

// Stores each base id once, however many copies are given up. Forced removals, such as refunds,
// are recorded as well.
void Player::AddSacrificedCharacter(const Character& character) {
  if (!HasSacrificedCharacter(character.BaseId())) data->sacrificedCharsIds.push_back(character.BaseId());
}

bool Player::HasSacrificedCharacter(int32_t baseId) const { return Contains(data->sacrificedCharsIds, baseId); }

}  // namespace velmora
