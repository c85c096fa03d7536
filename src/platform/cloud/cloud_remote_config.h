/*
 * Declares a remote configuration that keeps default, fetched and active values apart, so that a
 * fetch does not change what readers see until it is activated.
 */
#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/di/inject.h"
#include "platform/cloud/i_remote_config_service.h"

namespace velmora {

class CloudChannel;

class CloudRemoteConfig final : public IRemoteConfigService, public Tracked {
 public:
  void SetDefaults(RemoteConfigValues values) override;
  Task<Expected<>> Fetch(int32_t cacheExpirationSeconds) override;
  // Replaces the whole set: a key missing from the last fetch falls back to its default.
  void Activate() override { active = fetched; }

  std::string GetString(std::string_view key) const override;
  bool GetBool(std::string_view key) const override;
  int64_t GetLong(std::string_view key) const override;

 private:
  // Every value is held as text, so it can be read as any kind.
  using Values = std::map<std::string, std::string, std::less<>>;

  Inject<CloudChannel> channel;
  Values defaults;
  Values fetched;
  Values active;
  // Empty until a fetch has succeeded.
  std::optional<double> lastFetchTime;
};

}  // namespace velmora
