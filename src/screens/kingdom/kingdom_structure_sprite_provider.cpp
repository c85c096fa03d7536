/*
 * Picks the picture of a kingdom building for a given level, as a sprite or as a template. Both
 * public lookups go through one search over their own table, and Default builds the tables. A
 * building that is missing from a table, or has no entries there, yields an empty string and a
 * logged error.
 */
#include "screens/kingdom/kingdom_structure_sprite_provider.h"

#include <algorithm>

#include "core/log/vortisan_logger.h"
#include "core/text/enum.h"
#include "core/text/format.h"

namespace velmora {

namespace {

// The member pointers let one search serve both tables, whose entry types differ only in their
// fields.
template <class Lookup, class Entries, class Field>
std::string FindForLevel(const std::vector<Lookup>& lookups, KingdomStructureType type, int32_t level,
                         Entries Lookup::* entries, Field field, std::string_view kind) {
  const auto found = std::ranges::find(lookups, type, &Lookup::kingdomStructureType);
  if (found == lookups.end() || ((*found).*entries).empty()) {
    VortisanLogger::LogReportedError(
        Format("Can not find {0} for kingdom structure {1} @ level {2}", kind, EnumName(type), level));
    return {};
  }
  const auto& list = (*found).*entries;
  std::string chosen = list.front().*field;
  // The last entry whose level is not above the asked one wins, so entries must be listed in
  // ascending order. For the castle's sprites, level 5 passes 1 and 4 but not 6 and gives
  // castle_2. A level below the first entry falls back to that first picture.
  for (const auto& entry : list) {
    if (entry.level <= level) chosen = entry.*field;
  }
  return chosen;
}

}  // namespace

KingdomStructureSpriteDataObject KingdomStructureSpriteDataObject::Default() {
  using Type = KingdomStructureType;
  KingdomStructureSpriteDataObject data;
  // The castle is asked for at one above its saved level, which stays 0 until its first upgrade: levels 1 and 2 of
  // the castle share the first picture, and each later picture covers two levels.
  data.spriteByLevelCollection = {
      {Type::Castle,
       {{"kingdom/castle_1", 1},
        {"kingdom/castle_2", 4},
        {"kingdom/castle_3", 6},
        {"kingdom/castle_4", 8},
        {"kingdom/castle_5", 10}}},
      {Type::TrainingGrounds,
       {{"kingdom/training_grounds_1", 1}, {"kingdom/training_grounds_2", 6}, {"kingdom/training_grounds_3", 11}}},
  };
  // Templates change at thresholds of their own: at level 5 the training grounds get their second
  // template here, but still their first sprite above.
  data.prefabByLevelCollection = {
      {Type::Castle,
       {{"kingdom/castle_level_1", 1},
        {"kingdom/castle_level_2", 3},
        {"kingdom/castle_level_3", 5},
        {"kingdom/castle_level_4", 7},
        {"kingdom/castle_level_5", 9}}},
      {Type::TrainingGrounds,
       {{"kingdom/training_grounds_1", 0}, {"kingdom/training_grounds_2", 5}, {"kingdom/training_grounds_3", 10}}},
  };
  return data;
}

std::string KingdomStructureSpriteProvider::GetSpriteForKingdomStructure(KingdomStructureType type,
                                                                         int32_t level) const {
  return FindForLevel(data.spriteByLevelCollection, type, level,
                      &KingdomStructureSpriteDataObject::LevelAndSpriteLookup::levelAndSprites,
                      &KingdomStructureSpriteDataObject::LevelAndSprite::sprite, "sprite");
}

std::string KingdomStructureSpriteProvider::GetTemplateForKingdomStructure(KingdomStructureType type,
                                                                           int32_t level) const {
  return FindForLevel(data.prefabByLevelCollection, type, level,
                      &KingdomStructureSpriteDataObject::LevelAndPrefabLookup::levelAndPrefabs,
                      &KingdomStructureSpriteDataObject::LevelAndPrefab::prefab, "prefab");
}

}  // namespace velmora
