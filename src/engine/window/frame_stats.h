#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/time/duration_histogram.h"

namespace velmora::engine {

class DrawList;
class Scene;

// How the frames of each scene went: how many there were, how many drew a picture, and how long those took. Times
// are kept in steps of a twentieth of a millisecond, so an hour of play takes no more room than a minute.
class FrameStats {
 public:
  static constexpr double STEP_SECONDS = 0.00005;
  static constexpr size_t STEPS = 4000;

  struct Scene {
    int64_t frames = 0;
    // Of the frames that drew.
    DurationHistogram times{STEP_SECONDS, STEPS};

    int64_t Drawn() const { return times.Count(); }
    // Of the frames that drew, in seconds: 0.5 the median, 0.99 the 99th percentile. 0 when none drew.
    double Percentile(double share) const { return times.Percentile(share); }
    // The share of the frames that drew nothing.
    double IdleShare() const {
      return frames == 0 ? 0 : 1 - static_cast<double>(Drawn()) / static_cast<double>(frames);
    }
  };

  // The screen in front: the scene loaded last of those that put something on the screen, "none" where nothing is. A
  // closed screen whose scene stays loaded, to open again at once, puts nothing there, and the frames drawn while it
  // waits are another's. The persistent scene, drawn over all, counts only where nothing else is drawn: what it shows,
  // a loading screen or a notice, stands over another screen.
  static std::string FrontScene(const DrawList* list, const engine::Scene& persistent);

  // A frame of that scene, which took so many seconds of work (not counting its sleep) and drew or did not.
  void Add(const std::string& scene, double seconds, bool drew);
  const std::map<std::string, Scene>& Scenes() const { return scenes; }
  // A table of a line a scene.
  std::string Report() const;

 private:
  std::map<std::string, Scene> scenes;
};

}  // namespace velmora::engine
