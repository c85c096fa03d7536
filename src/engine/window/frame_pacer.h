#pragma once

namespace velmora::engine {

// How a window's loop goes from one frame to the next: whether ambient loops are paced (see
// `FrameLoop::SetAmbientPaced`), and whether the loop may sleep until it is next wanted.
//
// Ambient loops follow every frame while anything else moves, so that nothing looks choppy then, and are paced once
// nothing else has moved for a while. Paced, what a frame between two of their moments draws is not theirs: twice
// within a short while, it tells that something else moves, while once is a change that stays (a number, a bar that
// a clock moved on), for which the loop only stays awake a few frames. So does a clip or a sound that keeps the loop
// awake tell, and what the player does. The loop sleeps after a few frames in a row that drew nothing, or, paced,
// only what the ambient loops moved.
class FramePacer {
 public:
  // Frames in a row that show nothing new before the loop starts to sleep: whatever changes the screen more often
  // than this keeps it at its full pace.
  static constexpr int STILL_FRAMES_BEFORE_SLEEP = 6;
  // Once this long has passed with no sign that anything but ambient loops moves, they are paced again.
  static constexpr double BUSY_SECONDS = 0.5;
  // Paced, after this many moments of the ambient loops that drew, the loop takes a frame between two, in which they
  // stand: what it draws then moves of its own. A change made by code that watches the clock, with no tap, timer or
  // clip to tell of it, is found this way.
  static constexpr int MOMENTS_BETWEEN_LOOKS = 6;
  // Two frames between moments that draw within this long of each other tell that something moves.
  static constexpr double MOTION_SECONDS = 0.25;

  struct Frame {
    // What the frame loop was asked, and whether it was a moment of the ambient loops.
    bool wasPaced = false;
    bool wasAmbientMoment = true;
    bool wasKeptAwake = false;
    // The player did something since the last frame.
    bool hadInput = false;
    bool drew = false;
    // The frame loop's real time after it.
    double realTime = 0;
  };

  // After a frame: whether ambient loops are paced in the next.
  bool After(const Frame& frame);
  bool MaySleep() const { return stillFrames >= STILL_FRAMES_BEFORE_SLEEP; }

 private:
  int stillFrames = 0;
  int momentsUnlooked = 0;
  double busyUntil = 0;
  double ownChangeAt = -MOTION_SECONDS;
};

}  // namespace velmora::engine
