/*
 * Keeps two lookups over the same heroes, one keyed by base id and one by serial id. Each addition
 * and removal goes to both, which keeps them in agreement.
 */
#include "game/party/player_characters_lookup_service.h"

#include "game/heroes/character.h"

namespace velmora {

PlayerCharactersLookupService::PlayerCharactersLookupService(std::span<const Ref<Character>> characters)
    : charactersByBaseId([](const Ref<Character>& hero) { return hero->BaseId(); }),
      charactersBySerialId([](const Ref<Character>& hero) { return hero->SerialId(); }) {
  // Both lookups already have their key functions here, as members are initialized before the body
  // runs.
  Add(characters);
}

void PlayerCharactersLookupService::Add(const Ref<Character>& character) {
  charactersByBaseId.Add(character);
  charactersBySerialId.Add(character);
}

void PlayerCharactersLookupService::Add(std::span<const Ref<Character>> characters) {
  for (const auto& character : characters) Add(character);
}

void PlayerCharactersLookupService::Remove(const Ref<Character>& character) {
  charactersByBaseId.Remove(character);
  charactersBySerialId.Remove(character);
}

}  // namespace velmora
