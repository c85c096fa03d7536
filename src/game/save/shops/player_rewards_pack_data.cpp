/*
 * Finds reward pack definitions, makes a player's copy of one and tells which tier comes next.
 * Collecting is recorded in `didCollect` on the tiers, so CreatePack copies a definition deeply
 * before a player uses it. The tier queries go by list position and don't look at `nextUnlock`, so
 * the caller has to check the time.
 */
#include "game/save/shops/player_rewards_pack_data.h"

#include <algorithm>

#include "core/collections/ref_lists.h"
#include "core/json/archive.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "core/time/timestamps.h"
#include "game/data/data_loader.h"
#include "game/rewards/records/player_reward.h"

namespace velmora {

namespace {

PlayerRewardsPackData::TierAndDay TierAt(const std::vector<Ref<PlayerRewardsTier>>& tiers, int32_t index) {
  const Ref<PlayerRewardsTier>& tier = tiers[index];
  // A tier at index 2 with `days` 0 is day 3. Instant tiers take up a position too, so after one
  // at index 0, the tier at index 1 is day 2. An instant tier itself gives -1, the same day as an
  // empty result, so test `tier` and not `day`.
  return {tier, tier->days != 0 ? tier->days : index + 1};
}

}  // namespace

PlayerRewardsTier::PlayerRewardsTier(const PlayerRewardsTier& copy)
    : didCollect(copy.didCollect), rewards(CopiesOf(copy.rewards)), days(copy.days) {}

void PlayerRewardsTier::Fields(Archive& a) {
  a("didCollect", didCollect);
  a("rewards", rewards);
  a("days", days);
}

// Members are listed by hand: a new one has to be added here, or copies get its default.
PlayerRewardsPackData::PlayerRewardsPackData(const PlayerRewardsPackData& copy)
    : id(copy.id),
      serialId(copy.serialId),
      tiers(CopiesOf(copy.tiers)),
      start(copy.start),
      nextUnlock(copy.nextUnlock),
      shouldKeep(copy.shouldKeep) {}

Ref<PlayerRewardsPackData> PlayerRewardsPackData::GetPack(std::string_view namedId) {
  return FindRef(DataLoader::LoadRewardPacks(), [=](const auto& pack) { return pack.id == namedId; });
}

Ref<PlayerRewardsPackData> PlayerRewardsPackData::GetPack(int32_t serialId) {
  return FindRef(DataLoader::LoadRewardPacks(), [=](const auto& pack) { return pack.serialId == serialId; });
}

Ref<PlayerRewardsPackData> PlayerRewardsPackData::CreatePack(int32_t serialId, int64_t start) {
  const Ref<PlayerRewardsPackData> pack = CopyOf(GetPack(serialId));
  if (!pack) {
    VortisanLogger::LogReportedError(Format("No rewards pack has the serial id {0}", serialId));
    return nullptr;
  }
  pack->start = start;
  // Unlocking now makes the first tier collectable whatever `start` is.
  pack->nextUnlock = ToRoundedTimestamp(TimeProvider().Now());
  return pack;
}

int32_t PlayerRewardsPackData::GetTiersCountWithoutInstant() const {
  return static_cast<int32_t>(
      std::ranges::count_if(tiers, [](const auto& tier) { return tier->days != PlayerRewardsTier::INSTANT; }));
}

PlayerRewardsPackData::TierAndDay PlayerRewardsPackData::GetNextRewardTier() const {
  for (int32_t index = 0; index < std::ssize(tiers); ++index) {
    if (!tiers[index]->didCollect) return TierAt(tiers, index);
  }
  return {};
}

PlayerRewardsPackData::TierAndDay PlayerRewardsPackData::GetLastCollectedTier() const {
  // The index is signed so that an empty list starts at -1 and skips the loop. If only tiers 0 and
  // 2 are collected, this finds tier 2, while GetNextRewardTier finds tier 1.
  for (auto index = static_cast<int32_t>(tiers.size()) - 1; index >= 0; --index) {
    if (tiers[index]->didCollect) return TierAt(tiers, index);
  }
  return {};
}

void PlayerRewardsPackData::Fields(Archive& a) {
  a("id", id);
  a("serialId", serialId);
  a("tiers", tiers);
  a("start", start);
  a("nextUnlock", nextUnlock);
  a("shouldKeep", shouldKeep);
}

}  // namespace velmora
