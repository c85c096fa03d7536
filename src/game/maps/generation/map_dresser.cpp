/*
 * Turns the area's overlay rules into ground types and overlays, written straight into each tile's
 * static data. The steps hand nothing to each other but the map: a later one reads the grounds
 * that earlier ones left, so a change of order changes the result. Rules are looked up by type,
 * and SetupTileOverlay then decides by chance, neighbours and ground what a tile gets. Cliff
 * fitting edits overlays directly, once the grounds are painted.
 */
#include "game/maps/generation/map_dresser.h"

#include "core/log/vortisan_logger.h"
#include "core/random/random_picks.h"
#include "core/text/format.h"
#include "game/maps/areas/random_area_special_level.h"
#include "game/maps/overworld/overworld_map.h"
#include "game/maps/overworld/overworld_map_connections_overlay.h"
#include "game/maps/overworld/overworld_tile.h"
#include "game/maps/pictures/all_tile_types.h"

namespace velmora {

namespace {

using Ground = OverworldTerrainBaseType;
using OverlayType = OverworldTerrainOverlayType;

// Each of these pictures is a rock with a cliff's edge, and follows the three plain ones that it stands in for.
constexpr std::array ROCK_TOPS = {11, 15};
// Subtypes 8 to 10 turn into 11, and 12 to 14 into 15.
constexpr int32_t ROCKS_PER_TOP = 3;

Ground GroundOf(const OverworldTile& tile) { return tile.StaticData()->baseType; }

// A missing tile counts as no match, so a neighbour beyond the map's edge can be passed in as it
// comes.
bool HasGround(const Ref<OverworldTile>& tile, Ground ground) { return tile && GroundOf(*tile) == ground; }

bool Happens(float chance) { return GameRandom::GetRandom().NextDouble() < chance; }

void RemoveOverlays(OverworldStaticTileData& tile, OverlayType type) {
  std::erase_if(tile.overlays, [type](const auto& overlay) { return overlay.type == type; });
}

// A tile without a rock is left alone. A rock outside both ranges, such as subtype 11 itself,
// stays as it is and is logged.
void TurnRockIntoTop(OverworldStaticTileData& tile) {
  auto* rock = FindPointer(tile.overlays, [](const auto& overlay) { return overlay.type == OverlayType::Rock; });
  if (!rock) return;
  for (const int32_t top : ROCK_TOPS) {
    if (rock->subType < top - ROCKS_PER_TOP || rock->subType >= top) continue;
    rock->subType = top;
    return;
  }
  VortisanLogger::LogWarning(
      Format("Missing rocks top for subtype {0} (tile {1})", rock->subType, tile.location.ToString()));
}

}  // namespace

void MapDresser::SetupMapInitialOverlay(const std::function<MapLayout()>& drawPatches) {
  const RandomOverlayData* initial = FirstRule(RandomOverlayTypes::Initial);
  const auto frames = Rules(RandomOverlayTypes::Frame);
  for (const Ref<OverworldTile>& tile : map.AllTiles()) {
    const OverworldLocation& at = tile->Location();
    // Distance to the nearest edge, 0 on the border. On a 10 by 10 map, row 2 and column 7 give
    // min(2, 7, 7, 2) = 2, so a frame from 1 to 3 fits.
    const int32_t ring = std::min({at.row, map.Rows() - 1 - at.row, at.col, map.Cols() - 1 - at.col});
    const auto fitting =
        Where(frames, [ring](const auto* frame) { return frame->frameStart <= ring && ring <= frame->frameEnd; });
    // A fitting frame wins over the initial rule, and where frames overlap each tile draws its
    // own.
    if (const RandomOverlayData* rule = fitting.empty() ? initial : RandomElement(fitting))
      SetupTileOverlay(*tile, *rule, {});
  }
  // The patches below test their neighbours against the initial ground, so without that rule none
  // are painted.
  if (!initial) return;

  for (const RandomOverlayData* patch : Rules(RandomOverlayTypes::Area)) {
    for (const Ref<OverworldTile>& tile : TilesOf(drawPatches().rooms, 0)) {
      // Tiles change as the loop runs, so the patch's own earlier tiles pass the test. A neighbour
      // of any third ground, from a frame or another patch, keeps the tile unpainted.
      if (IsSurroundedBy(*tile, initial->terrainBaseType, patch->terrainBaseType)) SetupTileOverlay(*tile, *patch, {});
    }
  }
}

void MapDresser::SetTilesValuesForRooms(const std::vector<Room>& rooms) {
  for (const Ref<OverworldTile>& tile : TilesOf(rooms, area.mapWall))
    SetupTileOverlay(*tile, RandomOverlayTypes::Room, {});
}

void MapDresser::SprinkleOverlayObjects() {
  for (const RandomOverlayData* rule : Rules(RandomOverlayTypes::Overlay)) {
    for (const Ref<OverworldTile>& tile : map.AllTiles()) {
      // Adds to the overlays already there, so several rules can each leave something on one tile.
      if (GroundOf(*tile) == rule->terrainBaseType && !tile->HasDynamicData())
        SetupTileOverlay(*tile, *rule, {.shouldCleanTile = false});
    }
  }
}

void MapDresser::SetTilesValuesForCorridors(const std::vector<Corridor>& corridors) {
  for (const Corridor& corridor : corridors) {
    for (int32_t index = 0; index < corridor.corridorLength; ++index) {
      if (const auto tile = map.TryGetTile(corridor.GetPositionByIndex(index, map.MapID(), area.mapWall)))
        SetupTileOverlay(*tile, RandomOverlayTypes::Corridor, {.shouldUpdateBase = area.shouldCorridorsOverride});
    }
  }
}

void MapDresser::MapTerrainTweaks() {
  const auto isCliff = [](const auto* rule) {
    return IsContainedIn(rule->terrainBaseType, Ground::DesertTop, Ground::DesertBottom);
  };
  if (!Exists(Rules(RandomOverlayTypes::Area), isCliff)) return;

  for (const Ref<OverworldTile>& tile : map.AllTiles()) {
    OverworldStaticTileData& data = *tile->StaticData();
    const bool isUnderTop = IsUnderCliffTop(map, *tile);
    const bool isOverBottom = IsOverCliffBottom(map, *tile);
    if (isUnderTop || isOverBottom) RemoveOverlays(data, OverlayType::Decorations);
    if (isOverBottom) TurnRockIntoTop(data);
    // Squeezed between a top above and a bottom below, the tile is blocked by its flag instead of
    // a rock, even one that was turned into a top just now.
    if (isUnderTop && isOverBottom) {
      data.manuallyBlocked = true;
      RemoveOverlays(data, OverlayType::Rock);
    }
  }
}

void MapDresser::SetupConnections() { OverworldMapConnectionsOverlay::SetTileConnections(map, GroundLayers()); }

std::vector<Ground> MapDresser::GroundLayers() const {
  if (!area.predefinedConnections.empty()) return area.predefinedConnections;
  if (All(area.overlayData, [this](const auto& rule) { return rule.terrainBaseType == area.terrainBaseType; }))
    return {};
  // A copy, because FirstRule depends on the order of the area's own list.
  auto rules = area.overlayData;
  // Frames sort first, by the ring they start at, then the rest by the value of their type. Frames
  // from 3 and 0 and an Area rule come out as 0, 3, Area.
  SortBy(rules, [](const RandomOverlayData& rule) {
    const bool isFrame = rule.type == RandomOverlayTypes::Frame;
    return std::pair(!isFrame, isFrame ? rule.frameStart : static_cast<int32_t>(rule.type));
  });
  return Distinct(Select(rules, &RandomOverlayData::terrainBaseType));
}

void MapDresser::SetupTileOverlay(OverworldTile& tile, RandomOverlayTypes type, Brush brush) {
  if (const RandomOverlayData* rule = FirstRule(type)) {
    SetupTileOverlay(tile, *rule, brush);
  } else if (brush.shouldCleanTile) {
    // Having no rule of this type still empties the tile, so rooms and corridors lose what the
    // initial painting put there.
    tile.StaticData()->overlays.clear();
  }
}

void MapDresser::SetupTileOverlay(OverworldTile& tile, const RandomOverlayData& rule, Brush brush) {
  OverworldStaticTileData& data = *tile.StaticData();
  if (brush.shouldUpdateBase) data.baseType = rule.terrainBaseType;
  const bool staysBare = rule.noneChance > 0 && Happens(rule.noneChance);
  // Compares the neighbours with the ground as it stands after the line above. A tile that stays
  // bare skips this test and goes on to be cleaned.
  if (!staysBare && rule.checkSurroundings && !IsSurroundedBy(tile, data.baseType, data.baseType)) return;
  if (brush.shouldCleanTile) data.overlays.clear();
  // If the brush kept a different ground, the rule's overlays do not belong on it.
  if (!staysBare && data.baseType == rule.terrainBaseType && !rule.overlayOptions.empty())
    data.overlays.push_back(AllTileTypes::Current().RandomOverlay(rule.overlayOptions));
}

bool MapDresser::IsUnderCliffTop(const OverworldMap& map, const OverworldTile& tile) {
  return HasGround(map.TryGetTile(tile.Location().OneAbove()), Ground::DesertTop);
}

bool MapDresser::IsOverCliffBottom(const OverworldMap& map, const OverworldTile& tile) {
  return HasGround(map.TryGetTile(tile.Location().OneBelow()), Ground::DesertBottom);
}

const RandomOverlayData* MapDresser::FirstRule(RandomOverlayTypes type) const {
  return FindPointer(area.overlayData, [type](const auto& rule) { return rule.type == type; });
}

std::vector<const RandomOverlayData*> MapDresser::Rules(RandomOverlayTypes type) const {
  std::vector<const RandomOverlayData*> rules;
  for (const RandomOverlayData& rule : area.overlayData) {
    if (rule.type == type) rules.push_back(&rule);
  }
  return rules;
}

// Rooms may overlap, and a shared tile is then listed once for each of them and painted again each
// time.
std::vector<Ref<OverworldTile>> MapDresser::TilesOf(const std::vector<Room>& rooms, int32_t mapWall) const {
  std::vector<Ref<OverworldTile>> tiles;
  for (const Room& room : rooms) {
    for (int32_t x = 0; x < room.roomWidth; ++x) {
      for (int32_t y = 0; y < room.roomHeight; ++y) {
        if (auto tile = map.TryGetTile(room.LocationAt(x, y, map.MapID(), mapWall))) tiles.push_back(std::move(tile));
      }
    }
  }
  return tiles;
}

bool MapDresser::IsSurroundedBy(const OverworldTile& tile, Ground ground, Ground otherGround) const {
  return All(map.GetAdjacentTiles(tile, 1),
             [=](const auto& each) { return IsContainedIn(GroundOf(*each), ground, otherGround); });
}

}  // namespace velmora
