/*
 * Builds the list order of factions from the enumeration itself, so a new faction joins it without
 * a change here.
 */
#include "game/data/enums/character_faction.h"

namespace velmora {

std::vector<CharacterFaction> SortedCharacterFactions() {
  std::vector<CharacterFaction> factions = EnumValues<CharacterFaction>();
  // Removed first, or the push below would list it twice.
  std::erase(factions, CharacterFaction::Seasonal);
  factions.push_back(CharacterFaction::Seasonal);
  return factions;
}

}  // namespace velmora
