/*
 * Runs the unlock timer of a chest and turns the time left into a price in keys or diamonds. The
 * timer is a start time plus a length, and a start time of 0 means that it has not started.
 */
#include "game/shop/unlockable_chest.h"

#include "core/json/archive.h"
#include "core/time/timestamps.h"
#include "game/data/consts/chest_consts.h"
#include "game/player/economy/gold_system.h"

namespace velmora {

namespace {

constexpr int32_t FREE_SKIP_MS = 302000;

}  // namespace

UnlockableChest::UnlockableChest(Ref<PlayerChest> chest)
    : UnlockableChest(
          chest, static_cast<int32_t>(GameConsts::Chests::Unlock::DefaultTimeToUnlockByRarity(chest->rarity)), false) {}

UnlockableChest::UnlockableChest(Ref<PlayerChest> chest, int32_t timeToUnlockMs, bool shouldFreezeTime)
    : chest(std::move(chest)), timeToUnlockMs(timeToUnlockMs), shouldFreezeTime(shouldFreezeTime) {}

void UnlockableChest::StartUnlocking() { unlockStartTime = ToRoundedTimestamp(TimeProvider().Now()); }

void UnlockableChest::SkipUnlock() {
  // Shortens the length and leaves the start time alone, so ids built from the start time still
  // match. A length of 3600000 becomes 3298000; a chest that has not started keeps its full
  // length.
  if (HasStartedUnlocking()) timeToUnlockMs -= FREE_SKIP_MS;
}

int64_t UnlockableChest::GetUnlockTime() {
  if (shouldFreezeTime) StartUnlocking();
  return unlockStartTime + timeToUnlockMs;
}

int64_t UnlockableChest::GetRemainingTimeToUnlockMs() {
  // A chest that has not started reports its full length, and the read does not start it.
  return HasStartedUnlocking() ? GetUnlockTime() - ToRoundedTimestamp(TimeProvider().Now()) : timeToUnlockMs;
}

int32_t UnlockableChest::RemainingSeconds() { return static_cast<int32_t>(GetRemainingTimeToUnlockMs() / 1000); }

int32_t UnlockableChest::GetKeysToUnlock() { return GoldSystem::ChestKeysPerSeconds(RemainingSeconds()); }

int32_t UnlockableChest::GetDiamondsToUnlockAfterKeysReduction(int32_t keysToReduce) {
  // Each key takes SECONDS_PER_KEY off the time to be paid for. If that were 600, then 3000
  // seconds left and 3 keys would leave 1200 to price.
  return GoldSystem::ChestDiamondsPerSeconds(RemainingSeconds() - keysToReduce * GameConsts::Treasury::SECONDS_PER_KEY);
}

void UnlockableChest::Fields(Archive& a) {
  a("chest", chest);
  a("unlockStartTime", unlockStartTime);
  a("timeToUnlockMs", timeToUnlockMs);
  a("shouldFreezeTime", shouldFreezeTime);
}

}  // namespace velmora
