#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// Knows when the heroes of each health label come back to life by themselves.
class IReviveTimingManager {
 public:
  virtual ~IReviveTimingManager() = default;

  // -1 for a label that it does not know.
  virtual int64_t RemainingSeconds(const std::string& healthLabel) const = 0;
  virtual bool ShouldRevive(const std::string& healthLabel) const = 0;
};

}  // namespace velmora
