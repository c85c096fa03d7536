#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <string>

#include "core/time/duration_histogram.h"

namespace velmora::engine {

class DrawList;
class Scene;

// How the frames of each scene went: how many there were, how many drew a picture, how long those took, and how long
// the screen stood on each picture while the player waited for the next. Times are kept in steps of a twentieth of a
// millisecond, so an hour of play takes no more room than a minute.
class FrameStats {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr double STEP_SECONDS = 0.00005;
  static constexpr size_t STEPS = 4000;

  // What a frame did with the screen: nothing, since nothing changed; drew and showed its picture; or was held while
  // its pictures were made, the last picture standing on the screen.
  enum class Outcome { Idle, Drawn, Held };

  // What a frame's time went to: its update (input, the step, the scenes that came and went and the draw list), its
  // painting (the picture worked out and drawn where it changed), its presenting (what was drawn again handed to the
  // window and shown) and the wait before it (the loop asleep or pacing since the last frame's work ended).
  enum class Part { Update, Painting, Presenting, Wait };
  static constexpr size_t PARTS = 4;
  using Parts = std::array<double, PARTS>;
  static const char* PartName(Part part);

  struct Scene {
    int64_t frames = 0;
    // Of the frames that drew.
    DurationHistogram times{STEP_SECONDS, STEPS};
    // Of the pictures shown after the game's first, how long the player waited on the one before: a picture's own
    // frame, or, after frames held for it, from the last picture shown to it. Before the first there was none to
    // wait on: how long it took is the launch's, and stands apart.
    DurationHistogram stands{STEP_SECONDS, STEPS};
    int64_t held = 0;
    // The pictures, small pictures and words that its frames were the first to ask for, made at the frame that first
    // showed them or holding it (Painter::LateCount): unlike the frames held, the same on any machine.
    int64_t late = 0;
    // Of the frames that drew, where their parts were timed: each part's times, and the parts of the longest.
    std::array<DurationHistogram, PARTS> parts{PartTimes(), PartTimes(), PartTimes(), PartTimes()};
    Parts longestParts{};
    double longestDrawn = 0;

    int64_t Drawn() const { return times.Count(); }
    // Of the frames that drew, in seconds: 0.5 the median, 0.99 the 99th percentile. 0 when none drew.
    double Percentile(double share) const { return times.Percentile(share); }
    // Of the waits for a picture, in seconds.
    double StandPercentile(double share) const { return stands.Percentile(share); }
    double LongestStand() const { return stands.LongestSeconds(); }
    // The share of the frames that drew nothing.
    // Of the frames that drew and were timed by part, in seconds.
    double PartPercentile(Part part, double share) const { return parts[static_cast<size_t>(part)].Percentile(share); }
    bool TimedByPart() const { return parts[0].Count() > 0; }
    double IdleShare() const {
      return frames == 0 ? 0 : 1 - static_cast<double>(Drawn()) / static_cast<double>(frames);
    }
  };

  // The screen in front: the scene loaded last of those that put something on the screen, "none" where nothing is. A
  // closed screen whose scene stays loaded, to open again at once, puts nothing there, and the frames drawn while it
  // waits are another's. The persistent scene, drawn over all, counts only where nothing else is drawn: what it shows,
  // a loading screen or a notice, stands over another screen.
  static std::string FrontScene(const DrawList* list, const engine::Scene& persistent);

  // A frame of that scene, which took so many seconds of work (not counting its sleep) and drew or did not; its
  // picture, where it drew, stood as long as its frame.
  void Add(const std::string& scene, double seconds, bool drew);
  // A frame of that scene that began and ended (its picture shown, where it drew) at those moments. A picture drawn
  // after held frames is waited for from the last picture shown, where the frame before the first held one showed it,
  // or else from the first held frame's start: before that, nothing had changed to be waited for. `late` is the
  // pictures and words that the frame was the first to ask for.
  // Where `parts` are given, a frame that drew counts them too.
  void Add(const std::string& scene, Clock::time_point start, Clock::time_point end, Outcome outcome, int64_t late = 0,
           const Parts* parts = nullptr);
  const std::map<std::string, Scene>& Scenes() const { return scenes; }
  // From the start of the first frame, or of the first of those held for it, to the game's first picture shown, in
  // seconds; 0 before it.
  double FirstPictureSeconds() const { return firstPicture; }
  // A table of a line a scene; under a scene whose frames were timed by part, a line a part, with its median and
  // 99th percentile over the frames that drew and, in the last column, its time in the longest of them.
  std::string Report() const;

 private:
  static DurationHistogram PartTimes() { return {STEP_SECONDS, STEPS}; }

  std::map<std::string, Scene> scenes;
  // Whether the last frame drew, and when; and since when the frames held since have been waited on.
  bool lastDrew = false;
  Clock::time_point lastShown;
  bool holding = false;
  Clock::time_point waitedSince;
  bool hasShown = false;
  double firstPicture = 0;
};

}  // namespace velmora::engine
