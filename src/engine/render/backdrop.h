#pragma once

#include <SDL_rect.h>

#include <cstdint>
#include <vector>

struct SDL_Surface;

namespace velmora::engine {

// A copy of what the screen shows beneath what drifts over it, as falling snow does: where only the drifting things
// and what lies over them have moved, a frame puts back what lies beneath from it and draws those alone again, in
// place of everything under them. It is of one screen's size, and kept only for a screen that has such things.
class Backdrop {
 public:
  // Whether it holds the whole of a screen of this size.
  bool IsKept(int width, int height) const { return isKept && width == keptWidth && height == keptHeight; }
  // Takes the screen's pixels within `area` as what lies beneath there; the whole screen's begin a new backdrop.
  void Keep(const SDL_Surface& screen, const SDL_Rect& area);
  void KeepWhole(const SDL_Surface& screen);
  // Puts back on the screen what lies beneath within `area`.
  void Restore(SDL_Surface& screen, const SDL_Rect& area) const;
  // What it holds is no longer what lies beneath, but is kept for the next whole screen.
  void Forget() { isKept = false; }
  // And its memory goes too.
  void LetGo();

 private:
  std::vector<uint32_t> pixels;
  int keptWidth = 0;
  int keptHeight = 0;
  bool isKept = false;
};

}  // namespace velmora::engine
