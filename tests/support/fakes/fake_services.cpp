#include "support/fakes/fake_services.h"

#include "core/di/container.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/analytics/analytics_manager.h"
#include "game/services/audio/audio_manager.h"
#include "game/services/notifications/device_notifications_helper.h"
#include "platform/store/store_service.h"
#include "support/fakes/fake_arena_screens.h"
#include "support/fakes/fake_season_backend.h"

namespace velmora {
namespace {

// The real service is unbound altogether, so that it does not start.
template <class Contract, class Real, class Fake>
void Substitute(Container& container) {
  container.Unbind<Real>();
  container.Unbind<Contract>();
  container.Bind<Fake>().template As<Contract>();
}

}  // namespace

void InstallFakeServices(Container& container) {
  Substitute<IAnalyticsManager, AnalyticsManager, FakeAnalyticsManager>(container);
  Substitute<IAdsManager, AdsManager, FakeAdsManager>(container);
  container.Bind<FakeArenaScreens>().As<IArenaScreens>();
  Substitute<IAudioManager, AudioManager, FakeAudioManager>(container);
  container.Bind<FakeSeasonBackend>().As<ISeasonBackendServices>();
  Substitute<IDeviceNotificationsHelper, DeviceNotificationsHelper, FakeDeviceNotificationsHelper>(container);
  // The device's store is the game's own stand-in, which keeps its receipts in the test's data folder.
  container.Bind<LocalStoreService>().As<IStoreService>();
}

}  // namespace velmora
