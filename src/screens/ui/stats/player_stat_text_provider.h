#pragma once

#include "screens/ui/stats/player_stat_text.h"

namespace velmora {

class IPlayerStatTextProvider {
 public:
  virtual ~IPlayerStatTextProvider() = default;
  // Puts the currency's text on the object, injected before it first runs. Empty, and logged, for a currency that has
  // none.
  virtual Weak<PlayerStatText> GetForCurrency(TopPanelCurrency currency, SceneObject& parent) = 0;
};

class PlayerStatTextProvider : public Tracked, public IPlayerStatTextProvider {
 public:
  Weak<PlayerStatText> GetForCurrency(TopPanelCurrency currency, SceneObject& parent) override;
};

// Adds the text of that currency to the object; empty for a value that has no text.
Weak<PlayerStatText> PlayerTextTypeForCurrency(TopPanelCurrency currency, SceneObject& object);

}  // namespace velmora
