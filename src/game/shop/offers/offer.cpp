/*
 * Wraps the data of one offer and answers whether it can be bought, whether it should still be
 * shown and what it gives. StartOffer marks it as offered and sets its end, ActivateIAP marks it
 * as bought, and the checks read these marks from the data. An offer led by a daily pack stays
 * relevant after the purchase until its last tier is collected. The pack and the heroes are worked
 * out on first use and kept.
 */
#include "game/shop/offers/offer.h"

#include "core/di/project_services_locator.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "game/data/enums/purchaseable_item_types.h"
#include "game/player/economy/gold_system.h"
#include "game/player/player.h"
#include "game/rewards/records/player_reward.h"
#include "game/save/i_purchased_offers.h"
#include "game/save/player_data.h"
#include "game/save/shops/player_rewards_pack_data.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/session/i_local_player_provider.h"

namespace velmora {

namespace {

constexpr int64_t RELEVANCE_MARGIN_MS = 500;

}  // namespace

Offer::Offer(Ref<OfferData> data, const ITimeProvider& timeProvider, IPurchasedOffers* purchasedOffers)
    : data(std::move(data)), timeProvider(&timeProvider), purchasedOffers(purchasedOffers) {
  // Reads the member through this, as the parameter of the same name has been moved from.
  if (!this->data) VortisanLogger::LogError(NO_DATA);
}

int32_t Offer::InappCurrencyPrice() const {
  if (data->currency == PurchaseCurrency::Diamonds) return GoldSystem::CostPerOffer(data->tier);
  VortisanLogger::LogError("Tried in app currecny price for non in app offer");
  return 999;
}

// Tier 3 shows $2.99, and tiers 0 and 1 both show $0.99.
std::string Offer::LocalizedPrice() const { return Format("${0}.99", std::max(0, data->tier - 1)); }

PurchaseableItemTypes Offer::ItemType() const { return PurchaseableItemTypes::InvalidItem; }

bool Offer::IsAvailableForPurchase() const {
  return data->wasOfferedToPlayer && IsInFuture(data->endTime, *timeProvider) && !data->didPurchase;
}

bool Offer::IsRelevantForShowing() const {
  // With exactly 500 ms left the offer is already hidden, though it can still be bought. A bought
  // pack with tiers left is shown whatever the end time.
  const bool longEnough = data->endTime - ToTimestamp(timeProvider->Now()) > RELEVANCE_MARGIN_MS;
  return (IsAvailableForPurchase() && longEnough) || IsCollectingOffer();
}

bool Offer::IsDailyOffer() const {
  return !data->rewards.empty() && data->rewards.front()->rewardType == RewardType::dailyPack;
}

// A bought pack comes from the player, an unbought one is converted from the reward. A null result
// isn't kept, so a lookup made before the player exists is tried again.
Ref<PlayerRewardsPackData> Offer::RewardsPack() const {
  if (!IsDailyOffer()) return nullptr;
  if (rewardsPack) return rewardsPack;
  if (data->didPurchase) {
    const Ref<Player> player = FindLocalPlayer();
    rewardsPack = player ? player->GetRewardPack(data->rewards.front()->itemId) : nullptr;
  } else {
    rewardsPack = data->rewards.front()->ConvertToRewardsPack();
  }
  return rewardsPack;
}

bool Offer::IsCollectingOffer() const {
  if (!data->didPurchase) return false;
  const Ref<PlayerRewardsPackData> pack = RewardsPack();
  return pack && pack->GetNextRewardTier().tier;
}

IAPBase::Rewards Offer::AllRewards() const {
  const Ref<PlayerRewardsPackData> pack = RewardsPack();
  if (!pack) return data->rewards;
  Rewards all;
  for (const Ref<PlayerRewardsTier>& tier : pack->tiers)
    all.insert(all.end(), tier->rewards.begin(), tier->rewards.end());
  return all;
}

std::vector<Ref<Character>> Offer::Characters() const {
  // The flag is separate from the list because an offer without heroes leaves the list empty, and
  // would otherwise be searched on every call.
  if (!hasCharacters) {
    for (const Ref<PlayerReward>& reward : HeroRewards()) {
      if (const Ref<Character> hero = reward->GetCharacter()) characters.push_back(hero);
    }
    hasCharacters = true;
  }
  return characters;
}

void Offer::StartOffer() {
  data->wasOfferedToPlayer = true;
  InitEndTime();
}

// A duration takes precedence and counts from this call. Without one, the end of the offering
// window applies if now lies inside it; outside the window endTime keeps its value.
void Offer::InitEndTime() {
  if (data->hours > 0) {
    data->endTime = ToTimestamp(timeProvider->Now().AddHours(data->hours));
  } else if (IsInPast(data->offeringStartTime, *timeProvider) && IsInFuture(data->offeringEndTime, *timeProvider)) {
    data->endTime = data->offeringEndTime;
  }
}

// Records the purchase but grants no rewards itself. The saved tier only rises: after a tier 3
// offer, buying tier 1 leaves it at 3. The purchase count and the analytics report are skipped
// when their service is absent.
void Offer::ActivateIAP(Player& localPlayer) {
  data->didPurchase = true;
  PlayerData& saved = localPlayer.Data();
  if (data->currency == PurchaseCurrency::Fiat) saved.didUseFiat = true;
  saved.offerTier = std::max(saved.offerTier, data->tier);
  if (purchasedOffers) purchasedOffers->IncrementPurchaseCount(UniqueIdWithFallback());
  if (auto* analytics = ProjectServicesLocator::TryLocate<IAnalyticsManager>()) {
    const std::optional<int32_t> heroId =
        data->IsHeroUpgrade() ? std::optional<int32_t>(GetFirstEvoItemCharacterId(data->rewards)) : std::nullopt;
    analytics->ReportOfferPurchased(AnalyticsIdWithFallback(), heroId, data.Get());
  }
}

// Gives -1 when no reward is an evoItem.
int32_t Offer::GetFirstEvoItemCharacterId(const Rewards& rewards) {
  for (const Ref<PlayerReward>& reward : rewards) {
    if (reward->rewardType == RewardType::evoItem) return reward->itemId;
  }
  return -1;
}

}  // namespace velmora
