/*
 * Judges after each frame whether ambient loops are paced in the next, and counts the still frames
 * that MaySleep reads.
 */
#include "engine/window/frame_pacer.h"

#include <algorithm>

namespace velmora::engine {

bool FramePacer::After(const Frame& frame) {
  const bool isAmbientOnly = frame.wasPaced && frame.wasAmbientMoment;
  bool moves = frame.wasKeptAwake || frame.hadInput;
  if (frame.drew && frame.wasPaced && !isAmbientOnly) {
    moves |= frame.realTime - ownChangeAt < MOTION_SECONDS;
    ownChangeAt = frame.realTime;
  }
  if (moves) busyUntil = frame.realTime + BUSY_SECONDS;
  stillFrames = frame.drew && !isAmbientOnly ? 0 : std::min(stillFrames + 1, STILL_FRAMES_BEFORE_SLEEP);
  if (frame.drew && isAmbientOnly && ++momentsUnlooked >= MOMENTS_BETWEEN_LOOKS) {
    momentsUnlooked = 0;
    // Five is one short of what MaySleep asks, so a single further still frame makes it true
    // again.
    stillFrames = std::min(stillFrames, STILL_FRAMES_BEFORE_SLEEP - 1);
  }
  return frame.realTime >= busyUntil;
}

}  // namespace velmora::engine
