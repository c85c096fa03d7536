/*
 * Binds the service views to their interfaces and registers the components under their names. The
 * assets and the component registry are resolved on the spot, so both must be bound in the
 * container before this runs.
 */
#include "screens/services/install_service_views.h"

#include "core/di/container.h"
#include "core/log/vortisan_statistics_collector.h"
#include "engine/assets/assets.h"
#include "engine/templates/component_registry.h"
#include "screens/services/clickable_link.h"
#include "screens/services/device_overlays.h"
#include "screens/services/device_views.h"
#include "screens/services/engine_audio_output.h"
#include "screens/services/on_screen_offer_analytics_reporter.h"
#include "screens/services/popup_backdrops.h"

namespace velmora {

namespace {

// The content loader's work, which the low-memory report counts.
void ListenToAssetLoadingDiagnostics(engine::Assets& assets) {
  // The lambda captures nothing and looks the collector up at each event, so it depends on no
  // object's lifetime.
  assets.onDiagnostic.Add(
      [](AssetOperationKind kind) { ++VortisanStatisticsCollector::Current().assetLoading.operationsCount[kind]; });
}

}  // namespace

void InstallServiceViews(Container& container) {
  ListenToAssetLoadingDiagnostics(container.Resolve<engine::Assets>());
  container.Bind<EngineAudioOutput>().As<IAudioOutput>();
  container.Bind<PopupBackdrops>().As<IPopupBackdrops>();
  container.Bind<DeviceOverlays>().As<IAdvertPanel>();
  // Transient, because a reporter holds one owner's scroll view, panel list and set of reported
  // offers, which a shared one would mix up.
  container.Bind<OnScreenOfferAnalyticsReporter>().As<IOnScreenOfferAnalyticsReporter>().Transient();

  auto& views = container.Resolve<ComponentRegistry>();
  views.Add<AdvertPanel>("AdvertPanel");
  views.Add<ClickableLink>("ClickableLink");
  views.Add<NotificationBanner>("NotificationBanner");
}

}  // namespace velmora
