#include "screens/maps_view/explore/map/overworld_map_tiles_manager.h"

#include <algorithm>

#include "engine/animation/animator.h"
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
#include "game/session/i_local_player_provider.h"
#include "screens/figures/avatar_animation_params.h"
#include "screens/figures/figure_builder.h"
#include "screens/maps_view/explore/map/explore_shroud.h"
#include "screens/maps_view/explore/map/explore_tile_art.h"
#include "screens/maps_view/explore/map/map_sorting.h"
#include "screens/maps_view/explore/map/single_cloud_visuals.h"
#include "screens/maps_view/explore/map/tile_kinds.h"
#include "screens/maps_view/explore/party/overworld_party.h"

namespace velmora {

namespace {

// The up, right, down and left neighbours, and the turn that points an upright picture at each.
constexpr std::array<std::pair<int, int>, 4> SIDES{{{-1, 0}, {0, 1}, {1, 0}, {0, -1}}};
constexpr std::array<float, 4> TOWARD{0, 270, 180, 90};
// The diagonal neighbours, up right first, and the turn that points a picture of the top right corner at each.
constexpr std::array<std::pair<int, int>, 4> CORNERS{{{-1, 1}, {-1, -1}, {1, -1}, {1, 1}}};
constexpr std::array<float, 4> TOWARD_CORNER{0, 90, 180, 270};
// Clouds overlap their neighbours, so that the fog has no gaps.
constexpr float CLOUD_SCALE = 1.5f;
// The pictures of structures were drawn to fill their tile, so a kind's size and lift count for this share.
constexpr float STRUCTURE_SCALE_SHARE = 0.35f;
constexpr float STRUCTURE_OFFSET_SHARE = 0.25f;
// Marks stand above the trees and the people.
constexpr int32_t NOTIFICATION_ORDER = 50;
constexpr int32_t HIGHLIGHT_ORDER = 2;
// A vanishing cloud is drawn with the fog, and the frame over it.
constexpr int32_t FOG_ORDER = 10;
constexpr int32_t FRAME_ORDER = 11;
constexpr float FRAME_THICKNESS = 0.32f;
// The icon of a reward at its kind's size 1 is this share of its own size.
constexpr float ICON_SCALE_SHARE = 0.45f;
// A share of the open water tiles catches the light at each redraw.
constexpr float WATER_EFFECT_CHANCE = 0.3f;
// The decoration that is a whirlpool.
constexpr int32_t WHIRLPOOL_SUB_TYPE = 28;
// Where the lamp of the lighthouse picture burns, above its foot.
constexpr float LIGHTHOUSE_LAMP_HEIGHT = 0.83f;

// People who keep a structure stand guard before it, around its wreck on the water; elsewhere they stand together.
OverworldPartyFormation PeopleFormation(const OverworldTile& tile) {
  if (!tile.HasStructure()) return OverworldPartyFormation::Standard;
  return tile.StaticData()->IsWater() ? OverworldPartyFormation::Shipwreck : OverworldPartyFormation::Guard;
}

// Miners stand a little lower, at the foot of their mine.
Vector2 PeopleOffset(const OverworldTile& tile) {
  if (!tile.HasStructure()) return {0, 0};
  const OverworldObject structure = tile.TileStructure();
  const bool isMine = structure == OverworldObject::MineGold || structure == OverworldObject::MineDiamonds ||
                      structure == OverworldObject::MineGoldBig;
  return {0, isMine ? -0.3f * OverworldMapTilesManager::CELL_SIZE : 0};
}

}  // namespace

// One tile of the shown map and the objects that stand on it. It hears its tile's events for as long as it lives.
struct OverworldMapTilesManager::Cell : Tracked {
  Ref<OverworldTile> tile;
  Vector2Int cell;
  Weak<SceneObject> structure;
  Weak<SceneObject> treasure;
  Weak<SceneObject> vehicle;
  Weak<SceneObject> people;
  std::string peopleShown;
  // Over the structure or the people, what they have for the party; and the mark of a goal of the stage.
  Weak<SceneObject> notification;
  Weak<SceneObject> raft;
  Weak<SceneObject> highlight;
  // The cloud that drifts away once the tile is uncovered.
  Weak<SceneObject> cloud;
  // What moves on a seen tile: light on open water, a whirlpool, the fire of a lit lighthouse.
  Weak<SceneObject> waterEffect;
  Weak<SceneObject> whirlpool;
  Weak<SceneObject> lighthouseFire;
};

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
  for (size_t index = 0; index < cells.size(); ++index) RefreshTile(index);
}

Vector2Int OverworldMapTilesManager::CellOf(const OverworldLocation& location) const {
  return {location.col, -location.row};
}

void OverworldMapTilesManager::LoadMap(Ref<OverworldMap> newMap, ClickCallback callback) {
  for (const auto& cell : cells) {
    if (cell->structure) cell->structure->Destroy();
    if (cell->treasure) cell->treasure->Destroy();
    if (cell->vehicle) cell->vehicle->Destroy();
    if (cell->people) cell->people->Destroy();
    for (const auto& slot : {cell->notification, cell->raft, cell->highlight, cell->cloud, cell->waterEffect,
                             cell->whirlpool, cell->lighthouseFire})
      if (slot) slot->Destroy();
  }
  cells.clear();
  for (const auto& layer : {groundLayer, edgeLayer, decorationLayer, blockingLayer, fogLayer}) layer->Clear();
  map = std::move(newMap);
  onClick = std::move(callback);

  for (const Ref<OverworldTile>& tile : map->AllTiles()) {
    auto cell = std::make_unique<Cell>();
    cell->tile = tile;
    cell->cell = CellOf(tile->GridLocation());
    const size_t index = cells.size();
    tile->onTileDataChanged.Add(cell.get(), [this, index] { RefreshTile(index); });
    tile->onTileStaticDataChanged.Add(cell.get(), [this, index] { RefreshStaticData(index); });
    cells.push_back(std::move(cell));
  }
  for (size_t index = 0; index < cells.size(); ++index) {
    DrawGround(index);
    RefreshTile(index);
  }

  const Vector2 half{CELL_SIZE / 2, CELL_SIZE / 2};
  const Vector2 first = Object().ToWorld(groundLayer->CellToLocal({0, 0}));
  const Vector2 last = Object().ToWorld(groundLayer->CellToLocal({map->Cols() - 1, -(map->Rows() - 1)}));
  const Rect bounds{{first.x - half.x, last.y - half.y}, {last.x + half.x, first.y + half.y}};
  FitFrame(bounds);
  onMapBoundsChanged(bounds);
  mapBounds = bounds;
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

void OverworldMapTilesManager::DrawGround(size_t index) {
  const Cell& cell = *cells.at(index);
  const OverworldTile& tile = *cell.tile;
  const OverworldStaticTileData& data = *tile.StaticData();
  const auto sprite = [this](const std::string& address) { return GetAssets().LoadSprite(address); };
  // Ground pictures are a little larger than their tile, so that neighbours overlap and no seam shows.
  if (const std::string ground = ExploreTileArt::GroundSprite(data.baseType, tile.Location()); !ground.empty())
    groundLayer->SetTile(cell.cell, engine::Tile{.sprite = sprite(ground), .scale = {1.02f, 1.02f}});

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
        cell.cell,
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
      layer.SetTile(cell.cell,
                    engine::Tile{.sprite = sprite(piece.sprite),
                                 .offset = {overlay.offset.x * CELL_SIZE, overlay.offset.y * CELL_SIZE},
                                 .rotation = piece.rotation,
                                 .scale = {piece.mirrorX ? -scale : scale, scale}},
                    slot++);
    }
  }
}

void OverworldMapTilesManager::ClearGround(size_t index) {
  const Vector2Int at = cells.at(index)->cell;
  for (const auto& layer : {groundLayer, edgeLayer, decorationLayer, blockingLayer})
    for (int slot = 0; layer->HasTile(at, slot); ++slot) layer->RemoveTile(at, slot);
}

void OverworldMapTilesManager::RefreshStaticData(size_t index) {
  ClearGround(index);
  DrawGround(index);
  // A changed ground changes the edges of its neighbours too, round its corners as well.
  const Vector2Int at = cells.at(index)->cell;
  for (const auto& [dRow, dCol] : std::array<std::pair<int, int>, 8>{
           {SIDES[0], SIDES[1], SIDES[2], SIDES[3], CORNERS[0], CORNERS[1], CORNERS[2], CORNERS[3]}}) {
    const int32_t row = -at.y + dRow;
    const int32_t col = at.x + dCol;
    if (!map->Contains(row, col)) continue;
    const size_t other = static_cast<size_t>(row * map->Cols() + col);
    ClearGround(other);
    DrawGround(other);
  }
  RefreshTile(index);
}

void OverworldMapTilesManager::RefreshTile(size_t index) {
  if (index >= cells.size()) return;
  Cell& cell = *cells[index];
  const OverworldTile& tile = *cell.tile;
  const Vector2 local = groundLayer->CellToLocal(cell.cell);
  const auto place = [&](Weak<SceneObject>& slot, const std::string& name, const std::string& address, Vector2 offset,
                         const TemplateRef* prefab = nullptr) {
    if (address.empty()) {
      if (slot) slot->Destroy();
      return;
    }
    if (!slot && prefab) {
      slot = Instantiate<SceneObject>(*prefab, objectsRoot);
      slot->SetName(name);
      slot->SetActive(true);
      StandAmongTheTrees(*slot);
    } else if (!slot) {
      slot = objectsRoot->CreateChild(name);
      slot->Add<SpriteRenderer>();
      StandAmongTheTrees(*slot);
    }
    slot->SetLocalPosition(local + offset);
    slot->Get<SpriteRenderer>()->SetSprite(address);
  };

  // A structure's size and place are the map's where it gives a size, else those of its kind.
  const OverworldStaticTileData& placing = *tile.StaticData();
  const auto [kindScale, kindOffset] = OverworldMapTileStructure::GetScaleAndOffsetForStructureType(
      tile.HasStructure() ? tile.TileStructure() : OverworldObject::Empty);
  const bool isPlacedByMap = placing.tileStructureScale != 0;
  const float structureScale = isPlacedByMap ? placing.tileStructureScale : kindScale;
  const Vector2 shift =
      isPlacedByMap ? Vector2{placing.tileStructureOffset.x, placing.tileStructureOffset.y} : kindOffset;
  place(cell.structure, "Structure " + tile.Location().ToString(), ExploreTileArt::StructureSprite(tile),
        {shift.x * CELL_SIZE * STRUCTURE_OFFSET_SHARE, shift.y * CELL_SIZE * STRUCTURE_OFFSET_SHARE});
  if (cell.structure) {
    const float shown = 1 + (structureScale - 1) * STRUCTURE_SCALE_SHARE;
    cell.structure->SetScale({shown, shown});
  }

  // Treasure afloat rides on a raft; small piles lie low on their tile.
  const bool showsTreasure = tile.IsVisible() && !tile.HasCharacters();
  const std::string treasure = showsTreasure ? ExploreTileArt::TreasureSprite(tile) : std::string();
  const bool isLow = !treasure.empty() && tile.HasSingleReward(false) &&
                     OverworldMapTileCollectible::ShouldLowerRewardPosition(*tile.DynamicData()->reward);
  const Vector2 treasureAt{0, isLow ? -0.22f : -0.1f};
  place(cell.treasure, "Treasure " + tile.Location().ToString(), treasure, treasureAt, &treasureTemplate);
  // An icon of a reward is drawn to a size of its kind; the chests and piles are drawn for the tile.
  if (cell.treasure) {
    const float shown = ExploreTileArt::IsPile(treasure)
                            ? 1.0f
                            : ICON_SCALE_SHARE * OverworldMapTileCollectible::GetItemVisualScaleByRewardType(
                                                     *tile.DynamicData()->reward);
    cell.treasure->SetScale({shown, shown});
  }
  // Just behind the treasure that it carries.
  place(cell.raft, "Raft " + tile.Location().ToString(),
        !treasure.empty() && OverworldMapTileCollectible::ShouldShowRaft(tile) ? "explore/raft" : "",
        treasureAt + Vector2{0, 0.01f});

  // A ship that waits to be boarded; the party's own is drawn under the party.
  const bool hasShip = tile.HasVehicles() && tile.DynamicData()->vehicleData->type == OverworldVehicleType::Ship &&
                       !(partyLocation && *partyLocation == tile.Location());
  place(cell.vehicle, "Vehicle " + tile.Location().ToString(), hasShip ? "explore/ship" : "", {0, -0.15f});

  // The people met on the tile, by their figures.
  std::string shown;
  if (tile.IsVisible() && tile.HasCharacters()) {
    for (const auto& character : tile.DynamicData()->characters) shown += std::to_string(character->baseId) + " ";
  }
  if (shown != cell.peopleShown) {
    cell.peopleShown = shown;
    if (cell.people) cell.people->Destroy();
    if (!shown.empty()) {
      cell.people = objectsRoot->CreateChild("People " + tile.Location().ToString());
      cell.people->SetLocalPosition(local);
      const auto party = cell.people->Add<OverworldParty>();
      party->Configure(figureScale, bubbleTemplate);
      // Afloat without a harbour they stand on a ship's deck.
      const bool isWater = tile.StaticData()->IsWater();
      party->SetAboard(isWater && !tile.HasStructure());
      std::vector<int32_t> baseIds;
      for (const auto& character : tile.DynamicData()->characters) baseIds.push_back(character->baseId);
      party->LoadPeople(baseIds, PeopleFormation(tile));
      party->SetupInStandingPositions(*this, tile.Location());
      party->SetupLookingDirection(tile.DynamicData()->charactersLookLeft || tile.HasEnemies());
    }
  }
  if (cell.people) cell.people->SetLocalPosition(local + PeopleOffset(tile));

  // The mark over the people, else over the structure.
  std::optional<TileHighlightType> mark;
  Vector2 markAt{0, 0.75f};
  if (tile.IsVisible() && tile.HasCharacters()) {
    mark = OverworldMapTileParty::Notification(
        tile, localPlayerProvider ? localPlayerProvider->LocalPlayer().Get() : nullptr);
  } else if (tile.IsVisible() && tile.HasStructure()) {
    mark = OverworldMapTileStructure::Notification(tile);
    markAt = {shift.x * CELL_SIZE * STRUCTURE_OFFSET_SHARE, 1.1f};
    const TileOffset& extra = tile.StaticData()->tileStructureNotificationOffset;
    markAt += Vector2{extra.x * CELL_SIZE, extra.y * CELL_SIZE};
  }
  place(cell.notification, "Notification " + tile.Location().ToString(), mark ? NotificationSprite(*mark) : "", markAt);
  if (cell.notification) cell.notification->Get<SpriteRenderer>()->SetSortingOrder(NOTIFICATION_ORDER);

  place(cell.highlight, "Highlight " + tile.Location().ToString(),
        tile.IsVisible() && tile.ShouldHighlight() ? "explore/marks/selection" : "", {0, 0});
  if (cell.highlight) {
    // On the ground, under whatever stands on the tile.
    const auto mark = cell.highlight->Get<SpriteRenderer>();
    mark->SetSortByY(false);
    mark->SetSortingOrder(HIGHLIGHT_ORDER);
  }

  // What moves on a seen tile, each with its own motion.
  const auto animate = [](const Weak<SceneObject>& slot, const char* controller, int32_t order) {
    if (!slot || slot->Get<Animator>()) return;
    const auto renderer = slot->Get<SpriteRenderer>();
    renderer->SetSortByY(false);
    renderer->SetSortingOrder(order);
    slot->Add<Animator>()->SetController(controller);
  };
  const OverworldStaticTileData& ground = *tile.StaticData();
  const bool isOpenWater =
      tile.IsVisible() && ground.IsWater() && std::ranges::none_of(ground.overlays, [](const auto& overlay) {
        return overlay.type == OverworldTerrainOverlayType::Wall || overlay.type == OverworldTerrainOverlayType::Rock;
      });
  const bool catchesLight = isOpenWater && sparkles.NextDouble() < WATER_EFFECT_CHANCE;
  place(cell.waterEffect, "WaterEffect " + tile.Location().ToString(), catchesLight ? "explore/effects/ripple" : "",
        {0.12f, 0.08f});
  animate(cell.waterEffect, "explore/ripple", HIGHLIGHT_ORDER);
  const bool hasWhirlpool =
      tile.IsVisible() && std::ranges::any_of(ground.overlays, [](const OverworldTerrainOverlay& overlay) {
        return overlay.type == OverworldTerrainOverlayType::Decorations && overlay.subType == WHIRLPOOL_SUB_TYPE;
      });
  place(cell.whirlpool, "WhirlpoolEffect " + tile.Location().ToString(),
        hasWhirlpool ? "explore/effects/whirlpool" : "", {0, 0});
  animate(cell.whirlpool, "ui/turn", HIGHLIGHT_ORDER);
  const bool isLit = tile.IsVisible() && tile.HasStructure() && tile.TileStructure() == OverworldObject::Lighthouse &&
                     tile.GetContentLevel() > 0;
  const Vector2 lamp = cell.structure ? cell.structure->LocalPosition() - local +
                                            Vector2{0, LIGHTHOUSE_LAMP_HEIGHT * cell.structure->Scale().y}
                                      : Vector2{0, 0};
  place(cell.lighthouseFire, "LighthouseFireEffect " + tile.Location().ToString(),
        isLit ? "explore/effects/lighthouse_fire" : "", lamp);
  animate(cell.lighthouseFire, "explore/beacon", NOTIFICATION_ORDER - 1);

  if (tile.IsVisible()) {
    if (fogLayer->HasTile(cell.cell)) {
      fogLayer->RemoveTile(cell.cell);
      UncoverCloud(cell, local);
    }
  } else {
    // Covered again before its cloud was gone: the fog stands whole at once.
    if (cell.cloud) cell.cloud->SetActive(false);
  }
  if (!tile.IsVisible() && !fogLayer->HasTile(cell.cell)) {
    fogLayer->SetTile(cell.cell,
                      engine::Tile{.sprite = GetAssets().LoadSprite(ExploreTileArt::CloudSprite(tile.Location())),
                                   .scale = {CLOUD_SCALE, CLOUD_SCALE}});
  }
}

void OverworldMapTilesManager::UncoverCloud(Cell& cell, Vector2 local) {
  if (!cell.cloud) {
    cell.cloud = objectsRoot->CreateChild("Cloud " + cell.tile->Location().ToString());
    const auto renderer = cell.cloud->Add<SpriteRenderer>();
    renderer->SetSortByY(false);
    renderer->SetSortingOrder(FOG_ORDER);
    cell.cloud->SetScale({CLOUD_SCALE, CLOUD_SCALE});
    cell.cloud->Add<SingleCloudVisuals>();
  }
  cell.cloud->SetLocalPosition(local);
  cell.cloud->Get<SpriteRenderer>()->SetSprite(ExploreTileArt::CloudSprite(cell.tile->Location()));
  const auto cloud = cell.cloud->Get<SingleCloudVisuals>();
  cloud->Show();
  cloud->Disappear(true);
}

std::optional<Vector2> OverworldMapTilesManager::GetPositionByLocation(const OverworldLocation& location) const {
  if (!map || location.mapID != map->MapID() || !map->Contains(location.row, location.col)) return std::nullopt;
  return groundLayer->CellToWorld(CellOf(location));
}

Weak<OverworldParty> OverworldMapTilesManager::GetPartyOnTile(const OverworldLocation& location) const {
  if (!GetPositionByLocation(location)) return {};
  const Cell& cell = *cells.at(static_cast<size_t>(location.row * map->Cols() + location.col));
  return cell.people ? cell.people->Get<OverworldParty>() : nullptr;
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
  // The whole tile, less what its overlays keep for themselves: a connection leaves a rim of a tenth free.
  Rect area{{0, 0}, {1, 1}};
  const OverworldTile& tile = *map->GetTile(location);
  for (const OverworldTerrainOverlay& overlay : tile.StaticData()->overlays) {
    if (overlay.type != OverworldTerrainOverlayType::Connection) continue;
    area.min = {std::max(area.min.x, 0.1f), std::max(area.min.y, 0.1f)};
    area.max = {std::min(area.max.x, 0.9f), std::min(area.max.y, 0.9f)};
  }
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
