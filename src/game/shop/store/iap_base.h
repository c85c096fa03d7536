#pragma once

#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "game/player/economy/i_purchaseable.h"

namespace velmora {

class Player;
struct PlayerReward;

// A product of the store: bought for money through the device's store, or for gold or diamonds in the game.
class IAPBase : public IPurchaseableItem {
 public:
  using Rewards = std::vector<Ref<PlayerReward>>;

  virtual std::string BundleId() const = 0;
  // The id under which the store sells it and the purchase is counted.
  virtual std::string UniqueIdWithFallback() const { return BundleId(); }
  virtual std::string AnalyticsIdWithFallback() const { return BundleId(); }
  virtual std::string ToString() const = 0;
  // The merchant's words while the store answers.
  virtual std::string MerchantDescription() const = 0;
  virtual int32_t InappCurrencyPrice() const = 0;
  // The price as the store writes it.
  virtual std::string LocalizedPrice() const = 0;
  virtual Rewards RewardList() const = 0;
  // A daily pack's every day, else the rewards.
  virtual Rewards AllRewards() const { return RewardList(); }
  Rewards HeroRewards() const;
  virtual bool ShouldExcludeFromShop() const { return false; }
  virtual double USDPriceForAnalytics() const = 0;
  // Records a completed purchase in the player's state; granting the rewards is not done here.
  virtual void ActivateIAP(Player& /*localPlayer*/) {}
  virtual void PurchaseProcessCompleted() {}

  std::string PurchaseId() const override { return BundleId(); }
  std::string PurchaseDisplayName() const override { return ToString(); }
  std::string PurchaseAnalyticsName() const override { return AnalyticsIdWithFallback(); }
  int32_t Price() const override { return Currency() == PurchaseCurrency::Fiat ? 0 : InappCurrencyPrice(); }
  std::string PriceString() const override;
};

}  // namespace velmora
