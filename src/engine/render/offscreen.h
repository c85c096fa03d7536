#pragma once

#include <filesystem>
#include <memory>

#include "core/math/color.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace velmora::engine {

class Engine;
class DrawList;
class Painter;

// Draws the engine's screen into memory with the software renderer; it needs no display. Its frames are held for their
// pictures by the game's own clock, as whoever draws them steps it: a test's frames are held alike however loaded the
// machine is. What draws as a window does, in real time, times them by the steady clock (Painter::TimeHoldsBy).
class Offscreen {
 public:
  explicit Offscreen(Engine& engine);
  ~Offscreen();

  void Draw();
  // Draws only where the picture differs from the last one drawn, and tells whether it did. Not `exact`, pictures that
  // grow or shrink are drawn from a raster of a nearby size until theirs settles, as in a window.
  bool DrawIfChanged(bool exact = true);
  // What the last drawing, or the last look whether to draw, was made from; null before the first.
  const DrawList* LastList() const { return lastList; }
  const Painter& GetPainter() const { return *painter; }
  Painter& GetPainter() { return *painter; }
  // From the top left of the last drawing.
  Color PixelAt(int x, int y) const;
  // Throws when the file cannot be written.
  void SavePng(const std::filesystem::path& file) const;
  int64_t RasterisedCount() const;

 private:
  Engine& engine;
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface;
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer;
  std::unique_ptr<Painter> painter;
  const DrawList* lastList = nullptr;
};

}  // namespace velmora::engine
