/*
 * Sorts frame times into histograms by scene and prints them as a table. The Add that takes an
 * outcome also runs a small state machine across calls, shared by all scenes: held frames open a
 * wait, and the next drawn frame closes it and books the whole wait to its own scene. Frames must
 * therefore be added in the order they ran.
 */
#include "engine/window/frame_stats.h"

#include <utility>

#include "core/text/format.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene.h"

namespace velmora::engine {

std::string FrameStats::FrontScene(const DrawList* list, const engine::Scene& persistent) {
  if (!list || list->Shown().empty()) return "none";
  // Walked from the back, since the root listed last is the one in front.
  for (auto root = list->Shown().rbegin(); root != list->Shown().rend(); ++root) {
    if (&(*root)->GetScene() != &persistent) return (*root)->GetScene().Name();
  }
  return persistent.Name();
}

// Touches neither the hold nor the first picture, so frames added only this way leave the report
// without its last line.
void FrameStats::Add(const std::string& scene, double seconds, bool drew) {
  Scene& stats = scenes[scene];
  ++stats.frames;
  if (!drew) return;
  stats.times.Add(seconds);
  stats.stands.Add(seconds);
}

const char* FrameStats::PartName(Part part) {
  switch (part) {
    case Part::Update:
      return "update";
    case Part::Painting:
      return "painting";
    case Part::Presenting:
      return "presenting";
    case Part::Wait:
      return "wait before";
  }
  return "";
}

void FrameStats::Add(const std::string& scene, Clock::time_point start, Clock::time_point end, Outcome outcome,
                     int64_t late, const Parts* parts) {
  Scene& stats = scenes[scene];
  ++stats.frames;
  stats.late += late;
  switch (outcome) {
    case Outcome::Idle:
      // A frame that changed nothing ends a hold only by drawing: a held frame's picture is still owed.
      lastDrew = false;
      return;
    case Outcome::Held:
      ++stats.held;
      // Set by the first held frame alone, so later ones don't shorten the wait. If a picture was
      // shown at 100 ms, frames were held from 105 ms on and the next picture is shown at 160 ms,
      // it stood 60 ms, however short the last frame was.
      if (!holding) waitedSince = lastDrew ? lastShown : start;
      holding = true;
      lastDrew = false;
      return;
    case Outcome::Drawn: {
      const double seconds = std::chrono::duration<double>(end - start).count();
      const double stood = holding ? std::chrono::duration<double>(end - waitedSince).count() : seconds;
      stats.times.Add(seconds);
      if (parts) {
        for (size_t part = 0; part < PARTS; ++part) stats.parts[part].Add((*parts)[part]);
        // Of equally long frames the latest is kept, and a first frame of 0 seconds still records
        // its parts.
        if (seconds >= stats.longestDrawn) {
          stats.longestDrawn = seconds;
          stats.longestParts = *parts;
        }
      }
      // True from the second picture on; the first goes to firstPicture and stays out of the
      // stands.
      if (std::exchange(hasShown, true)) {
        stats.stands.Add(stood);
      } else {
        firstPicture = stood;
      }
      holding = false;
      lastDrew = true;
      lastShown = end;
      return;
    }
  }
}

std::string FrameStats::Report() const {
  std::string report = Format("{0,-24} {1,8} {2,8} {3,6} {4,6} {5,6} {6,10} {7,10} {8,10} {9,10}\n", "scene", "frames",
                              "drawn", "held", "late", "idle", "median ms", "99th ms", "stand 99th", "longest ms");
  for (const auto& [name, stats] : scenes) {
    report += Format("{0,-24} {1,8} {2,8} {3,6} {4,6} {5,5:f0}% {6,10:f2} {7,10:f2} {8,10:f2} {9,10:f2}\n", name,
                     stats.frames, stats.Drawn(), stats.held, stats.late, stats.IdleShare() * 100,
                     stats.Percentile(0.5) * 1000, stats.Percentile(0.99) * 1000, stats.StandPercentile(0.99) * 1000,
                     stats.LongestStand() * 1000);
    // Scenes without timed parts get their one line only.
    if (!stats.TimedByPart()) continue;
    for (size_t part = 0; part < PARTS; ++part) {
      const auto which = static_cast<Part>(part);
      report += Format("  {0,-22} {1,38} {2,10:f2} {3,10:f2} {4,10} {5,10:f2}\n", PartName(which), "",
                       stats.PartPercentile(which, 0.5) * 1000, stats.PartPercentile(which, 0.99) * 1000, "",
                       stats.longestParts[part] * 1000);
    }
  }
  if (hasShown)
    report += Format("The first picture was shown {0:f2} ms after the first frame began.\n", firstPicture * 1000);
  return report;
}

}  // namespace velmora::engine
