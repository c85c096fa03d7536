#include "engine/window/scene_turnover.h"

#include "engine/engine.h"
#include "engine/render/foresight.h"
#include "engine/render/freed_memory.h"
#include "engine/render/painter.h"
#include "engine/scene/scene_manager.h"

namespace velmora::engine {
namespace {

std::vector<const Scene*> SceneList(const Engine& engine) {
  std::vector<const Scene*> list;
  for (const auto& scene : engine.Scenes().Scenes()) list.push_back(scene.Get());
  return list;
}

}  // namespace

SceneTurnover::SceneTurnover(Engine& engine, Painter& painter)
    : engine(engine), painter(painter), replacements(engine.Scenes().Replacements()) {
  engine.Scenes().WhenReplacing([&engine, &painter] {
    painter.LetGoOfAll();
    ReturnFreedMemory();
    // What stands over the scenes meanwhile, the loading screen, is drawn whole at the next frame: its pictures and
    // the words that the last frame showed of it stood through the letting go, and what else it shows is made here
    // rather than holding that frame.
    engine.GetForesight().Foresee(engine.Scenes().Persistent().Root(), Foresight::Detail::Everything);
  });
  engine.GetForesight().DrawnBy(&painter);
  engine.Scenes().BuildOverFrames(SceneManager::DEFAULT_BUILD_SECONDS, false);
}

SceneTurnover::~SceneTurnover() {
  engine.Scenes().WhenReplacing(nullptr);
  engine.GetForesight().DrawnBy(nullptr);
  engine.Scenes().BuildInOneFrame();
}

void SceneTurnover::AfterStep() {
  const bool isReplaced = engine.Scenes().Replacements() != replacements;
  if (isReplaced) {
    replacements = engine.Scenes().Replacements();
    painter.LetGoOfShown();
  }
  if (std::exchange(isSceneFreed, false)) ReturnFreedMemory();
  // A scene that replaced the others may have taken the very place of one of them.
  if (std::vector<const Scene*> now = SceneList(engine); now != shown || isReplaced) {
    isSceneFreed = !shown.empty();
    shown = std::move(now);
  }
}

}  // namespace velmora::engine
