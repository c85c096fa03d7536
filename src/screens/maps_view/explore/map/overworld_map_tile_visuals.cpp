/*
 * Keeps the things that stand on one map tile in step with the tile's record. A change event leads
 * to MarkOrRefresh, which marks the tile and, while the map is on screen, asks each rule of the
 * table in turn; UpdateVisualTile then takes a thing from the manager's store, refreshes it or
 * gives it back. The events heard depend on what stands on the tile, so they are taken off and put
 * on again after such a refresh. The manager owns these objects and outlives them, since they hold
 * it by plain reference.
 */
#include "screens/maps_view/explore/map/overworld_map_tile_visuals.h"

#include <algorithm>

#include "game/data/heroes/character_data.h"
#include "game/heroes/character.h"
#include "game/maps/overworld/overworld_dynamic_tile_data.h"
#include "game/maps/overworld/overworld_map.h"
#include "game/maps/overworld/overworld_tile.h"
#include "game/player/player.h"
#include "screens/maps_view/explore/map/overworld_map_tiles_manager.h"

namespace velmora {

namespace {

using Types = OverworldMapTileTypes;
using Manager = OverworldMapTilesManager;

// A share of the open water tiles catches the light at each redraw.
constexpr double WATER_EFFECT_CHANCE = 0.3;
// The decoration that is a whirlpool.
constexpr int32_t WHIRLPOOL_SUB_TYPE = 28;

// With no subType given, an overlay of that type matches whatever its sub-type is.
bool HasOverlay(const OverworldTile& tile, OverworldTerrainOverlayType type, std::optional<int32_t> subType = {}) {
  return std::ranges::any_of(tile.StaticData()->overlays, [&](const OverworldTerrainOverlay& overlay) {
    return overlay.type == type && (!subType || overlay.subType == *subType);
  });
}

// Only the first character on the tile is looked at; HasCharacters comes first so that front() is
// not asked of an empty list.
bool IsMerchant(const OverworldTile& tile) {
  return tile.HasCharacters() && tile.DynamicData()->characters.front()->baseId == Character::MERCHANT_ID;
}

}  // namespace

const std::array<OverworldMapTileVisuals::Row, 8>& OverworldMapTileVisuals::shouldLoadTiles() {
  static const std::array<Row, 8> rows{{
      // A structure, or a ship that waits to be boarded, shows through the fog; the party's own ship sails with it.
      {Types::Structure,
       [](const Manager& manager, const OverworldTile& tile) {
         return tile.HasStructure() ||
                (tile.HasVehicles() && tile.DynamicData()->vehicleData->type == OverworldVehicleType::Ship &&
                 !manager.IsPartyAboardAt(tile.Location()));
       }},
      {Types::Party,
       [](const Manager&, const OverworldTile& tile) { return tile.IsVisible() && tile.HasCharacters(); }},
      {Types::Collectible,
       [](const Manager&, const OverworldTile& tile) {
         // People standing on the tile hide what lies there, so the Party and Collectible rules
         // are never both true.
         return tile.IsVisible() && !tile.HasCharacters() && tile.HasRewards(false);
       }},
      {Types::Highlight, [](const Manager&, const OverworldTile& tile) { return tile.ShouldHighlight(); }},
      {Types::Fog, [](const Manager&, const OverworldTile& tile) { return !tile.IsVisible(); }},
      {Types::WaterEffect,
       [](const Manager& manager, const OverworldTile& tile) {
         // The draw comes last, so only visible water without wall or rock uses one. It is made
         // again at each refresh, so the effect may come or go while the tile itself stays the
         // same.
         return tile.IsVisible() && tile.StaticData()->IsWater() &&
                !HasOverlay(tile, OverworldTerrainOverlayType::Wall) &&
                !HasOverlay(tile, OverworldTerrainOverlayType::Rock) && manager.DrawSparkle() < WATER_EFFECT_CHANCE;
       }},
      {Types::WhirlpoolEffect,
       [](const Manager&, const OverworldTile& tile) {
         return tile.IsVisible() && HasOverlay(tile, OverworldTerrainOverlayType::Decorations, WHIRLPOOL_SUB_TYPE);
       }},
      {Types::LighthouseFireEffect,
       [](const Manager&, const OverworldTile& tile) {
         return tile.IsVisible() && tile.HasStructure() && tile.TileStructure() == OverworldObject::Lighthouse &&
                tile.GetContentLevel() > 0;
       }},
  }};
  return rows;
}

OverworldMapTileVisuals::OverworldMapTileVisuals(Ref<OverworldMap> newMap, Ref<OverworldTile> newTile,
                                                 Vector2Int gridPosition, Vector2 local,
                                                 OverworldMapTilesManager& owner)
    : shownTile(std::move(newTile)), cell(gridPosition), map(std::move(newMap)), position(local), manager(owner) {
  // The tile starts out dirty, so the first unforced RefreshIfNeeded already builds what stands
  // here.
  RegisterToEvents();
}

// The things on show are not given back here; LoadMap goes through the store itself and sorts out
// which can be reused.
OverworldMapTileVisuals::~OverworldMapTileVisuals() { UnregisterFromEvents(); }

OverworldMapTileBase* OverworldMapTileVisuals::VisualTile(OverworldMapTileTypes type) const {
  const auto found = visualTiles.find(type);
  return found == visualTiles.end() ? nullptr : found->second.Get();
}

void OverworldMapTileVisuals::RefreshIfNeeded(bool shouldForceRefresh) {
  if (!shouldForceRefresh && !dirty) return;
  // Cleared before the rules run, so that a change reported meanwhile marks the tile again instead
  // of being wiped out afterwards.
  dirty = false;
  for (const Row& row : shouldLoadTiles()) UpdateVisualTile(row.type, row.shouldShow(manager, *shownTile));
}

// Wanted and present means a refresh, wanted and absent means a new thing, and unwanted means that
// any entry goes. An unwanted kind with no entry needs nothing.
void OverworldMapTileVisuals::UpdateVisualTile(OverworldMapTileTypes type, bool shouldShow) {
  const auto found = visualTiles.find(type);
  // One destroyed from outside counts as gone.
  const bool isPresent = found != visualTiles.end() && found->second;
  if (shouldShow && isPresent) {
    found->second->Refresh();
  } else if (shouldShow) {
    const Weak<OverworldMapTileBase> made = manager.CreateTileObject(shownTile->Location(), type);
    // Overwrites an entry whose object was destroyed, so a kind has one entry at most.
    visualTiles[type] = made;
    made->Init(manager, shownTile, map, position);
  } else if (found != visualTiles.end()) {
    if (isPresent) {
      // Cleared before it goes back, since the next tile that asks for this kind may be given it.
      found->second->ClearTile();
      manager.ReleaseTileObject(*found->second);
    }
    visualTiles.erase(found);
  }
}

void OverworldMapTileVisuals::MarkOrRefresh() {
  dirty = true;
  // While the map is hidden the mark is all that stays; the manager's OnEnabled refreshes the
  // marked tiles when the map comes back.
  if (!manager.Object().IsActive()) return;
  RefreshIfNeeded(false);
  // What now stands on the tile decides which of the player's news it hears.
  UnregisterFromEvents();
  RegisterToEvents();
}

void OverworldMapTileVisuals::RefreshStaticData() {
  // The ground and overlays are drawn anew at once, even while the map is hidden; only the things
  // on top wait for it to be shown.
  manager.RefreshStaticData(cell, *shownTile->StaticData());
  MarkOrRefresh();
}

void OverworldMapTileVisuals::RegisterToEvents() {
  if (!shownTile) return;
  shownTile->onTileDataChanged.Add(this, &OverworldMapTileVisuals::MarkOrRefresh);
  shownTile->onTileStaticDataChanged.Add(this, &OverworldMapTileVisuals::RefreshStaticData);
  const Ref<Player> player = manager.LocalPlayer();
  if (!player) return;
  // Kept so that UnregisterFromEvents reaches this same player, even if another has become the
  // local one since.
  listenedPlayer = player.Get();
  // The first match decides: an inn with a merchant in it hears the inn's three events and not the
  // inventory's.
  if (shownTile->IsInn()) {
    player->onPlayerStateChanged.Add(this, &OverworldMapTileVisuals::MarkOrRefresh);
    player->onPartyChanged.Add(this, &OverworldMapTileVisuals::MarkOrRefresh);
    player->onActiveQuestChanged.Add(this, &OverworldMapTileVisuals::MarkOrRefresh);
  } else if (IsMerchant(*shownTile)) {
    player->onPlayerInventoryChanged.Add(this, &OverworldMapTileVisuals::MarkOrRefresh);
  } else if (shownTile->IsTavern()) {
    player->onPlayerGoldChanged.Add(this, &OverworldMapTileVisuals::MarkOrRefresh);
    player->onPlayerStateChanged.Add(this, &OverworldMapTileVisuals::MarkOrRefresh);
  }
}

void OverworldMapTileVisuals::UnregisterFromEvents() {
  if (shownTile) {
    shownTile->onTileDataChanged.RemoveAll(this);
    shownTile->onTileStaticDataChanged.RemoveAll(this);
  }
  // Emptying the field first makes a second call harmless, as when LoadMap unregisters a tile and
  // its destructor does so again. All five events are cleared, whichever of them were added.
  if (const auto player = std::exchange(listenedPlayer, nullptr)) {
    for (Event<>* news : {&player->onPlayerStateChanged, &player->onPartyChanged, &player->onActiveQuestChanged,
                          &player->onPlayerInventoryChanged, &player->onPlayerGoldChanged})
      news->RemoveAll(this);
  }
}

Rect OverworldMapTileVisuals::partyRect() const {
  // Starts from the whole tile and cuts it down overlay by overlay. If one leaves x from 0 to 0.5
  // and another from 0.25 to 1, people keep 0.25 to 0.5.
  Rect area{{0, 0}, {1, 1}};
  for (const OverworldTerrainOverlay& overlay : shownTile->StaticData()->overlays) {
    const Rect walkable = OverworldMapTilesManager::WalkableRectForOverlay(overlay);
    area.min = {std::max(area.min.x, walkable.min.x), std::max(area.min.y, walkable.min.y)};
    area.max = {std::min(area.max.x, walkable.max.x), std::min(area.max.y, walkable.max.y)};
  }
  return area;
}

}  // namespace velmora
