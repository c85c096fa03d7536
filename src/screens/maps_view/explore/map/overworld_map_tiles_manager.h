#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/random/random.h"
#include "engine/geometry/rect.h"
#include "engine/input/pointer_handlers.h"
#include "engine/tiles/tile_layer.h"
#include "engine/view.h"
#include "game/maps/overworld/overworld_location.h"
#include "game/maps/overworld/overworld_static_tile_data.h"
#include "game/maps/overworld/overworld_terrain.h"
#include "screens/maps_view/explore/map/tile_kinds.h"

namespace velmora {

class Character;
class ExploreShroud;
class IEventSystemUtil;
class ILocalPlayerProvider;
class OverworldMap;
class OverworldParty;
class OverworldTile;
class OverworldMapTileVisuals;
class Player;
struct OverworldStaticTileData;
struct OverworldTerrainOverlay;

namespace engine {
class Camera;
}  // namespace engine

// The tile asset of one layer of the map's ground. The layer asks it for the look of a slot of a cell whenever that
// cell or a neighbour changes, and it asks the tiles manager above the layer, which it finds the first time.
class OverworldMapTileTerrain : public engine::ScriptedTile {
 public:
  // A mapped picture is drawn in place of the one the catalogue gives for the slot.
  explicit OverworldMapTileTerrain(OverworldTerrainGroups group, std::string mappedSprite = {})
      : group(group), mappedSprite(std::move(mappedSprite)) {}

  engine::Tile LookAt(const engine::TileLayer& layer, Vector2Int cell, int slot) const override;
  // The picture and the pose of the slot; none without a manager above the layer.
  bool GetTileData(Vector2Int cell, int slot, const engine::TileLayer& tilemap, engine::Tile& tileData) const;

  const OverworldTerrainGroups group;

 private:
  std::string mappedSprite;
  mutable Weak<OverworldMapTilesManager> manager;
};

// Draws one explore map and keeps it in step with its tiles: the ground, edges and overlays in tile layers, and for
// each tile what stands on it (a structure, treasure, the people met there, marks and motions) and the fog that hides
// it. What stands on the tiles is kept in a store, kind by kind, and handed from tile to tile and from map to map.
// It turns a tap on the map into the tapped tile.
class OverworldMapTilesManager : public Component, public engine::ITouchSpots {
 public:
  // A tile is this many world units square.
  static constexpr float CELL_SIZE = 1.1f;
  // A release this close to its press, this soon after it, is a tap on the map; anything else is a drag.
  static constexpr float TAP_DISTANCE = 40;
  static constexpr float TAP_SECONDS = 1.0f;
  // The ground is drawn in a layer for each of these groups.
  static constexpr size_t TERRAIN_GROUPS_AMOUNT = OverlaysByGroups::GROUPS;
  // The ground's pictures are drawn at twice their size, in layers of twice the pixels to a unit.
  static constexpr Vector2 DOUBLE_VECTOR{2, 2};
  static inline const engine::Tile DOUBLE_MATRIX{.scale = DOUBLE_VECTOR};

  // One layer of the ground: its tile layer, its tile asset, its group and the kinds of overlay drawn in it.
  struct LayerInfo {
    Weak<engine::TileLayer> map;
    Ref<OverworldMapTileTerrain> tile;
    OverworldTerrainGroups group = OverworldTerrainGroups::Terrain;
    std::vector<OverworldTerrainOverlayType> overlays;

    void Bind(Binder& b);
  };

  using ClickCallback = std::function<void(const OverworldLocation&, Vector2)>;

  OverworldMapTilesManager();
  ~OverworldMapTilesManager() override;
  void Bind(Binder& b) override;

  void LoadMap(Ref<OverworldMap> map, ClickCallback onClick);
  const Ref<OverworldMap>& CurrentMap() const { return map; }
  // Once a frame, while nothing else owns the finger.
  void HandleTaps();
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
  // Draws the ground of the tile again from its new static data.
  void RefreshStaticData(Vector2Int cell, OverworldStaticTileData& data);
  // The ground of one tile, and its overlays, each in the layer of its group, one slot after another. Forced, or the
  // first time, the overlays are sorted into their groups anew.
  void LoadTileTerrain(Vector2Int cell, OverworldStaticTileData& data, bool shouldForce);
  // The tile asset of a ground or an overlay: the mapping's where it has one, else the layer's own.
  Ref<engine::ScriptedTile> GetTerrainTile(const OverworldStaticTileData& data,
                                           const Ref<OverworldMapTileTerrain>& tile);
  Ref<engine::ScriptedTile> GetTerrainOverlayTile(const OverworldTerrainOverlay& overlay,
                                                  const Ref<OverworldMapTileTerrain>& tile);
  // The picture in a slot of a group's layer: the ground's on the terrain, else that of the group's overlay of that
  // index; "" where there is none.
  std::string GetSpriteForPosition(OverworldTerrainGroups group, Vector2Int cell, int z) const;
  // How the picture in that slot lies: the ground at twice its size, an overlay moved, turned and sized as it says.
  engine::Tile GetPoseForPosition(OverworldTerrainGroups group, Vector2Int cell, int z) const;
  SpriteRef LoadSprite(const std::string& address) const;
  const LayerInfo* GetLayerByGroup(OverworldTerrainGroups group) const;
  const LayerInfo* GetLayerByOverlayType(OverworldTerrainOverlayType type) const;
  std::optional<OverworldTerrainGroups> GetGroupByTilemap(const engine::TileLayer& tilemap) const;
  Vector2Int CellOf(const OverworldLocation& location) const;
  // Where people may stand beside an overlay, as shares of its tile.
  static Rect WalkableRectForOverlay(const OverworldTerrainOverlay& overlay);

  // What the things on the tiles are made with.
  float FigureScale() const { return figureScale; }
  const TemplateRef& BubbleTemplate() const { return bubbleTemplate; }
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
  // The clock of presses runs every frame, also while the map's owner leaves the taps alone (an encounter on show): a
  // press held across one is no tap when it is let go.
  void Update() override;
  // Whether the pressed object stands on a canvas over the screen, not on one in the world.
  static bool IsOnTheScreensUi(const SceneObject* hit);
  // The land past the map's edge: the ground that most of the map's outer tiles stand on, carried on around it.
  void FitSurroundings(const Rect& bounds);
  // What stands on the land past the map's edge, as on the map's outer tiles of that ground.
  void FitLandBeyond(OverworldTerrainBaseType ground);
  // The tile asset of a mapped picture, made once; the layer's own where nothing is mapped.
  Ref<engine::ScriptedTile> MappedTile(const std::string& mapped, const Ref<OverworldMapTileTerrain>& tile);
  // The tile of a cell of the shown map; none off the map.
  const OverworldTile* TileOfCell(Vector2Int cell) const;
  engine::TileLayer& TerrainLayer() const;

  std::vector<LayerInfo> layers;
  mutable std::optional<std::array<const LayerInfo*, TERRAIN_GROUPS_AMOUNT>> layersByGroup;
  mutable std::optional<std::map<OverworldTerrainOverlayType, const LayerInfo*>> layersByOverlayType;
  // The tile assets of the mapping's pictures, made once each.
  std::map<std::pair<OverworldTerrainGroups, std::string>, Ref<OverworldMapTileTerrain>> mappedTiles;
  // By kind of thing on the tiles, what each is made from and what it stands under.
  std::vector<TemplateRef> tilePrefabs;
  std::vector<Weak<SceneObject>> tileLayers;
  // The structures, treasure and people on the tiles, sorted with the blocking layer by height.
  Weak<SceneObject> objectsRoot;
  Weak<engine::Camera> cameraToUse;
  // Drawn around the map, a little larger than its tiles.
  Weak<SceneObject> mapFrame;
  // The trees, rocks and hills past the map's edge.
  Weak<engine::TileLayer> beyond;
  Weak<ExploreShroud> exploreShroud;
  // Asked for the quests that the people on a tile give.
  Inject<ILocalPlayerProvider> localPlayerProvider;
  // A press that a control took is not a tap on the map.
  Inject<IEventSystemUtil> eventSystem;
  float figureScale = 0.45f;
  TemplateRef bubbleTemplate;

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
