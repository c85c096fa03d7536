#pragma once

#include <cstdint>
#include <vector>

namespace velmora::engine {

class Engine;
class Painter;
class Scene;

// What a painter that draws a window's frames lets go of as scenes come and go, for as long as it lives: the window
// has one, and so has a benchmark that draws as the window does. Meanwhile it makes what the scenes foresee
// (engine/render/foresight.h).
class SceneTurnover {
 public:
  // The pictures of the scenes replaced, and the parts kept of them, go before the next scene is built: they took some
  // tens of megabytes, which the next scene's objects and first pictures would otherwise have been made beside. Since
  // its frames are shown, a scene that replaces the others is built over several of them, each given a few
  // milliseconds (SceneManager::BuildOverFrames), behind the loading screen: by the estimates of its steps, so that a
  // test's frames follow the game alone, unless whoever shows them in real time, as the window does, times them by
  // the clock. The loading screen's words, let go of with the rest, are made again at once.
  SceneTurnover(Engine& engine, Painter& painter);
  ~SceneTurnover();
  SceneTurnover(const SceneTurnover&) = delete;
  SceneTurnover& operator=(const SceneTurnover&) = delete;

  // After each frame's step, before it is drawn. A screen that replaced all others is drawn in the place of the last
  // one's pictures, not beside them. A scene left behind is freed by the end of the frame that closed it, and the
  // allocator keeps the pages that its objects took, in the middle of its heap as well, for the game to take again:
  // they are handed back the frame after.
  void AfterStep();

 private:
  Engine& engine;
  Painter& painter;
  std::vector<const Scene*> shown;
  bool isSceneFreed = false;
  int64_t replacements = 0;
};

}  // namespace velmora::engine
