/*
 * Wires up the summon screens in two parts: the view models go into a scene's container, the
 * components into a registry under string names.
 */
#include "screens/shop/summons/install_summons.h"

#include "core/di/container.h"
#include "engine/templates/component_registry.h"
#include "screens/shop/summons/summon_animation_manager.h"
#include "screens/shop/summons/summon_list.h"
#include "screens/shop/summons/summon_stats_dialog.h"
#include "screens/shop/summons/tavern_manager.h"
#include "screens/shop/summons/tavern_refresh_panel.h"

namespace velmora {

void InstallSummons(Container& scene) {
  scene.Bind<TavernViewModel>();
  scene.Bind<SummonListViewModel>();
}

// Each name repeats its class name as a plain string, so the compiler won't notice when a renamed
// class leaves its entry behind.
void RegisterSummonViews(engine::ComponentRegistry& views) {
  views.Add<SummonListView>("SummonListView");
  views.Add<TavernRefreshPanel>("TavernRefreshPanel");
  views.Add<SummonListItemView>("SummonListItemView");
  views.Add<SummonTokensCounter>("SummonTokensCounter");
  views.Add<TavernManager>("TavernManager");
  views.Add<TavernItem>("TavernItem");
  views.Add<SummonAnimationManager>("SummonAnimationManager");
  views.Add<SummonStatsDialog>("SummonStatsDialog");
}

}  // namespace velmora
