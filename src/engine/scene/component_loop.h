#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/frame_budget.h"

namespace velmora::engine {

// Starts and updates the enabled components, and frees what was destroyed once the frame is over.
class ComponentLoop {
 public:
  void Enlist(Component& component);
  void DestroyLater(SceneObject& object, float seconds);
  void FreeAtFrameEnd(Ref<Tracked> dead) { graveyard.push_back(std::move(dead)); }

  void FixedUpdate() { Run(fixedUpdates, Component::FIXED_UPDATE, &Component::FixedUpdate); }
  void Update() { Run(updates, Component::UPDATE, &Component::Update); }
  void LateUpdate() { Run(lateUpdates, Component::LATE_UPDATE, &Component::LateUpdate); }
  void EndFrame(float deltaTime);
  // Frees what was destroyed now, rather than at the frame's end: only where none of it can be running.
  void FreeDestroyed();
  // While held, the components enabled meanwhile are not started, not even at the frame's end, but by StartSome, and
  // none of `scene`'s is updated: a scene activated at the end of one frame has its container started at the start of
  // the next, before its components are, and those may be started over several frames. Null lets go.
  void HoldStarts(const Scene* scene) { held = scene; }
  // Starts the components waiting to be, in the order in which the frame would start them, until the budget is spent;
  // whether all are.
  bool StartSome(FrameBudget& budget);
  // What starting a component may be expected to take, for a budget: home's 790 took 12 ms at a load of 10, most of
  // it in the one that lays out its map.
  static constexpr double START_SECONDS_PER_COMPONENT = 5e-6;

 private:
  using Components = std::vector<Ref<Component>>;
  struct Doomed {
    Weak<SceneObject> object;
    float secondsLeft;
  };

  void Run(Components& components, Component::Stage stage, void (Component::*moment)());
  void StartNewcomers();

  Components newcomers;
  Components fixedUpdates;
  Components updates;
  Components lateUpdates;
  std::vector<Doomed> doomed;
  std::vector<Ref<Tracked>> graveyard;
  const Scene* held = nullptr;
};

}  // namespace velmora::engine
