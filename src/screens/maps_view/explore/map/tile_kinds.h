#pragma once

#include <optional>
#include <string>
#include <utility>

#include "core/math/vector2.h"
#include "core/text/enum.h"
#include "engine/view.h"
#include "game/maps/overworld/overworld_object.h"
#include "game/maps/pictures/all_tile_types.h"

namespace velmora {

class OverworldMap;
class OverworldMapTilesManager;
class OverworldParty;
class OverworldTile;
class Player;
class SingleCloudVisuals;
class TileFogVisuals;
struct PlayerReward;

// The kinds of thing that stand on a tile of the shown map, in the order in which a tile is asked about them.
VELMORA_ENUM(OverworldMapTileTypes, Structure = 0, Party = 1, Collectible = 2, Highlight = 3, Fog = 4, WaterEffect = 5,
             WhirlpoolEffect = 6, LighthouseFireEffect = 7);

// One thing that stands on a tile of the shown map. The map keeps every one it made and hands a free one to the next
// tile that needs its kind, on this map or the next: Init attaches it to a tile, Refresh brings it up to date with
// its tile and ClearTile lets it go.
class OverworldMapTileBase : public Component {
 public:
  using Types = OverworldMapTileTypes;

  virtual Types type() const = 0;
  // The object's name in the scene: its kind and its tile's place.
  virtual std::string objectName() const;
  // Attaches to the tile, unless it shows that tile already, and shows it as it is.
  void Init(OverworldMapTilesManager& manager, Ref<OverworldTile> newTile, Ref<OverworldMap> newMap,
            Vector2 localPosition);
  virtual void Refresh() = 0;
  virtual void ClearTile();
  // The catalogue of the pictures on the tiles.
  static const AllTileTypes& overworldTileSprites() { return AllTileTypes::Current(); }

  const Ref<OverworldTile>& tile() const { return shownTile; }
  const Ref<OverworldMap>& map() const { return shownMap; }
  Vector2 tilePosition() const { return position; }
  OverworldMapTilesManager* tilesManager() const { return manager.Get(); }

 protected:
  virtual void Init() = 0;
  // Hands go of the tile without touching the object.
  void Detach();

 private:
  Ref<OverworldTile> shownTile;
  Ref<OverworldMap> shownMap;
  Vector2 position;
  Weak<OverworldMapTilesManager> manager;
};

// A structure, or a ship that waits to be boarded, with the mark of what it holds for the party.
class OverworldMapTileStructure : public OverworldMapTileBase {
 public:
  // How large a kind of structure stands on its tile, and how far its picture is moved from the tile's middle, in
  // tiles.
  static std::pair<float, Vector2> GetScaleAndOffsetForStructureType(OverworldObject structure);
  // How large the tile's structure or ship is drawn and where it stands from the tile's middle, in world units: the
  // map's own size where it gives one, else its kind's.
  static std::pair<float, Vector2> Placement(const OverworldTile& tile);
  // The Quest mark over a structure that has something to take or asks for something; none where the map says so.
  static std::optional<TileHighlightType> Notification(const OverworldTile& tile);

  void Bind(Binder& b) override;
  Types type() const override { return Types::Structure; }
  std::string objectName() const override;
  void Refresh() override;

 protected:
  void Init() override {}

 private:
  // Both halves move as the structure's kind does, or stand still.
  void SetupAnimators(const std::string& controller);
  // The structure is drawn as two halves, the upper one sorted further back, so that people can stand between them.
  void UpdateSprite();

  Weak<SceneObject> topMask;
  Weak<SceneObject> bottomMask;
  Weak<SpriteRenderer> topSprite;
  Weak<SpriteRenderer> bottomSprite;
  Weak<SceneObject> notificationContainer;
  Weak<SpriteRenderer> notification;
  Weak<Animator> topAnimator;
  Weak<Animator> bottomAnimator;
  std::string sprite;
};

// The people met on a tile, with the mark of what they offer.
class OverworldMapTileParty : public OverworldMapTileBase {
 public:
  // The first that applies: a quest not yet begun that they give, the merchant's wares, a hero to rescue, one who
  // would join, or a demand of the tile. None without a player.
  static std::optional<TileHighlightType> Notification(const OverworldTile& tile, Player* localPlayer);

  void Bind(Binder& b) override;
  Types type() const override { return Types::Party; }
  void Refresh() override;
  const Weak<OverworldParty>& party() const { return shownParty; }

 protected:
  void Init() override;

 private:
  Weak<OverworldParty> shownParty;
  Weak<SceneObject> notificationContainer;
  Weak<SpriteRenderer> notification;
  // The heroes shown, by their base ids, so that a refresh that changes none of them keeps their figures.
  std::string peopleShown;
};

// Treasure lying on a tile, afloat on a raft on open water.
class OverworldMapTileCollectible : public OverworldMapTileBase {
 public:
  static constexpr int32_t BOTTLE_CONSUMABLE_ITEM_ID = 906;

  // Treasure afloat rides on a raft: not a chest, not the message in a bottle, and not where a path crosses the water.
  static bool ShouldShowRaft(const OverworldTile& tile);
  // How large the picture of a single reward lies on its tile, against the piles of gold drawn for a tile: orbs and
  // artifacts a little smaller, chests, anvils and souls much smaller, energy smaller still than the rest.
  static float GetItemVisualScaleByRewardType(const PlayerReward& reward);
  // That size, and the picture of an evolution item or an artifact; the other rewards leave the picture to the
  // catalogue.
  static std::pair<float, std::string> GetItemVisualInfoByRewardType(const PlayerReward& reward);

  void Bind(Binder& b) override;
  Types type() const override { return Types::Collectible; }
  void Refresh() override;
  // The treasure's own picture.
  Weak<SceneObject> collectible() const { return shownCollectible ? &shownCollectible->Object() : nullptr; }

 protected:
  void Init() override {}

 private:
  Weak<SpriteRenderer> shownCollectible;
  Weak<SpriteRenderer> shadow;
  Weak<SpriteRenderer> raft;
  // Afloat, the treasure bobs with the water; ashore it lies still.
  Weak<Animator> waterAnimator;
  Weak<SceneObject> groundRewardContainer;
};

// The fog over a tile that the party has not seen: a cloud that drifts in one of two ways. Once the tile is seen, it
// drifts apart and fades for a while, and the object may already serve another tile meanwhile.
class OverworldMapTileFog : public OverworldMapTileBase {
 public:
  void Bind(Binder& b) override;
  Types type() const override { return Types::Fog; }
  void Refresh() override {}
  void ClearTile() override;

 protected:
  void Init() override;
  void OnEnabled() override;

 private:
  Weak<TileFogVisuals> fog;
};

// A mark or a motion of its kind's: the highlight of a goal, light on open water, a whirlpool, a lighthouse's fire.
class OverworldMapTileGeneral : public OverworldMapTileBase {
 public:
  void Bind(Binder& b) override;
  Types type() const override { return tileType; }
  void Refresh() override;

 protected:
  void Init() override;

 private:
  Types tileType = Types::Highlight;
  Vector2 positionOffset;
  // A goal's mark on a tile where nothing stands, such as the way out, holds a sign of its own.
  Weak<SpriteRenderer> emptyGoalSign;
};

}  // namespace velmora
