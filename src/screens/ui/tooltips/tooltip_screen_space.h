#pragma once

#include <optional>

#include "engine/view.h"

namespace velmora {

class ISortingLayerUpdater;
class SortingLayerUpdaterRelay;
struct CanvasLayerController;

VELMORA_ENUM(TooltipOrientation, Center = 0, Left = 1);

// A bubble of text beside the element that was tapped. Its owner makes it once and shows it again and again; it
// stays for a while and then fades out.
class TooltipScreenSpace : public Component {
 public:
  static constexpr float FADE_DURATION_SECONDS = 2.0f;
  static constexpr char TEMPLATE[] = "ui/tooltips/tooltip";

  using Orientation = TooltipOrientation;

  // Made inactive under `parent`, drawn above its screen by `sortingIndexOffset` when an updater is given.
  static Weak<TooltipScreenSpace> CreateToolTip(ObjectRef parent, bool shouldIgnoreLayout, SortingLayer sortingLayerId,
                                                int32_t sortingIndexOffset,
                                                Weak<ISortingLayerUpdater> sortingLayerUpdaterParent,
                                                std::optional<float> scale = std::nullopt);

  void Bind(Binder& b) override;
  // Placed at `localPosition` from its owner; the bubble is not moved to stay on the screen.
  void ShowTooltip(const std::string& text, Vector2 localPosition, float fontSize, float hideDelaySeconds,
                   Orientation orientation);
  // At once, or after the hide delay and a fade.
  void HideTooltip(bool immediate);
  bool IsHiding() const { return isHiding; }

 private:
  Task<> Fade();

  Weak<Text> label;
  Weak<SceneObject> screenSpaceRectTransform;
  Weak<SceneObject> backgroundRectTransform;
  Weak<SortingLayerUpdaterRelay> sortingLayerUpdaterRelay;
  Weak<CanvasLayerController> tooltipCanvasLayerController;
  float waitForHideDelaySeconds = 0;
  bool isHiding = false;
  Task<> fade;
};

}  // namespace velmora
