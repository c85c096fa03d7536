/*
 * Adds three tooltip components to the registry under fixed names, then binds the reward tooltip's
 * data. The container must already be able to resolve the registry.
 */
#include "screens/ui/tooltips/install_tooltips.h"

#include "core/di/container.h"
#include "engine/templates/component_registry.h"
#include "screens/ui/tooltips/info_tooltip/info_tooltip_ui_controller.h"
#include "screens/ui/tooltips/info_tooltip/info_tooltip_view.h"
#include "screens/ui/tooltips/tooltip_handler.h"
#include "screens/ui/tooltips/tooltip_screen_space.h"

namespace velmora {

void InstallTooltips(Container& container) {
  auto& views = container.Resolve<ComponentRegistry>();
  views.Add<TooltipHandler>("TooltipHandler");
  views.Add<TooltipScreenSpace>("TooltipScreenSpace");
  views.Add<InfoTooltipView>("InfoTooltipView");
  // Binds no controller or manager; `InstallInfoTooltips` does that.
  InstallInfoTooltipData(container);
}

}  // namespace velmora
