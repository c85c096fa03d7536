/*
 * Looks up the lines that belong to a type of structure and names the fields of that table for the
 * archive.
 */
#include "game/data/places/overworld_structure_strings.h"

#include "core/collections/list_functions.h"
#include "core/json/archive.h"

namespace velmora {

// Returns the lines by value, so the caller may change them without touching the table.
std::vector<std::string> OverworldStructureStringsObject::LinesOf(OverworldObject structureType) const {
  return Find(structureObjects, [&](const auto& entry) { return entry.structureType == structureType; }).thingsToSay;
}

void OverworldStructureStringsData::Fields(Archive& a) {
  a("structureType", structureType);
  a("thingsToSay", thingsToSay);
}

void OverworldStructureStringsObject::Fields(Archive& a) { a("structureObjects", structureObjects); }

}  // namespace velmora
