#pragma once

#include "core/time/date_time.h"

namespace velmora {

// The clock that rules ask.
class ITimeProvider {
 public:
  virtual ~ITimeProvider() = default;
  // Local time.
  virtual DateTime Now() const = 0;
};

class LocalTimeProvider : public ITimeProvider {
 public:
  DateTime Now() const override { return DateTime::Now(); }
};

}  // namespace velmora
