#pragma once

#include <SDL_rect.h>

#include <cstdint>
#include <memory>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace velmora::engine {

// The screen laid in memory by the game's own painter, as the software renderer lays it, for a window whose OpenGL
// draws on the processor, as Mesa's llvmpipe does. That driver's pixel code took some 12 ns for each pixel that it
// blended, where the game's blend takes a fraction of it and puts back the parts of a still screen as they were
// drawn; so the game lays the picture itself, and hands the window only the parts laid again, which OpenGL copies into
// its back buffer as memory.
class MemoryScreen {
 public:
  // `window` is the window's renderer, which the parts are copied into. A window that keeps its picture from one frame
  // to the next is handed the parts laid again; one that keeps nothing, the whole picture at every frame.
  explicit MemoryScreen(SDL_Renderer* window, bool windowKeepsItsPicture = true);
  ~MemoryScreen();

  // Whether it was last fitted to this size.
  bool Fits(int width, int height) const { return width == fitWidth && height == fitHeight; }
  // Makes the picture again at the window's size. The painter that lays it, and its pictures, must go first, and be
  // made again with the renderer and picture that it now has.
  void Fit(int width, int height);
  // The renderer that lays the picture, and the picture; null until it fits a size, or where it cannot be had.
  SDL_Renderer* Renderer() const { return renderer.get(); }
  SDL_Surface* Picture() const { return picture.get(); }
  // Copies these parts of the picture, those laid again, into the window's renderer, and tells which it copied, in
  // the window's pixels: all of the picture after Invalidate or Fit, and at every frame where the window keeps
  // nothing. What the painter laid must have been flushed.
  std::vector<SDL_Rect> Hand(const std::vector<SDL_Rect>& parts);
  // The window no longer shows what it was handed.
  void Invalidate() { mustHandWhole = true; }
  // What the last Hand copied, in pixels.
  int64_t HandedArea() const { return handedArea; }

 private:
  struct GlCopy;

  SDL_Renderer* window;
  bool windowKeepsItsPicture;
  bool copiesThroughGl = false;
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> picture;
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer;
  // Where the window's OpenGL can copy a texture of its own as it stands; else a texture of the window's renderer,
  // which keeps the picture as last handed.
  std::unique_ptr<GlCopy> gl;
  std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> texture;
  bool mustHandWhole = true;
  int fitWidth = 0;
  int fitHeight = 0;
  int64_t handedArea = 0;
};

}  // namespace velmora::engine
