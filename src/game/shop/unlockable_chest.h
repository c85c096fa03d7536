#pragma once

#include <cstdint>

#include "core/ownership/ref.h"
#include "game/save/chests/player_chest.h"

namespace velmora {

class Archive;

// A chest in a treasury slot, with its unlock timer.
class UnlockableChest {
 public:
  UnlockableChest() = default;
  // Takes the unlock time of the chest's rarity.
  explicit UnlockableChest(Ref<PlayerChest> chest);
  // A frozen timer shows its full time for ever.
  UnlockableChest(Ref<PlayerChest> chest, int32_t timeToUnlockMs, bool shouldFreezeTime);

  const Ref<PlayerChest>& Chest() const { return chest; }
  int64_t UnlockStartTime() const { return unlockStartTime; }
  bool HasStartedUnlocking() const { return unlockStartTime > 0; }
  bool IsAllowedForNotifications() const { return !shouldFreezeTime; }
  int32_t GetTotalMsToUnlock() const { return timeToUnlockMs; }

  void StartUnlocking();
  // Takes five minutes off a running timer.
  void SkipUnlock();

  // Reading the timer of a frozen chest restarts it.
  int64_t GetUnlockTime();
  // Negative once the time has passed.
  int64_t GetRemainingTimeToUnlockMs();
  bool IsUnlocking() { return HasStartedUnlocking() && GetRemainingTimeToUnlockMs() > 0; }
  bool IsReady() { return HasStartedUnlocking() && GetRemainingTimeToUnlockMs() < 1; }

  int32_t GetKeysToUnlock();
  int32_t GetDiamondsToUnlock() { return GetDiamondsToUnlockAfterKeysReduction(0); }
  int32_t GetDiamondsToUnlockAfterKeysReduction(int32_t keysToReduce);

  void Fields(Archive& a);

 private:
  int32_t RemainingSeconds();

  Ref<PlayerChest> chest;
  int64_t unlockStartTime = 0;
  int32_t timeToUnlockMs = 0;
  bool shouldFreezeTime = false;
};

}  // namespace velmora
