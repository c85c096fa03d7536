#pragma once

#include <cstdint>

#include "core/ownership/event.h"
#include "core/ownership/ref.h"
#include "game/save/places/player_mine_data.h"

namespace velmora {

class OverworldTile;

// A structure that produces while heroes guard it: one of the player's gold mines, or a structure of an arena.
class Mine : public Tracked {
 public:
  explicit Mine(Ref<PlayerMineData> mineData) : mineData(std::move(mineData)) {}

  const Ref<PlayerMineData>& MineData() const { return mineData; }
  OverworldObject MineType() const { return mineData->mineType; }
  const OverworldLocation& Location() const { return mineData->location; }
  MineStatus Status() const { return mineData->status; }
  int32_t Level() const { return mineData->level < 2 ? 1 : mineData->level; }
  bool IsOnlineMine() const { return Location().IsInOnlineMap(); }
  bool IsPlayerOwned() const;
  bool UpgradeRequiresCastleUpgrade() const;
  // The seconds until it is full.
  float TimeToMaxGold() const;
  int32_t SecondsToEndProtection() const;

  void RefreshStatus();

  // "no_user_id" for a mine without an owner.
  std::string GetOwnerId() const;
  void SetOwner(std::string userId, bool sendNotification);
  void ResetAvailableGold();
  static Ref<OverworldTile> CreateTileForBattle(const Mine& mine);

  // Set by the attack flow.
  int32_t attackEnergyCost = 0;

  Event<> onStatusChanged;
  Event<> onRefresh;
  Event<> onLevelUp;
  Event<> onOnlineRelatedDataChanged;

 private:
  Ref<PlayerMineData> mineData;
};

}  // namespace velmora
