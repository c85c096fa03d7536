/*
 * Binds the chests panel's two view models as transient, so each resolve makes a new one, and
 * registers its two views under the names the component registry knows them by.
 */
#include "screens/shop/chest_shop/install_chest_shop.h"

#include "core/di/container.h"
#include "engine/templates/component_registry.h"
#include "screens/shop/chest_shop/chests_shop_panel_view.h"
#include "screens/shop/chest_shop/chests_shop_panel_view_model.h"

namespace velmora {

void InstallChestShop(Container& scene) {
  scene.Bind<ChestsShopPanelViewModel>().Transient();
  scene.Bind<FactionOrbDisplayViewModel>().Transient();
}

void RegisterChestShopViews(engine::ComponentRegistry& views) {
  views.Add<ChestsShopPanelView>("ChestsShopPanelView");
  views.Add<FactionOrbDisplayView>("FactionOrbDisplayView");
}

}  // namespace velmora
