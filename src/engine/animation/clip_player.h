#pragma once

#include "engine/animation/clip.h"
#include "engine/scene/scene_object.h"

namespace velmora::engine {

// Shows a clip on the objects under a root. The clip must outlive its turn here.
class ClipPlayer {
 public:
  // Objects that the last clip posed and this one does not go back to rest.
  void Start(const Clip& next, SceneObject& root, const std::vector<Weak<SceneObject>>& actors = {});
  // `blend` runs from 0, the poses as Start found them, to 1.
  void Show(float time, float blend = 1);

  // The events after `from` and up to `to`, once for each time round a loop.
  static std::vector<const ClipEvent*> EventsBetween(const Clip& clip, float from, float to);
  static void Fire(const ClipEvent& event, SceneObject& object);

 private:
  struct Posed {
    Weak<SceneObject> object;
    Pose from;
    Pose now;
    bool isDriven = false;
  };
  struct Bound {
    const Track* track;
    Weak<SceneObject> object;
    size_t posed;
    int shownKey = -1;
  };

  size_t Drive(SceneObject& object);

  const Clip* clip = nullptr;
  std::vector<Posed> posed;
  std::vector<Bound> tracks;
};

}  // namespace velmora::engine
