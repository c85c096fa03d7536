#pragma once

#include "screens/ui/controllers/i_ui_controller.h"
#include "screens/ui/tooltips/info_tooltip/info_tooltip_payload.h"

namespace velmora {

struct PlayerReward;

class IInfoTooltipPayloadProvider {
 public:
  virtual ~IInfoTooltipPayloadProvider() = default;
  virtual InfoTooltipPayload GetForReward(const PlayerReward& reward) = 0;
};

// Completes once the tooltip's scene is loaded and shown.
class IInfoTooltipUIController : public IUIController<InfoTooltipPayload> {};

// Explains a reward in a tooltip of its own.
class IInfoTooltipManager {
 public:
  virtual ~IInfoTooltipManager() = default;
  virtual void ShowTooltip(const PlayerReward& reward) = 0;
};

}  // namespace velmora
