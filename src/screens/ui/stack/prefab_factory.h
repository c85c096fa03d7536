#pragma once

#include "engine/view.h"

namespace velmora {

class Container;

// Makes a template's objects with the services of a given container. Without a parent they go under the root of that
// container's scene, or of the persistent one.
class PrefabFactory : public Tracked {
 public:
  Weak<SceneObject> Create(Container& container, const TemplateRef& prefab, Weak<SceneObject> parent = {}) const;
  template <class T>
  Weak<T> Create(Container& container, const TemplateRef& prefab, Weak<SceneObject> parent = {}) const {
    return Create(container, prefab, std::move(parent))->GetInChildren<T>();
  }
  // Fails when the template is missing, or has not loaded after five seconds of game time.
  Task<Weak<SceneObject>> CreateAsync(Weak<Container> container, std::string address, Weak<SceneObject> parent = {});

 private:
  Inject<Engine> engine;
};

}  // namespace velmora
