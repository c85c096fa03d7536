#pragma once

#include "screens/ui/controllers/abstract_ui_controller.h"
#include "screens/ui/tooltips/info_tooltip/i_info_tooltip.h"
#include "screens/ui/tooltips/info_tooltip/info_tooltip_view.h"

namespace velmora {

// Opens the tooltip in a scene of its own, over the others, and lets the scene go once the tooltip is closed.
class InfoTooltipUIController : public AbstractUIController<InfoTooltipView, IInfoTooltipUIController> {
 public:
  static constexpr char SCENE_NAME[] = "InfoTooltipScene";

  // A tooltip asked for while the last one's scene is still going waits until it is gone.
  Task<> Show(InfoTooltipPayload payload = {}, ShowOptions options = {}) override;

 protected:
  std::string SceneName() const override { return SCENE_NAME; }
  void OnClosedHandler() override;

 private:
  Task<> unloading;
};

// Explains a reward without waiting for its tooltip to open.
class InfoTooltipManager : public IInfoTooltipManager, public Tracked {
 public:
  void ShowTooltip(const PlayerReward& reward) override;

 private:
  Inject<IInfoTooltipUIController> infoTooltipUIController;
  Inject<IInfoTooltipPayloadProvider> infoTooltipPayloadProvider;
};

// The table of texts and what reads it.
void InstallInfoTooltipData(Container& container);
// The controller and the manager, in each home-type scene.
void InstallInfoTooltips(Container& container);

}  // namespace velmora
