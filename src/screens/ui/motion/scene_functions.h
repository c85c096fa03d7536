#pragma once

#include <typeinfo>

#include "engine/view.h"

namespace velmora {

namespace engine {
class Camera;
}

inline namespace SceneObjectExtensionMethods {

// Logs that the object holds a component of that type already.
void WarnAddedAgain(const std::type_info& component);

// For a component that code gives a fresh object, once: asked again, it adds no second one, gives back the one there
// and logs the mistake. Where the component may rightly be there already, `GetOrAdd` finds it without a word.
template <class T>
Weak<T> AddSingletonComponent(ObjectRef object) {
  if (const Weak<T> existing = object->Get<T>()) {
    WarnAddedAgain(typeid(T));
    return existing;
  }
  return object->Add<T>();
}
void DestroyAllChildern(ObjectRef parent, const std::vector<Weak<SceneObject>>& keep);

}  // namespace SceneObjectExtensionMethods

inline namespace ComponentExtensionMethods {

// The names from the scene's root down to the object of the component, joined with dots.
std::string GetPath(ObjectRef component);

}  // namespace ComponentExtensionMethods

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
