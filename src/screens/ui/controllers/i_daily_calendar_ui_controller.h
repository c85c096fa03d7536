#pragma once

#include "core/async/task.h"

namespace velmora {

// The daily calendar, opened over the kingdom.
class IDailyCalendarUIController {
 public:
  virtual ~IDailyCalendarUIController() = default;
  // Waits for an empty screen stack, then opens the calendar on offer, if any.
  virtual Task<> Show(bool forceShow) = 0;
  virtual bool IsShowing() const = 0;
  virtual bool HasAnItemToCollect() = 0;
  virtual void Dismiss() = 0;
  virtual Task<> WaitUntilCollected() = 0;
};

}  // namespace velmora
