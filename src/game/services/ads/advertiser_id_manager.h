#pragma once

#include <string>

namespace velmora {

// The device's advertising identifier, which goes with the user's record.
namespace AdvertiserIdManager {

// No consent is asked on this platform.
inline constexpr bool IS_TRACKING_ENABLED = true;

// Empty until the platform has answered once.
std::string AdvertiserId();
void SetAdvertiserId(const std::string& id);
// Asks the platform, which answers in a later frame. Unless it is forced, it asks only five times in a run.
void RefreshAdsvertiserID(bool force = false);

}  // namespace AdvertiserIdManager

}  // namespace velmora
