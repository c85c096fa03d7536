#pragma once

#include "screens/ui/stats/player_stat_text.h"

namespace velmora {

class IPlayerStatTextProvider {
 public:
  virtual ~IPlayerStatTextProvider() = default;
  // Puts the currency's text on the object. Empty, and logged, for a currency that has none.
  virtual Weak<PlayerStatText> GetForCurrency(TopPanelCurrency currency, SceneObject& object) = 0;
};

class PlayerStatTextProvider : public Tracked, public IPlayerStatTextProvider {
 public:
  Weak<PlayerStatText> GetForCurrency(TopPanelCurrency currency, SceneObject& object) override;
};

}  // namespace velmora
