/*
 * Ties a tree of objects to a container of its own: templates are instantiated with that
 * container, and layout runs only while the root is marked dirty.
 */
#include "engine/scene/scene.h"

#include "core/di/container.h"
#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "engine/layout/layout.h"
#include "engine/render/viewport.h"
#include "engine/templates/instantiation.h"

namespace velmora::engine {

Scene::Scene(Engine& engine, std::string sceneName, Container& parent)
    : engine(engine),
      name(std::move(sceneName)),
      container(std::make_unique<Container>(&parent)),
      root(MakeRef<SceneObject>(*this, name)) {
  // Heard with its container, with what that made, whoever loaded it.
  GetLifetime().HearWith(container->GetLifetime());
  container->BindReference(*this);
  engine.GetViewport().onResized.Add(this, [this] { InvalidateAllLayout(*root); });
}

// Defined here because unique_ptr needs the complete Container to delete it, and the header only
// declares it.
Scene::~Scene() = default;

Weak<SceneObject> Scene::Instantiate(const TemplateRef& prefab, Weak<SceneObject> parent) {
  return &Instantiation::Make(prefab, parent ? *parent : *root, *container);
}

Weak<SceneObject> Scene::Instantiate(const std::string& address, Weak<SceneObject> parent) {
  return Instantiate(engine.GetAssets().LoadTemplate(address), parent);
}

// A call from within Layout::Update returns at once; the guard clears the flag even if layout
// throws.
void Scene::UpdateLayout() {
  if (isLayingOut || !root->layoutDirty) return;
  isLayingOut = true;
  const ScopeGuard finished([this] { isLayingOut = false; });
  Layout::Update(*root);
}

void Scene::InvalidateAllLayout(SceneObject& object) {
  object.layoutDirty = true;
  for (const auto& child : object.children) InvalidateAllLayout(*child);
}

// Objects go first, so their destruction hooks run before the container is disposed.
void Scene::Close() {
  root->Destroy();
  EndClosing();
}

// SceneManager calls this directly when a Dismantling has already destroyed the tree over frames.
void Scene::EndClosing() {
  container->Dispose();
  Expire();
}

}  // namespace velmora::engine
