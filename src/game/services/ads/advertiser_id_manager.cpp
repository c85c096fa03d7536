/*
 * Keeps the identifier in the preferences and renews it by a task that nobody waits for. A request
 * takes one from a shared count, and an answer that is not empty is stored a frame later.
 */
#include "game/services/ads/advertiser_id_manager.h"

#include "core/async/waits.h"
#include "core/runtime/runtime.h"
#include "platform/device/device_info.h"
#include "platform/preferences.h"

namespace velmora {

namespace AdvertiserIdManager {
namespace {

constexpr char ADS_ID_KEY[] = "ADS_ID";

struct Requests {
  int left = 5;
};

Task<> AskPlatform() {
  co_await NextFrame();
  if (const std::string id = DeviceInfo::InstallationId(); !id.empty()) SetAdvertiserId(id);
}

}  // namespace

std::string AdvertiserId() { return Preferences::GetString(ADS_ID_KEY); }

void SetAdvertiserId(const std::string& id) {
  Preferences::SetString(ADS_ID_KEY, id);
  Preferences::Save();
}

void RefreshAdsvertiserID(bool force) {
  int& left = Runtime::State<Requests>().left;
  // A forced call passes this test but still lowers the count: from 5, one forced call leaves 4
  // unforced ones.
  if (left < 1 && !force) return;
  --left;
  AskPlatform();
}

}  // namespace AdvertiserIdManager

}  // namespace velmora
