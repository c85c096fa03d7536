/*
 * Helpers that act on the scene tree and on where its objects stand. The free functions keep no
 * state of their own, while the stretching sprite measures in each late update how much of the
 * screen it covers and corrects its scale by what is missing.
 */
#include "screens/ui/motion/scene_functions.h"

#include "core/log/vortisan_logger.h"
#include "core/text/class_name.h"
#include "core/text/format.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/viewport.h"

namespace velmora {

void SceneObjectExtensionMethods::WarnAddedAgain(const std::type_info& component) {
  VortisanLogger::LogWarning(Format("Trying to add {0} again, skipping", ClassName(component)));
}

void SceneObjectExtensionMethods::DestroyAllChildern(ObjectRef parent, const std::vector<Weak<SceneObject>>& keep) {
  for (const auto& child : parent->Children()) {
    if (child && std::ranges::count(keep, child) == 0) child->Destroy();
  }
}

std::string ComponentExtensionMethods::GetPath(ObjectRef component) {
  std::vector<const SceneObject*> line;
  for (const SceneObject* object = &*component; object; object = object->Parent().Get()) line.push_back(object);
  std::string path;
  path.reserve(256);
  for (auto object = line.rbegin(); object != line.rend(); ++object) {
    if (object != line.rbegin()) path += '.';
    path += (*object)->Name();
  }
  return path;
}

Vector2 TransformConversionHelper::Rect2Rect(ObjectRef from, ObjectRef to, const Weak<engine::Camera>& camera) {
  const Vector2 over = camera ? camera->ScreenToWorld(from->ScreenRect().Center()) : from->WorldRect().Center();
  const auto inParent = [&](Vector2 world) { return to->Parent() ? to->Parent()->FromWorld(world) : world; };
  // Only the difference between the two centres is added, so the pivot of `to` need not lie at its
  // centre.
  return to->LocalPosition() + inParent(over) - inParent(to->WorldRect().Center());
}

void SpriteStretch::LateUpdate() {
  const Vector2 covered = Object().ScreenRect().Size();
  // An empty rect would make the ratios below divide by zero.
  if (covered.x <= 0 || covered.y <= 0) return;
  const Vector2 screen = GetEngine().GetViewport().Size();
  // The ratio multiplies the present scale: covering 500 of 1000 pixels at scale 2 gives 4, after
  // which the ratio is 1 and the scale rests.
  const Vector2 scale = Object().Scale() * Vector2{screen.x / covered.x, screen.y / covered.y};
  keepAspectRatio ? Object().SetScale(std::max(scale.x, scale.y)) : Object().SetScale(scale);
}

}  // namespace velmora
