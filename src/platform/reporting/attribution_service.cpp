/*
 * Answers a session start with conversion data in which only the first-launch flag varies, and
 * logs the session and the arrival of a push token.
 */
#include "platform/reporting/attribution_service.h"

#include "core/async/waits.h"
#include "core/text/format.h"
#include "platform/device/device_info.h"
#include "platform/preferences.h"

namespace velmora {

Task<std::string> LocalAttributionService::Start() {
  constexpr char HAS_LAUNCHED_KEY[] = "attribution.hasLaunched";
  const bool isFirstLaunch = !PlayerPrefsHelper::GetBool(HAS_LAUNCHED_KEY);
  // Read first, then set and saved before the wait, so a run that ends during the wait has still
  // used up the first launch.
  PlayerPrefsHelper::SetBool(HAS_LAUNCHED_KEY, true);
  sink.Track("$session", {});
  co_await NextFrame();
  co_return Format(R"({{"af_status":"Organic","is_first_launch":{0}}})", isFirstLaunch ? "true" : "false");
}

void LocalAttributionService::UpdateServerUninstallToken(const std::string& token) {
  if (!token.empty()) sink.Track("$uninstall_token", {});
}

std::string LocalAttributionService::DeviceId() { return DeviceInfo::InstallationId(); }

}  // namespace velmora
