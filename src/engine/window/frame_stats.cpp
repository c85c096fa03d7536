#include "engine/window/frame_stats.h"
#include "core/text/format.h"

#include <algorithm>
#include <cmath>

namespace velmora::engine {

double FrameStats::Scene::Percentile(double share) const {
  if (drawn == 0) return 0;
  // The frame at that rank, counted from the fastest.
  const auto rank = std::max<int64_t>(1, static_cast<int64_t>(std::ceil(share * static_cast<double>(drawn))));
  int64_t seen = 0;
  for (size_t step = 0; step < STEPS; ++step) {
    seen += times[step];
    if (seen >= rank) return (static_cast<double>(step) + 0.5) * STEP_SECONDS;
  }
  return static_cast<double>(STEPS) * STEP_SECONDS;
}

void FrameStats::Add(const std::string& scene, double seconds, bool drew) {
  Scene& stats = scenes[scene];
  ++stats.frames;
  if (!drew) return;
  ++stats.drawn;
  const double steps = std::max(0.0, seconds / STEP_SECONDS);
  ++stats.times[std::min(STEPS - 1, static_cast<size_t>(steps))];
}

std::string FrameStats::Report() const {
  std::string report =
      Format("{0,-24} {1,8} {2,8} {3,6} {4,10} {5,10}\n", "scene", "frames", "drawn", "idle", "median ms", "99th ms");
  for (const auto& [name, stats] : scenes) {
    report += Format("{0,-24} {1,8} {2,8} {3,5:f0}% {4,10:f2} {5,10:f2}\n", name, stats.frames, stats.drawn,
                     stats.IdleShare() * 100, stats.Percentile(0.5) * 1000, stats.Percentile(0.99) * 1000);
  }
  return report;
}

}  // namespace velmora::engine
