#pragma once

#include "engine/templates/binder.h"

namespace velmora {
class Container;
}

namespace velmora::engine {

// Turns a template into objects, in two steps so that a scene can install its bindings in between.
class Instantiation {
 public:
  // Throws for an empty template.
  Instantiation(const TemplateRef& source, Container& container);

  static SceneObject& Make(const TemplateRef& source, SceneObject& parent, Container& container);
  // A template's objects as it alone makes them, under `parent`, which is not active: bound, but nothing of them is
  // injected, created or enabled, and none of their code runs, at their making or at their end. They are to be looked
  // at, as what a scene will show before it is built, and destroyed.
  static SceneObject& MakeHidden(const TemplateRef& source, SceneObject& parent, Container& container);
  static SceneObject& Clone(const SceneObject& original, SceneObject& parent, Container& container);
  static void Activate(SceneObject& root) { root.RefreshActivity(); }

  // Makes and binds everything, with `object` as the template's root.
  void BuildInto(SceneObject& object) { Build(instance->source->root, object); }
  // Injects, then activates.
  void Finish();

 private:
  SceneObject& BuildUnder(const NodeSpec& spec, SceneObject& parent);
  void Build(const NodeSpec& spec, SceneObject& object);
  void Create(const NodeSpec& spec, SceneObject& object);
  void Bind(SceneObject& object);

  Container& container;
  Ref<TemplateInstance> instance;
  Ref<SceneObject> root;
  std::vector<Ref<Component>> components;
};

}  // namespace velmora::engine
