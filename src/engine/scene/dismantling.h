#pragma once

#include <vector>

#include "core/ownership/ref.h"
#include "core/ownership/tracked.h"

namespace velmora::engine {

class Component;
class FrameBudget;
class SceneObject;

// Destroys an object as SceneObject::Destroy does, over as many steps as a frame's share allows, and then frees it:
// its components hear OnDisabled and then OnDestroyed in the very order that Destroy gives them, its whole tree
// inactive from the first step, so that none of them is updated or started meanwhile and their routines are stopped
// at once; then they and the objects are freed, a few at a time, the components in the order in which the tree's own
// freeing would free them. Each step is paid for by its estimate, for a budget that counts them.
class Dismantling {
 public:
  // What each step may be expected to take, timed in a release build as the stage's map replaced home.
  static constexpr double DISABLE_SECONDS_PER_COMPONENT = 0.35e-6;
  static constexpr double DESTROY_SECONDS_PER_COMPONENT = 0.4e-6;
  static constexpr double COLLECT_SECONDS_PER_OBJECT = 0.05e-6;
  static constexpr double EXPIRE_SECONDS_PER_PART = 0.1e-6;
  static constexpr double FREE_SECONDS_PER_COMPONENT = 0.6e-6;
  static constexpr double FREE_SECONDS_PER_OBJECT = 0.25e-6;

  // Takes the object out of activity: the first step, which hears no component yet.
  explicit Dismantling(SceneObject& root);
  Dismantling(const Dismantling&) = delete;
  Dismantling& operator=(const Dismantling&) = delete;
  ~Dismantling();

  // Whether it is destroyed as Destroy leaves it: every component disabled and destroyed, everything expired and out
  // of its parent. The rest is left for the next call.
  bool Destroy(FrameBudget& budget);
  // Once destroyed, whether all that it held is freed, but for what others still hold.
  bool Free(FrameBudget& budget);

 private:
  enum class Stage { Disabling, Destroying, Expiring, Freeing, Done };

  bool Disable(FrameBudget& budget);
  bool DestroyEach(FrameBudget& budget);
  bool Expire(FrameBudget& budget);
  // The tree as it stands, in order.
  void Collect(FrameBudget& budget);

  Ref<SceneObject> root;
  Stage stage = Stage::Disabling;
  // The components that heard of the tree's activity, in its order, and how many of them are disabled.
  std::vector<Ref<Component>> affected;
  size_t disabled = 0;
  // The tree, in order, and how far its destruction or its freeing has come.
  std::vector<Ref<SceneObject>> objects;
  size_t object = 0;
  std::vector<Ref<Component>> components;
  size_t component = 0;
  // Whether the components are expired, or freed, before the objects are.
  bool componentsDone = false;
};

}  // namespace velmora::engine
