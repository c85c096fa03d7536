/*
 * Creates objects from templates, either at once or after loading the template by its address. The
 * asynchronous way waits for the load or a deadline, whichever comes first, and then goes through
 * the same `Create`.
 */
#include "screens/ui/stack/prefab_factory.h"

#include "core/async/frame_loop.h"
#include "core/di/container.h"
#include "core/log/vortisan_logger.h"
#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "engine/scene/scene_manager.h"
#include "engine/templates/instantiation.h"

namespace velmora {

constexpr double LOAD_TIMEOUT_SECONDS = 5;

Weak<SceneObject> PrefabFactory::Create(Container& container, const TemplateRef& prefab,
                                        Weak<SceneObject> parent) const {
  if (!parent) {
    const Scene* scene = container.TryResolve<Scene>();
    parent = &(scene ? *scene : engine->Scenes().Persistent()).Root();
  }
  return &Instantiation::Make(prefab, *parent, container);
}

Task<Weak<SceneObject>> PrefabFactory::CreateAsync(Weak<Container> container, std::string address,
                                                   Weak<SceneObject> parent) {
  const Task<TemplateRef> load = engine->GetAssets().LoadTemplateAsync(address);
  const double deadline = FrameLoop::Current().Time() + LOAD_TIMEOUT_SECONDS;
  // Either condition ends the wait, so the load is asked once more below; one that finishes on the
  // frame of the deadline still counts.
  co_await WaitUntil([&] { return load.IsDone() || FrameLoop::Current().Time() >= deadline; });
  if (!load.IsDone()) {
    const std::string message = "Loading '" + address + "' by its address timed out in PrefabFactory";
    VortisanLogger::LogError(message);
    throw TimeoutError(message);
  }
  // The container is held weakly during the wait and dereferenced here, so it has to outlive the
  // load.
  co_return Create(*container, load.Get(), parent);
}

}  // namespace velmora
