/*
 * Registers the explore result screens under their interface, then adds the handling of results to
 * that same container.
 */
#include "screens/explore_results/install_explore_result_screens.h"

#include "core/di/container.h"
#include "game/progress/explore_results/install_explore_result_handling.h"
#include "screens/explore_results/explore_result_screens.h"

namespace velmora {

void InstallExploreResultScreens(Container& container) {
  container.Bind<ExploreResultScreens>().As<IExploreResultScreens>();
  InstallExploreResultHandling(container);
}

}  // namespace velmora
