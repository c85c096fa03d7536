#pragma once

#include <SDL_rect.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace velmora::engine {

// The parts of the screen to draw again, held as runs of columns in bands of rows. A rectangle around each picture
// that changed takes in what did not: the clear corners of a round glow, and what an opaque picture drawn over it
// hides. This follows the rows of what changed instead, a band at a time.
class ChangeRegion {
 public:
  // Rows go by whole bands of this many, and runs of a band closer than a gap this wide are taken as one: finer
  // parts would each cost their pictures a call.
  static constexpr int BAND = 16;
  static constexpr int GAP = 16;

  ChangeRegion(int width, int height);

  // Clipped to the screen.
  void Add(const SDL_Rect& rect);
  // Columns `from` up to `to` of `rows` rows from row `y` down.
  void AddRows(int y, int rows, int from, int to);
  // Puts each band's runs in order and joins those that overlap or nearly meet; asked for before any of the below.
  void Settle();

  bool Intersects(const SDL_Rect& rect) const;
  bool Contains(const SDL_Rect& rect) const;
  int64_t Area() const;
  // The region as rectangles that do not overlap, from the top down: each run of a band, joined with the same run
  // of the bands below it.
  std::vector<SDL_Rect> Rects() const;

 private:
  // The bands that rows `top` up to `bottom` of the screen meet, as first and end.
  std::pair<int, int> BandsOf(int top, int bottom) const;

  int width;
  int height;
  std::vector<std::vector<std::pair<int, int>>> bands;
};

}  // namespace velmora::engine
