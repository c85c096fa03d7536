#pragma once

#include "screens/ui/controllers/i_ui_controller.h"

namespace velmora {

// Opens the diamond mine.
class IDailyDiamondsUIController : public IUIController<> {
 public:
  virtual void PresentDailyDiamondsScreen() = 0;
};

}  // namespace velmora
