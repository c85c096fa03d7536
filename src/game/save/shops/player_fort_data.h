#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "game/data/enums/chest_faction.h"

namespace velmora {

class Archive;
class PlayerFortItemData;

// The rotating stock of a kingdom shop.
class PlayerBaseFortData {
 public:
  using Items = std::vector<Ref<PlayerFortItemData>>;

  std::string specialTitle;
  bool isSpecial = false;

  virtual ~PlayerBaseFortData() = default;

  int32_t ItemCount() const { return static_cast<int32_t>(items.size()); }
  // Empty without a stock; an index outside the stock is also reported.
  Ref<PlayerFortItemData> GetItemByIndex(int32_t index) const;
  // The first free item that is below its limit, or empty.
  virtual Ref<PlayerFortItemData> AvailableItemToCollect() const;
  bool HasItemsForPurchase(const std::function<bool(const PlayerFortItemData&)>& condition = {}) const;
  bool IsFreeItemCollectAvailable(bool isAdReady) const;

  // Restocks with copies of `upcomingPurchases`. With `ignoreFree`, a free slot keeps its item and its count.
  virtual void ResetNextUpdateTime(const Items& upcomingPurchases, bool isSpecial, std::string specialTitle,
                                   bool ignoreFree);

  void Fields(Archive& a);

 protected:
  PlayerBaseFortData() = default;

  Items items;
};

class PlayerForgeData : public PlayerBaseFortData {
 public:
  // Without a blacksmith the forge gives nothing for free.
  std::vector<int32_t> blacksmithIds;

  // A file time.
  int64_t LastRefreshTimestamp() const { return lastRefreshTimestamp; }
  void SetLastRefreshTimestamp(int64_t fileTime) { lastRefreshTimestamp = fileTime; }

  Ref<PlayerFortItemData> AvailableItemToCollect() const override;
  void ResetNextUpdateTime(const Items& upcomingPurchases, bool isSpecial, std::string specialTitle,
                           bool ignoreFree) override;

  void Fields(Archive& a);

 private:
  int64_t lastRefreshTimestamp = 0;
};

class PlayerTreasuryData : public PlayerBaseFortData {
 public:
  // The faction of the chests on sale.
  ChestFaction ActiveFaction() const { return activeFaction; }
  void SetActiveFaction(ChestFaction faction) { activeFaction = faction; }

  void ResetNextUpdateTime(const Items& upcomingPurchases, bool isSpecial, std::string specialTitle,
                           bool ignoreFree) override;

  void Fields(Archive& a);

 private:
  ChestFaction activeFaction = ChestFaction::Forest;
};

}  // namespace velmora
