#include "game/services/analytics/install_analytics.h"

#include "core/di/container.h"
#include "game/services/analytics/analytics_manager.h"
#include "game/services/analytics/mix_panel_scratch_file.h"

namespace velmora {

void InstallAnalytics(Container& container) {
  container.Bind<MixPanelScratchFile>().As<IMixPanelScratchFile>();
  // Ahead of the services that report something as they start.
  container.Bind<AnalyticsManager>().As<IAnalyticsManager>().Order(-100);
}

}  // namespace velmora
