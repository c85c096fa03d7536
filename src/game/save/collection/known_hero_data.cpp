/*
 * Saves the book of heroes' entries and decides from a hero's base data whether it belongs there.
 */
#include "game/save/collection/known_hero_data.h"

#include "core/json/archive.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"

namespace velmora {

void KnownSkinData::Fields(Archive& a) {
  a("skinId", skinId);
  a("wasRevealed", wasRevealed);
}

Ref<CharacterBaseData> KnownHeroData::BaseData() const { return DataLoader::GetCharactersBaseDataByID(id); }

bool KnownHeroData::ShouldCharacterBeKnown() const {
  // The id must belong to a known hero, since its data is read straight away.
  const Ref<CharacterBaseData> hero = BaseData();
  // Battle objects are characters by type too, so they are ruled out separately from the explicit
  // exclusion flag.
  return hero->type != CharacterTypes::CharacterTypeDynamicBattleObject && !hero->shouldExcludeFromBookOfHeroes;
}

void KnownHeroData::Fields(Archive& a) {
  a("id", id);
  a("level", level);
  a("isOwned", isOwned);
  a("wasRevealed", wasRevealed);
  a("defeatedCount", defeatedCount);
  a("rescuedCount", rescuedCount);
  a("skins", skins);
}

}  // namespace velmora
