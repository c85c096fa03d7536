#include "screens/maps_view/explore/map/overworld_map_tiles_manager.h"

#include <algorithm>

#include "core/di/project_services_locator.h"
#include "engine/assets/assets.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_graphics.h"
#include "engine/tiles/tile_layer.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/heroes/character_data.h"
#include "game/maps/overworld/overworld_dynamic_tile_data.h"
#include "game/maps/overworld/overworld_map.h"
#include "game/maps/overworld/overworld_tile.h"
#include "game/maps/pictures/all_tile_types.h"
#include "game/session/i_local_player_provider.h"
#include "screens/figures/avatar_animation_params.h"
#include "screens/figures/figure_builder.h"
#include "screens/maps_view/explore/map/explore_shroud.h"
#include "screens/maps_view/explore/map/explore_tile_art.h"
#include "screens/maps_view/explore/map/map_sorting.h"
#include "screens/maps_view/explore/map/overworld_map_tile_visuals.h"
#include "screens/maps_view/explore/party/overworld_party.h"

namespace velmora {

namespace {

// The up, right, down and left neighbours, and the turn that points an upright picture at each.
constexpr std::array<std::pair<int, int>, 4> SIDES{{{-1, 0}, {0, 1}, {1, 0}, {0, -1}}};
constexpr std::array<float, 4> TOWARD{0, 270, 180, 90};
// The diagonal neighbours, up right first, and the turn that points a picture of the top right corner at each.
constexpr std::array<std::pair<int, int>, 4> CORNERS{{{-1, 1}, {-1, -1}, {1, -1}, {1, 1}}};
constexpr std::array<float, 4> TOWARD_CORNER{0, 90, 180, 270};
// The frame over the fog.
constexpr int32_t FRAME_ORDER = 11;
constexpr float FRAME_THICKNESS = 0.32f;

using Types = OverworldMapTileTypes;
constexpr size_t KIND_COUNT = 8;

// What each kind is made of, as its template would say.
Weak<OverworldMapTileBase> AddKind(SceneObject& object, Types type) {
  switch (type) {
    case Types::Structure:
      return object.Add<OverworldMapTileStructure>();
    case Types::Party:
      return object.Add<OverworldMapTileParty>();
    case Types::Collectible:
      return object.Add<OverworldMapTileCollectible>();
    case Types::Fog:
      return object.Add<OverworldMapTileFog>();
    default: {
      const auto general = object.Add<OverworldMapTileGeneral>();
      general->Setup(type, type == Types::WaterEffect ? Vector2{0.12f, 0.08f} : Vector2{0, 0});
      return general;
    }
  }
}

}  // namespace

OverworldMapTilesManager::OverworldMapTilesManager() = default;
OverworldMapTilesManager::~OverworldMapTilesManager() = default;

void OverworldMapTilesManager::Bind(Binder& b) {
  Component::Bind(b);
  b("groundLayer", groundLayer);
  b("edgeLayer", edgeLayer);
  b("decorationLayer", decorationLayer);
  b("blockingLayer", blockingLayer);
  b("fogLayer", fogLayer);
  b("objectsRoot", objectsRoot);
  b("bubbleTemplate", bubbleTemplate);
  b("treasureTemplate", treasureTemplate);
  b.Optional("cameraToUse", cameraToUse);
  b.Optional("mapFrame", mapFrame);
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

Vector2Int OverworldMapTilesManager::CellOf(const OverworldLocation& location) const {
  return {location.col, -location.row};
}

Ref<Player> OverworldMapTilesManager::LocalPlayer() const {
  return localPlayerProvider ? localPlayerProvider->LocalPlayer() : nullptr;
}

bool OverworldMapTilesManager::IsPartyAboardAt(const OverworldLocation& location) const {
  return partyLocation && *partyLocation == location;
}

Rect OverworldMapTilesManager::WalkableRectForOverlay(const OverworldTerrainOverlay& overlay) {
  static const AllTileTypes plain;
  const AllTileTypes* catalog = ProjectServicesLocator::TryLocate<AllTileTypes>();
  const WalkableRect rect = (catalog ? *catalog : plain).walkableRectForOverlay(overlay);
  return {{rect.x, rect.y}, {rect.x + rect.width, rect.y + rect.height}};
}

void OverworldMapTilesManager::LoadMap(Ref<OverworldMap> newMap, ClickCallback callback) {
  map = std::move(newMap);
  onClick = std::move(callback);
  for (const auto& layer : {groundLayer, edgeLayer, decorationLayer, blockingLayer, fogLayer}) layer->Clear();
  // What showed the last map stays where it is until the new one has taken what it can of it.
  for (auto& kind : tilesCache) std::erase_if(kind, [](const Weak<OverworldMapTileBase>& object) { return !object; });
  for (const auto& cell : tileVisuals) cell->UnregisterFromEvents();
  tileVisuals.clear();
  for (size_t kind = 0; kind < KIND_COUNT; ++kind) {
    freeTiles[kind].clear();
    for (const auto& object : tilesCache[kind])
      if (isTileAvailableForUse(*object)) freeTiles[kind].push_back(object);
  }

  for (const Ref<OverworldTile>& tile : map->AllTiles()) {
    const Vector2Int cell = CellOf(tile->GridLocation());
    tileVisuals.push_back(
        std::make_unique<OverworldMapTileVisuals>(map, tile, cell, groundLayer->CellToLocal(cell), *this));
    LoadTileTerrain(tileVisuals.size() - 1);
    tileVisuals.back()->RefreshIfNeeded(false);
    // The figures of the people met there are ready before they are first shown.
    if (tile->HasCharacters())
      for (const auto& character : tile->DynamicData()->characters)
        DataLoader::GetCharactersBaseDataByID(character->baseId);
  }

  const Vector2 half{CELL_SIZE / 2, CELL_SIZE / 2};
  const Vector2 first = Object().ToWorld(groundLayer->CellToLocal({0, 0}));
  const Vector2 last = Object().ToWorld(groundLayer->CellToLocal({map->Cols() - 1, -(map->Rows() - 1)}));
  const Rect bounds{{first.x - half.x, last.y - half.y}, {last.x + half.x, first.y + half.y}};
  FitFrame(bounds);
  onMapBoundsChanged(bounds);
  mapBounds = bounds;
  for (auto& kind : tilesCache)
    for (const auto& object : kind)
      if (object && isTileAvailableForUse(*object)) object->Object().SetActive(false);
}

bool OverworldMapTilesManager::isTileAvailableForUse(const OverworldMapTileBase& object) const {
  const Ref<OverworldTile>& shown = object.tile();
  if (!shown || !map || shown->Location().mapID != map->MapID()) return true;
  const Ref<OverworldTile> here = map->TryGetTile(shown->Location());
  if (!here) return true;
  // Still on show for the same tile: it is taken, unless it was hidden.
  if (here == shown || here->Equals(*shown)) return !object.Object().IsActiveSelf();
  return true;
}

Weak<OverworldMapTileBase> OverworldMapTilesManager::GetTileObject(const OverworldLocation& location,
                                                                   OverworldMapTileTypes type) const {
  for (const auto& object : tilesCache.at(static_cast<size_t>(type)))
    if (object && object->tile() && object->tile()->Location() == location) return object;
  return {};
}

Weak<OverworldMapTileBase> OverworldMapTilesManager::CreateTileObject(const OverworldLocation& location,
                                                                      OverworldMapTileTypes type) {
  const auto kind = static_cast<size_t>(type);
  Weak<OverworldMapTileBase> found = GetTileObject(location, type);
  auto& free = freeTiles.at(kind);
  while (!found && !free.empty()) {
    const Weak<OverworldMapTileBase> candidate = free.back();
    free.pop_back();
    if (candidate && isTileAvailableForUse(*candidate)) found = candidate;
  }
  if (!found) {
    const Weak<SceneObject> object = objectsRoot->CreateChild(std::string(EnumName(type)));
    found = AddKind(*object, type);
    tilesCache.at(kind).push_back(found);
  }
  if (!found->Object().IsActiveSelf()) found->Object().SetActive(true);
  return found;
}

void OverworldMapTilesManager::ReleaseTileObject(OverworldMapTileBase& object) {
  freeTiles.at(static_cast<size_t>(object.type())).push_back(&object);
}

OverworldMapTileVisuals* OverworldMapTilesManager::GetTileVisualsForLocation(const OverworldLocation& location) const {
  if (!GetPositionByLocation(location)) return nullptr;
  return tileVisuals.at(static_cast<size_t>(location.row * map->Cols() + location.col)).get();
}

// A plank along each side, so that only the rim is drawn and not the map's whole breadth.
void OverworldMapTilesManager::FitFrame(const Rect& bounds) {
  if (!mapFrame) return;
  const Rect outer{bounds.min - Vector2{FRAME_MARGIN, FRAME_MARGIN}, bounds.max + Vector2{FRAME_MARGIN, FRAME_MARGIN}};
  const float inset = FRAME_THICKNESS / 2;
  struct Side {
    const char* name;
    Vector2 middle;
    float length;
    float rotation;
  };
  const Side sides[] = {
      {"top", {outer.Center().x, outer.max.y - inset}, outer.Width(), 0},
      {"bottom", {outer.Center().x, outer.min.y + inset}, outer.Width(), 0},
      {"left", {outer.min.x + inset, outer.Center().y}, outer.Height() - 2 * FRAME_THICKNESS, 90},
      {"right", {outer.max.x - inset, outer.Center().y}, outer.Height() - 2 * FRAME_THICKNESS, 90},
  };
  for (const Side& side : sides) {
    Weak<SceneObject> plank = mapFrame->Find(side.name);
    if (!plank) {
      plank = mapFrame->CreateChild(side.name);
      const auto renderer = plank->Add<SpriteRenderer>();
      renderer->SetSprite("explore/frame_plank");
      renderer->SetSortingOrder(FRAME_ORDER);
    }
    plank->Get<SpriteRenderer>()->SetDrawSize({side.length, FRAME_THICKNESS});
    plank->SetWorldPosition(side.middle);
    plank->SetRotation(side.rotation);
  }
}

void OverworldMapTilesManager::LoadTileTerrain(size_t index) {
  const OverworldMapTileVisuals& visuals = *tileVisuals.at(index);
  const Vector2Int at = visuals.gridPosition();
  const OverworldTile& tile = *visuals.tile();
  const OverworldStaticTileData& data = *tile.StaticData();
  const auto sprite = [this](const std::string& address) { return GetAssets().LoadSprite(address); };
  // Ground pictures are a little larger than their tile, so that neighbours overlap and no seam shows.
  if (const std::string ground = ExploreTileArt::GroundSprite(data.baseType, tile.Location()); !ground.empty())
    groundLayer->SetTile(at, engine::Tile{.sprite = sprite(ground), .scale = {1.02f, 1.02f}});

  const int32_t ownLayer = ExploreTileArt::GroundLayer(*map, data.baseType);
  // The ground of the neighbour that far away when it draws its border over this tile.
  const auto higherAt = [&](int dRow, int dCol) -> std::optional<OverworldTerrainBaseType> {
    const OverworldLocation next(tile.Location().row + dRow, tile.Location().col + dCol, tile.Location().mapID);
    const Ref<OverworldTile> neighbour = map->TryGetTile(next);
    if (!neighbour) return std::nullopt;
    const OverworldTerrainBaseType higher = neighbour->StaticData()->baseType;
    if (higher == data.baseType || higher == OverworldTerrainBaseType::None) return std::nullopt;
    if (ExploreTileArt::GroundLayer(*map, higher) <= ownLayer) return std::nullopt;
    return higher;
  };
  int edgeSlot = 0;
  const auto border = [&](const char* piece, OverworldTerrainBaseType higher, float rotation) {
    // A border fills its tile's side up to the higher ground, which is drawn a little past its own tile.
    edgeLayer->SetTile(
        at,
        engine::Tile{.sprite = sprite(std::string("explore/edges/") + piece + "@" + ExploreTileArt::PaletteOf(higher)),
                     .rotation = rotation,
                     .scale = {1.06f, 1.06f}},
        edgeSlot++);
  };
  // The sides that a higher ground borders, one bit each from the top round to the left; the sides of one ground are
  // drawn as one piece so that their rims join.
  std::vector<std::pair<OverworldTerrainBaseType, unsigned>> grounds;
  for (size_t side = 0; side < SIDES.size(); ++side) {
    const auto higher = higherAt(SIDES[side].first, SIDES[side].second);
    if (!higher) continue;
    auto found = std::ranges::find(grounds, *higher, &std::pair<OverworldTerrainBaseType, unsigned>::first);
    if (found == grounds.end()) found = grounds.insert(grounds.end(), {*higher, 0u});
    found->second |= 1u << side;
  }
  for (const auto& [higher, sides] : grounds) {
    if (const auto piece = ExploreTileArt::EdgePiece(sides)) {
      border(piece->sprite, higher, piece->rotation);
      continue;
    }
    // Opposite sides, each on its own.
    for (size_t side = 0; side < SIDES.size(); ++side)
      if (sides & (1u << side)) border("line", higher, TOWARD[side]);
  }
  // Where a higher ground's corner touches this tile alone, the borders of its two sides are joined round it.
  for (size_t corner = 0; corner < CORNERS.size(); ++corner) {
    const auto [dRow, dCol] = CORNERS[corner];
    const auto higher = higherAt(dRow, dCol);
    if (higher && !higherAt(dRow, 0) && !higherAt(0, dCol)) border("corner", *higher, TOWARD_CORNER[corner]);
  }

  int decorationSlot = 0;
  int blockingSlot = 0;
  for (const OverworldTerrainOverlay& overlay : data.overlays) {
    const bool isLow =
        overlay.type == OverworldTerrainOverlayType::Decorations || overlay.type == OverworldTerrainOverlayType::Path;
    engine::TileLayer& layer = isLow ? *decorationLayer : *blockingLayer;
    int& slot = isLow ? decorationSlot : blockingSlot;
    const float scale = overlay.scale != 0 ? overlay.scale : 1.0f;
    for (const ExploreTileArt::Placed& piece : ExploreTileArt::OverlaySprites(*map, tile, overlay)) {
      layer.SetTile(at,
                    engine::Tile{.sprite = sprite(piece.sprite),
                                 .offset = {overlay.offset.x * CELL_SIZE, overlay.offset.y * CELL_SIZE},
                                 .rotation = piece.rotation,
                                 .scale = {piece.mirrorX ? -scale : scale, scale}},
                    slot++);
    }
  }
}

void OverworldMapTilesManager::ClearGround(size_t index) {
  const Vector2Int at = tileVisuals.at(index)->gridPosition();
  for (const auto& layer : {groundLayer, edgeLayer, decorationLayer, blockingLayer})
    for (int slot = 0; layer->HasTile(at, slot); ++slot) layer->RemoveTile(at, slot);
}

void OverworldMapTilesManager::RefreshStaticData(const OverworldMapTileVisuals& cell) {
  // A changed ground changes the edges of its neighbours too, round its corners as well.
  const OverworldLocation here = cell.tile()->Location();
  for (const auto& [dRow, dCol] : std::array<std::pair<int, int>, 9>{
           {{0, 0}, SIDES[0], SIDES[1], SIDES[2], SIDES[3], CORNERS[0], CORNERS[1], CORNERS[2], CORNERS[3]}}) {
    const int32_t row = here.row + dRow;
    const int32_t col = here.col + dCol;
    if (!map->Contains(row, col)) continue;
    const size_t other = static_cast<size_t>(row * map->Cols() + col);
    ClearGround(other);
    LoadTileTerrain(other);
  }
}

void OverworldMapTilesManager::RefreshTile(size_t index) {
  if (index < tileVisuals.size()) tileVisuals[index]->MarkOrRefresh();
}

std::optional<Rect> OverworldMapTilesManager::GetBoundsByLocation(const OverworldLocation& location) const {
  const auto position = GetPositionByLocation(location);
  if (!position) return std::nullopt;
  const float size = CELL_SIZE * Object().Scale().x;
  return Rect::Around(*position, {size, size});
}

std::optional<Vector2> OverworldMapTilesManager::GetPositionByLocation(const OverworldLocation& location) const {
  if (!map || location.mapID != map->MapID() || !map->Contains(location.row, location.col)) return std::nullopt;
  return groundLayer->CellToWorld(CellOf(location));
}

Weak<OverworldParty> OverworldMapTilesManager::GetPartyOnTile(const OverworldLocation& location) const {
  if (!GetPositionByLocation(location)) return {};
  const auto* people = static_cast<OverworldMapTileParty*>(
      GetTileVisualsForLocation(location)->VisualTile(OverworldMapTileTypes::Party));
  return people ? people->party() : nullptr;
}

Weak<OverworldParty> OverworldMapTilesManager::CreateWalkingParty(const std::vector<Ref<Character>>& heroes,
                                                                  const OverworldLocation& location,
                                                                  Vector2 overridePosition) {
  const auto place = GetPositionByLocation(location);
  if (!place) return {};
  const Weak<SceneObject> holder = objectsRoot->CreateChild("Walking " + location.ToString());
  const auto party = holder->Add<OverworldParty>();
  party->Configure(figureScale, bubbleTemplate);
  party->LoadParty(heroes);
  party->PlaceAt(*place + overridePosition);
  return party;
}

std::optional<OverworldLocation> OverworldMapTilesManager::LocationAt(Vector2 world) const {
  if (!map) return std::nullopt;
  const Vector2Int cell = groundLayer->WorldToCell(world);
  const int32_t row = -cell.y;
  if (!map->Contains(row, cell.x)) return std::nullopt;
  return OverworldLocation(row, cell.x, map->MapID());
}

void OverworldMapTilesManager::SetPartyLocation(std::optional<OverworldLocation> location) {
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
  const Vector2 corner = *position - Vector2{size / 2, size / 2};
  return {corner + area.min * size, corner + area.max * size};
}

void OverworldMapTilesManager::HandleTaps() {
  clock += UnscaledDeltaTime();
  if (!map || !onClick || !shouldEnableTileClicks) return;
  const engine::Input& input = GetInput();
  if (input.WasPressedThisFrame()) {
    clickStartTime = clock;
    originalScreenPosition = input.PointerPosition();
  }
  if (!input.WasReleasedThisFrame() || input.Selected()) return;
  if (Distance(originalScreenPosition, input.PointerPosition()) > TAP_DISTANCE) return;
  if (clock - clickStartTime > TAP_SECONDS) return;
  const engine::Camera* camera = cameraToUse ? cameraToUse.Get() : nullptr;
  if (!camera) return;
  const auto location = LocationAt(camera->ScreenToWorld(input.PointerPosition()));
  if (!location) return;
  onClick(*location, *GetPositionByLocation(*location));
}

std::vector<Rect> OverworldMapTilesManager::TouchSpots() const {
  const engine::Camera* camera = cameraToUse ? cameraToUse.Get() : nullptr;
  if (!map || !onClick || !shouldEnableTileClicks || !camera || !Object().IsActive()) return {};
  const float half = CELL_SIZE * Object().Scale().x * 0.5f;
  std::vector<Rect> spots;
  for (int32_t row = 0; row < map->Rows(); ++row) {
    for (int32_t col = 0; col < map->Cols(); ++col) {
      const Vector2 middle = *GetPositionByLocation(OverworldLocation(row, col, map->MapID()));
      const Vector2 low = camera->WorldToScreen(middle - Vector2{half, half});
      const Vector2 high = camera->WorldToScreen(middle + Vector2{half, half});
      spots.push_back(
          {{std::min(low.x, high.x), std::min(low.y, high.y)}, {std::max(low.x, high.x), std::max(low.y, high.y)}});
    }
  }
  return spots;
}

}  // namespace velmora
