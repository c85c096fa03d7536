/*
 * Binds the treasury's services and view models in a scene's container, and registers its views,
 * with the dialog and button group they come with, by name.
 */
#include "screens/shop/treasury/install_treasury.h"

#include "core/di/container.h"
#include "engine/templates/component_registry.h"
#include "screens/shop/treasury/treasury_chest_screens.h"
#include "screens/shop/treasury/treasury_views.h"
#include "screens/ui/dialogs/chest_open_preview_dialog.h"
#include "screens/ui/dialogs/treasury_full_view_model.h"

namespace velmora {

void InstallTreasury(Container& scene) {
  scene.Bind<TreasuryChestScreens>().As<IChestScreens>();
  scene.Bind<TreasuryItemViewModel::Factory>();
  // Not lazy, because it redraws the cells on TreasuryChangedSignal and would miss the signals
  // fired before something first asked for it.
  scene.Bind<FortTreasuryViewModel>().NonLazy();
  scene.Bind<TreasuryFullViewModel>().NonLazy();
}

void RegisterTreasuryViews(engine::ComponentRegistry& views) {
  views.Add<TreasuryItemView>("TreasuryItemView");
  views.Add<TreasuryScreenView>("TreasuryScreenView");
  views.Add<TreasuryButton>("TreasuryButton");
  views.Add<ChestOpenPreviewDialog>("ChestOpenPreviewDialog");
  views.Add<ButtonsWithHeaderGroup>("ButtonsWithHeaderGroup");
}

}  // namespace velmora
