#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/async/task.h"
#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "core/ownership/event.h"
#include "core/ownership/tracked.h"
#include "game/shop/store/iap_base.h"

namespace velmora {

class IAnalyticsManager;
class ILocalPlayerProvider;
class ISaveGameService;
class ISeasonManager;
class IStoreService;
class Player;
struct StoreCatalogueData;
struct StoreReceipt;

// What a purchase granted.
struct PurchaseGrant {
  std::string productId;
  IAPBase::Rewards rewards;
  IAPBase::Rewards heroRewards;
};

// The game's side of the store: its catalogue, what each product gives, and the grant of every approved purchase,
// which happens exactly once, is saved at once, and survives a restart between the approval and the grant.
class IInAppPurchaseService {
 public:
  virtual ~IInAppPurchaseService() = default;

  // False when the store could not start: the shop then sells the game's own items alone.
  virtual Task<bool> WaitForCatalogue() = 0;
  virtual std::vector<Ref<IAPBase>> Products() const = 0;
  // A catalogue product or a registered offer, by the id that the store sells it under; empty when none.
  virtual Ref<IAPBase> Item(std::string_view id) const = 0;
  // An offer made in the game, sold under its unique id. One with the same id is replaced.
  virtual void RegisterProduct(Ref<IAPBase> product) = 0;
  // Answers true only when the purchase completed within the call.
  virtual bool StartPurchase(const Ref<IAPBase>& product) = 0;
  // Credits a product's contents to a player, and counts it against a running sale.
  virtual void CompletePurchase(IAPBase& product, Player& player) = 0;

  Event<const PurchaseGrant&> onPurchaseSucceeded;
  // The store's reason code.
  Event<int32_t> onPurchaseFailed;
};

class InAppPurchaseService : public IInAppPurchaseService, public IInitializable, public Tracked {
 public:
  static constexpr char SOURCE[] = "Purchase";

  void Initialize() override;
  Task<bool> WaitForCatalogue() override;
  std::vector<Ref<IAPBase>> Products() const override { return catalogue; }
  Ref<IAPBase> Item(std::string_view id) const override;
  void RegisterProduct(Ref<IAPBase> product) override;
  bool StartPurchase(const Ref<IAPBase>& product) override;
  void CompletePurchase(IAPBase& product, Player& player) override;

 private:
  void GrantUnfinished();
  void Grant(const StoreReceipt& receipt);
  void GrantNow(const StoreReceipt& receipt);
  void Failed(const std::string& productId, int32_t reasonCode);
  void PlayerReplaced(Player&) { GrantUnfinished(); }

  Inject<IStoreService> store;
  Inject<StoreCatalogueData> catalogueData;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<ISaveGameService> saveGameService;
  Inject<IAnalyticsManager> analytics;
  Inject<ISeasonManager> seasons;
  std::vector<Ref<IAPBase>> catalogue;
  std::vector<Ref<IAPBase>> registered;
  std::optional<bool> isReady;
  // A grant pays rewards, and a hero that joins may have an offer registered, which grants what is unfinished: that
  // waits for the grant under way, which would otherwise be paid again before it is marked as granted.
  bool isGranting = false;
  bool grantAgain = false;
};

}  // namespace velmora
