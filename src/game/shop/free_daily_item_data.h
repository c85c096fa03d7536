#pragma once

#include <cstdint>
#include <vector>

#include "core/text/enum.h"
#include "game/rewards/records/reward_type.h"

namespace velmora {

class Archive;

VELMORA_ENUM(FreeDailyItemType, DailyDiamonds = 1, SeasonalBrewPacks = 2);

// The definition of a reward that can be taken for free every day.
struct FreeItemBaseData {
  FreeDailyItemType freeDailyItemType = FreeDailyItemType::DailyDiamonds;
  RewardType rewardType{};
  int32_t rewardAmountPerCollection = 1;
  // Local hours of the day.
  std::vector<int32_t> hoursToRefresh = {0};

  void Fields(Archive& a);
};

struct FreeDailyItemsBaseData {
  std::vector<FreeItemBaseData> itemsBaseData;

  // Null when the kind has no entry.
  const FreeItemBaseData* GetFreeDailyItemBaseData(FreeDailyItemType type) const;

  void Fields(Archive& a);
};

// How often the player has taken a free daily item since it last refreshed.
struct FreeDailyItemData {
  FreeDailyItemType freeDailyItemType{};
  RewardType rewardType{};
  int32_t rewardAmountPerCollection = 0;
  int32_t maxCollections = 0;
  int32_t timesCollected = 0;
  int64_t nextRefresh = 0;

  bool CanCollect() const { return timesCollected < maxCollections; }
  void OnItemCollected() { ++timesCollected; }
  void ResetTimesCollected() { timesCollected = 0; }
  void SetNextRefreshTime(int64_t timestamp) { nextRefresh = timestamp; }
  void UpdateData(RewardType type, int32_t amountPerCollection) {
    rewardType = type;
    rewardAmountPerCollection = amountPerCollection;
  }

  void Fields(Archive& a);
};

}  // namespace velmora
