#pragma once

#include <cstdint>
#include <string>

#include "core/di/inject.h"
#include "game/player/economy/top_panel_currency.h"

namespace velmora {

class ISeasonManager;
enum class SummonCurrency : int32_t;

// What stands behind each brew. A value outside the enumeration throws std::out_of_range.
class ISummonCurrencyHelper {
 public:
  virtual ~ISummonCurrencyHelper() = default;

  // The id of a collectible; 0 for the seasonal brew between seasons.
  virtual int32_t ConvertToItemId(SummonCurrency currency) const = 0;
  virtual TopPanelCurrency ConvertToTopPanelCurrency(SummonCurrency currency) const = 0;
  virtual std::string GetAnalyticsName(SummonCurrency currency) const = 0;
};

class SummonCurrencyHelper : public ISummonCurrencyHelper {
 public:
  int32_t ConvertToItemId(SummonCurrency currency) const override;
  TopPanelCurrency ConvertToTopPanelCurrency(SummonCurrency currency) const override;
  std::string GetAnalyticsName(SummonCurrency currency) const override;

 private:
  Inject<ISeasonManager> seasonManager;
};

}  // namespace velmora
