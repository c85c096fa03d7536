#pragma once

#include <array>
#include <functional>
#include <map>

#include "core/math/vector2.h"
#include "core/ownership/event.h"
#include "core/ownership/ref.h"
#include "engine/geometry/rect.h"
#include "screens/maps_view/explore/map/tile_kinds.h"

namespace velmora {

class OverworldMap;
class OverworldMapTilesManager;
class OverworldTile;
class Player;

// One tile of the shown map and what stands on it. Its rules decide, kind by kind, whether the tile shows a thing of
// that kind; it takes the things from the map's store and gives them back. It hears its tile's events, and the
// player's that change what stands there (an inn's, a merchant's, a tavern's), for as long as it is registered.
class OverworldMapTileVisuals : public Tracked {
 public:
  using Rule = std::function<bool(const OverworldMapTilesManager&, const OverworldTile&)>;
  struct Row {
    OverworldMapTileTypes type;
    Rule shouldShow;
  };
  // Every tile is asked about every kind, in this order.
  static const std::array<Row, 8>& shouldLoadTiles();

  OverworldMapTileVisuals(Ref<OverworldMap> map, Ref<OverworldTile> tile, Vector2Int gridPosition,
                          Vector2 localPosition, OverworldMapTilesManager& manager);
  ~OverworldMapTileVisuals() override;

  // Asks the rules again when something changed since, or when forced.
  void RefreshIfNeeded(bool shouldForceRefresh);
  void UpdateVisualTile(OverworldMapTileTypes type, bool shouldShow);
  // Marks the tile changed, and brings it up to date at once while the map is on screen.
  void MarkOrRefresh();
  void RefreshStaticData();
  void RegisterToEvents();
  void UnregisterFromEvents();
  // Where people may stand on the tile, as shares of it: the whole tile less what its overlays keep for themselves.
  Rect partyRect() const;

  const Ref<OverworldTile>& tile() const { return shownTile; }
  Vector2Int gridPosition() const { return cell; }
  Vector2 localPosition() const { return position; }
  bool isDirty() const { return dirty; }
  // The thing of that kind that the tile shows, if any.
  OverworldMapTileBase* VisualTile(OverworldMapTileTypes type) const;

 private:
  Ref<OverworldTile> shownTile;
  Vector2Int cell;
  Ref<OverworldMap> map;
  Vector2 position;
  OverworldMapTilesManager& manager;
  bool dirty = true;
  std::map<OverworldMapTileTypes, Weak<OverworldMapTileBase>> visualTiles;
  Weak<Player> listenedPlayer;
};

}  // namespace velmora
