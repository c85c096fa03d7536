#include "support/fakes/fake_services.h"

#include "core/di/container.h"
#include "support/fakes/fake_arena_screens.h"
#include "support/fakes/fake_season_backend.h"

namespace velmora {

void InstallFakeServices(Container& container) {
  container.Bind<FakeAnalyticsManager>().As<IAnalyticsManager>();
  container.Bind<FakeAdsManager>().As<IAdsManager>();
  container.Bind<FakeArenaScreens>().As<IArenaScreens>();
  container.Bind<FakeAudioManager>().As<IAudioManager>();
  container.Bind<FakeSeasonBackend>().As<ISeasonBackendServices>();
  container.Bind<FakeDeviceNotificationsHelper>().As<IDeviceNotificationsHelper>();
}

}  // namespace velmora
