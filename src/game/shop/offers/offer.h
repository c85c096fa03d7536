#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "core/ownership/tracked.h"
#include "game/data/offers/offer_data.h"
#include "game/shop/store/iap_base.h"

namespace velmora {

class Character;
class IPurchasedOffers;
class ITimeProvider;
struct PlayerRewardsPackData;

// A bundle that the game puts in front of the player, around one offer record. The registry makes it; the record is
// the one saved with the player, so starting, expiring and buying the offer change the save.
class Offer : public IAPBase, public Tracked {
 public:
  static constexpr char MERCHANT_DESCRIPTION[] = "Contacting my offers supplier";
  static constexpr char NO_DATA[] = "Trying to create an offer without data";

  Offer(Ref<OfferData> data, const ITimeProvider& timeProvider, IPurchasedOffers* purchasedOffers);

  OfferData& Data() const { return *data; }
  const Ref<OfferData>& DataRef() const { return data; }

  std::string BundleId() const override { return data->id; }
  std::string UniqueIdWithFallback() const override { return data->UniqueIdWithFallback(); }
  std::string AnalyticsIdWithFallback() const override { return data->AnalyticsIdWithFallback(); }
  std::string ToString() const override { return data->displayName; }
  std::string MerchantDescription() const override { return MERCHANT_DESCRIPTION; }
  // The diamond price of its tier; only a diamond offer has one.
  int32_t InappCurrencyPrice() const override;
  // As the store writes a price of the tier's dollars.
  std::string LocalizedPrice() const override;
  Rewards RewardList() const override { return data->rewards; }
  // Every day of a daily pack, else the rewards.
  Rewards AllRewards() const override;
  double USDPriceForAnalytics() const override { return data->tier; }
  void ActivateIAP(Player& localPlayer) override;

  PurchaseCurrency Currency() const override { return data->currency; }
  int32_t AddedValue() const override { return 0; }
  int32_t OriginalValue() const override { return 0; }
  int32_t ItemValue() const override { return 0; }
  PurchaseableItemTypes ItemType() const override;
  Ref<SaleData> Sale() const override { return nullptr; }

  int32_t Tier() const { return data->tier; }
  int64_t EndTime() const { return data->endTime; }
  bool DidPurchase() const { return data->didPurchase; }
  bool IsPromoted() const { return data->isPromoted; }
  bool WasGenerated() const { return data->wasGenerated; }

  bool IsAvailableForPurchase() const;
  // Available for more than half a second yet, or a bought daily pack that still pays.
  bool IsRelevantForShowing() const;
  bool IsDailyOffer() const;
  // A daily offer's pack: the player's own once bought, else a preview.
  Ref<PlayerRewardsPackData> RewardsPack() const;
  bool IsCollectingOffer() const;
  std::vector<Ref<Character>> Characters() const;

  // Starts the offer's clock.
  void StartOffer();
  void InitEndTime();
  void RefreshRewardPack() { rewardsPack.Reset(); }

  // The hero of the first orbs among the rewards, or -1.
  static int32_t GetFirstEvoItemCharacterId(const Rewards& rewards);

  bool isOneTimeOffer = false;

 private:
  Ref<OfferData> data;
  const ITimeProvider* timeProvider;
  IPurchasedOffers* purchasedOffers;
  mutable Ref<PlayerRewardsPackData> rewardsPack;
  mutable std::vector<Ref<Character>> characters;
  mutable bool hasCharacters = false;
};

}  // namespace velmora
