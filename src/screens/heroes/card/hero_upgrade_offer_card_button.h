#pragma once

#include <cstdint>

#include "core/di/inject.h"
#include "engine/view.h"

namespace velmora {

class IHeroUpgradeOfferUIController;

// The hero card's way to its hero's upgrade offer: shown while there is one, and a tap opens it.
class HeroUpgradeOfferCardButton : public Component {
 public:
  void Bind(Binder& b) override;
  void ShowFor(int32_t characterId);
  void ButtonClicked();

 private:
  Inject<IHeroUpgradeOfferUIController> controller;
  int32_t characterId = 0;
};

}  // namespace velmora
