#pragma once

#include "engine/scene/frame_budget.h"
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
  // The same over several calls, each going on until the budget is spent: every object is made before the first is
  // bound. Returns whether all are made and bound. Nothing of them runs meanwhile, as nothing is injected.
  bool BuildSomeInto(SceneObject& object, FrameBudget& budget);
  // How much of the making and binding is done, from 0 to 1.
  float BuildProgress() const;
  // Injects, then activates.
  void Finish();
  // The same over several calls, each going on until the budget is spent: every component is injected, then created,
  // then enabled, in the order that Finish gives. Returns whether all of it is done. Whoever spreads it keeps its scene
  // quiet between the calls, so that each call hears what Finish would have.
  bool FinishSome(FrameBudget& budget);
  // What Finish may be expected to take, for a budget.
  double EstimateFinish() const { return static_cast<double>(components.size()) * FINISH_SECONDS_PER_COMPONENT; }

  // What making and binding an object, and injecting and activating a component, take in an optimised build: the
  // estimates that a budget without a clock counts.
  static constexpr double MAKE_SECONDS_PER_OBJECT = 0.8e-6;
  static constexpr double BIND_SECONDS_PER_OBJECT = 3.2e-6;
  static constexpr double FINISH_SECONDS_PER_COMPONENT = 1.2e-6;
  // Finish's steps, where they are spread over frames, as a slow machine may take them: home's 5,707 components took
  // from 10 to 20 ms to activate at a load of 10 to 15, most of them in the few that make parts of their own as they
  // are created.
  static constexpr double INJECT_SECONDS_PER_COMPONENT = 0.15e-6;
  static constexpr double SPREAD_SECONDS_PER_COMPONENT = 0.1e-6;
  static constexpr double CREATE_SECONDS_PER_COMPONENT = 1.5e-6;
  static constexpr double ENABLE_SECONDS_PER_COMPONENT = 1.0e-6;

 private:
  SceneObject& BuildUnder(const NodeSpec& spec, SceneObject& parent);
  void Build(const NodeSpec& spec, SceneObject& object);
  void Create(const NodeSpec& spec, SceneObject& object);
  // The object's own components, and its children as yet empty.
  void CreateOne(const NodeSpec& spec, SceneObject& object);
  void Bind(SceneObject& object);
  void BindOne(SceneObject& object);

  Container& container;
  Ref<TemplateInstance> instance;
  Ref<SceneObject> root;
  std::vector<Ref<Component>> components;
  // A build over several calls: the objects still to make, and those made, in the order of a walk of the tree, of
  // which the first `bound` are bound.
  std::vector<SceneObject*> toMake;
  std::vector<SceneObject*> made;
  size_t bound = 0;
  // A finish over several calls: how far the injecting has come, the components that the root's activity reaches,
  // once it is spread, and how many of them are created and enabled.
  enum class Finishing { Injecting, Spreading, Creating, Enabling, Done };
  Finishing finishing = Finishing::Injecting;
  size_t injected = 0;
  std::vector<Ref<Component>> affected;
  size_t created = 0;
  size_t enabled = 0;
};

}  // namespace velmora::engine
