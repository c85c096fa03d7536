#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "game/data/enums/purchaseable_item_types.h"
#include "game/player/economy/purchase_currency.h"
#include "game/shop/store/iap_base.h"

namespace velmora {

class Archive;
struct PlayerReward;

// One product of the store's catalogue, as the content lists it.
struct StoreProductData {
  std::string id;
  std::string displayName;
  std::string merchantDescription = "Contacting my supplier";
  // What the store asks, "$4.99"; `tier` is that price in whole dollars, for analytics.
  std::string localizedPrice;
  int32_t tier = 0;
  PurchaseCurrency currency = PurchaseCurrency::Fiat;
  // In gold or diamonds, when `currency` is one of them.
  int32_t price = 0;
  PurchaseableItemTypes type = PurchaseableItemTypes::BuyDiamonds;
  // The amount that its cell shows.
  int32_t value = 0;
  std::vector<Ref<PlayerReward>> rewards;
  std::string analyticsId;
  bool excludeFromShop = false;
  // A pack of the current season's brews: the season gives what it holds.
  bool seasonalBrew = false;

  void Fields(Archive& a);
};

struct StoreCatalogueData {
  std::vector<Ref<StoreProductData>> products;

  void Fields(Archive& a);
};

// A catalogue product as the shop sells it. A sale on its kind adds to what it gives.
class StoreItem : public IAPBase {
 public:
  explicit StoreItem(Ref<StoreProductData> data) : data(std::move(data)) {}

  const StoreProductData& Data() const { return *data; }

  std::string BundleId() const override { return data->id; }
  std::string AnalyticsIdWithFallback() const override {
    return data->analyticsId.empty() ? data->id : data->analyticsId;
  }
  std::string ToString() const override { return data->displayName; }
  std::string MerchantDescription() const override { return data->merchantDescription; }
  int32_t InappCurrencyPrice() const override { return data->price; }
  std::string LocalizedPrice() const override { return data->localizedPrice; }
  // With a running sale's added value.
  Rewards RewardList() const override;
  bool ShouldExcludeFromShop() const override { return data->excludeFromShop; }
  double USDPriceForAnalytics() const override { return data->tier; }

  PurchaseCurrency Currency() const override { return data->currency; }
  int32_t AddedValue() const override;
  int32_t OriginalValue() const override { return data->value; }
  int32_t ItemValue() const override;
  PurchaseableItemTypes ItemType() const override { return data->type; }
  Ref<SaleData> Sale() const override;

 protected:
  // What it holds before a sale.
  virtual Rewards BaseRewards() const { return data->rewards; }

 private:
  Ref<StoreProductData> data;
};

}  // namespace velmora
