// The painter's way with what drifts over a still picture, as falling snow does: what lies beneath it is kept as a
// backdrop, and a frame in which only the drifting things (and what lies over them) moved puts back the backdrop
// where they were and are, and draws them again there, instead of everything beneath them.

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/render/painter.h"

namespace velmora::engine {
namespace {

// Changes drawn part by part cost about what they cover: when they cover nearly all of the screen, or come in more
// pieces than this, the whole screen is as cheap.
constexpr size_t MOST_CHANGES_BENEATH = 32;
// Putting back the backdrop and drawing what drifts costs little for each piece: snow is a few hundred of them.
constexpr size_t MOST_CHANGES_OVER = 1024;

bool IsEmpty(const SDL_Rect& rect) { return rect.w <= 0 || rect.h <= 0; }

int64_t AreaOf(const SDL_Rect& rect) { return IsEmpty(rect) ? 0 : int64_t{rect.w} * rect.h; }

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// Cuts the changes to the screen, drops the empty ones, and tells whether they are as good as all of it.
bool CoversNearlyAll(std::vector<SDL_Rect>& changes, const SDL_Rect& whole, size_t most) {
  int64_t area = 0;
  for (SDL_Rect& change : changes) {
    if (!SDL_IntersectRect(&change, &whole, &change)) change = {};
    area += AreaOf(change);
  }
  std::erase_if(changes, IsEmpty);
  return changes.size() > most || area * 5 > AreaOf(whole) * 4;
}

}  // namespace

void Painter::AddDifferences(size_t now, size_t nowEnd, size_t before, size_t beforeEnd,
                             std::vector<SDL_Rect>& into) const {
  const auto isSame = [&](const Command& a, const Command& b) {
    return a == b && (a.kind != Command::Kind::Geometry ||
                      std::memcmp(vertices.data() + a.firstVertex, drawnVertices.data() + b.firstVertex,
                                  a.vertexCount * sizeof(SDL_Vertex)) == 0);
  };
  const auto add = [&](const SDL_Rect& rect) {
    if (!IsEmpty(rect)) into.push_back(rect);
  };
  const size_t count = nowEnd - now;
  const size_t countBefore = beforeEnd - before;
  if (count == countBefore) {
    for (size_t i = 0; i < count; ++i) {
      if (isSame(commands[now + i], drawn[before + i])) continue;
      add(ReachOf(commands[now + i], vertices));
      add(ReachOf(drawn[before + i], drawnVertices));
    }
    return;
  }
  size_t first = 0;
  while (first < count && first < countBefore && isSame(commands[now + first], drawn[before + first])) ++first;
  size_t last = 0;
  while (last < count - first && last < countBefore - first &&
         isSame(commands[nowEnd - 1 - last], drawn[beforeEnd - 1 - last])) {
    ++last;
  }
  for (size_t i = now + first; i < nowEnd - last; ++i) add(ReachOf(commands[i], vertices));
  for (size_t i = before + first; i < beforeEnd - last; ++i) add(ReachOf(drawn[i], drawnVertices));
}

void Painter::Settle(std::vector<SDL_Rect>& changes, size_t scaledFrom) const {
  std::vector<SDL_Rect> scaled;
  for (size_t i = scaledFrom; i < commands.size(); ++i) {
    const Command& command = commands[i];
    // The game lays a turned picture itself, from each pixel's middle, the same however it is clipped.
    if (command.kind == Command::Kind::Copy &&
        (command.to.w != static_cast<float>(command.from.w) || command.to.h != static_cast<float>(command.from.h) ||
         command.angle != 0) &&
        DirectWayOf(command) != Direct::Turned && DirectWayOf(command) != Direct::Scaled) {
      scaled.push_back(ReachOf(command, vertices));
    }
  }
  for (bool grew = true; grew;) {
    grew = false;
    for (const SDL_Rect& reach : scaled) {
      for (SDL_Rect& change : changes) {
        if (!SDL_HasIntersection(&change, &reach) || Contains(change, reach)) continue;
        SDL_UnionRect(&change, &reach, &change);
        grew = true;
      }
    }
    for (size_t i = 0; i < changes.size(); ++i) {
      for (size_t j = i + 1; j < changes.size();) {
        SDL_Rect both{};
        SDL_UnionRect(&changes[i], &changes[j], &both);
        if (!SDL_HasIntersection(&changes[i], &changes[j]) ||
            AreaOf(both) > 2 * (AreaOf(changes[i]) + AreaOf(changes[j]))) {
          ++j;
          continue;
        }
        changes[i] = both;
        changes.erase(changes.begin() + static_cast<ptrdiff_t>(j));
        grew = true;
      }
    }
  }
}

void Painter::FindReaches() {
  reaches.resize(commands.size());
  for (size_t i = 0; i < commands.size(); ++i) reaches[i] = ReachOf(commands[i], vertices);
}

void Painter::RunWithin(const Uncovered& uncovered, size_t from, size_t to, const SDL_Rect& area) {
  for (size_t i = from; i < to; ++i) {
    SDL_Rect clip{};
    if (uncovered.hidden[i] || !SDL_HasIntersection(&reaches[i], &area) ||
        !SDL_IntersectRect(&commands[i].clip, &area, &clip) || !SDL_HasIntersection(&reaches[i], &clip)) {
      continue;
    }
    SDL_RenderSetClipRect(renderer, &clip);
    RunUncovered(uncovered, i, clip);
    ++drawnCount;
  }
}

void Painter::DrawWholeOverBackdrop(SDL_Surface& screen) {
  const SDL_Rect whole{0, 0, static_cast<int>(outputPixels.Width()), static_cast<int>(outputPixels.Height())};
  // What lies beneath is drawn whole, even where what lies over it would hide it: the backdrop must hold all of it.
  const Uncovered beneath = FindHidden(firstDrift);
  const Uncovered all = FindHidden(SIZE_MAX, firstDrift);
  FindReaches();
  SDL_RenderSetClipRect(renderer, nullptr);
  bool isCovered = false;
  for (size_t i = 0; i < firstDrift && !isCovered; ++i) {
    isCovered = !beneath.hidden[i] && Contains(CoverOf(commands[i]), whole);
  }
  if (!isCovered) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
  }
  drawnCount = 0;
  hiddenCount = static_cast<size_t>(std::ranges::count(all.hidden, true));
  RunWithin(beneath, 0, firstDrift, whole);
  SDL_RenderFlush(renderer);
  backdrop.KeepWhole(screen);
  RunWithin(all, firstDrift, commands.size(), whole);
}

bool Painter::DrawOverBackdrop(std::vector<SDL_Rect>& shown) {
  const int width = static_cast<int>(outputPixels.Width());
  const int height = static_cast<int>(outputPixels.Height());
  const SDL_Rect whole{0, 0, width, height};
  SDL_Surface* screen = isAccelerated ? nullptr : DirectTarget();
  if (!screen || screen->w != width || screen->h != height || firstDrift == 0 || firstDrift >= commands.size()) {
    // Nothing drifts, or over nothing: the frame is drawn as any other, over what the backdrop held.
    backdrop.LetGo();
    beneathMovedWhole = false;
    return false;
  }
  const bool isShown = !drawn.empty() && drawnOutput.w == width && drawnOutput.h == height;
  const bool sameOutput = isShown && drawnFirstDrift > 0 && drawnFirstDrift < drawn.size();
  // With no backdrop kept, as at the first frame that something drifts over a battle's board or a burning village, the
  // screen as it stands shows the last frame drawn: it is kept as the backdrop, and only where that frame's beneath
  // differs from this one's, or something lay over it then, is what lies beneath drawn again into it, where all of it
  // would be drawn again whole.
  const bool fromScreen = isShown && !backdrop.IsKept(width, height);
  const size_t beneathBefore = std::min(drawnFirstDrift, drawn.size());
  std::vector<SDL_Rect> beneath;
  if (sameOutput || fromScreen) {
    AddDifferences(0, firstDrift, 0, beneathBefore, beneath);
    if (fromScreen) {
      for (size_t i = beneathBefore; i < drawn.size(); ++i) {
        if (const SDL_Rect reach = ReachOf(drawn[i], drawnVertices); !IsEmpty(reach)) beneath.push_back(reach);
      }
    }
    Settle(beneath, 0);
  }
  const bool movedWhole = !(sameOutput || fromScreen) || CoversNearlyAll(beneath, whole, MOST_CHANGES_BENEATH);
  const bool movedWholeBefore = std::exchange(beneathMovedWhole, movedWhole);
  if (fromScreen && !movedWhole) {
    SDL_RenderFlush(renderer);
    backdrop.KeepWhole(*screen);
  }
  if (movedWhole || !backdrop.IsKept(width, height)) {
    // While all that lies beneath moves frame after frame, as it does while the view follows the party, a backdrop
    // would be kept only to be drawn again whole: the frames are drawn as any others until it stands still.
    if (movedWhole && movedWholeBefore && sameOutput) {
      backdrop.Forget();
      return false;
    }
    DrawWholeOverBackdrop(*screen);
    shown = {whole};
  } else {
    std::vector<SDL_Rect> over;
    AddDifferences(firstDrift, commands.size(), beneathBefore, drawn.size(), over);
    Settle(over, firstDrift);
    const bool overWhole = CoversNearlyAll(over, whole, MOST_CHANGES_OVER);
    // What lies beneath is laid over itself alone, and only where it changed; what drifts and what lies over it, over
    // one another, which is all that is drawn elsewhere.
    const Uncovered under = beneath.empty() ? Uncovered{} : FindHidden(firstDrift);
    const Uncovered all = FindHidden(SIZE_MAX, firstDrift);
    FindReaches();
    drawnCount = 0;
    hiddenCount = static_cast<size_t>(std::ranges::count(all.hidden, true));
    // Where what lies beneath changed, it is drawn again from the last opaque picture that covers the part, kept as
    // the backdrop there, and what drifts and what lies over it are drawn on it; where that is drawn again over the
    // whole screen below, as a victory's light and shade are, from the backdrop put back, not here first as well.
    for (const SDL_Rect& change : beneath) {
      RunWithin(under, StartOfChange(change, firstDrift, under.hidden), firstDrift, change);
      SDL_RenderFlush(renderer);
      backdrop.Keep(*screen, change);
      if (!overWhole) RunWithin(all, firstDrift, commands.size(), change);
    }
    // Elsewhere, the backdrop is put back where something that lies over it moved, and that is drawn again.
    if (overWhole) over = {whole};
    for (const SDL_Rect& change : over) {
      if (std::ranges::any_of(beneath, [&](const SDL_Rect& done) { return Contains(done, change); })) continue;
      SDL_RenderFlush(renderer);
      backdrop.Restore(*screen, change);
      RunWithin(all, firstDrift, commands.size(), change);
    }
    shown = std::move(beneath);
    shown.insert(shown.end(), over.begin(), over.end());
  }
  drawn.swap(commands);
  drawnVertices.swap(vertices);
  // What of each was seen is not kept for a frame drawn over the backdrop: the next is found by boxes.
  drawnUncovered = {};
  drawnKey = 0;
  drawnOutput = whole;
  drawnFirstDrift = firstDrift;
  return true;
}

}  // namespace velmora::engine
