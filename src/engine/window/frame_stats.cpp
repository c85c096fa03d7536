#include "engine/window/frame_stats.h"
#include "core/text/format.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene.h"

namespace velmora::engine {

std::string FrameStats::FrontScene(const DrawList* list, const engine::Scene& persistent) {
  if (!list || list->Shown().empty()) return "none";
  for (auto root = list->Shown().rbegin(); root != list->Shown().rend(); ++root) {
    if (&(*root)->GetScene() != &persistent) return (*root)->GetScene().Name();
  }
  return persistent.Name();
}

void FrameStats::Add(const std::string& scene, double seconds, bool drew) {
  Scene& stats = scenes[scene];
  ++stats.frames;
  if (drew) stats.times.Add(seconds);
}

std::string FrameStats::Report() const {
  std::string report =
      Format("{0,-24} {1,8} {2,8} {3,6} {4,10} {5,10}\n", "scene", "frames", "drawn", "idle", "median ms", "99th ms");
  for (const auto& [name, stats] : scenes) {
    report += Format("{0,-24} {1,8} {2,8} {3,5:f0}% {4,10:f2} {5,10:f2}\n", name, stats.frames, stats.Drawn(),
                     stats.IdleShare() * 100, stats.Percentile(0.5) * 1000, stats.Percentile(0.99) * 1000);
  }
  return report;
}

}  // namespace velmora::engine
