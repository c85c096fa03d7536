/*
 * Shows a bubble of text when its object is tapped, or on request with another text. The bubble is
 * made on the first showing and kept for later ones. Each showing also starts the delayed hiding,
 * and disabling the object hides the bubble at once.
 */
#include "screens/ui/tooltips/tooltip_handler.h"

#include "core/math/mathf.h"
#include "screens/ui/sorting/i_sorting_layer_updater.h"

namespace velmora {

void TooltipHandler::Bind(Binder& b) {
  b("toolTipText", toolTipText);
  b("localPositionX", localPositionX);
  b("localPositionY", localPositionY);
  b("shouldIgnoreLayout", shouldIgnoreLayout);
  b("fadeoutDelaySeconds", fadeoutDelaySeconds);
  b("fontSize", fontSize);
  b("orientation", orientation);
  b.Optional("sortingLayerUpdater", sortingLayerUpdater);
  b("sortingIndexOffset", sortingIndexOffset);
  b("matchParentScale", matchParentScale);
  b("sortingLayerID", sortingLayerID);
  b("OnTooltipShown", OnTooltipShown);
}

void TooltipHandler::OnTap(const PointerEvent& /*event*/) { ShowTooltip(toolTipText); }

// Multiplies the x scales from the object up to the first ancestor at scale 1, or to the root, and
// returns the inverse: 0.5 under 0.8 under 1 gives 1 / 0.4 = 2.5. An object itself at 1 returns 1
// without a look at its parents.
float TooltipHandler::MatchedScale() const {
  if (Approximately(Object().Scale().x, 1)) return 1;
  float product = 1;
  for (auto object = Weak<SceneObject>(&Object()); object; object = object->Parent()) {
    product *= object->Scale().x;
    if (Approximately(object->Scale().x, 1)) break;
  }
  return 1 / product;
}

void TooltipHandler::ShowTooltip(const std::string& text) {
  // Layout, sorting and scale are handed over only here, so later changes to these fields do not
  // reach a bubble that already exists.
  if (!tooltipInstance) {
    tooltipInstance = TooltipScreenSpace::CreateToolTip(
        Object(), shouldIgnoreLayout, sortingLayerID, sortingIndexOffset, sortingLayerUpdater,
        matchParentScale ? std::optional(MatchedScale()) : std::nullopt);
    if (!tooltipInstance) return;
  }
  tooltipInstance->ShowTooltip(text, {localPositionX, localPositionY}, fontSize, fadeoutDelaySeconds, orientation);
  OnTooltipShown();
  // Must follow the showing, which stores the delay that this hiding waits for.
  tooltipInstance->HideTooltip(false);
}

void TooltipHandler::ImmediateHide() {
  if (tooltipInstance) tooltipInstance->HideTooltip(true);
}

void TooltipHandler::OnDisabled() {
  ImmediateHide();
  Component::OnDisabled();
}

}  // namespace velmora
