#pragma once

#include "core/di/inject.h"
#include "core/ownership/tracked.h"
#include "screens/ui/tooltips/info_tooltip/i_info_tooltip.h"

namespace velmora {

class ILocalPlayerProvider;
class InfoTooltipDataTable;

// Takes the texts of the first row that explains a similar reward, or else the reward's plain name.
class InfoTooltipPayloadProvider : public IInfoTooltipPayloadProvider, public Tracked {
 public:
  InfoTooltipPayload GetForReward(const PlayerReward& reward) override;

  // The modes that show an amount. Rows of these modes show none yet: the amount and cap stay 0.
  static bool ShouldFetchAmount(TooltipMode dataMode) {
    return dataMode == TooltipMode::Amount || dataMode == TooltipMode::AmountWithCap;
  }

 private:
  Inject<InfoTooltipDataTable> dataTable;
  Inject<ILocalPlayerProvider> localPlayerProvider;
};

}  // namespace velmora
