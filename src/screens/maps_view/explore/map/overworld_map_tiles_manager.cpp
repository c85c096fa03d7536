/*
 * Draws an overworld map from tile layers and lends its tiles the objects that stand on them, from
 * a store that is reused from map to map. LoadMap sets the ground and overlay tiles, makes one
 * OverworldMapTileVisuals for each map tile, lays the land past the edge and hides the leftovers.
 * The terrain tiles hold little themselves: when a layer asks for their look, they come back here,
 * and the picture and pose are read from the map's record by cell and slot. Taps run the other
 * way, from screen to world to cell to location, and end in the callback given to LoadMap.
 */
#include "screens/maps_view/explore/map/overworld_map_tiles_manager.h"

#include <algorithm>
#include <map>

#include "core/collections/list_functions.h"
#include "core/di/project_services_locator.h"
#include "core/log/vortisan_logger.h"
#include "engine/assets/assets.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sorting.h"
#include "engine/render/sprite_graphics.h"
#include "engine/tiles/tile_layer.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/heroes/character_data.h"
#include "game/maps/overworld/overworld_dynamic_tile_data.h"
#include "game/maps/overworld/overworld_map.h"
#include "game/maps/overworld/overworld_tile.h"
#include "game/maps/pictures/all_tile_types.h"
#include "game/maps/pictures/explore_tile_art.h"
#include "game/maps/pictures/overworld_tile_mapping.h"
#include "game/session/i_local_player_provider.h"
#include "screens/figures/avatar_animation_params.h"
#include "screens/figures/figure_builder.h"
#include "screens/maps_view/explore/map/explore_shroud.h"
#include "screens/maps_view/explore/map/map_sorting.h"
#include "screens/maps_view/explore/map/overworld_map_tile_visuals.h"
#include "screens/maps_view/explore/party/overworld_party.h"
#include "screens/ui/motion/event_system_util.h"

namespace velmora {

namespace {

// The land past the map's edge, drawn with the map's own ground and after it, since it lies wholly outside the map: the
// map's first picture stays a tile of its ground, where a tap or a drag on the map is aimed. It reaches as far again as
// the map is long, and some tiles more, which is farther than the camera ever looks past a map's edge.
constexpr int32_t SURROUNDINGS_ORDER = 0;
constexpr int32_t SURROUNDINGS_TILES = 12;
// What stands on that land, trees, rocks or hills, goes this many tiles out from the map's edge, past what the camera
// shows below a map zoomed out as far as it goes.
constexpr int32_t BEYOND_TILES = 9;

// A picture that stays as it was made, whatever its neighbours.
class FixedTile : public engine::ScriptedTile {
 public:
  explicit FixedTile(engine::Tile look) : look(std::move(look)) {}
  // The look is worked out beforehand because the cells past the edge have no map record to read
  // it from.
  engine::Tile LookAt(const engine::TileLayer&, Vector2Int, int) const override { return look; }

 private:
  engine::Tile look;
};

using Types = OverworldMapTileTypes;
// LoadMap goes through freeTiles and tilesCache by this number, while the other methods index them
// by the kind's own value. A new kind needs it raised, or LoadMap never fills that kind's free
// list.
constexpr size_t KIND_COUNT = 8;

}  // namespace

OverworldMapTilesManager::OverworldMapTilesManager() = default;
OverworldMapTilesManager::~OverworldMapTilesManager() = default;

// When no manager is found the tile comes back as it was made, without a picture.
engine::Tile OverworldMapTileTerrain::LookAt(const engine::TileLayer& layer, Vector2Int cell, int slot) const {
  engine::Tile tile;
  GetTileData(cell, slot, layer, tile);
  return tile;
}

bool OverworldMapTileTerrain::GetTileData(Vector2Int cell, int slot, const engine::TileLayer& tilemap,
                                          engine::Tile& tileData) const {
  // Looked up at the first ask and then kept, as one tile object serves many cells of its layer.
  if (!manager) manager = tilemap.Object().GetInParents<OverworldMapTilesManager>();
  if (!manager) {
    VortisanLogger::LogWarning("No OverworldMapTilesManager attached to the tilebase");
    return false;
  }
  // The pose comes first because it replaces the whole tile record; a sprite set before it would
  // be lost.
  tileData = manager->GetPoseForPosition(group, cell, slot);
  // A mapped sprite replaces only the picture. The offset, turn and scale still come from the
  // map's record.
  const std::string sprite = mappedSprite.empty() ? manager->GetSpriteForPosition(group, cell, slot) : mappedSprite;
  tileData.sprite = manager->LoadSprite(sprite);
  return true;
}

void OverworldMapTilesManager::LayerInfo::Bind(Binder& b) {
  b("map", map);
  b("group", group);
  b("overlays", overlays);
  // Made after the group is read, since the tile keeps the group it is given. Cells without a
  // mapped picture all share this one.
  tile = MakeRef<OverworldMapTileTerrain>(group);
}

void OverworldMapTilesManager::Bind(Binder& b) {
  Component::Bind(b);
  b("layers", layers);
  b("tilePrefabs", tilePrefabs);
  b("tileLayers", tileLayers);
  b("objectsRoot", objectsRoot);
  b("bubbleTemplate", bubbleTemplate);
  // The view works without these four. With no camera taps are ignored, with no mapFrame nothing
  // is laid past the edge, with no beyond only bare ground is laid there, and with no
  // exploreShroud the switch does nothing.
  b.Optional("cameraToUse", cameraToUse);
  b.Optional("mapFrame", mapFrame);
  b.Optional("beyond", beyond);
  b.Optional("exploreShroud", exploreShroud);
  b("figureScale", figureScale);
}

bool OverworldMapTilesManager::IsShroudEnabled() const {
  return exploreShroud && exploreShroud->Object().IsActiveSelf();
}

void OverworldMapTilesManager::SetShroudEnabled(bool value) {
  if (exploreShroud) exploreShroud->Object().SetActive(value);
}

void OverworldMapTilesManager::OnEnabled() {
  shouldEnableTileClicks = true;
  // Tiles that changed while the map was hidden catch up.
  for (const auto& cell : tileVisuals) cell->RefreshIfNeeded(false);
}

// Rows count down the screen and cells count up, so row 3, column 5 is cell (5, -3). TileOfCell
// and LocationAt turn the sign back and must change with this.
Vector2Int OverworldMapTilesManager::CellOf(const OverworldLocation& location) const {
  return {location.col, -location.row};
}

Ref<Player> OverworldMapTilesManager::LocalPlayer() const {
  return localPlayerProvider ? localPlayerProvider->LocalPlayer() : nullptr;
}

// Compares places only: a ship on the party's own tile counts as the one it sails, which keeps it
// from being shown a second time as a structure.
bool OverworldMapTilesManager::IsPartyAboardAt(const OverworldLocation& location) const {
  return partyLocation && *partyLocation == location;
}

// Falls back on a default catalogue when none is registered. The catalogue's corner and size
// become two corners: x 0.25 with width 0.5 gives 0.25 to 0.75.
Rect OverworldMapTilesManager::WalkableRectForOverlay(const OverworldTerrainOverlay& overlay) {
  static const AllTileTypes plain;
  const AllTileTypes* catalog = ProjectServicesLocator::TryLocate<AllTileTypes>();
  const WalkableRect rect = (catalog ? *catalog : plain).walkableRectForOverlay(overlay);
  return {{rect.x, rect.y}, {rect.x + rect.width, rect.y + rect.height}};
}

void OverworldMapTilesManager::LoadMap(Ref<OverworldMap> newMap, ClickCallback callback) {
  // Set before the store is sorted, because isTileAvailableForUse judges each object against the
  // new map.
  map = std::move(newMap);
  onClick = std::move(callback);
  for (const LayerInfo& layer : layers) layer.map->Clear();
  // What showed the last map stays where it is until the new one has taken what it can of it.
  for (auto& kind : tilesCache) std::erase_if(kind, [](const Weak<OverworldMapTileBase>& object) { return !object; });
  for (const auto& cell : tileVisuals) cell->UnregisterFromEvents();
  tileVisuals.clear();
  for (size_t kind = 0; kind < KIND_COUNT; ++kind) {
    freeTiles[kind].clear();
    // An object that still shows a tile of this map stays out of the free list, so the same tile
    // finds it again through GetTileObject instead of another tile taking it.
    for (const auto& object : tilesCache[kind])
      if (isTileAvailableForUse(*object)) freeTiles[kind].push_back(object);
  }

  for (const Ref<OverworldTile>& tile : map->AllTiles()) {
    const Vector2Int cell = CellOf(tile->GridLocation());
    LoadTileTerrain(cell, *tile->StaticData(), false);
    // One entry for each map tile, in the order of AllTiles. GetTileVisualsForLocation and
    // SetPartyLocation count row by row into this list, so that order must hold and no tile may be
    // left out.
    tileVisuals.push_back(
        std::make_unique<OverworldMapTileVisuals>(map, tile, cell, TerrainLayer().CellToLocal(cell), *this));
    tileVisuals.back()->RefreshIfNeeded(false);
    // The figures of the people met there are ready before they are first shown.
    if (tile->HasCharacters())
      for (const auto& character : tile->DynamicData()->characters)
        DataLoader::GetCharactersBaseDataByID(character->baseId);
  }

  // The corner cells give their middles, so half a tile is added all round. With CELL_SIZE 1 and
  // the first cell at (0, 0), 10 rows by 20 columns reach from (-0.5, -9.5) to (19.5, 0.5).
  const Vector2 half{CELL_SIZE / 2, CELL_SIZE / 2};
  const Vector2 first = TerrainLayer().CellToWorld({0, 0});
  const Vector2 last = TerrainLayer().CellToWorld({map->Cols() - 1, -(map->Rows() - 1)});
  const Rect bounds{{first.x - half.x, last.y - half.y}, {last.x + half.x, first.y + half.y}};
  FitSurroundings(bounds);
  // Listeners get the new bounds as the argument; mapBounds still holds the previous ones until
  // they have all run.
  onMapBoundsChanged(bounds);
  mapBounds = bounds;
  // What the new tiles took is active and shows a tile of this map by now, so the same test picks
  // out the leftovers. Hiding them only here spares a reused object from being switched off and
  // on.
  for (auto& kind : tilesCache)
    for (const auto& object : kind)
      if (object && isTileAvailableForUse(*object)) object->Object().SetActive(false);
}

// An object is free when it shows nothing, a tile of another map, or a place the map no longer
// has. One whose place now holds a different tile record is free too.
bool OverworldMapTilesManager::isTileAvailableForUse(const OverworldMapTileBase& object) const {
  const Ref<OverworldTile>& shown = object.tile();
  if (!shown || !map || shown->Location().mapID != map->MapID()) return true;
  const Ref<OverworldTile> here = map->TryGetTile(shown->Location());
  if (!here) return true;
  // Still on show for the same tile: it is taken, unless it was hidden.
  if (here == shown || here->Equals(*shown)) return !object.Object().IsActiveSelf();
  return true;
}

// Walks the kind's whole list. It may return a hidden object, which CreateTileObject switches on
// again.
Weak<OverworldMapTileBase> OverworldMapTilesManager::GetTileObject(const OverworldLocation& location,
                                                                   OverworldMapTileTypes type) const {
  for (const auto& object : tilesCache.at(static_cast<size_t>(type)))
    if (object && object->tile() && object->tile()->Location() == location) return object;
  return {};
}

Weak<OverworldMapTileBase> OverworldMapTilesManager::CreateTileObject(const OverworldLocation& location,
                                                                      OverworldMapTileTypes type) {
  const auto kind = static_cast<size_t>(type);
  // The object that already shows this place is preferred, then a free one, and a new one is made
  // only when both fail.
  Weak<OverworldMapTileBase> found = GetTileObject(location, type);
  auto& free = freeTiles.at(kind);
  while (!found && !free.empty()) {
    const Weak<OverworldMapTileBase> candidate = free.back();
    free.pop_back();
    // Checked again on the way out: since it was listed, the object may have been destroyed, or
    // taken back for its old place through GetTileObject, which leaves it in the list. Without
    // this, two tiles could share one object.
    if (candidate && isTileAvailableForUse(*candidate)) found = candidate;
  }
  if (!found) {
    found = Instantiate<OverworldMapTileBase>(tilePrefabs.at(kind), tileLayers.at(kind));
    // Every object made is remembered here for as long as it exists, because both the search by
    // place and the next LoadMap go through this list.
    tilesCache.at(kind).push_back(found);
  }
  if (!found->Object().IsActiveSelf()) found->Object().SetActive(true);
  return found;
}

// The object stays in tilesCache as well and is not hidden here; this only offers it to the next
// tile that asks.
void OverworldMapTilesManager::ReleaseTileObject(OverworldMapTileBase& object) {
  freeTiles.at(static_cast<size_t>(object.type())).push_back(&object);
}

OverworldMapTileVisuals* OverworldMapTilesManager::GetTileVisualsForLocation(const OverworldLocation& location) const {
  if (!GetPositionByLocation(location)) return nullptr;
  // The check above covers the map and the range. Row 2, column 3 on a map 10 columns wide is
  // entry 23.
  return tileVisuals.at(static_cast<size_t>(location.row * map->Cols() + location.col)).get();
}

// Four strips of the ground, tiled in step with the map's own tiles and drawn only where they are seen, so the
// camera never shows the void past the map's edge, however near an edge it looks.
void OverworldMapTilesManager::FitSurroundings(const Rect& bounds) {
  // An empty map has no edge tile to copy and no first tile to take a place from.
  if (!mapFrame || map->AllTiles().empty()) return;
  // Counts the grounds along the edge, a corner tile once. The most frequent one is continued
  // outside, and on a tie the first in the map's key order wins.
  std::map<OverworldTerrainBaseType, int32_t> grounds;
  for (const Ref<OverworldTile>& tile : map->AllTiles()) {
    const OverworldLocation& at = tile->GridLocation();
    if (at.row == 0 || at.col == 0 || at.row == map->Rows() - 1 || at.col == map->Cols() - 1)
      ++grounds[tile->StaticData()->baseType];
  }
  const auto most = std::ranges::max_element(grounds, {}, [](const auto& ground) { return ground.second; });
  const std::string sprite = ExploreTileArt::GroundSprite(most->first, map->AllTiles().front()->GridLocation());
  // The longer side decides for all four directions: 20 rows by 30 columns gives 42 tiles each
  // way.
  const float reach = static_cast<float>(std::max(map->Rows(), map->Cols()) + SURROUNDINGS_TILES) * CELL_SIZE;
  const Rect outer{bounds.min - Vector2{reach, reach}, bounds.max + Vector2{reach, reach}};
  // The top and bottom strips take the corners and the side strips only the map's own height, so
  // no two of them overlap.
  const Rect strips[] = {
      {{outer.min.x, bounds.max.y}, outer.max},
      {outer.min, {outer.max.x, bounds.min.y}},
      {{outer.min.x, bounds.min.y}, {bounds.min.x, bounds.max.y}},
      {{bounds.max.x, bounds.min.y}, {outer.max.x, bounds.max.y}},
  };
  const char* names[] = {"beyondTop", "beyondBottom", "beyondLeft", "beyondRight"};
  for (size_t side = 0; side < std::size(strips); ++side) {
    Weak<SceneObject> strip = mapFrame->Find(names[side]);
    // A strip is made once and found by name for later maps; only its picture, size and place are
    // set anew each time.
    if (!strip) {
      strip = mapFrame->CreateChild(names[side]);
      const auto renderer = strip->Add<SpriteRenderer>();
      renderer->SetDrawMode(DrawMode::Tiled);
      renderer->SetSortingOrder(SURROUNDINGS_ORDER);
    }
    const auto renderer = strip->Get<SpriteRenderer>();
    renderer->SetSprite(LoadSprite(sprite));
    renderer->SetDrawSize(strips[side].Size());
    // Drawn from its lower left corner, which lies a whole number of tiles from the map's own.
    strip->SetWorldPosition(strips[side].Center());
  }
  FitLandBeyond(most->first);
}

// Each tile past the map's edge looks like one of the map's outer tiles on that ground, chosen by its place: a map
// whose edge stands in a wood, among rocks or under hills goes on among them, with its clearings where the edge has
// open ground. Walls and roads end at the map's edge. The row just below the map stays open, or its trees would reach
// over the edge into the map's last row.
void OverworldMapTilesManager::FitLandBeyond(OverworldTerrainBaseType ground) {
  if (!beyond) return;
  // Cleared before anything can return, so that the last map's land goes even when this one lays
  // none.
  beyond->Clear();
  const AllTileTypes& catalog = AllTileTypes::Current();
  // An empty entry stands for an edge tile with nothing to repeat, and keeps the clearings in
  // proportion: with 10 such tiles, 6 of them trees, 4 of the 10 entries are open.
  std::vector<Ref<engine::ScriptedTile>> looks;
  for (const Ref<OverworldTile>& tile : map->AllTiles()) {
    const OverworldLocation& at = tile->GridLocation();
    const OverworldStaticTileData& data = *tile->StaticData();
    const bool isEdge = at.row == 0 || at.col == 0 || at.row == map->Rows() - 1 || at.col == map->Cols() - 1;
    if (!isEdge || data.baseType != ground) continue;
    Ref<engine::ScriptedTile> look;
    // A tile without overlays may have no groups. As one branch is a temporary, the record's list
    // is copied, and the reference keeps that copy alive for this turn of the loop.
    const auto& standing = data.overlaysByGroups.groups
                               ? data.overlaysByGroups.groups->at(static_cast<size_t>(OverworldTerrainGroups::Blocking))
                               : std::vector<OverworldTerrainOverlay>{};
    if (!standing.empty()) {
      const std::string sprite = catalog.spriteForOverlay(standing.front());
      // The marks are looked for in the catalogue's own name, before DressOverlay has worked on
      // it.
      const bool joins = sprite.find("{joins}") != std::string::npos || sprite.find("{road}") != std::string::npos;
      if (!joins) {
        const Vector2Int cell = CellOf(at);
        // Pose and picture are read at the edge tile's own cell and slot 0, the pose first because
        // it fills the whole record. A picture that cannot be loaded leaves the entry open.
        engine::Tile picture = GetPoseForPosition(OverworldTerrainGroups::Blocking, cell, 0);
        picture.sprite = LoadSprite(GetSpriteForPosition(OverworldTerrainGroups::Blocking, cell, 0));
        if (picture.sprite) look = MakeRef<FixedTile>(std::move(picture));
      }
    }
    looks.push_back(std::move(look));
  }
  if (std::ranges::none_of(looks, [](const auto& look) { return bool(look); })) return;
  // For 20 rows by 30 columns this walks rows -9 to 28 and columns -9 to 38, leaving out the map
  // itself and row 20 under columns 0 to 29.
  for (int32_t row = -BEYOND_TILES; row < map->Rows() + BEYOND_TILES; ++row) {
    for (int32_t col = -BEYOND_TILES; col < map->Cols() + BEYOND_TILES; ++col) {
      if (map->Contains(row, col) || (row == map->Rows() && col >= 0 && col < map->Cols())) continue;
      const OverworldLocation place(row, col, map->MapID());
      const Ref<engine::ScriptedTile>& look = looks.at(static_cast<size_t>(ExploreTileArt::Vary(place, Count(looks))));
      if (look) beyond->SetTile(CellOf(place), look);
    }
  }
}

const OverworldMapTilesManager::LayerInfo* OverworldMapTilesManager::GetLayerByGroup(
    OverworldTerrainGroups group) const {
  // Built at the first ask from pointers into layers, so that list must be complete by then and
  // must not be moved or resized later. A group with no layer gives null, and if two layers share
  // a group the later one wins.
  if (!layersByGroup) {
    layersByGroup.emplace();
    layersByGroup->fill(nullptr);
    for (const LayerInfo& layer : layers) layersByGroup->at(static_cast<size_t>(layer.group)) = &layer;
  }
  return layersByGroup->at(static_cast<size_t>(group));
}

const OverworldMapTilesManager::LayerInfo* OverworldMapTilesManager::GetLayerByOverlayType(
    OverworldTerrainOverlayType type) const {
  if (!layersByOverlayType) {
    layersByOverlayType.emplace();
    for (const LayerInfo& layer : layers)
      for (const OverworldTerrainOverlayType overlay : layer.overlays) (*layersByOverlayType)[overlay] = &layer;
  }
  // An overlay type that no layer lists gives null, and LoadTileTerrain then leaves such an
  // overlay undrawn. A type listed twice belongs to the later layer.
  const auto found = layersByOverlayType->find(type);
  return found == layersByOverlayType->end() ? nullptr : found->second;
}

std::optional<OverworldTerrainGroups> OverworldMapTilesManager::GetGroupByTilemap(
    const engine::TileLayer& tilemap) const {
  for (const LayerInfo& layer : layers)
    if (layer.map.Get() == &tilemap) return layer.group;
  return std::nullopt;
}

// An empty address means no picture, and the asset store is not asked for it.
SpriteRef OverworldMapTilesManager::LoadSprite(const std::string& address) const {
  return address.empty() ? SpriteRef{} : GetAssets().LoadSprite(address);
}

engine::TileLayer& OverworldMapTilesManager::TerrainLayer() const {
  // The layers must include one for Terrain, which is not checked here. All conversions between
  // cells and the world go through this layer's grid.
  return *GetLayerByGroup(OverworldTerrainGroups::Terrain)->map;
}

Ref<engine::ScriptedTile> OverworldMapTilesManager::GetTerrainTile(const OverworldStaticTileData& data,
                                                                   const Ref<OverworldMapTileTerrain>& tile) {
  const OverworldTileMapping* mapping = ProjectServicesLocator::TryLocate<OverworldTileMapping>();
  // Without a mapping, or with an empty answer from it, the layer's own tile is used and picks its
  // picture when it is asked for its look.
  return MappedTile(mapping ? mapping->GetTerrainTile(data.baseType) : std::string(), tile);
}

Ref<engine::ScriptedTile> OverworldMapTilesManager::GetTerrainOverlayTile(const OverworldTerrainOverlay& overlay,
                                                                          const Ref<OverworldMapTileTerrain>& tile) {
  const OverworldTileMapping* mapping = ProjectServicesLocator::TryLocate<OverworldTileMapping>();
  return MappedTile(mapping ? mapping->GetTerrainOverlayTile(overlay.type, overlay.subType) : std::string(), tile);
}

Ref<engine::ScriptedTile> OverworldMapTilesManager::MappedTile(const std::string& mapped,
                                                               const Ref<OverworldMapTileTerrain>& tile) {
  if (mapped.empty()) return tile;
  // Cells with the same mapped picture share one tile. The group is part of the key because the
  // tile still reads its pose from that group.
  auto& made = mappedTiles[{tile->group, mapped}];
  if (!made) made = MakeRef<OverworldMapTileTerrain>(tile->group, mapped);
  return made;
}

void OverworldMapTilesManager::LoadTileTerrain(Vector2Int cell, OverworldStaticTileData& data, bool shouldForce) {
  const LayerInfo& terrain = *GetLayerByGroup(OverworldTerrainGroups::Terrain);
  terrain.map->SetTile(cell, GetTerrainTile(data, terrain.tile));
  // Counts the overlays placed so far in each group. Two of one group take slots 0 and 1, the same
  // numbers as their places in that group's list, and GetSpriteForPosition and GetPoseForPosition
  // rely on this match.
  std::array<int, TERRAIN_GROUPS_AMOUNT> slots{};
  if (data.overlays.empty()) return;
  // A record never sorted before has to be sorted now, even if the caller did not ask. Otherwise
  // the existing lists are kept and only the tiles are set.
  if (!data.overlaysByGroups.groups) {
    data.overlaysByGroups.groups.emplace();
    shouldForce = true;
  }
  // Sorted anew from nothing, so that a record drawn before is not counted twice.
  if (shouldForce)
    for (auto& group : *data.overlaysByGroups.groups) group.clear();
  for (const OverworldTerrainOverlay& overlay : data.overlays) {
    const LayerInfo* layer = GetLayerByOverlayType(overlay.type);
    // Skipped before both the list and the slot count, so the two stay in step.
    if (!layer) continue;
    const auto group = static_cast<size_t>(layer->group);
    if (shouldForce) data.overlaysByGroups.groups->at(group).push_back(overlay);
    layer->map->SetTile(cell, GetTerrainOverlayTile(overlay, layer->tile), slots.at(group)++);
  }
}

void OverworldMapTilesManager::RefreshStaticData(Vector2Int cell, OverworldStaticTileData& data) {
  for (const OverworldTerrainGroups group : EnumValues<OverworldTerrainGroups>()) {
    const LayerInfo* layer = GetLayerByGroup(group);
    if (!layer) continue;
    // Slots are filled from 0 without gaps, so the first empty one ends the walk. Without the
    // removal, a cell going from three overlays to one would keep the old pictures in slots 1 and
    // 2.
    for (int z = 0; layer->map->HasTile(cell, z); ++z) layer->map->RemoveTile(cell, z);
  }
  // Forced, because the groups still hold the overlays as they were before the change.
  LoadTileTerrain(cell, data, true);
}

// Null for a cell outside the map; the two lookups below then answer with no picture and the plain
// pose.
const OverworldTile* OverworldMapTilesManager::TileOfCell(Vector2Int cell) const {
  if (!map || !map->Contains(-cell.y, cell.x)) return nullptr;
  return map->TileAt(-cell.y, cell.x).Get();
}

std::string OverworldMapTilesManager::GetSpriteForPosition(OverworldTerrainGroups group, Vector2Int cell, int z) const {
  const OverworldTile* tile = TileOfCell(cell);
  if (!tile) return "";
  const OverworldStaticTileData& data = *tile->StaticData();
  // The ground has a single picture for each tile, so the slot plays no part.
  if (group == OverworldTerrainGroups::Terrain) return ExploreTileArt::GroundSprite(data.baseType, tile->Location());
  if (!data.overlaysByGroups.groups) return "";
  const auto& overlays = data.overlaysByGroups.groups->at(static_cast<size_t>(group));
  if (z < 0 || z >= Count(overlays)) return "";
  const OverworldTerrainOverlay& overlay = overlays[static_cast<size_t>(z)];
  // GetPoseForPosition makes the same DressOverlay call for the turn; the two must agree, or a
  // joined picture would be turned for another shape.
  return ExploreTileArt::DressOverlay(AllTileTypes::Current().spriteForOverlay(overlay), *map, *tile, overlay).sprite;
}

engine::Tile OverworldMapTilesManager::GetPoseForPosition(OverworldTerrainGroups group, Vector2Int cell, int z) const {
  const OverworldTile* tile = TileOfCell(cell);
  const OverworldStaticTileData* data = tile ? tile->StaticData().Get() : nullptr;
  // The ground, and a cell or slot with no overlay record, takes this constant pose.
  if (group == OverworldTerrainGroups::Terrain || !data || !data->overlaysByGroups.groups) return DOUBLE_MATRIX;
  const auto& overlays = data->overlaysByGroups.groups->at(static_cast<size_t>(group));
  if (z < 0 || z >= Count(overlays)) return DOUBLE_MATRIX;
  const OverworldTerrainOverlay& overlay = overlays[static_cast<size_t>(z)];
  const AllTileTypes& catalog = AllTileTypes::Current();
  const OverlayRotation turn = catalog.rotationForOverlay(overlay);
  // A road turns to meet its neighbours, whatever the map says.
  const float joining = ExploreTileArt::DressOverlay(catalog.spriteForOverlay(overlay), *map, *tile, overlay).rotation;
  // A scale of 0 in the record counts as not set.
  const Vector2 scale = overlay.scale != 0 ? Vector2{overlay.scale, overlay.scale} : DOUBLE_VECTOR;
  // Offsets are shares of a tile, so 0.5 moves the picture by half of CELL_SIZE. The catalogue's
  // turn and the joining turn add up, 90 and 90 making 180, and a mirrored picture gets a negative
  // width.
  return {.offset = {overlay.offset.x * CELL_SIZE, overlay.offset.y * CELL_SIZE},
          .rotation = turn.degrees + joining,
          .scale = {turn.mirrorX ? -scale.x : scale.x, scale.y}};
}

void OverworldMapTilesManager::RefreshTile(size_t index) {
  if (index < tileVisuals.size()) tileVisuals[index]->MarkOrRefresh();
}

std::optional<Rect> OverworldMapTilesManager::GetBoundsByLocation(const OverworldLocation& location) const {
  const auto position = GetPositionByLocation(location);
  if (!position) return std::nullopt;
  // Grows with the object's own scale. Its x serves for both sides, so tiles are taken as square.
  const float size = CELL_SIZE * Object().Scale().x;
  return Rect::Around(*position, {size, size});
}

std::optional<Vector2> OverworldMapTilesManager::GetPositionByLocation(const OverworldLocation& location) const {
  // Other methods use this answer as their test that a place is on the shown map, so the map's ID
  // is compared as well as the range.
  if (!map || location.mapID != map->MapID() || !map->Contains(location.row, location.col)) return std::nullopt;
  return TerrainLayer().CellToWorld(CellOf(location));
}

Weak<OverworldParty> OverworldMapTilesManager::GetPartyOnTile(const OverworldLocation& location) const {
  if (!GetPositionByLocation(location)) return {};
  // The cast relies on the prefab of the Party kind being an OverworldMapTileParty. The tile's
  // visuals exist, as the place was checked just before.
  const auto* people = static_cast<OverworldMapTileParty*>(
      GetTileVisualsForLocation(location)->VisualTile(OverworldMapTileTypes::Party));
  return people ? people->party() : nullptr;
}

Weak<OverworldParty> OverworldMapTilesManager::CreateWalkingParty(const std::vector<Ref<Character>>& heroes,
                                                                  const OverworldLocation& location,
                                                                  Vector2 overridePosition) {
  const auto place = GetPositionByLocation(location);
  if (!place) return {};
  // This party hangs under objectsRoot and never enters tilesCache, so LoadMap neither reuses nor
  // hides it.
  const Weak<SceneObject> holder = objectsRoot->CreateChild("Walking " + location.ToString());
  const auto party = holder->Add<OverworldParty>();
  party->Configure(figureScale, bubbleTemplate);
  party->LoadParty(heroes);
  // Despite its name, overridePosition is added to the tile's position and does not replace it.
  party->PlaceAt(*place + overridePosition);
  return party;
}

std::optional<OverworldLocation> OverworldMapTilesManager::LocationAt(Vector2 world) const {
  if (!map) return std::nullopt;
  const Vector2Int cell = TerrainLayer().WorldToCell(world);
  const int32_t row = -cell.y;
  if (!map->Contains(row, cell.x)) return std::nullopt;
  return OverworldLocation(row, cell.x, map->MapID());
}

void OverworldMapTilesManager::SetPartyLocation(std::optional<OverworldLocation> location) {
  // The new place is stored before the refresh, because the Structure rule asks IsPartyAboardAt.
  // The tile left behind can then show its ship again, and the one reached stops showing it.
  const auto previous = std::exchange(partyLocation, location);
  for (const auto& place : {previous, location}) {
    if (place && map && map->Contains(place->row, place->col))
      RefreshTile(static_cast<size_t>(place->row * map->Cols() + place->col));
  }
}

Rect OverworldMapTilesManager::GetPartyBoundsByLocation(const OverworldLocation& location) const {
  const auto position = GetPositionByLocation(location);
  if (!position) return {};
  const Rect area = GetTileVisualsForLocation(location)->partyRect();
  const float size = CELL_SIZE * Object().Scale().x;
  // The position is the tile's middle and partyRect counts from its lower corner. With size 2 and
  // a middle at (10, 4), shares (0, 0) to (1, 0.5) become (9, 3) to (11, 4).
  const Vector2 corner = *position - Vector2{size / 2, size / 2};
  return {corner + area.min * size, corner + area.max * size};
}

// The HUD's panels and bar stand over the map, a button or not, and hide the tiles under them: a tap there is theirs.
// What stands on a canvas in the world, over a tile, does not hide it.
bool OverworldMapTilesManager::IsOnTheScreensUi(const SceneObject* hit) {
  bool isOnCanvas = false;
  for (const SceneObject* at = hit; at; at = at->Parent().Get()) {
    const Weak<engine::Canvas> canvas = at->Get<engine::Canvas>();
    if (!canvas) continue;
    // A world canvas anywhere up the chain settles the matter, even above a screen canvas already
    // passed.
    if (!canvas->IsScreenCanvas()) return false;
    isOnCanvas = true;
  }
  return isOnCanvas;
}

// Unscaled time, so that a change in game speed does not alter how long a tap may last.
void OverworldMapTilesManager::Update() { clock += UnscaledDeltaTime(); }

void OverworldMapTilesManager::HandleTaps() {
  if (!map || !onClick || !shouldEnableTileClicks) return;
  const engine::Input& input = GetInput();
  // The press only notes time and place; everything is judged at the release. As the release is
  // tested afterwards, a press and release within one frame still count as a tap.
  if (input.WasPressedThisFrame()) {
    clickStartTime = clock;
    originalScreenPosition = input.PointerPosition();
  }
  if (!input.WasReleasedThisFrame() || eventSystem->CurrentSelectedObject()) return;
  // What lies under the pointer at the release decides, not what was there at the press.
  if (IsOnTheScreensUi(input.ObjectAt(input.PointerPosition()).Get())) return;
  // A longer way than this is a drag of the map, and a longer hold than the next line allows is
  // not a tap either.
  if (Distance(originalScreenPosition, input.PointerPosition()) > TAP_DISTANCE) return;
  if (clock - clickStartTime > TAP_SECONDS) return;
  const engine::Camera* camera = cameraToUse ? cameraToUse.Get() : nullptr;
  if (!camera) return;
  const auto location = LocationAt(camera->ScreenToWorld(input.PointerPosition()));
  if (!location) return;
  // LocationAt returns only places on the shown map, so the position is there to be read.
  onClick(*location, *GetPositionByLocation(*location));
}

std::vector<Rect> OverworldMapTilesManager::TouchSpots() const {
  const engine::Camera* camera = cameraToUse ? cameraToUse.Get() : nullptr;
  // Answers with nothing under conditions in which HandleTaps would ignore a tap, and also while
  // the map is hidden.
  if (!map || !onClick || !shouldEnableTileClicks || !camera || !Object().IsActive()) return {};
  const float half = CELL_SIZE * Object().Scale().x * 0.5f;
  std::vector<Rect> spots;
  for (int32_t row = 0; row < map->Rows(); ++row) {
    for (int32_t col = 0; col < map->Cols(); ++col) {
      const Vector2 middle = *GetPositionByLocation(OverworldLocation(row, col, map->MapID()));
      const Vector2 low = camera->WorldToScreen(middle - Vector2{half, half});
      const Vector2 high = camera->WorldToScreen(middle + Vector2{half, half});
      // The corners are put in order again, as an axis may run the other way on screen than in the
      // world.
      spots.push_back(
          {{std::min(low.x, high.x), std::min(low.y, high.y)}, {std::max(low.x, high.x), std::max(low.y, high.y)}});
    }
  }
  return spots;
}

}  // namespace velmora
