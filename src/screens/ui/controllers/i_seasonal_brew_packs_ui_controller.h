#pragma once

#include "screens/ui/controllers/i_ui_controller.h"

namespace velmora {

// Opens the season's brew packs.
class ISeasonalBrewPacksUIController : public IUIController<> {
 public:
  virtual void PresentSeasonalBrewPacksScreen() = 0;
};

}  // namespace velmora
