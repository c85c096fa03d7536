#pragma once

#include <SDL_pixels.h>
#include <SDL_rect.h>

#include <cstddef>
#include <cstdint>

struct SDL_Surface;

namespace velmora::engine {

// Of the target: the pixels from `from` up to `to` on `rows` rows from row `y` down.
struct PixelRun {
  int y = 0;
  int rows = 1;
  int from = 0;
  int to = 0;
};

// Lays pictures whose pixels carry their own coverage over an opaque 32-bit picture of the same colour layout, pixel
// for pixel, with the software renderer's own arithmetic but four pixels at a time: the renderer takes each pixel on
// its own.
class PixelBlend {
 public:
  // Whether this blend gives exactly what the renderer gives, tried once on every pair of coverage and colour, plain
  // and tinted: a library that rounds otherwise is left to do it all.
  static bool MatchesRenderer();
  // The same for a translucent fill.
  static bool FillMatchesRenderer();
  static bool Fits(const SDL_Surface& target);

  // `source` holds 0xAARRGGBB pixels; its corner lands at `x`, `y` of `target`, and only what falls inside `clip` is
  // drawn. `tint` multiplies the picture's colours and coverage, as the renderer's colour and alpha modulation do.
  static void Blend(const uint32_t* source, int sourcePitch, int width, int height, SDL_Color tint, SDL_Surface& target,
                    int x, int y, const SDL_Rect& clip);
  // The same for an opaque picture, which is copied as it stands.
  static void Copy(const uint32_t* source, int sourcePitch, int width, int height, SDL_Surface& target, int x, int y,
                   const SDL_Rect& clip);
  // Blend, or with `isCopied` Copy, only along `runs` of the target, which lie within the placed picture, from the top
  // down: each starts on a row below the last row of the one before it, or beside it on the same rows.
  static void BlendRuns(const uint32_t* source, int sourcePitch, SDL_Color tint, bool isCopied, SDL_Surface& target,
                        int x, int y, const PixelRun* runs, size_t count, const SDL_Rect& clip);
  // The same for a picture turned, and maybe scaled and mirrored, as the renderer's turned copy places it: `to` is
  // where it would lie unturned, `degrees` turns it clockwise about its middle, and `mirrored` flips it across
  // before that. Each pixel of the screen takes the picture where its middle falls, smoothed between the four nearest
  // of the picture's own, so that a turned copy gives the same pixels however it is clipped.
  static void BlendTurned(const uint32_t* source, int sourcePitch, int width, int height, SDL_Color tint,
                          SDL_Surface& target, const SDL_FRect& to, double degrees, bool mirrored, bool upsideDown,
                          const SDL_Rect& clip);
  // The same for a picture scaled, unturned, to `to`'s whole pixels, smoothed as the renderer smooths it: it scales the
  // whole picture to that size first and lays the scaled one, so each pixel of the screen is the same however it is
  // clipped. Scaled here straight into the screen's rows, within `clip`, with no scaled copy of the whole, eight pixels
  // at a time where the processor can. At least two pixels across.
  static void BlendScaled(const uint32_t* source, int sourcePitch, int width, int height, SDL_Color tint, bool isCopied,
                          SDL_Surface& target, const SDL_Rect& to, const SDL_Rect& clip);
  // Whether the blends may take eight pixels at a time where the processor can: with false they take four, which
  // must give the very same pixels.
  static void AllowWide(bool allowed);
  // Whether a large turned picture may be laid in bands of rows on several cores at once, as it is unless this is
  // turned off: with false one core lays it all, which must give the very same pixels.
  static void AllowBands(bool allowed);
  // Lays `color`, with its own coverage, over `area` of `target`, within `clip`.
  static void Fill(SDL_Color color, SDL_Surface& target, const SDL_Rect& area, const SDL_Rect& clip);
};

}  // namespace velmora::engine
