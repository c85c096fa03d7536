/*
 * Answers which pictures belong to a structure or an overlay by searching tables that are filled
 * through an archive. Structures and special overlays are searched from the front on each call,
 * while the usual overlay pictures are chosen by the number of the overlay's type. A special
 * sprite is a separate question from the usual list: neither lookup consults the other.
 */
#include "game/maps/pictures/tile_sprite_tables.h"

#include <algorithm>

#include "core/json/archive.h"

namespace velmora {

std::vector<std::string> OverworldTilesSprites::SpritesOf(OverworldObject structureType) const {
  const auto found = std::ranges::find(structures, structureType, &StructureSprites::structureType);
  // Of two entries for one structure the first wins. The list is returned as a copy, so a miss can
  // give a temporary empty one.
  return found == structures.end() ? std::vector<std::string>() : found->sprites;
}

const std::vector<std::string>& TileOverlaySprites::SpritesOf(OverworldTerrainOverlayType type) const {
  // In the order of the types' numbers.
  const std::array byType = {&connections, &decorations, &blocking, &walls, &paths, &rocks, &arenaWalls};
  // Type number 3 gives walls, for example. A number outside 0 to 6 makes at() throw, so a new
  // overlay type needs its list added at the matching position.
  return *byType.at(static_cast<size_t>(type));
}

const OverlaySpecialSprite* TileOverlaySprites::SpecialFor(const OverworldTerrainOverlay& overlay) const {
  // Type, sub-type and rotation must all match, and the first match wins. The pointer leads into
  // specialOverlays and holds only until that list changes.
  const auto found = std::ranges::find_if(specialOverlays, [&](const OverlaySpecialSprite& special) {
    return special.type == overlay.type && special.subType == overlay.subType &&
           special.originalRotation == overlay.rotation;
  });
  return found == specialOverlays.end() ? nullptr : &*found;
}

void StructureSprites::Fields(Archive& a) {
  a("structureType", structureType);
  a("sprites", sprites);
}

void OverworldTilesSprites::Fields(Archive& a) { a("structures", structures); }

void WalkableRect::Fields(Archive& a) {
  a("x", x);
  a("y", y);
  a("width", width);
  a("height", height);
}

void OverlaySpecialSprite::Fields(Archive& a) {
  a("type", type);
  a("subType", subType);
  a("originalRotation", originalRotation);
  a("sprite", sprite);
  a("newRotation", newRotation);
  a("mirrorX", mirrorX);
  a("mirrorY", mirrorY);
  a("walkableRect", walkableRect);
}

void TileOverlaySprites::Fields(Archive& a) {
  a("decorations", decorations);
  a("blocking", blocking);
  a("walls", walls);
  a("arenaWalls", arenaWalls);
  a("paths", paths);
  a("connections", connections);
  a("rocks", rocks);
  a("specialOverlays", specialOverlays);
}

void OutlinedStructure::Fields(Archive& a) {
  a("spritesByLevel", spritesByLevel);
  a("type", type);
  a("arenaType", arenaType);
}

void AnimatedStructureData::Fields(Archive& a) {
  a("structureType", structureType);
  a("animatorController", animatorController);
}

}  // namespace velmora
