#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/random/random.h"
#include "engine/geometry/rect.h"
#include "engine/input/pointer_handlers.h"
#include "engine/view.h"
#include "game/maps/overworld/overworld_location.h"
#include "screens/maps_view/explore/map/tile_kinds.h"

namespace velmora {

class Character;
class ExploreShroud;
class ILocalPlayerProvider;
class OverworldMap;
class OverworldParty;
class OverworldTile;
class OverworldMapTileVisuals;
class Player;
struct OverworldTerrainOverlay;

namespace engine {
class Camera;
class TileLayer;
}  // namespace engine

// Draws one explore map and keeps it in step with its tiles: the ground, edges and overlays in tile layers, and for
// each tile what stands on it (a structure, treasure, the people met there, marks and motions) and the fog that hides
// it. What stands on the tiles is kept in a store, kind by kind, and handed from tile to tile and from map to map.
// It turns a tap on the map into the tapped tile.
class OverworldMapTilesManager : public Component, public engine::ITouchSpots {
 public:
  // A tile is this many world units square.
  static constexpr float CELL_SIZE = 1.1f;
  // The frame around the map reaches this far past its outer tiles.
  static constexpr float FRAME_MARGIN = 0.15f;
  // A release this close to its press, this soon after it, is a tap on the map; anything else is a drag.
  static constexpr float TAP_DISTANCE = 40;
  static constexpr float TAP_SECONDS = 1.0f;

  using ClickCallback = std::function<void(const OverworldLocation&, Vector2)>;

  OverworldMapTilesManager();
  ~OverworldMapTilesManager() override;
  void Bind(Binder& b) override;

  void LoadMap(Ref<OverworldMap> map, ClickCallback onClick);
  const Ref<OverworldMap>& CurrentMap() const { return map; }
  // Once a frame, while nothing else owns the finger.
  void HandleTaps();
  void SetTileClicksEnabled(bool value) { shouldEnableTileClicks = value; }
  // The tiles on the screen while a tap on them is taken.
  std::vector<Rect> TouchSpots() const override;

  // The middle of the tile in world units; none for a place that is not on the shown map.
  std::optional<Vector2> GetPositionByLocation(const OverworldLocation& location) const;
  std::optional<OverworldLocation> LocationAt(Vector2 world) const;
  // The tile's square in world units; none for a place that is not on the shown map.
  std::optional<Rect> GetBoundsByLocation(const OverworldLocation& location) const;
  // Where a party may stand on the tile, in world units.
  Rect GetPartyBoundsByLocation(const OverworldLocation& location) const;
  const Rect& MapBounds() const { return mapBounds; }
  // The dark over a stage played by night; the map view switches it on.
  const Weak<ExploreShroud>& GetExploreShroud() const { return exploreShroud; }
  bool IsShroudEnabled() const;
  void SetShroudEnabled(bool value);
  // Raised with the new bounds while MapBounds() still gives the old ones.
  Event<const Rect&> onMapBoundsChanged;

  // Redraws what stands on the tile; the map's own events call it.
  void RefreshTile(size_t index);
  OverworldMapTileVisuals* GetTileVisualsForLocation(const OverworldLocation& location) const;
  // The thing of that kind that stands on the place, if any.
  Weak<OverworldMapTileBase> GetTileObject(const OverworldLocation& location, OverworldMapTileTypes type) const;
  // One of that kind for the place: the one there already, else a free one, else a new one.
  Weak<OverworldMapTileBase> CreateTileObject(const OverworldLocation& location, OverworldMapTileTypes type);
  // Free when it shows no tile, or one that the shown map does not hold as it is; one hidden is free too.
  bool isTileAvailableForUse(const OverworldMapTileBase& object) const;
  // Back in the store once its tile has let it go.
  void ReleaseTileObject(OverworldMapTileBase& object);
  // Draws the ground of the tile again, and the borders of its neighbours.
  void RefreshStaticData(const OverworldMapTileVisuals& cell);
  Vector2Int CellOf(const OverworldLocation& location) const;
  // Where people may stand beside an overlay, as shares of its tile.
  static Rect WalkableRectForOverlay(const OverworldTerrainOverlay& overlay);

  // What the things on the tiles are made with.
  float FigureScale() const { return figureScale; }
  const TemplateRef& BubbleTemplate() const { return bubbleTemplate; }
  const TemplateRef& TreasureTemplate() const { return treasureTemplate; }
  engine::TileLayer& FogLayer() const { return *fogLayer; }
  Ref<Player> LocalPlayer() const;
  bool IsPartyAboardAt(const OverworldLocation& location) const;
  // Which open water catches the light at a redraw.
  double DrawSparkle() const { return sparkles.NextDouble(); }
  // Where the local party stands: a ship there is the party's own, which sails with it.
  void SetPartyLocation(std::optional<OverworldLocation> location);
  const Weak<SceneObject>& ObjectsRoot() const { return objectsRoot; }
  // The heroes who stand on the tile, if it shows any.
  Weak<OverworldParty> GetPartyOnTile(const OverworldLocation& location) const;
  // A party of its own on the tile, standing at the offset when one is given; it walks and goes as it is told.
  Weak<OverworldParty> CreateWalkingParty(const std::vector<Ref<Character>>& heroes, const OverworldLocation& location,
                                          Vector2 overridePosition);

 protected:
  void OnEnabled() override;

 private:
  void LoadTileTerrain(size_t index);
  void FitFrame(const Rect& bounds);
  void ClearGround(size_t index);

  Weak<engine::TileLayer> groundLayer;
  Weak<engine::TileLayer> edgeLayer;
  Weak<engine::TileLayer> decorationLayer;
  Weak<engine::TileLayer> blockingLayer;
  Weak<engine::TileLayer> fogLayer;
  // The structures, treasure and people on the tiles, sorted with the blocking layer by height.
  Weak<SceneObject> objectsRoot;
  Weak<engine::Camera> cameraToUse;
  // Drawn around the map, a little larger than its tiles.
  Weak<SceneObject> mapFrame;
  Weak<ExploreShroud> exploreShroud;
  // Asked for the quests that the people on a tile give.
  Inject<ILocalPlayerProvider> localPlayerProvider;
  float figureScale = 0.45f;
  TemplateRef bubbleTemplate;
  // What treasure on a tile stands in; its picture is the reward's.
  TemplateRef treasureTemplate;

  Ref<OverworldMap> map;
  std::optional<OverworldLocation> partyLocation;
  ClickCallback onClick;
  std::vector<std::unique_ptr<OverworldMapTileVisuals>> tileVisuals;
  // Everything made for the tiles, by kind, and those free for the next tile that needs one.
  std::array<std::vector<Weak<OverworldMapTileBase>>, 8> tilesCache;
  std::array<std::vector<Weak<OverworldMapTileBase>>, 8> freeTiles;
  Rect mapBounds;
  bool shouldEnableTileClicks = true;
  float clickStartTime = 0;
  Vector2 originalScreenPosition;
  float clock = 0;
  // Which water catches the light is the map's own draw, which leaves the game's shared sequence alone.
  mutable Random sparkles{1};
};

}  // namespace velmora
