/*
 * Finds characters by id, or grouped by orb area and rarity. Both indexes are built from the
 * version-filtered list on first use and then kept, so `charactersBase` has to be filled before
 * the first query. The getters are const yet write these mutable caches.
 */
#include "game/data/heroes/characters_base_data.h"

namespace velmora {

namespace {

Ref<CharacterBaseData> MakePlaceholder() {
  auto hero = MakeRef<CharacterBaseData>();
  hero->id = CharacterBaseData::UNSUPPORTED_CHARACTER_ID;
  hero->displayName = "Unknown Hero";
  hero->charClass = "UnknownHero";
  // One ability and one AI option keep these lists from being empty, so reading their first
  // element is valid.
  hero->abilities = {0};
  hero->aiOptions = {CharacterAIOption()};
  return hero;
}

}  // namespace

Ref<CharacterBaseData> CharactersBaseData::GetCharacterBaseById(int32_t characterId) const {
  const auto& lookup = CharacterLookup();
  if (const auto found = lookup.find(characterId); found != lookup.end()) return found->second;
  // Made once and shared by all unknown ids. Its id is UNSUPPORTED_CHARACTER_ID, not the id that
  // was asked for.
  if (!placeholder) placeholder = MakePlaceholder();
  return placeholder;
}

const CharactersBaseData::ByOrbsAndRarity& CharactersBaseData::CharactersByOrbsAndRarity() const {
  if (charactersByOrbsAndRarity.empty()) InitCharactersByOrbsAndRarity();
  return charactersByOrbsAndRarity;
}

const std::unordered_map<int32_t, Ref<CharacterBaseData>>& CharactersBaseData::CharacterLookup() const {
  if (characterLookup.empty()) {
    // try_emplace keeps the first character when two share an id.
    for (const Ref<CharacterBaseData>& hero : InitializedCharactersBaseDatas())
      characterLookup.try_emplace(hero->id, hero);
  }
  return characterLookup;
}

void CharactersBaseData::InitCharactersByOrbsAndRarity() const {
  // Creating the lists up front gives areas without characters an entry too.
  for (OrbAreas area : EnumValues<OrbAreas>()) {
    for (ObjectRarity rarity : OBJECT_RARITY_ORDER) charactersByOrbsAndRarity.try_emplace({area, rarity});
  }
  for (const Ref<CharacterBaseData>& hero : InitializedCharactersBaseDatas()) {
    // A character with two areas is listed under both; one without orbs is listed nowhere.
    for (OrbAreas area : hero->orbs) charactersByOrbsAndRarity[{area, hero->charValue}].push_back(hero);
  }
}

}  // namespace velmora
