#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace velmora {
class Container;
}

namespace velmora::engine {

// A component that adds bindings to its scene's container. It runs when the scene's objects are bound, before any of
// them is injected or created, so it can bind the scene's own content.
class SceneInstaller : public Component {
 public:
  virtual void InstallBindings(Container& container) = 0;
};

// A tree of objects with a container of its own.
class Scene final : public Tracked {
 public:
  Scene(Engine& engine, std::string name, Container& parent);
  ~Scene() override;

  const std::string& Name() const { return name; }
  Engine& GetEngine() const { return engine; }
  Container& GetContainer() const { return *container; }
  // The <Scene> element's object. Deactivating it hides the whole scene.
  SceneObject& Root() const { return *root; }
  std::vector<Weak<SceneObject>> RootObjects() const { return root->Children(); }

  // For code that is no component. Without a parent the objects go under the root.
  Weak<SceneObject> Instantiate(const TemplateRef& prefab, Weak<SceneObject> parent = {});
  Weak<SceneObject> Instantiate(const std::string& address, Weak<SceneObject> parent = {});

  void UpdateLayout();
  // What its components are muted with (`Lifetime::MuteWith`), wherever they were made.
  const Lifetime& Quiet() const { return quiet.GetLifetime(); }

 private:
  friend class SceneManager;

  // Between the frames over which it is built or let go of, none of its components, nor what is heard with them, hears
  // anything: one flag for all of them.
  void SetQuiet(bool isQuiet) const { quiet.GetLifetime().SetMuted(isQuiet); }

  void Close();
  // What Close does once its objects are destroyed: its services go.
  void EndClosing();
  void InvalidateAllLayout(SceneObject& object);

  Engine& engine;
  std::string name;
  std::unique_ptr<Container> container;
  Ref<SceneObject> root;
  bool isLayingOut = false;
  Tracked quiet;
};

}  // namespace velmora::engine
