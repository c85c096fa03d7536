/*
 * Copies rows of 32-bit pixels between the screen and a buffer of the same size, so that parts of
 * the screen can be put back without drawing them again. KeepWhole has to succeed before Restore
 * does anything; Keep alone only updates pixels, and gives up the backdrop when the screen's size
 * has changed.
 */
#include "engine/render/backdrop.h"

#include <SDL_surface.h>

#include <cstring>

namespace velmora::engine {
namespace {

// The part of `area` that lies on a screen of that size.
bool OnScreen(const SDL_Rect& area, int width, int height, SDL_Rect& inside) {
  const SDL_Rect whole{0, 0, width, height};
  return SDL_IntersectRect(&area, &whole, &inside) == SDL_TRUE;
}

// The pitch counts bytes and may exceed four times the width, so the row is found in bytes before
// the cast.
uint32_t* RowOf(const SDL_Surface& screen, int y) {
  return reinterpret_cast<uint32_t*>(static_cast<char*>(screen.pixels) + static_cast<ptrdiff_t>(y) * screen.pitch);
}

}  // namespace

void Backdrop::Keep(const SDL_Surface& screen, const SDL_Rect& area) {
  SDL_Rect inside{};
  if (screen.format->BytesPerPixel != 4 || !OnScreen(area, screen.w, screen.h, inside)) return;
  if (screen.w != keptWidth || screen.h != keptHeight) {
    // What lay beneath on a screen of another size tells nothing of this one.
    isKept = false;
    keptWidth = screen.w;
    keptHeight = screen.h;
    pixels.assign(static_cast<size_t>(keptWidth) * keptHeight, 0);
  }
  const auto bytes = static_cast<size_t>(inside.w) * sizeof(uint32_t);
  for (int y = inside.y; y < inside.y + inside.h; ++y) {
    std::memcpy(pixels.data() + static_cast<ptrdiff_t>(y) * keptWidth + inside.x, RowOf(screen, y) + inside.x, bytes);
  }
}

void Backdrop::KeepWhole(const SDL_Surface& screen) {
  Keep(screen, {0, 0, screen.w, screen.h});
  // Keep returns early for pixels of another size and leaves the old dimensions standing, so the
  // format is asked about again here.
  isKept = screen.format->BytesPerPixel == 4 && screen.w == keptWidth && screen.h == keptHeight;
}

void Backdrop::Restore(SDL_Surface& screen, const SDL_Rect& area) const {
  SDL_Rect inside{};
  if (!IsKept(screen.w, screen.h) || !OnScreen(area, screen.w, screen.h, inside)) return;
  const auto bytes = static_cast<size_t>(inside.w) * sizeof(uint32_t);
  for (int y = inside.y; y < inside.y + inside.h; ++y) {
    std::memcpy(RowOf(screen, y) + inside.x, pixels.data() + static_cast<ptrdiff_t>(y) * keptWidth + inside.x, bytes);
  }
}

void Backdrop::LetGo() {
  isKept = false;
  keptWidth = keptHeight = 0;
  // Swapping with an empty vector gives the memory back, which clear() would hold on to.
  std::vector<uint32_t>().swap(pixels);
}

}  // namespace velmora::engine
