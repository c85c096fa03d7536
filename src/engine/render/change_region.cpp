/*
 * Gathers changed areas as runs of columns, one list for each band of rows, and answers questions
 * about them. Runs are added in whatever order they come, and Settle then sorts and joins them;
 * the queries rely on that. Every rectangle is widened to whole bands, so the region may cover
 * more than was added but not less of what lies on the screen.
 */
#include "engine/render/change_region.h"

#include <algorithm>

namespace velmora::engine {

// The count is rounded up, so a height of 40 makes 3 bands, the last of 8 rows. `bands` is built
// from the member height, already held to 0 or more.
ChangeRegion::ChangeRegion(int width, int height)
    : width(std::max(0, width)),
      height(std::max(0, height)),
      bands(static_cast<size_t>((this->height + BAND - 1) / BAND)) {}

// Rows 10 up to 20 give {0, 2}, both bands they touch. Rows wholly off the screen give {0, 0},
// over which the callers' loops do nothing.
std::pair<int, int> ChangeRegion::BandsOf(int top, int bottom) const {
  top = std::max(0, top);
  bottom = std::min(height, bottom);
  if (top >= bottom) return {0, 0};
  return {top / BAND, (bottom + BAND - 1) / BAND};
}

void ChangeRegion::Add(const SDL_Rect& rect) { AddRows(rect.y, rect.h, rect.x, rect.x + rect.w); }

void ChangeRegion::AddRows(int y, int rows, int from, int to) {
  from = std::max(0, from);
  to = std::min(width, to);
  if (from >= to || rows <= 0) return;
  const auto [first, end] = BandsOf(y, y + rows);
  for (int band = first; band < end; ++band) bands[static_cast<size_t>(band)].emplace_back(from, to);
}

void ChangeRegion::Settle() {
  for (auto& runs : bands) {
    if (runs.size() < 2) continue;
    std::ranges::sort(runs);
    size_t kept = 0;
    for (size_t i = 1; i < runs.size(); ++i) {
      // With a gap of 16, runs 0-10, 20-30 and 60-70 become 0-30 and 60-70. The larger end is
      // taken because a run may lie wholly within the one before it.
      if (runs[i].first <= runs[kept].second + GAP) {
        runs[kept].second = std::max(runs[kept].second, runs[i].second);
      } else {
        runs[++kept] = runs[i];
      }
    }
    runs.resize(kept + 1);
  }
}

bool ChangeRegion::Intersects(const SDL_Rect& rect) const {
  const auto [first, end] = BandsOf(rect.y, rect.y + rect.h);
  for (int band = first; band < end; ++band) {
    for (const auto& [from, to] : bands[static_cast<size_t>(band)]) {
      // Ends are exclusive, so a rectangle that merely touches a run does not meet it.
      if (from < rect.x + rect.w && rect.x < to) return true;
    }
  }
  return false;
}

bool ChangeRegion::Contains(const SDL_Rect& rect) const {
  const int left = std::max(0, rect.x);
  const int right = std::min(width, rect.x + rect.w);
  const auto [first, end] = BandsOf(rect.y, rect.y + rect.h);
  // A rectangle with nothing on the screen counts as contained.
  if (left >= right || first >= end) return true;
  for (int band = first; band < end; ++band) {
    const auto& runs = bands[static_cast<size_t>(band)];
    // One run must span the whole width. That is enough after Settle, as runs that touch have
    // become one.
    if (std::ranges::none_of(runs, [&](const auto& run) { return run.first <= left && right <= run.second; })) {
      return false;
    }
  }
  return true;
}

int64_t ChangeRegion::Area() const {
  int64_t area = 0;
  for (size_t band = 0; band < bands.size(); ++band) {
    // The last band counts only its rows on the screen.
    const int rows = std::min(BAND, height - static_cast<int>(band) * BAND);
    for (const auto& [from, to] : bands[band]) area += int64_t{to - from} * rows;
  }
  return area;
}

std::vector<SDL_Rect> ChangeRegion::Rects() const {
  std::vector<SDL_Rect> rects;
  // Those of the band above, which the same run of this band lengthens.
  std::vector<size_t> open;
  std::vector<size_t> nextOpen;
  for (size_t band = 0; band < bands.size(); ++band) {
    const int top = static_cast<int>(band) * BAND;
    const int rows = std::min(BAND, height - top);
    nextOpen.clear();
    for (const auto& [from, to] : bands[band]) {
      // Indices are held rather than pointers, since adding to `rects` may move its elements.
      const auto above =
          std::ranges::find_if(open, [&](size_t i) { return rects[i].x == from && rects[i].w == to - from; });
      if (above != open.end()) {
        rects[*above].h += rows;
        nextOpen.push_back(*above);
      } else {
        nextOpen.push_back(rects.size());
        rects.push_back({from, top, to - from, rows});
      }
    }
    // Only runs of the band just above stay open, so a rectangle ends at the first band that lacks
    // its run.
    open.swap(nextOpen);
  }
  std::ranges::sort(rects, {}, [](const SDL_Rect& rect) { return std::pair{rect.y, rect.x}; });
  return rects;
}

}  // namespace velmora::engine
