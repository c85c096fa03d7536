#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/render/sorting.h"
#include "screens/ui/tooltips/tooltip_screen_space.h"

namespace velmora {

// Answers a tap on its object with a bubble of text, such as what a locked button waits for. It works on a control
// that is off as well, which is where it is most wanted.
class TooltipHandler : public Component, public IPointerHandler {
 public:
  void Bind(Binder& b) override;
  void OnTap(const PointerEvent& event) override;

  void ShowTooltip(const std::string& text);
  void ImmediateHide();
  // The scale that keeps the bubble's text at its own size under scaled parents.
  float MatchedScale() const;

  Event<> OnTooltipShown;
  std::string toolTipText;
  Weak<TooltipScreenSpace> TooltipInstance() const { return tooltipInstance; }

 protected:
  void OnDisabled() override;

 private:
  Weak<TooltipScreenSpace> tooltipInstance;
  float localPositionX = -10;
  float localPositionY = 10;
  bool shouldIgnoreLayout = false;
  float fadeoutDelaySeconds = 2;
  float fontSize = 24;
  TooltipOrientation orientation = TooltipOrientation::Center;
  Weak<ISortingLayerUpdater> sortingLayerUpdater;
  int32_t sortingIndexOffset = 0;
  bool matchParentScale = false;
  SortingLayer sortingLayerID = SortingLayer::UITopFeedback;
};

}  // namespace velmora
