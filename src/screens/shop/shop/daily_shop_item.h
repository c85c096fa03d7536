#pragma once

#include <functional>
#include <string>

#include "core/di/inject.h"
#include "screens/shop/shop/shop_item.h"

namespace velmora {

class ILocalPlayerProvider;
class Player;
class TextTimerVisuals;
struct PlayerRewardsPackData;

// The cell of a daily pack: for sale with what it pays at once and in all, or once bought the day to collect and
// the time until the next.
class DailyShopItem : public ShopItem {
 public:
  static constexpr char COLLECT_TEXT[] = "Collect!";

  using CalendarHandler = std::function<void(const Ref<PlayerRewardsPackData>&)>;
  using CollectHandler = std::function<void(const std::string&, const Ref<PlayerRewardsPackData>&, SceneObject&)>;

  void Bind(Binder& b) override;
  void Init(Ref<IPurchaseableItem> item, ShopPanelTypes panelType, ShopItemEventHandler onClicked,
            bool isPopular) override;
  void ItemPressed() override;
  void RefreshActiveDailyUI();
  void CalendarPressed();
  // The player's pack of this product while it has a day left; empty otherwise.
  Ref<PlayerRewardsPackData> ActivePack() const;

  CalendarHandler onCalendarPressed;
  CollectHandler onCollectPressed;

 protected:
  void OnEnabled() override;

 private:
  void PackUpdated(const std::string& packId);
  // What the product grants when bought.
  Ref<PlayerRewardsPackData> ProductPack() const;

  Inject<ILocalPlayerProvider> localPlayerProvider;
  Weak<Text> onPurchaseText;
  Weak<TextTimerVisuals> timer;
  Weak<SceneObject> notificationVisuals, buyLabel;
};

}  // namespace velmora
