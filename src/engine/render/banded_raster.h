#pragma once

#include <SDL.h>

#include <string>

namespace velmora::engine {

// A large picture made on several cores at once: each band the same source with its view narrowed to the band's rows
// (to its columns for a picture taller than wide, so that the longer side, which sets the scale, stays as it is), the
// bands then laid into one surface.
//
// The library's rasteriser steps each slanted edge down the rows in whole steps of a fixed point, from the row at which
// the edge begins; a band that begins below it starts the edge afresh, and its pixels along that edge differ from the
// whole picture's by a value or more. Only a picture whose every edge is upright or level comes out the same to the
// last byte, which is what a picture of nothing but plain boxes is (a battle's sky, wall or rock, a screen's fade),
// coloured flat or by a gradient that changes along the bands: those are made in bands, every other picture whole.
class BandedRaster {
 public:
  // Below this many pixels one core makes a picture sooner than several start.
  static constexpr int64_t LEAST_PIXELS = 512 * 512;
  static constexpr int MOST_BANDS = 4;

  // Whether the source is one that bands make exactly: a root whose size and view are the same whole numbers, and
  // nothing in it but boxes that are neither turned, rounded nor outlined, and gradients along its bands.
  static bool MakesExactly(const std::string& svg);

  // The picture at `longerSide` pixels along its longer side, made in `bands` bands; null where it is not one that
  // bands make exactly, or where a band came out of another size than the whole would have.
  static SDL_Surface* Rasterise(const std::string& svg, int longerSide, int bands);

  // The picture made whole, as the library makes it.
  static SDL_Surface* RasteriseWhole(const std::string& svg, bool isWide, int longerSide);
};

}  // namespace velmora::engine
