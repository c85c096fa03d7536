#pragma once

#include <string>

#include "engine/render/draw_list.h"
#include "engine/render/raster_cache.h"

namespace velmora::engine {

class Sprite;
struct TextRun;

// Turns a draw list into renderer calls. A graphic paints in its object's own coordinates; the painter adds the
// transform, clip, tint, material and palette.
class Painter {
 public:
  explicit Painter(SDL_Renderer* renderer);

  // With `exact`, everything is rasterised at precisely its size, as a screenshot wants.
  void PaintFrame(const DrawList& list, const Viewport& viewport, bool exact);
  int64_t RasterisedCount() const { return cache.RasterisedCount(); }

  // These three last until the graphic has finished.
  void SetLocalTransform(const Affine& transform);
  void Clip(const Rect& rect);
  // For things that drift slowly and would jitter if they were kept on whole pixels.
  void AllowFractionalPixels() { snaps = !isAccelerated; }
  // The part of the graphic's plane that can be seen.
  Rect VisibleArea() const;
  // Which of Graphic::Strips to paint, or -1 for all.
  int Strip() const { return item->strip; }

  void Fill(const Rect& rect, Color color);
  void Draw(const Sprite& sprite, const Rect& rect, Color color);
  // For many small short-lived copies: sizes share a few rasters.
  void DrawCoarse(const Sprite& sprite, const Rect& rect, Color color);
  void DrawSliced(const Sprite& sprite, const Rect& rect, float unitsPerPixel, Color color);
  void DrawTiled(const Sprite& sprite, const Rect& rect, float unitsPerPixel, Color color);
  // The share of a full turn, clockwise from the top.
  void DrawSector(const Sprite& sprite, const Rect& rect, float share, Color color);
  // With an outline width, draws the rim around the letters instead of the letters.
  void DrawText(const TextRun& run, Vector2 baseline, float outline, Color color);

 private:
  struct Patch {
    int x, y, width, height;
  };
  // Edges round each edge to a pixel line. KeepSize is for text, whose rasters are made at exactly their size: one
  // that fits, or is a little wider as hinting makes letters, keeps its own size, so that letters are never scaled by a
  // pixel.
  enum class Snap { Edges, KeepSize };

  Raster RasterOf(const Sprite& sprite, float scale);
  float ScaleFor(const Sprite& sprite, const Rect& rect) const;
  void Copy(const Raster& raster, Patch source, const Rect& rect, Color color, Snap snap);
  void ApplyClip();

  SDL_Renderer* renderer;
  bool isAccelerated = false;
  RasterCache cache;
  Raster white;
  Affine screenToPixels;
  const DrawItem* item = nullptr;
  Affine toPixels;
  Rect clipPixels;
  Rect outputPixels;
  bool snaps = true;
};

}  // namespace velmora::engine
