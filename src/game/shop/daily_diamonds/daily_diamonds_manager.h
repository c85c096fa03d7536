#pragma once

#include <map>
#include <string>

#include "core/async/task.h"
#include "core/ownership/event.h"
#include "core/ownership/ref.h"
#include "game/maps/overworld/party_animation_type.h"
#include "game/shop/free_daily/free_daily_item_manager.h"
#include "game/shop/store/iap_base.h"

namespace velmora {

class IInAppPurchaseService;
struct PlayerRewardsPackData;

class IDailyDiamondsManager {
 public:
  virtual ~IDailyDiamondsManager() = default;

  // The free diamond.
  virtual IFreeDailyItemManager& FreeItemManager() = 0;
  virtual Ref<Player> LocalPlayer() const = 0;
  // The player's daily diamonds pack while it has a tier left to collect; empty otherwise.
  virtual Ref<PlayerRewardsPackData> ActivePack() const = 0;
  // The free diamond, its advert, or the pack's next day is waiting in the mine.
  virtual bool IsReadyToCollectFromStructure() = 0;
  virtual bool ArePackDiamondsReadyToCollect() const = 0;
  // The mine's keeper: one who sleeps without a pack, and one of two miners with one.
  virtual int32_t CharacterId() const = 0;
  virtual PartyAnimationType CharacterAnimationType() const = 0;
  // The store's product for a pack id; empty when the store did not start or sells no such pack.
  virtual Task<Ref<IAPBase>> GetDailyDiamondsIAP(std::string iapId) = 0;

  // After the active pack was read again because a daily diamonds pack changed.
  Event<> OnDailyDiamondsPackUpdated;
};

// The diamond mine: a free diamond each period (with one more for an advert), and the packs bought in the store
// that pay diamonds day after day.
class DailyDiamondsManager : public FreeDailyItemManager, public IDailyDiamondsManager, public IDisposable {
 public:
  static constexpr char AD_PLACEMENT[] = "freediamond";

  void Initialize() override;
  void Dispose() override;

  IFreeDailyItemManager& FreeItemManager() override { return *this; }

  std::string AdPlacement() const override { return AD_PLACEMENT; }
  void HandleFreeItemCollected() override {}

  Ref<Player> LocalPlayer() const override;
  Ref<PlayerRewardsPackData> ActivePack() const override { return activePack; }
  bool IsReadyToCollectFromStructure() override;
  bool ArePackDiamondsReadyToCollect() const override;
  int32_t CharacterId() const override;
  PartyAnimationType CharacterAnimationType() const override;
  Task<Ref<IAPBase>> GetDailyDiamondsIAP(std::string iapId) override;

 protected:
  FreeDailyItemType ItemType() const override { return FreeDailyItemType::DailyDiamonds; }

 private:
  void Subscribe(Player& player);
  void OnPlayerDailyPackUpdated(const std::string& packId);
  void UpdateActivePack();

  Inject<IInAppPurchaseService> purchases;
  Ref<PlayerRewardsPackData> activePack;
  Weak<Player> subscribed;
  std::map<std::string, Ref<IAPBase>> packIapIdToItem;
};

}  // namespace velmora
