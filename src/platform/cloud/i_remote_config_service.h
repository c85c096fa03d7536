#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/async/task.h"
#include "core/results/expected.h"

namespace velmora {

using RemoteConfigValue = std::variant<bool, int64_t, std::string>;
using RemoteConfigValues = std::vector<std::pair<std::string, RemoteConfigValue>>;

// The cloud client's remote configuration.
class IRemoteConfigService {
 public:
  virtual ~IRemoteConfigService() = default;

  // The values of keys that the fetched configuration lacks.
  virtual void SetDefaults(RemoteConfigValues defaults) = 0;
  // Downloads the configuration, unless the last download is younger than this. A failure gives its reason.
  virtual Task<Expected<>> Fetch(int32_t cacheExpirationSeconds) = 0;
  // Makes the fetched values the ones that are read.
  virtual void Activate() = 0;

  // A key that has neither a value nor a default reads as empty, false or 0.
  virtual std::string GetString(std::string_view key) const = 0;
  virtual bool GetBool(std::string_view key) const = 0;
  virtual int64_t GetLong(std::string_view key) const = 0;
};

}  // namespace velmora
