#pragma once

#include <string>

#include "engine/view.h"

namespace velmora {

// A line said over someone on the map. Its tail points down to the speaker standing below it, or, with the message
// pointing down, up to a speaker above it. It fades as it goes.
class OverworldBubble : public Component {
 public:
  static constexpr char OBJECT_NAME[] = "SpeechBubble";
  // How far below the speaker a message pointing down hangs, in the bubble's units.
  static constexpr float DOWN_OFFSET = -150;
  // How long it fades before it is gone.
  static constexpr float HIDE_SECONDS = 1;

  void Bind(Binder& b) override;

  void LoadWithText(const std::string& text, bool isMessageDirectionUp);
  void HideAndDestroyAfterDelay(int32_t delay);
  void HideAndDestroy();
  bool IsHiding() const { return isHiding; }

 private:
  Weak<Text> bubbleText;
  Weak<SceneObject> bubbleFrame;
  Weak<SceneObject> tail;
  Weak<Animator> animator;
  bool isHiding = false;
};

}  // namespace velmora
