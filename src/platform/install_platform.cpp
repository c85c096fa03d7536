/*
 * Binds the device services' interfaces to implementations that work locally, once each, except
 * for the analytics sink, which is bound once for each of its ids.
 */
#include "platform/install_platform.h"

#include "core/di/container.h"
#include "platform/adverts/rewarded_advert_service.h"
#include "platform/device/desktop.h"
#include "platform/device/rate_prompt.h"
#include "platform/device/table_localization.h"
#include "platform/notifications/notification_center.h"
#include "platform/reporting/attribution_service.h"
#include "platform/reporting/local_error_report_service.h"
#include "platform/store/store_service.h"

namespace velmora {

void InstallPlatform(Container& container) {
  // Its clipboard is a string of its own, so text copied in the game does not reach the system's
  // clipboard under this binding.
  container.Bind<RecordingDesktop>().As<IDesktop>();
  container.Bind<LocalRatePrompt>().As<IRatePrompt>();
  container.Bind<TableLocalization>().As<ILocalizationService>();
  container.Bind<LocalNotificationCenter>().As<INotificationCenter>();
  container.Bind<LocalAdvertService>().As<IRewardedAdvertService>();
  container.Bind<LocalAttributionService>().As<IAttributionService>();
  container.Bind<LocalErrorReportService>().As<IErrorReportService>();
  container.Bind<LocalStoreService>().As<IStoreService>();
  for (const char* id : {IAnalyticsSink::BACKEND, IAnalyticsSink::PRODUCT, IAnalyticsSink::SOCIAL}) {
    // The bindings share one interface, so the id is what tells them apart.
    container.Bind<LocalAnalyticsSink>(std::string(id)).As<IAnalyticsSink>().WithId(id);
  }
}

}  // namespace velmora
