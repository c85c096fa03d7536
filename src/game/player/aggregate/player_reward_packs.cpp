/*
 * Manages reward packs whose tiers are collected one at a time, each after an unlock time.
 * AddRewardsPack stores a pack or reopens one already held, GetAvailableToCollectRewardPack finds
 * one that is due, and CollectRewardPack marks its next tier and schedules the following one. The
 * collected tier is returned to the caller rather than granted here. Daily diamond packs share the
 * same list but are looked up separately.
 */
#include <algorithm>

#include "core/collections/list_functions.h"
#include "core/log/vortisan_logger.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "game/data/consts/shop_consts.h"
#include "game/player/player.h"
#include "game/rewards/records/player_reward.h"
#include "game/save/player_data.h"
#include "game/save/shops/player_rewards_pack_data.h"

namespace velmora {

namespace {

using Pack = Ref<PlayerRewardsPackData>;

bool IsDailyDiamonds(const Pack& pack) { return Contains(GameConsts::DailyDiamonds::ALL_PACK_IDS, pack->id); }

bool HasTierLeft(const Pack& pack) { return static_cast<bool>(pack->GetNextRewardTier().tier); }

// A pack with a start keeps its own calendar. One without counts from the day of each collection.
int64_t NextUnlockTime(const PlayerRewardsPackData& pack, int32_t collectedDay) {
  // The collected tier must already be marked, so that this yields the tier after it. Without a
  // start, collecting day 1 with day 3 next unlocks two days from today; with a start, it unlocks
  // three days after that start, however late the collection was.
  const int32_t nextDay = pack.GetNextRewardTier().day;
  if (pack.start < 1)
    return ToRoundedTimestamp(TimeProvider().Now().Date().AddDays(nextDay - std::max(collectedDay, 0)));
  return ToRoundedTimestamp(LocalTimeFromTimestamp(pack.start).AddDays(nextDay));
}

}  // namespace

Ref<PlayerRewardsPackData> Player::GetRewardPack(std::string_view packId) const {
  return Find(data->rewardPacks, [&](const Pack& pack) { return pack->id == packId; });
}

Ref<PlayerRewardsPackData> Player::GetRewardPack(int32_t serialId) const {
  return Find(data->rewardPacks, [&](const Pack& pack) { return pack->serialId == serialId; });
}

Ref<PlayerRewardsPackData> Player::GetDiamondsRewardPack() const { return Find(data->rewardPacks, IsDailyDiamonds); }

Ref<PlayerRewardsPackData> Player::GetAvailableToCollectRewardPack() const {
  return Find(data->rewardPacks, [](const Pack& pack) {
    return IsInPast(pack->nextUnlock) && HasTierLeft(pack) && !IsDailyDiamonds(pack);
  });
}

void Player::AddRewardsPack(const Ref<PlayerRewardsPackData>& rewardsPack) {
  const Pack pack = rewardsPack;  // the caller's may stand in the list that changes below
  const Pack held = GetRewardPack(pack->id);
  if (pack->shouldKeep && held) {
    // One second ago makes the held pack count as unlocked at once. Its collected tiers stay
    // collected, and if one is left the calendar restarts from this moment.
    held->nextUnlock = ToRoundedTimestamp(TimeProvider().Now().AddSeconds(-1));
    if (HasTierLeft(held)) held->start = held->nextUnlock;
  } else {
    RemoveRewardsPack(pack->id);
    data->rewardPacks.push_back(pack);
  }
  onPlayerDailyPackUpdated(pack->id);
}

// The id is taken by value because a caller may pass the id of a pack that this erase destroys.
void Player::RemoveRewardsPack(std::string packId) {
  std::erase_if(data->rewardPacks, [&](const Pack& pack) { return pack->id == packId; });
}

std::pair<Ref<PlayerRewardsTier>, int32_t> Player::CollectRewardPack(std::string packId) {
  const Pack pack = GetRewardPack(packId);
  if (!pack || !HasTierLeft(pack)) {
    VortisanLogger::LogError("Trying to collect a pack data but no uncollected tiers found");
    return {nullptr, -1};
  }
  const auto [tier, day] = pack->GetNextRewardTier();
  // Marking comes before NextUnlockTime and the second HasTierLeft, which both look for the next
  // uncollected tier.
  tier->didCollect = true;
  pack->nextUnlock = NextUnlockTime(*pack, day);
  // A pack that should not be kept goes with its last tier. The local reference keeps it alive
  // until the method returns.
  if (!pack->shouldKeep && !HasTierLeft(pack)) RemoveRewardsPack(packId);
  onPlayerDailyPackUpdated(packId);
  ++data->actionsCounter;
  return {tier, day};
}

// Brings saved packs in line with their current definitions while keeping what was collected.
// Packs without a definition are left alone, and so are saved tiers beyond the end of the defined
// ones.
void Player::UpdateRewardPacksData() {
  for (const Pack& pack : data->rewardPacks) {
    const Pack definition = PlayerRewardsPackData::GetPack(pack->id);
    if (!definition) continue;
    pack->serialId = definition->serialId;
    for (size_t i = 0; i < definition->tiers.size(); ++i) {
      // Each pack gets its own copy, as setting didCollect on the definition's tier would affect
      // whoever else uses it.
      const auto tier = MakeRef<PlayerRewardsTier>(*definition->tiers[i]);
      if (i < pack->tiers.size()) {
        tier->didCollect = pack->tiers[i]->didCollect;
        pack->tiers[i] = tier;
      } else {
        pack->tiers.push_back(tier);
      }
    }
  }
}

}  // namespace velmora
