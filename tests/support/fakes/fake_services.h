#pragma once

#include "support/fakes/fake_ads_manager.h"
#include "support/fakes/fake_analytics_manager.h"
#include "support/fakes/fake_audio_manager.h"
#include "support/fakes/fake_device_notifications_helper.h"

namespace velmora {

class Container;

// Binds the fakes of analytics, adverts, audio and notifications, each also under its own type for tests to look into.
void InstallFakeServices(Container& container);

}  // namespace velmora
