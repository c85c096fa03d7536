#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ownership/event.h"
#include "core/ownership/ref.h"
#include "game/maps/overworld/overworld_static_tile_data.h"
#include "game/maps/overworld/overworld_vehicle_data.h"

namespace velmora {

class DateTime;
struct BattleData;
struct CharacterData;
struct OverworldDynamicTileData;
struct OverworldTileItem;
struct OverworldTileRequirement;
struct PlayerReward;
struct RandomDialogues;
enum class ObjectRarity : int32_t;

// One tile of a live map: its fixed description, and what stands or lies on it now.
class OverworldTile : public Tracked {
 public:
  struct OverlayData {
    bool hasBlockingOverlay = false;
    bool hasPathOverlay = false;
  };

  // A line, and which of the tile's characters says it.
  struct Speech {
    int32_t charIndex = 0;
    std::string whatToSay;
  };

  OverworldTile(Ref<OverworldStaticTileData> staticData, OverworldLocation gridLocation, bool isVisible,
                Ref<OverworldDynamicTileData> dynamicTileData = {});

  // A hidden tile of grass that belongs to no map, for a battle that is started from a menu.
  static Ref<OverworldTile> CreateForBattle(const OverworldLocation& location, OverworldObject structure,
                                            int32_t contentLevel);
  // Which of a structure's pictures shows that content level.
  static int32_t TileVisualLevel(OverworldObject structure, int32_t level);
  // The stored battlefield of a structure; empty for one that has none. Throws when the content lacks it.
  static Ref<BattleData> BattleDataForStructure(OverworldObject structure);

  // ---- The fixed description ----

  const Ref<OverworldStaticTileData>& StaticData() const { return staticData; }
  // Raises nothing: call RefreshStaticData when all changes are made.
  void SetStaticData(Ref<OverworldStaticTileData> data) { staticData = std::move(data); }
  const OverworldLocation& Location() const { return staticData->location; }
  // The same row and column with no map id.
  const OverworldLocation& GridLocation() const { return gridLocation; }
  void UpdateTileLocation(int32_t newMapId, int32_t newCol, int32_t newRow);

  OverworldObject TileStructure() const { return staticData->tileStructure; }
  bool HasStructure() const { return TileStructure() != OverworldObject::Empty; }
  bool IsInn() const;
  bool IsTavern() const;
  bool IsTower() const;
  bool IsMine() const { return IsMineStructure(TileStructure()); }
  // A gold, big gold or diamond mine.
  static bool IsMineStructure(OverworldObject structure);

  // ---- Getting there ----

  bool IsBlocked() const;
  OverlayData GetOverlayData() const;
  bool IsBaseTerrainPassable(OverworldVehicleType vehicleType, bool hasPathOverlay) const;
  bool IsTerrainPassable(OverworldVehicleType vehicleType) const;
  bool IsTerrainPassableAnyVehicle() const;
  // The party may head for an occupied tile even where it could not stand.
  bool AllowAsFinalGoal() const { return IsTerrainPassableAnyVehicle() || IsOccuipied(); }
  bool IsOccuipied() const;

  // ---- What the view shows. A change raises onTileDataChanged. ----

  bool IsVisible() const { return isVisible; }
  void SetVisible(bool value) { SetFlag(isVisible, value); }
  bool ShouldHighlight() const { return shouldHighlight; }
  void SetShouldHighlight(bool value) { SetFlag(shouldHighlight, value); }
  bool WaitingForOnlineUpdates() const { return waitingForOnlineUpdates; }
  void Refresh() { onTileDataChanged(); }
  void RefreshStaticData() { onTileStaticDataChanged(); }

  // ---- Content ----

  // May be empty.
  Ref<OverworldDynamicTileData> DynamicData() const { return dynamicData; }
  // Content that is meant for another tile is logged and refused.
  void UpdateDynamicData(Ref<OverworldDynamicTileData> currDynamic, bool force = false);
  // Raises nothing.
  void ClearDynamicData() { dynamicData.Reset(); }

  void SetCharacters(std::vector<Ref<CharacterData>> newChars);
  void ClearCharacters();
  void SetReward(Ref<PlayerReward> reward);
  void ClearReward();
  void SetOwner(const std::string& owner);
  // Parks a vehicle here, or with none takes the parked one away.
  void SetVehicle(Ref<OverworldVehicleData> vehicleData);
  void SetTileRequirement(Ref<OverworldTileRequirement> requirement);

  bool HasDynamicData() const;
  int32_t GetContentLevel() const;
  Ref<OverworldTileItem> GetTileItem(int32_t itemId) const;
  DateTime GeTileItemLocalEndTime(int32_t itemId) const;
  int32_t SecondsToTileItemExpire(int32_t itemId) const;

  bool HasRewards(bool allowStructure) const { return HasChest() || HasSingleReward(allowStructure); }
  bool HasSingleReward(bool allowStructure) const;
  bool HasChest() const;
  bool HasVehicles() const;
  bool HasTileRequirements() const;
  bool HasCharacters() const;
  bool HasEnemies() const;
  bool HasCharacterToRecruit() const;
  bool HasCharacterToRescue() const;
  // The reward whose picture stands for this tile; may be empty.
  Ref<PlayerReward> GetTileRewardForSprite() const;

  std::string GetOwner() const;
  bool IsPlayerOwner(const std::string& arenaUserId) const;
  bool IsLocalPlayerOwner() const;

  // ---- Lines. Each call moves on to the next. ----

  Speech GetSomethingToSay(const RandomDialogues* randomDialogues);
  // Empty when there are no lines.
  std::string GetSomethingToSay(const std::vector<std::string>& lines);
  std::string GetSomethingToSayAboutStructure();
  std::string GetSomethingToSayAboutTileRequirements();

  bool Equals(const OverworldTile& other) const;

  Event<> onTileDataChanged;
  Event<> onTileStaticDataChanged;
  Event<> onTileOwnerChanged;

 private:
  OverworldDynamicTileData& EnsureDynamicData();
  void SetFlag(bool& flag, bool value);
  std::string SayOrLooksEmpty(const std::vector<std::string>& lines);

  Ref<OverworldStaticTileData> staticData;
  Ref<OverworldDynamicTileData> dynamicData;
  OverworldLocation gridLocation;
  bool isVisible = false;
  bool shouldHighlight = false;
  bool waitingForOnlineUpdates = false;
  int32_t currThingToSay = 0;
};

}  // namespace velmora
