/*
 * Connects the shop's classes to the dependency container and to the registry of view types. Three
 * entry points do this separately: one binds the purchase sheet and also adds its view, one binds
 * the controllers a shop scene asks for, and one adds the shop's views by name. The first two
 * receive a container and the third a registry, so a caller needs to have the matching object
 * ready. None of them calls another, and none builds a screen itself.
 */
#include "screens/shop/shop/install_shop_screens.h"

#include "core/di/container.h"
#include "engine/templates/component_registry.h"
#include "game/shop/offers/daily_pack_collector.h"
#include "screens/shop/daily_diamonds/daily_diamonds_views.h"
#include "screens/shop/offers/bonus_offer.h"
#include "screens/shop/offers/hero_upgrade_offer_popup.h"
#include "screens/shop/offers/offer_panel_view.h"
#include "screens/shop/offers/offer_screen.h"
#include "screens/shop/offers/offers_bubble_view.h"
#include "screens/shop/offers/seasonal_brew_packs_views.h"
#include "screens/shop/shop/brews_tab_view.h"
#include "screens/shop/shop/confirm_purchase.h"
#include "screens/shop/shop/daily_shop_item.h"
#include "screens/shop/shop/purchase_calendar.h"
#include "screens/shop/shop/rewarded_ad_shop_panel.h"
#include "screens/shop/shop/shop_item.h"
#include "screens/shop/shop/shop_item_with_extras.h"
#include "screens/shop/shop/shop_manager.h"
#include "screens/shop/shop/shop_panel.h"
#include "screens/shop/shop/special_tab_view.h"
#include "screens/shop/store/purchase_sheet.h"
#include "screens/ui/rewards/offer_character.h"

namespace velmora {

// Binds and registers in one go, so the container must already be able to resolve a
// ComponentRegistry. PurchaseSheetView is absent from RegisterShopViews; calling that one alone
// leaves the sheet's view unregistered.
void InstallStoreSheet(Container& container) {
  container.Bind<StorePurchaseSheet>().As<IPurchaseSheet>();
  container.Resolve<engine::ComponentRegistry>().Add<PurchaseSheetView>("PurchaseSheetView");
}

void InstallShopScreens(Container& scene) {
  scene.Bind<SeasonalBrewPacksUIController>().As<ISeasonalBrewPacksUIController>();
  scene.Bind<OfferScreenUIController>().As<IOfferScreenUIController>();
  scene.Bind<HeroUpgradeOfferUIController>().As<IHeroUpgradeOfferUIController>();
  scene.Bind<OfferPanelPrefabFactory>().As<IOfferPanelPrefabFactory>();
  // Bound without As, so it is asked for by its own class; the neighbours are asked for through
  // their interfaces.
  scene.Bind<DailyPackCollector>();
  scene.Bind<DailyDiamondsUIController>().As<IDailyDiamondsUIController>();
}

// Each string repeats the class name exactly, and the compiler checks the class but not the text.
// When a class here is renamed, change its string together with whatever refers to the view by
// that name.
void RegisterShopViews(engine::ComponentRegistry& views) {
  views.Add<SeasonalBrewPacksSceneInstaller>("SeasonalBrewPacksSceneInstaller");
  views.Add<SeasonalBrewPacksSceneView>("SeasonalBrewPacksSceneView");
  views.Add<SeasonalPackItemView>("SeasonalPackItemView");
  views.Add<FreeDailyItem>("FreeDailyItem");
  views.Add<DailyDiamondsScreenInstaller>("DailyDiamondsScreenInstaller");
  views.Add<DailyDiamondsScreenView>("DailyDiamondsScreenView");
  views.Add<DailyDiamondsPackItem>("DailyDiamondsPackItem");
  views.Add<CommonOfferPanelView>("CommonOfferPanelView");
  views.Add<BonusOffer>("BonusOffer");
  views.Add<OfferPanel>("OfferPanel");
  views.Add<CharacterOfferPanel>("CharacterOfferPanel");
  views.Add<ArtifactsOfferPanel>("ArtifactsOfferPanel");
  views.Add<UpgradeHeroOfferPanel>("UpgradeHeroOfferPanel");
  views.Add<OfferCharacter>("OfferCharacter");
  views.Add<HeroUpgradeOfferPopupView>("HeroUpgradeOfferPopupView");
  views.Add<OfferButton>("OfferButton");
  views.Add<SaleHudButton>("SaleHudButton");
  views.Add<OffersBubbleView>("OffersBubbleView");
  views.Add<OfferScreenView>("OfferScreenView");
  views.Add<SalePanel>("SalePanel");
  views.Add<ShopManager>("ShopManager");
  views.Add<ShopPanel>("ShopPanel");
  views.Add<SpecialTabView>("SpecialTabView");
  views.Add<BrewsTabView>("BrewsTabView");
  views.Add<ShopItem>("ShopItem");
  views.Add<ShopItemWithExtras>("ShopItemWithExtras");
  views.Add<DailyShopItem>("DailyShopItem");
  views.Add<RewardedAdShopPanel>("RewardedAdShopPanel");
  views.Add<RewardedAdItem>("RewardedAdItem");
  views.Add<ConfirmPurchase>("ConfirmPurchase");
  views.Add<PurchaseCalendar>("PurchaseCalendar");
  views.Add<PurchaseCalendarItem>("PurchaseCalendarItem");
}

}  // namespace velmora
