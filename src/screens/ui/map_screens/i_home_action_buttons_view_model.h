#pragma once

namespace velmora {

// What the army, shop and guild buttons of a home-type scene open: the home's HUD shows the buttons, and the kingdom's
// guild story row opens what the guild button does. Bound in each scene that shows either.
class IHomeActionButtonsViewModel {
 public:
  virtual ~IHomeActionButtonsViewModel() = default;
  virtual void DisplayArmy() = 0;
  virtual void DisplayShop() = 0;
  virtual void DisplayGuildDialog() = 0;
};

}  // namespace velmora
