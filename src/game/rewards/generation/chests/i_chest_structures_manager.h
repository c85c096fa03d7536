#pragma once

#include <cstdint>

#include "core/ownership/event.h"

namespace velmora {

// The chests on the episode map, each of which can be won once in a period of eight hours.
class IChestStructuresManager {
 public:
  virtual ~IChestStructuresManager() = default;

  virtual bool IsChestStructureReady(int32_t id) = 0;
  virtual void MarkChestStructureUsed(int32_t id) = 0;
  // A used chest stays used until this is called in a later period.
  virtual void ResetAllChestStructuresIfNeeded() = 0;
  virtual int64_t GetSecondsUntilNextReset() const = 0;

  Event<int32_t> onChestStructureStateChanged;  // the structure's id
};

}  // namespace velmora
