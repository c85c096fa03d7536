#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/input/pointer_handlers.h"
#include "engine/tiles/tile_layer.h"
#include "engine/view.h"
#include "game/campaigns/map/campaign_map_data.h"
#include "screens/campaigns/campaign_extras.h"

namespace velmora {

class ArenaExtendedPlayer;
class ArenaManager;
class Campaign;
class CampaignLogicStrategySelector;
class ICampaignLogicStrategy;
class ICampaignsUIController;
class ILoadingProgressOverlay;
class IPlayerViewingContextManager;
class RandomArea;
namespace engine {
class ScrollView;
}  // namespace engine

VELMORA_ENUM(CampaignHexVisualState, Locked = 0, Available = 1, NotEnoughScouting = 2, Goal = 3, Done = 4,
             OccupiedByOther = 5, DoneByOther = 6);

// How one hex of a campaign's map looks, worked out from its saved record.
class CampaignHexVisuals {
 public:
  using States = CampaignHexVisualState;

  static constexpr float GOLD_SCALE = 0.95f;
  static constexpr float DIAMONDS_SCALE = 0.95f;
  static constexpr float ITEM_SCALE = 1.42f;
  static constexpr float CHEST_SCALE = 1.12f;
  static constexpr float BIG_ITEM_SCALE = 0.6f;

  CampaignHexVisuals(Ref<CampaignMapHexData> baseData, Ref<velmora::Campaign> campaign,
                     std::function<bool()> isCampaignActive, std::string localUserId);

  // A hex at (col, row) stands in the cell (row, col).
  static Vector2Int LocationToPosition(OffsetCoord location) { return {location.row, location.col}; }
  static OffsetCoord PositionToLocation(Vector2Int position) { return {position.y, position.x}; }

  // Works out the look again, and puts up what stands on the hex; whether the hex shows its reward.
  bool RefreshTile(CampaignExtras& extrasManager, Vector2 at);
  void SetTileState();
  bool IsGoalHex() const;
  // Where the local party stands, or another's, or none.
  bool ShowsOwnParty() const { return showsOwnParty; }
  bool ShowsOtherParty() const { return showsOtherParty; }
  bool ShowsGoal() const { return showsGoal; }
  bool ShowsReward() const { return showsReward; }

  const Ref<CampaignMapHexData>& baseData() const { return data; }
  OffsetCoord location() const { return data->location; }
  CampaignHexState state() const { return data->state; }
  States visualState = States::Locked;
  Vector2Int Position() const { return LocationToPosition(data->location); }
  const Ref<velmora::Campaign>& campaign() const { return campaignShown; }
  // What stands on the hex.
  CampaignExtras::Extras extras;

 private:
  bool IsOwned() const { return data->IsOwnedBy(localUserId); }

  Ref<CampaignMapHexData> data;
  Ref<velmora::Campaign> campaignShown;
  std::function<bool()> isCampaignActive;
  std::string localUserId;
  bool showsOwnParty = false;
  bool showsOtherParty = false;
  bool showsGoal = false;
  bool showsReward = false;
};

class CampaignMapVisuals;

// The base picture of a hex by its look.
class CampaignBaseHexTile : public engine::ScriptedTile {
 public:
  struct Sprites {
    std::string defaultSprite, availableSprite, doneSprite, goalSprite, occupiedByOtherSprite, doneByOtherSprite;
  };
  CampaignBaseHexTile(const CampaignMapVisuals& manager, Sprites sprites)
      : manager(manager), sprites(std::move(sprites)) {}
  engine::Tile LookAt(const engine::TileLayer& layer, Vector2Int cell, int slot) const override;

 private:
  const CampaignMapVisuals& manager;
  Sprites sprites;
};

// The reward that a hex pays, drawn a little above its centre.
class CampaignsRewardTile : public engine::ScriptedTile {
 public:
  static constexpr Vector2 REWARDS_OFFSET{0, 15};
  explicit CampaignsRewardTile(const CampaignMapVisuals& manager) : manager(manager) {}
  engine::Tile LookAt(const engine::TileLayer& layer, Vector2Int cell, int slot) const override;

 private:
  const CampaignMapVisuals& manager;
};

// One of several pictures per cell, always the same for the same cell.
class RandomTileBase : public engine::ScriptedTile {
 public:
  RandomTileBase(const CampaignMapVisuals& manager, std::vector<std::string> variants, float scale = 1)
      : manager(manager), variants(std::move(variants)), scale(scale) {}
  static int32_t PickFor(Vector2Int cell, int32_t count);
  engine::Tile LookAt(const engine::TileLayer& layer, Vector2Int cell, int slot) const override;

 private:
  const CampaignMapVisuals& manager;
  std::vector<std::string> variants;
  float scale = 1;
};

// One map level of a campaign as hexes in a scrolling view. A short tap on a hex presses it.
class CampaignMapVisuals : public Component, public engine::IPointerHandler {
 public:
  static constexpr float TAP_MAX_DISTANCE = 40;
  static constexpr float TAP_MAX_SECONDS = 1;
  // Another player's name stands under the party.
  static constexpr Vector2 LABEL_OFFSET{0, -34};
  // What the goal holds stands beside its flag, on its left, clear of the pole.
  static constexpr Vector2 GOAL_HOLDING_OFFSET{-36, -14};
  // What stands on a blocked hex of an area's land: one of its pictures, the same for the same hex, at that scale.
  struct BlockingInfo {
    int32_t mapId = 0;
    std::vector<std::string> blockingObjects;
    float scale = 1;
  };

  void Bind(Binder& b) override;

  void LoadCampaign(Ref<velmora::Campaign> campaign, Ref<RandomArea> randomArea);
  void FocusOnLocation(OffsetCoord location);
  // The scrolling content of a map of that many rows and columns of hexes of that cell, in a view of that height.
  static Vector2 MapSizeDelta(Vector2 cell, int32_t rows, int32_t columns, float viewportHeight);
  CampaignHexVisuals* HexVisualsForLocation(OffsetCoord location);
  CampaignHexVisuals* GetTileByPosition(Vector2Int cell);
  const CampaignHexVisuals* GetTileByPosition(Vector2Int cell) const;
  CampaignHexVisualState GetTileState(Vector2Int cell) const;
  // The reward's picture and scale; empty without a hex.
  std::optional<std::pair<float, std::string>> GetRewardSpriteForHexAt(Vector2Int cell) const;
  // The reward's icon is drawn on the hex.
  bool DrawsRewardAt(Vector2Int cell) const;
  void RefreshTile(Vector2Int cell);
  // The hexes that can be played or are being played are looked at again, and every hex's cloud: what a change of
  // the level's hexes, such as those around a finished hex opening, shows without drawing the whole map again.
  void AnimateSelection();
  bool IsCampaignActive() const;
  void LocationPressed(OffsetCoord location);
  static bool CanPressHex(CampaignHexVisualState state);
  // The blocked feedback at the hex, gone a second later.
  void LoadBlocked(OffsetCoord location);
  const Ref<velmora::Campaign>& campaign() const { return shownCampaign; }
  Weak<SceneObject> HexObject(OffsetCoord location) const;
  SpriteRef LoadSprite(const std::string& address) const;
  // The obstacles of the land with that base map; a land without its own takes the first, which is logged.
  const BlockingInfo& BlockingFor(int32_t baseMapId) const;

  // The hex, and whether it may be pressed.
  Event<CampaignHexVisuals&, bool> onHexClicked;
  // The heroes of the local party, by their kinds, for the hex where it stands.
  std::function<std::vector<int32_t>()> ownParty;

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;

 protected:
  void OnCreated() override;

 private:
  void CreateHexes();
  void DrawHex(CampaignHexVisuals& hex);
  void RefreshCloud(const CampaignHexVisuals& hex);
  // Another player's party and name, once their heroes are known.
  void ShowOtherParty(CampaignHexVisuals& hex, Vector2 at);
  // The hero whom the goal hex holds, or whose orbs it pays, standing beside its flag; whether anything stands there.
  bool ShowGoalHero(CampaignHexVisuals& hex, Vector2 at);
  static Task<> LoadOtherPlayer(Weak<CampaignMapVisuals> self, ArenaManager& arena, Ref<ArenaExtendedPlayer> player);
  void SetMapSizeDelta();
  void ClearLayers();

  Weak<engine::TileLayer> baseTileMap;
  Weak<engine::TileLayer> depthTileMap;
  Weak<engine::TileLayer> cloudsTileMap;
  Weak<engine::TileLayer> rewardsTileMap;
  Weak<SceneObject> hexesRoot;
  Weak<SceneObject> content;
  Weak<engine::ScrollView> mapScroll;
  Weak<CampaignExtras> extrasManager;
  TemplateRef hexTemplate;
  std::string defaultSprite = "campaigns/hex_locked";
  std::string availableSprite = "campaigns/hex_available";
  std::string doneSprite = "campaigns/hex_done";
  std::string goalSprite = "campaigns/hex_goal";
  std::string occupiedByOtherSprite = "campaigns/hex_occupied";
  std::string doneByOtherSprite = "campaigns/hex_done_other";
  std::string depthSprite = "campaigns/hex_depth";
  std::vector<BlockingInfo> blockingInfo;
  std::vector<std::string> cloudSprites = {"campaigns/cloud_0", "campaigns/cloud_1"};
  std::string goldSprite = "icons/currencies/gold";
  std::string diamondsSprite = "icons/currencies/diamond";

  Ref<velmora::Campaign> shownCampaign;
  Ref<RandomArea> randomArea;
  Ref<ICampaignLogicStrategy> campaignLogicStrategy;
  std::map<std::pair<int32_t, int32_t>, std::unique_ptr<CampaignHexVisuals>> mapTiles;
  std::map<std::pair<int32_t, int32_t>, Weak<SceneObject>> hexObjects;
  Ref<CampaignBaseHexTile> baseTile;
  Ref<RandomTileBase> cloudTile;
  Ref<RandomTileBase> depthTile;
  Ref<CampaignsRewardTile> rewardTile;
  // Other players whose heroes are being read, and those read once already.
  std::set<std::string> pendingPlayerLoads;
  std::set<std::string> loadedPlayers;
  double clickStartTime = 0;
  Vector2 clickOriginalScreenPosition;

  Inject<CampaignLogicStrategySelector> strategySelector;
  Inject<ICampaignsUIController> campaignsUIController;
  Inject<IPlayerViewingContextManager> playerViewingContextManager;
  Inject<ILoadingProgressOverlay> loadingOverlay;
  Inject<ArenaManager> arena;
};

}  // namespace velmora
