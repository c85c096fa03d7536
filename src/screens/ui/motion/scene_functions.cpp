#include "screens/ui/motion/scene_functions.h"

#include "engine/controls/scroll_view.h"
#include "engine/engine.h"
#include "engine/render/viewport.h"

namespace velmora {

namespace {

Task<> ScrollLater(Weak<ScrollView> view, std::optional<float> vertical, std::optional<float> horizontal) {
  co_await WaitForEndOfFrame();
  if (vertical) view->SetVerticalPosition(*vertical);
  if (horizontal) view->SetHorizontalPosition(*horizontal);
}

}  // namespace

void SceneObjectExtensionMethods::DestroyAllChildern(ObjectRef parent, int keepCount) {
  while (parent->ChildCount() > keepCount) parent->Child(keepCount)->Destroy();
}

void SceneObjectExtensionMethods::DestroyAllChildern(ObjectRef parent, const std::vector<Weak<SceneObject>>& keep) {
  for (const auto& child : parent->Children()) {
    if (child && std::ranges::count(keep, child) == 0) child->Destroy();
  }
}

int SceneObjectExtensionMethods::ActiveChildCount(ObjectRef parent) {
  return static_cast<int>(
      std::ranges::count_if(parent->Children(), [](const auto& child) { return child->IsActiveSelf(); }));
}

std::string SceneObjectExtensionMethods::GetPath(ObjectRef object) {
  return object->Parent() ? GetPath(object->Parent()) + "." + object->Name() : object->Name();
}

void ScrollRectExtensionMethods::ScrollToPosition(ScrollView& view, std::optional<float> vertical,
                                                  std::optional<float> horizontal) {
  view.StartRoutine(ScrollLater(&view, vertical, horizontal));
}

Vector2 TransformConversionHelper::Rect2Rect(ObjectRef from, ObjectRef to) {
  const auto centerInParent = [&](ObjectRef object) { return to->Parent()->FromScreen(object->ScreenRect().Center()); };
  return to->AnchoredPosition() + centerInParent(from) - centerInParent(to);
}

void SpriteStretch::LateUpdate() {
  const Vector2 covered = Object().ScreenRect().Size();
  if (covered.x <= 0 || covered.y <= 0) return;
  const Vector2 screen = GetEngine().GetViewport().Size();
  const Vector2 scale = Object().Scale() * Vector2{screen.x / covered.x, screen.y / covered.y};
  keepAspectRatio ? Object().SetScale(std::max(scale.x, scale.y)) : Object().SetScale(scale);
}

}  // namespace velmora
