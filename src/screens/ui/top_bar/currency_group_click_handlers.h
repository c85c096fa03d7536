#pragma once

#include "core/ownership/tracked.h"
#include "screens/ui/stats/player_stat_text.h"

namespace velmora {

// Where a tap on a grouped bar of the top bar leads: for tomes and the pillars' currencies, to where more come from.
class ICurrencyGroupClickHandlers {
 public:
  virtual ~ICurrencyGroupClickHandlers() = default;
  virtual void HandleClick(CurrencyGroup currencyGroup, TopPanelCurrency topPanelCurrency) = 0;
};

class CurrencyGroupClickHandlers : public Tracked, public ICurrencyGroupClickHandlers {
 public:
  void HandleClick(CurrencyGroup currencyGroup, TopPanelCurrency topPanelCurrency) override;
};

}  // namespace velmora
