#pragma once

#include <SDL_rect.h>

#include <memory>
#include <vector>

struct SDL_Window;

namespace velmora::engine {

// An OpenGL window's picture kept from one frame to the next in its back buffer, and shown part by part. A window that
// is swapped keeps nothing of its frames, so an accelerated renderer draws every frame whole, or into a picture of its
// own that it copies whole to the window. Where OpenGL can copy a part of the back buffer to the window (Mesa's
// drivers on X can), the window is never swapped: its back buffer then holds the last frame, the parts that changed
// are drawn again over it, and only those are shown. On a software driver the copy of a whole screen at each frame
// was a fifth of what a still screen with moving glows cost.
class BackBuffer {
 public:
  // Empty where the window's OpenGL cannot show a part of its back buffer: not on X, or a driver without the copy.
  static std::unique_ptr<BackBuffer> Of(SDL_Window* window);
  ~BackBuffer();

  // Whether the window's size has changed since this was last asked. The driver learns of a new size only as the
  // window is swapped, so it must be swapped once before a frame is drawn at that size; that frame is drawn whole.
  bool IsResized();
  // Shows these parts of the back buffer, in the window's pixels from its top left, once they are drawn. The renderer's
  // calls must have been flushed.
  void Show(const std::vector<SDL_Rect>& parts) const;

  // Mesa's copy of a part to a window on X waits for the display to take it, a round trip for each part: the 164
  // parts of a moment of the kingdom's glows, shown one by one, cost more than all else that the moment drew. Parts
  // are joined where the box around two of them takes no more than a square of 128 pixels a side beyond what they
  // take, which leaves that moment three.
  static constexpr int64_t ROUND_TRIP_PIXELS = 128 * 128;
  static constexpr size_t MOST_SHOWN = 512;
  static std::vector<SDL_Rect> JoinedForShowing(std::vector<SDL_Rect> parts);

 private:
  struct Driver;

  explicit BackBuffer(std::unique_ptr<Driver> driver);

  std::unique_ptr<Driver> driver;
};

}  // namespace velmora::engine
