#pragma once

#include "engine/view.h"

namespace velmora {

inline namespace SceneObjectExtensionMethods {

void DestroyAllChildern(ObjectRef parent, const std::vector<Weak<SceneObject>>& keep);
// The names from the scene's root down, joined with dots.
std::string GetPath(ObjectRef object);

}  // namespace SceneObjectExtensionMethods

// Scales its sprite to cover the screen.
class SpriteStretch : public Component {
 public:
  void Bind(Binder& b) override { b("keepAspectRatio", keepAspectRatio); }

 private:
  void LateUpdate() override;

  bool keepAspectRatio = false;
};

}  // namespace velmora
