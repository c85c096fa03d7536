#pragma once

#include "engine/view.h"

namespace velmora {

namespace engine {
class ScrollView;
}

inline namespace SceneObjectExtensionMethods {

void DestroyAllChildern(ObjectRef parent, int keepCount = 0);
void DestroyAllChildern(ObjectRef parent, const std::vector<Weak<SceneObject>>& keep);
int ActiveChildCount(ObjectRef parent);
// The names from the scene's root down, joined with dots.
std::string GetPath(ObjectRef object);

}  // namespace SceneObjectExtensionMethods

// These scroll at the end of the frame, when the content is complete.
inline namespace ScrollRectExtensionMethods {

void ScrollToPosition(ScrollView& view, std::optional<float> vertical, std::optional<float> horizontal);
inline void ScrollToVerticalPosition(ScrollView& view, float position) { ScrollToPosition(view, position, {}); }
inline void ScrollToTop(ScrollView& view) { ScrollToVerticalPosition(view, 1); }
inline void ScrollToBottom(ScrollView& view) { ScrollToVerticalPosition(view, 0); }
inline void ScrollToLeft(ScrollView& view) { ScrollToPosition(view, {}, 0); }

}  // namespace ScrollRectExtensionMethods

namespace TransformConversionHelper {
// The anchored position at which the centre of `to` lies over the centre of `from`.
Vector2 Rect2Rect(ObjectRef from, ObjectRef to);
}  // namespace TransformConversionHelper

// Scales its sprite to cover the screen.
class SpriteStretch : public Component {
 public:
  void Bind(Binder& b) override { b("keepAspectRatio", keepAspectRatio); }

 private:
  void LateUpdate() override;

  bool keepAspectRatio = false;
};

}  // namespace velmora
