#pragma once

#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/ownership/ref.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/tables/minimum_version_filtered_list.h"

namespace velmora {

// Every kind of character in the game.
class CharactersBaseData {
 public:
  using List = std::vector<Ref<CharacterBaseData>>;
  using ByOrbsAndRarity = std::map<std::pair<OrbAreas, ObjectRarity>, List>;

  List charactersBase;

  // Those that the running version may show.
  const List& InitializedCharactersBaseDatas() const { return minimumVersionFilteredList.Filter(charactersBase); }
  const List& InitializedCharactersBaseDatasIgnoreMinVersion() const { return charactersBase; }

  // Never empty: an unknown id gives the one placeholder, whose IsSupported() is false.
  Ref<CharacterBaseData> GetCharacterBaseById(int32_t characterId) const;
  // Has a list, perhaps an empty one, for every area and rarity.
  const ByOrbsAndRarity& CharactersByOrbsAndRarity() const;

 private:
  const std::unordered_map<int32_t, Ref<CharacterBaseData>>& CharacterLookup() const;
  void InitCharactersByOrbsAndRarity() const;

  MinimumVersionFilteredList<CharacterBaseData> minimumVersionFilteredList;
  mutable ByOrbsAndRarity charactersByOrbsAndRarity;
  mutable std::unordered_map<int32_t, Ref<CharacterBaseData>> characterLookup;
  mutable Ref<CharacterBaseData> placeholder;
};

}  // namespace velmora
