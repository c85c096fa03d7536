/*
 * Draws the engine's frames into a surface in memory and reads them back as pixels or a PNG. Draw
 * paints the whole frame, while DrawIfChanged paints only where it differs from the last. Both
 * flush the renderer, so that the surface holds the finished frame when it is read.
 */
#include "engine/render/offscreen.h"

#include <SDL.h>
#include <SDL_image.h>

#include "core/async/frame_loop.h"
#include "engine/engine.h"
#include "engine/render/painter.h"
#include "engine/render/viewport.h"

namespace velmora::engine {

Offscreen::Offscreen(Engine& engine)
    : engine(engine),
      surface(SDL_CreateRGBSurfaceWithFormat(0, engine.GetViewport().PixelWidth(), engine.GetViewport().PixelHeight(),
                                             32, SDL_PIXELFORMAT_RGB888),
              &SDL_FreeSurface),
      renderer(surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr, &SDL_DestroyRenderer) {
  // A surface that could not be made leaves the renderer null too, so this one check covers both.
  if (!renderer) throw std::runtime_error(std::string("Cannot draw off screen: ") + SDL_GetError());
  painter = std::make_unique<Painter>(renderer.get(), surface.get());
  painter->TimeHoldsBy([&frames = engine.Frames()] { return frames.RealTime(); });
}

// Defined where Painter is complete, as its unique_ptr needs. The painter goes first, then the
// renderer, then the surface it draws into.
Offscreen::~Offscreen() = default;

void Offscreen::Draw() {
  lastList = &engine.BuildDrawList();
  painter->PaintFrame(*lastList, engine.GetViewport(), true);
  SDL_RenderFlush(renderer.get());
}

bool Offscreen::DrawIfChanged(bool exact) {
  lastList = &engine.BuildDrawList();
  if (!painter->Prepare(*lastList, engine.GetViewport(), exact)) return false;
  painter->DrawChanges();
  SDL_RenderFlush(renderer.get());
  return true;
}

Color Offscreen::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= surface->w || y >= surface->h) throw std::out_of_range("No such pixel");
  // The pitch is in bytes, so the row is found by bytes before `x` counts whole pixels.
  const Uint32 pixel =
      reinterpret_cast<const Uint32*>(static_cast<const char*>(surface->pixels) + y * surface->pitch)[x];
  Uint8 r = 0, g = 0, b = 0;
  SDL_GetRGB(pixel, surface->format, &r, &g, &b);
  return {r / 255.0f, g / 255.0f, b / 255.0f, 1};
}

void Offscreen::SavePng(const std::filesystem::path& file) const {
  if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error("Cannot write " + file.string() + ": " + IMG_GetError());
  }
}

int64_t Offscreen::RasterisedCount() const { return painter->RasterisedCount(); }

}  // namespace velmora::engine
