/*
 * Makes, shows and fades a bubble of text. `ShowTooltip` cancels an earlier fade, places the text
 * and stores the hide delay; `HideTooltip` then switches the bubble off at once or starts `Fade`,
 * which waits out that delay before it dims. These three share `isHiding` and the `fade` task.
 */
#include "screens/ui/tooltips/tooltip_screen_space.h"

#include <algorithm>

#include "core/async/frame_loop.h"
#include "engine/render/sorting.h"
#include "engine/scene/scene.h"
#include "screens/ui/sorting/layer_controllers.h"
#include "screens/ui/sorting/sorting_layer_updater_relay.h"

namespace velmora {

Weak<TooltipScreenSpace> TooltipScreenSpace::CreateToolTip(ObjectRef parent, bool shouldIgnoreLayout,
                                                           SortingLayer sortingLayerId, int32_t sortingIndexOffset,
                                                           Weak<ISortingLayerUpdater> sortingLayerUpdaterParent,
                                                           std::optional<float> scale) {
  const auto made = parent->GetScene().Instantiate(TEMPLATE, Weak<SceneObject>(&*parent));
  const auto tooltip = made ? made->Get<TooltipScreenSpace>() : nullptr;
  // A failed instantiation, or a template without this component, gives an empty reference, which
  // the caller has to check.
  if (!tooltip) return {};
  if (shouldIgnoreLayout) {
    // Changes one rule and writes the whole set back, so the others stay as the template had them.
    auto rules = made->Rules();
    rules.floating = true;
    made->SetRules(rules);
  }
  made->SetActive(false);
  // Without a parent updater the bubble keeps its template's sorting, and the layer and offset go
  // unused.
  if (sortingLayerUpdaterParent) {
    if (tooltip->sortingLayerUpdaterRelay)
      tooltip->sortingLayerUpdaterRelay->SetValues(sortingLayerUpdaterParent, sortingIndexOffset);
    if (tooltip->tooltipCanvasLayerController)
      tooltip->tooltipCanvasLayerController->SetSortingLayerDynamically(sortingLayerId);
  }
  if (scale) made->SetScale(*scale);
  return tooltip;
}

void TooltipScreenSpace::Bind(Binder& b) {
  b("label", label);
  b("screenSpaceRectTransform", screenSpaceRectTransform);
  b("backgroundRectTransform", backgroundRectTransform);
  b.Optional("sortingLayerUpdaterRelay", sortingLayerUpdaterRelay);
  b.Optional("tooltipCanvasLayerController", tooltipCanvasLayerController);
}

void TooltipScreenSpace::ShowTooltip(const std::string& text, Vector2 localPosition, float fontSize,
                                     float hideDelaySeconds, Orientation orientation) {
  // A bubble may be shown again in mid-fade. The old routine has to stop, or it would go on
  // dimming and switch the new showing off; with the flag still set, the next `HideTooltip` would
  // start no fade.
  isHiding = false;
  fade.Stop();
  // `Center` leaves pivots and anchors as they are; `Left` changes only their horizontal part.
  if (orientation == Orientation::Left) {
    // The bubble grows to the right of the point.
    auto& bubble = *screenSpaceRectTransform;
    bubble.SetPivot({0, bubble.Pivot().y});
    auto& background = *backgroundRectTransform;
    background.SetAnchors({0, background.AnchorMin().y}, {0, background.AnchorMax().y});
    background.SetPivot({0, background.Pivot().y});
    background.SetLocalPosition({0, 0});
  }
  // A finished fade leaves the alpha at 0.
  Object().SetAlpha(1);
  SetActive(true);
  label->SetText(text);
  Object().SetLocalPosition(localPosition);
  label->SetFontSize(fontSize);
  waitForHideDelaySeconds = hideDelaySeconds;
}

void TooltipScreenSpace::HideTooltip(bool immediate) {
  if (!IsActive()) return;
  if (immediate) {
    fade.Stop();
    isHiding = false;
    SetActive(false);
    return;
  }
  // A second call during the delay or the fade does not restart the countdown.
  if (std::exchange(isHiding, true)) return;
  fade = StartRoutine(Fade());
}

Task<> TooltipScreenSpace::Fade() {
  co_await WaitSeconds(waitForHideDelaySeconds);
  // Fixed steps on each shown frame, so that a slow frame does not cut the fade short.
  for (float amount = 0; amount < 1;) {
    // If the fixed step were 0.02 seconds, each frame would add 0.02 / 2 = 0.01 and the fade would
    // last about 100 frames.
    amount += FrameLoop::FIXED_DELTA_TIME / FADE_DURATION_SECONDS;
    // The last step can carry `amount` past 1, which the clamp keeps from turning into a negative
    // alpha.
    Object().SetAlpha(std::clamp(1 - amount, 0.0f, 1.0f));
    co_await NextFrame();
  }
  isHiding = false;
  SetActive(false);
}

}  // namespace velmora
