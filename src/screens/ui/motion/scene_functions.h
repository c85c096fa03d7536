#pragma once

#include "engine/view.h"

namespace velmora {

namespace engine {
class Camera;
}

inline namespace SceneObjectExtensionMethods {

void DestroyAllChildern(ObjectRef parent, const std::vector<Weak<SceneObject>>& keep);
// The names from the scene's root down, joined with dots.
std::string GetPath(ObjectRef object);

}  // namespace SceneObjectExtensionMethods

namespace TransformConversionHelper {
// The local position at which the centre of `to` lies over the centre of `from`. With a camera, `to` is seen through
// it, as what lies on a world canvas is; without one the two share the world.
Vector2 Rect2Rect(ObjectRef from, ObjectRef to, const Weak<engine::Camera>& camera = {});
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
