#include "game/shop/store/in_app_purchase_service.h"

#include <algorithm>

#include "core/log/vortisan_logger.h"
#include "core/ownership/scope_guard.h"
#include "game/data/enums/purchaseable_item_types.h"
#include "game/player/player.h"
#include "game/progress/seasons/i_season_manager.h"
#include "game/progress/seasons/season.h"
#include "game/progress/seasons/season_config.h"
#include "game/rewards/records/player_reward.h"
#include "game/save/player_data.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/session/i_local_player_provider.h"
#include "game/session/i_save_game_service.h"
#include "game/shop/sales/player_sales_manager.h"
#include "game/shop/store/store_product_data.h"
#include "platform/store/store_service.h"

namespace velmora {

namespace {

// The season's brews, so many as its configuration sells under the product's id, and what comes with them.
class SeasonalBrewItem : public StoreItem {
 public:
  SeasonalBrewItem(Ref<StoreProductData> data, ISeasonManager& seasons)
      : StoreItem(std::move(data)), seasons(seasons) {}

  int32_t OriginalValue() const override {
    const SeasonalBrewIAP* pack = Pack();
    return pack ? pack->brewAmount : 0;
  }

 protected:
  Rewards BaseRewards() const override {
    const Ref<Season> season = seasons.CurrentSeason();
    const SeasonalBrewIAP* pack = Pack();
    if (!season || !pack) return {};
    Rewards rewards{MakeRef<PlayerReward>(RewardType::item, pack->brewAmount, season->BrewItemId())};
    for (const Ref<PlayerReward>& reward : pack->rewards) rewards.push_back(reward);
    return rewards;
  }

 private:
  const SeasonalBrewIAP* Pack() const {
    const Ref<Season> season = seasons.CurrentSeason();
    if (!season) return nullptr;
    for (const SeasonalBrewIAP& pack : season->Config().brewIaps) {
      if (pack.iapID == BundleId()) return &pack;
    }
    return nullptr;
  }

  ISeasonManager& seasons;
};

// A purchase paid in money marks the player as one who has bought: it was paid for, the diamonds it holds are counted
// as bought (beside the balance, which the rewards credit), and a pack of brews says that brews were bought.
void RecordPaidInMoney(const IAPBase& product, const IAPBase::Rewards& rewards, PlayerData& saved) {
  saved.didUseFiat = true;
  for (const Ref<PlayerReward>& reward : rewards) {
    if (reward->rewardType == RewardType::diamond && reward->amount > 0) saved.diamondsPurchased += reward->amount;
  }
  if (product.ItemType() == PurchaseableItemTypes::BuySummonCurrency) saved.didPurchaseSummonTokens = true;
}

StoreProduct ToStoreProduct(const IAPBase& product) {
  return {product.UniqueIdWithFallback(), product.ToString(), product.LocalizedPrice()};
}

}  // namespace

void InAppPurchaseService::Initialize() {
  for (const Ref<StoreProductData>& data : catalogueData->products) {
    const Ref<IAPBase> item = data->seasonalBrew ? Ref<IAPBase>(MakeRef<SeasonalBrewItem>(data, *seasons))
                                                 : Ref<IAPBase>(MakeRef<StoreItem>(data));
    catalogue.push_back(item);
    if (item->Currency() == PurchaseCurrency::Fiat) store->RegisterProduct(ToStoreProduct(*item));
  }
  store->onPurchaseApproved.Add(this, &InAppPurchaseService::Grant);
  store->onPurchaseFailed.Add(this, &InAppPurchaseService::Failed);
  localPlayerProvider->onLocalPlayerReplaced.Add(this, &InAppPurchaseService::PlayerReplaced);
  localPlayerProvider->RunWhenLocalPlayerReady([weak = Weak(this)](Player&) {
    if (weak) weak->GrantUnfinished();
  });
}

Task<bool> InAppPurchaseService::WaitForCatalogue() {
  if (!isReady) isReady = co_await store->WaitUntilReady();
  co_return *isReady;
}

Ref<IAPBase> InAppPurchaseService::Item(std::string_view id) const {
  for (const auto* list : {&registered, &catalogue}) {
    const auto found =
        std::ranges::find_if(*list, [&](const Ref<IAPBase>& p) { return p->UniqueIdWithFallback() == id; });
    if (found != list->end()) return *found;
  }
  return nullptr;
}

void InAppPurchaseService::RegisterProduct(Ref<IAPBase> product) {
  std::erase_if(registered,
                [&](const Ref<IAPBase>& p) { return p->UniqueIdWithFallback() == product->UniqueIdWithFallback(); });
  registered.push_back(product);
  if (product->Currency() == PurchaseCurrency::Fiat) store->RegisterProduct(ToStoreProduct(*product));
  // A purchase approved before a restart waits for its offer to be known again.
  GrantUnfinished();
}

bool InAppPurchaseService::StartPurchase(const Ref<IAPBase>& product) {
  analytics->ReportIAPTransactionStarted(product->AnalyticsIdWithFallback(), nullptr);
  return store->StartPurchase(product->UniqueIdWithFallback());
}

void InAppPurchaseService::CompletePurchase(IAPBase& product, Player& player) {
  const Ref<SaleData> sale = product.Sale();
  // Marked bought before it pays: what the rewards set off (a pack that starts, a hero who joins) may refresh the
  // offers, which copies the saved records, and must copy this one as bought.
  product.ActivateIAP(player);
  // A purchase approved before a restart is granted as the game starts, before the rewards that the restart left
  // uncollected are offered again: they stay in the save.
  player.GrantRewards(product.RewardList(), SOURCE);
  if (sale) player.SalesManager().SalePurchased(*sale);
}

void InAppPurchaseService::GrantUnfinished() {
  if (isGranting) {
    grantAgain = true;
    return;
  }
  const std::vector<StoreReceipt> receipts = store->UnfinishedReceipts();
  for (const StoreReceipt& receipt : receipts) Grant(receipt);
}

void InAppPurchaseService::Grant(const StoreReceipt& receipt) {
  if (isGranting) {
    grantAgain = true;
    return;
  }
  isGranting = true;
  {
    const ScopeGuard done([this] { isGranting = false; });
    GrantNow(receipt);
  }
  if (std::exchange(grantAgain, false)) GrantUnfinished();
}

void InAppPurchaseService::GrantNow(const StoreReceipt& receipt) {
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  const Ref<IAPBase> product = Item(receipt.productId);
  // Kept in the store until both are there.
  if (!player || !product) return;
  std::vector<std::string>& granted = player->Data().grantedStoreReceipts;
  if (std::ranges::find(granted, receipt.transactionId) != granted.end()) {
    store->FinishReceipt(receipt.transactionId);
    return;
  }
  const IAPBase::Rewards rewards = product->RewardList();
  // Before the rewards: what they set off (the offers refreshed for a new hero) already knows the player has bought.
  RecordPaidInMoney(*product, rewards, player->Data());
  CompletePurchase(*product, *player);
  granted.push_back(receipt.transactionId);
  // Saved before the store forgets the receipt: a restart in between finds the grant in the save.
  saveGameService->SaveOnCurrentThreadNow();
  store->FinishReceipt(receipt.transactionId);
  analytics->ReportIAPTransactionSuccessful(product->AnalyticsIdWithFallback(), product->USDPriceForAnalytics());
  // The game's store prices in US dollars.
  analytics->ReportInAppPurchase(product->USDPriceForAnalytics(), "USD");

  product->PurchaseProcessCompleted();
  onPurchaseSucceeded(PurchaseGrant{receipt.productId, rewards, product->HeroRewards()});
}

void InAppPurchaseService::Failed(const std::string& productId, int32_t reasonCode) {
  analytics->ReportIAPTransactionFailed(productId, reasonCode, "store");
  onPurchaseFailed(reasonCode);
}

}  // namespace velmora
