#pragma once

#include <cstdint>
#include <functional>

#include "engine/window/frame_stats.h"

namespace velmora {

// How the first stage's frames are drawn: as a window draws them, in real time, as its figures are measured; or
// steadily, by the game's own clock as a test steps it, with no frame held and every picture begun on other cores made
// by the next frame, as a machine with cores to spare would have them, so that what each frame asks for, and what it
// finds made, follows the game alone and not the machine's speed or load.
enum class Pace { RealTime, Steady };

// Plays the first stage through, from the title's New Game to home with the stage won, as its journey plays it
// (tests/journeys/burning_fields.drive), the splash's largest pictures begun at the game's first moment as the window
// begins them, and draws each frame as a window draws it, with the software renderer: only where the picture changed,
// over the last one, with the pictures of the scenes that come and go let go of as the window lets go of them; timed
// from the frame's update to the end of its drawing, and counted by the screen in front, as `--frame-stats` counts
// them, with the pictures and words that each frame was the first to ask for; in real time, by part as well, and each
// frame followed by the wait for the next one's moment, as a window's loop waits. It throws a `DriverFailure` as a
// script does. `held` is set to the frames held in all.
engine::FrameStats PlayTheFirstStageAsAWindowDrawsIt(Pace pace, int64_t& held);

}  // namespace velmora
