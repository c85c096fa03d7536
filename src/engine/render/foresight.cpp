/*
 * Works out what hidden objects, templates, scene files or the loaded scenes would draw, and has
 * the painter make those pictures ahead of the frame that shows them. Each path lays the objects
 * out, fills the one draw list, passes it to the painter and empties it again. Templates and scene
 * files are first made beneath an inactive object of the persistent scene, which is destroyed
 * afterwards. Without a painter nothing is made.
 */
#include "engine/render/foresight.h"

#include "core/async/frame_loop.h"
#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "engine/layout/layout.h"
#include "engine/render/painter.h"
#include "engine/render/sorting.h"
#include "engine/render/viewport.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/templates/instantiation.h"

namespace velmora::engine {

Foresight::Foresight(Engine& engine) : engine(engine) {}

void Foresight::Foresee(SceneObject& hidden, Detail detail, const Camera* camera) {
  if (!painter || hidden.IsDestroyed()) return;
  // Before the list is built, as its items carry the rectangles that layout gives.
  Layout::UpdateHidden(hidden);
  list.BuildHidden(hidden, engine.GetViewport(), camera);
  // The two flags are for small pictures and for words: Large passes false and false, Pictures
  // true and false, Everything true and true.
  painter->Foresee(list, engine.GetViewport(), detail != Detail::Large, detail == Detail::Everything);
  // It holds the objects, which may go at any time after.
  list = {};
}

bool Foresight::Foresee(SceneObject& hidden, Detail detail, FrameBudget& wordBudget) {
  // Nothing is left to make, so a caller that asks again until it hears true stops here too.
  if (!painter || hidden.IsDestroyed()) return true;
  Layout::UpdateHidden(hidden);
  list.BuildHidden(hidden, engine.GetViewport(), nullptr);
  painter->Foresee(list, engine.GetViewport(), detail != Detail::Large, detail == Detail::Everything, &wordBudget);
  list = {};
  return !painter->LeftWords();
}

void Foresight::Foresee(const TemplateRef& source, const std::function<void(SceneObject&)>& prepare, Detail detail) {
  if (!painter || !source) return;
  Scene& persistent = engine.Scenes().Persistent();
  const Weak<SceneObject> aside = persistent.Root().CreateChild("Foreseen");
  // Inactive before anything is made beneath it, so that nothing there is ever shown by a frame.
  aside->SetActive(false);
  RunGuarded([&] {
    SceneObject& made = Instantiation::MakeHidden(source, *aside, persistent.GetContainer());
    if (prepare) prepare(made);
    // A template that is a screen's canvas itself, as an overlay's is, fills the screen on its own.
    if (const auto canvas = made.Get<Canvas>(); canvas && canvas->IsScreenCanvas()) return Foresee(made, detail);
    const Weak<SceneObject> canvas = aside->CreateChild("Canvas");
    canvas->Add<Canvas>();
    made.SetParent(*canvas);
    // Asked of the canvas rather than of `made`, so that layout starts at the canvas and the
    // template is sized within it.
    Foresee(*canvas, detail);
  });
  aside->Destroy();
}

void Foresight::ForeseeScene(const std::string& name, const std::function<void(SceneObject&)>& prepare, Detail detail) {
  MakeAndForesee(
      name,
      [&](SceneObject& made) -> const Camera* {
        if (prepare) prepare(made);
        return nullptr;
      },
      detail);
}

void Foresight::ForeseeSceneUnder(const std::string& name, const std::function<const Camera*(SceneObject&)>& frame) {
  MakeAndForesee(name, frame, Detail::Large);
}

bool Foresight::ForeseeLoaded(Detail detail, FrameBudget* wordBudget) {
  if (!painter) return true;
  std::vector<SceneObject*> roots;
  for (const Weak<Scene>& scene : engine.Scenes().Scenes()) {
    if (!scene) continue;
    // These scenes stand as shown, so they take the ordinary layout and Build rather than the
    // hidden ones.
    scene->UpdateLayout();
    roots.push_back(&scene->Root());
  }
  if (roots.empty()) return true;
  list.Build(roots, engine.GetViewport());
  painter->Foresee(list, engine.GetViewport(), detail != Detail::Large, detail == Detail::Everything, wordBudget);
  list = {};
  return !painter->LeftWords();
}

bool Foresight::IsMaking() const { return painter && painter->Foresees(); }

bool Foresight::HoldsFrames() const { return painter && painter->IsHolding(); }

void Foresight::MakeAndForesee(const std::string& name, const std::function<const Camera*(SceneObject&)>& frame,
                               Detail detail) {
  if (!painter) return;
  Scene& persistent = engine.Scenes().Persistent();
  const Weak<SceneObject> aside = persistent.Root().CreateChild("Foreseen");
  aside->SetActive(false);
  RunGuarded([&] {
    SceneObject& made =
        Instantiation::MakeHidden(engine.GetAssets().RequireScene(name), *aside, persistent.GetContainer());
    // The camera may be one of the objects just made, so it is used within this call and kept
    // nowhere. Null stands for the main camera.
    const Camera* camera = frame ? frame(made) : nullptr;
    Foresee(made, detail, camera);
  });
  // The list is empty again by now, and the painter's pictures in the making hold their own source
  // text, not these objects.
  aside->Destroy();
}

}  // namespace velmora::engine
