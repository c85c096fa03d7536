#include "screens/maps_view/explore/party/overworld_bubble.h"

namespace velmora {

void OverworldBubble::Bind(Binder& b) {
  Component::Bind(b);
  b("bubbleText", bubbleText);
  b.Optional("bubbleFrame", bubbleFrame);
  b.Optional("tail", tail);
  b.Optional("animator", animator);
}

void OverworldBubble::LoadWithText(const std::string& text, bool isMessageDirectionUp) {
  bubbleText->SetText(text);
  // The latest line is drawn over those said before it.
  Object().SetAsLastSibling();
  if (isMessageDirectionUp || !bubbleFrame) return;
  // It hangs under the point, its tail turned up to the speaker.
  bubbleFrame->SetPivot({0.5f, 1});
  bubbleFrame->SetAnchoredPosition({bubbleFrame->AnchoredPosition().x, DOWN_OFFSET});
  if (tail) {
    // From below the frame's foot to above its top, the same distance out.
    const Vector2 below = tail->AnchoredPosition();
    tail->SetScale({1, -1});
    tail->SetAnchors({0.5f, 1}, {0.5f, 1});
    tail->SetAnchoredPosition({below.x, -below.y});
  }
}

void OverworldBubble::HideAndDestroyAfterDelay(int32_t delay) {
  After(static_cast<float>(delay), [this] { HideAndDestroy(); });
}

void OverworldBubble::HideAndDestroy() {
  if (std::exchange(isHiding, true)) return;
  if (Object().IsActive() && animator) animator->SetTrigger("Hide");
  Object().DestroyAfter(HIDE_SECONDS);
}

}  // namespace velmora
