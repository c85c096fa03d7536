/*
 * Serves configuration values as text from two layers, the activated values first and then the
 * defaults. A fetch only fills a third set, which readers see once `Activate` has copied it.
 */
#include "platform/cloud/cloud_remote_config.h"

#include <nlohmann/json.hpp>

#include "core/async/frame_loop.h"
#include "core/text/string_functions.h"
#include "platform/cloud/transport/cloud_channel.h"

namespace velmora {
namespace {

std::string AsText(const Json& value) { return value.is_string() ? value.get<std::string>() : ToJsonText(value); }

}  // namespace

void CloudRemoteConfig::SetDefaults(RemoteConfigValues values) {
  defaults.clear();
  for (const auto& [key, value] : values) {
    defaults[key] = std::visit([](const auto& held) { return AsText(held); }, value);
  }
}

Task<Expected<>> CloudRemoteConfig::Fetch(int32_t cacheExpirationSeconds) {
  const FrameLoop& loop = FrameLoop::Current();
  // With an expiration of 3600, a fetch at second 100 lets a call at second 3000 succeed without a
  // request, since 2900 is less; at 3700 it asks again. A failed fetch leaves the time alone, so
  // the next call tries at once.
  if (lastFetchTime && loop.RealTime() - *lastFetchTime < cacheExpirationSeconds) co_return Expected<>();
  try {
    Json result = co_await channel->Request(CloudOps::FETCH_CONFIG, {});
    if (!result["values"].is_object()) co_return Unexpected{"The reply has no values."};
    fetched.clear();
    for (const auto& [key, value] : result["values"].items()) fetched[key] = AsText(value);
  } catch (const CloudError& error) {
    co_return Unexpected{error.what()};
  }
  lastFetchTime = loop.RealTime();
  co_return Expected<>();
}

std::string CloudRemoteConfig::GetString(std::string_view key) const {
  for (const Values* values : {&active, &defaults}) {
    if (const auto found = values->find(key); found != values->end()) return found->second;
  }
  return {};
}

// Both the text true and a number other than 0 count, so 1 is true, while 0 and a missing key are
// false.
bool CloudRemoteConfig::GetBool(std::string_view key) const { return GetString(key) == "true" || GetLong(key) != 0; }

int64_t CloudRemoteConfig::GetLong(std::string_view key) const { return ParseLong(GetString(key)).value_or(0); }

}  // namespace velmora
