/*
 * Binds the adverts manager in the container, which then offers it as `IAdsManager`.
 */
#include "game/services/ads/install_ads.h"

#include "core/di/container.h"
#include "game/services/ads/ads_manager.h"

namespace velmora {

void InstallAds(Container& container) { container.Bind<AdsManager>().As<IAdsManager>(); }

}  // namespace velmora
