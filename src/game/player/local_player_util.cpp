/*
 * Empties or fills a player's list of known heroes, working on the player's record directly or
 * through AddKnownCharacter.
 */
#include "game/player/local_player_util.h"

#include "game/battle/armies/auto_battle_system.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/heroes/characters_base_data.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "game/save/player_data.h"

namespace velmora {

void LocalPlayerUtil::ClearKnownCharacters(Player& player) { player.Data().knownHeroes.clear(); }

void LocalPlayerUtil::SetAllCharactersKnown(Player& player) {
  for (const Ref<CharacterBaseData>& hero : DataLoader::GetCharactersBaseData().charactersBase) {
    // AddKnownCharacter needs a real hero, so a temporary one is generated for each catalogue
    // entry; an entry that yields none is skipped.
    const Ref<Character> known = AutoBattleSystem::GenerateCharacterForArmy(hero->id, 1, 1, 0, &player);
    if (known) player.AddKnownCharacter(*known, 1, false, false, false);
  }
}

}  // namespace velmora
