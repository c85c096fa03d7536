#pragma once

#include "core/ownership/event.h"
#include "engine/scene/component.h"

namespace velmora::engine {

// Notices other boxes. It looks along the whole way that both have moved since the last frame, so nothing is missed
// at any speed; what was met in one frame is reported in the order it was met.
class TriggerBox : public Component {
 public:
  void Bind(Binder& b) override;

  // After a jump, which should not count as travelling.
  void ForgetLastPosition() { sampledFrame.reset(); }

  // With the other box's object, once for each meeting.
  Event<SceneObject&> onEnter;
  Event<SceneObject&> onExit;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void LateUpdate() override;
  void Sample();
  // The share of the frame after which the two first overlap, if they do.
  std::optional<float> MeetingWith(const TriggerBox& other) const;

  Vector2 size{1, 1};
  Vector2 offset;
  Rect before;
  Rect now;
  std::optional<int64_t> sampledFrame;
  std::vector<Weak<TriggerBox>> touching;
};

}  // namespace velmora::engine
