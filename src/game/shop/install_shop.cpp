/*
 * Registers the shop's data assets, services and signals with the container, so that other code
 * can inject them. Assets are bound by type and path, and services by class, mostly under the
 * interface that their users ask for. The hero upgrade offers span several of these entries: the
 * configuration holds the templates, the generator builds an offer from them, the coordinator
 * reacts to heroes who join and the manager lists what is open.
 */
#include "game/shop/install_shop.h"

#include "core/di/container.h"
#include "game/data/content/content_store.h"
#include "game/shop/daily_diamonds/daily_diamonds_manager.h"
#include "game/shop/free_daily_item_data.h"
#include "game/shop/offers/hero_upgrade_offer_configuration.h"
#include "game/shop/offers/hero_upgrade_offer_coordinator.h"
#include "game/shop/offers/hero_upgrade_offer_manager.h"
#include "game/shop/offers/hero_upgrade_offers_generator.h"
#include "game/shop/offers/offers_backend_services.h"
#include "game/shop/offers/offers_unlock_conditions.h"
#include "game/shop/offers/offers_view_model.h"
#include "game/shop/seasonal_brews/seasonal_brew_packs_manager.h"
#include "game/shop/shop/tile_item_use.h"
#include "game/shop/store/in_app_purchase_service.h"
#include "game/shop/store/store_product_data.h"
#include "game/shop/summons/player_summon_manager.h"
#include "game/shop/summons/summon_currency_helper.h"
#include "game/shop/summons/summon_definitions.h"
#include "game/shop/treasury/player_chest_manager.h"
#include "game/shop/treasury/treasury_changed_signal.h"
#include "game/shop/treasury/treasury_refresh_tick_signal.h"

namespace velmora {

void InstallShop(Container& container) {
  BindAsset<FreeDailyItemsBaseData>(container, "data/free_daily_items");
  BindAsset<HeroUpgradeOfferConfiguration>(container, "data/hero_upgrade_offer");

  BindAsset<StoreCatalogueData>(container, "data/store_products");
  container.Bind<InAppPurchaseService>().As<IInAppPurchaseService>();
  // Bound without an interface, so users ask for the class itself, as with PlayerChestManager
  // below.
  container.Bind<TileItemUse>();
  container.Bind<OffersUnlockConditions>().As<IOffersUnlockConditions>();
  container.Bind<OfferBackendServices>().As<IOffersBackendServices>();
  container.Bind<HeroUpgradeOffersGenerator>().As<IHeroUpgradeOffersGenerator>();
  // The coordinator has no interface through which to ask for it and does its work from the
  // player's events. NonLazy has it created without a request, since until it listens, heroes who
  // join get no offer from it.
  container.Bind<HeroUpgradeOfferCoordinator>().NonLazy();
  container.Bind<HeroUpgradeOfferManager>().As<IHeroUpgradeOfferManager>();
  // Listed under the class as well as the interface, so either can be requested.
  container.Bind<OffersViewModel>().As<OffersViewModel, IOffersViewModel>();
  container.Bind<DailyDiamondsManager>().As<DailyDiamondsManager, IDailyDiamondsManager>();
  container.Bind<SeasonalBrewPacksManager>().As<SeasonalBrewPacksManager, ISeasonalBrewPacksManager>();

  BindAsset<SummonDefinitions>(container, "data/summons");
  container.Bind<SummonCurrencyHelper>().As<ISummonCurrencyHelper>();
  container.Bind<PlayerSummonManager>().As<IPlayerSummonManager>();

  container.DeclareSignal<TreasuryChangedSignal>();
  container.DeclareSignal<TreasuryRefreshTickSignal>();
  container.Bind<PlayerChestManager>();
}

}  // namespace velmora
