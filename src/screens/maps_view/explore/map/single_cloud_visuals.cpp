#include "screens/maps_view/explore/map/single_cloud_visuals.h"

#include <algorithm>

#include "engine/render/sprite_graphics.h"

namespace velmora {

namespace {

// A vanishing cloud swells by this share as it thins out.
constexpr float SWELL = 0.3f;

}  // namespace

void SingleCloudVisuals::OnCreated() { shownScale = Object().Scale(); }

// Its routines end with the object.
void SingleCloudVisuals::OnDisabled() { isDisappearing = false; }

void SingleCloudVisuals::Show() {
  StopAllRoutines();
  isDisappearing = false;
  Object().SetScale(shownScale);
  if (const auto renderer = Object().Get<SpriteRenderer>()) renderer->SetAlpha(1);
  Object().SetActive(false);
  Object().SetActive(true);
}

void SingleCloudVisuals::Disappear(bool animated) {
  if (!Object().IsActive() || isDisappearing) return;
  isDisappearing = true;
  StartRoutine(Hide(animated));
}

Task<> SingleCloudVisuals::Hide(bool animated) {
  if (animated) {
    const auto renderer = Object().Get<SpriteRenderer>();
    for (float elapsed = 0; elapsed < DISAPPEAR_SECONDS;) {
      co_await WaitForEndOfFrame();
      elapsed += DeltaTime();
      const float share = std::clamp(elapsed / DISAPPEAR_SECONDS, 0.0f, 1.0f);
      if (renderer) renderer->SetAlpha(1 - share);
      Object().SetScale(shownScale * (1 + SWELL * share));
    }
  }
  isDisappearing = false;
  Object().SetActive(false);
}

}  // namespace velmora
