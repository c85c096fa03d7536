#include "screens/ui/motion/scene_functions.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/viewport.h"

namespace velmora {

void SceneObjectExtensionMethods::DestroyAllChildern(ObjectRef parent, const std::vector<Weak<SceneObject>>& keep) {
  for (const auto& child : parent->Children()) {
    if (child && std::ranges::count(keep, child) == 0) child->Destroy();
  }
}

std::string SceneObjectExtensionMethods::GetPath(ObjectRef object) {
  return object->Parent() ? GetPath(object->Parent()) + "." + object->Name() : object->Name();
}

Vector2 TransformConversionHelper::Rect2Rect(ObjectRef from, ObjectRef to, const Weak<engine::Camera>& camera) {
  const Vector2 over = camera ? camera->ScreenToWorld(from->ScreenRect().Center()) : from->WorldRect().Center();
  const auto inParent = [&](Vector2 world) { return to->Parent() ? to->Parent()->FromWorld(world) : world; };
  return to->LocalPosition() + inParent(over) - inParent(to->WorldRect().Center());
}

void SpriteStretch::LateUpdate() {
  const Vector2 covered = Object().ScreenRect().Size();
  if (covered.x <= 0 || covered.y <= 0) return;
  const Vector2 screen = GetEngine().GetViewport().Size();
  const Vector2 scale = Object().Scale() * Vector2{screen.x / covered.x, screen.y / covered.y};
  keepAspectRatio ? Object().SetScale(std::max(scale.x, scale.y)) : Object().SetScale(scale);
}

}  // namespace velmora
