#include "engine/render/part_cache.h"

#include <SDL_surface.h>

#include <algorithm>
#include <cstring>

#include "engine/render/freed_memory.h"

namespace velmora::engine {
namespace {

uint32_t* RowOf(const SDL_Surface& screen, int x, int y) {
  return reinterpret_cast<uint32_t*>(static_cast<char*>(screen.pixels) + static_cast<ptrdiff_t>(y) * screen.pitch) + x;
}

// A part's rows lie apart, on the screen and among the parts kept, and a still screen puts back each part a round
// after it last read it, long out of the processor's caches: each short row would wait on memory in its turn. The rows
// a little ahead are asked for while one is copied, so that their waits overlap.
constexpr int ROWS_AHEAD = 2;

void AskFor(const uint32_t* from, uint32_t* to, int pixels) {
  constexpr int LINE = 64 / sizeof(uint32_t);
  for (int at = 0; at < pixels; at += LINE) {
    __builtin_prefetch(from + at, 0);
    __builtin_prefetch(to + at, 1);
  }
}

bool IsWithin(const SDL_Surface& screen, const SDL_Rect& part) {
  return part.w > 0 && part.h > 0 && part.x >= 0 && part.y >= 0 && part.x + part.w <= screen.w &&
         part.y + part.h <= screen.h && screen.format->BytesPerPixel == 4;
}

}  // namespace

void PartCache::BeginFrame() {
  ++frame;
  if (frame % 60 == 0) LetGoOfUnused(frame - UNUSED_FRAMES);
}

bool PartCache::Restore(uint64_t key, SDL_Surface& screen, const SDL_Rect& part, uint64_t before, SDL_Rect* changed) {
  const auto found = entries.find(key);
  if (found == entries.end() || std::memcmp(&found->second.rect, &part, sizeof(part)) != 0 || !IsWithin(screen, part)) {
    return false;
  }
  Entry& entry = found->second;
  entry.lastUsed = frame;
  if (!entry.isProven) {
    entry.isProven = true;
    unproven -= BytesOf(entry);
  }
  if (const Difference* difference = before == key ? nullptr : DifferenceFrom(entry, before)) {
    const auto askFor = [&](int row) {
      const auto [from, to] = difference->rows[static_cast<size_t>(row)];
      AskFor(entry.pixels.data() + static_cast<ptrdiff_t>(row) * part.w + from,
             RowOf(screen, part.x + from, part.y + row), to - from);
    };
    for (int row = 0; row < std::min(ROWS_AHEAD, part.h); ++row) askFor(row);
    for (int row = 0; row < part.h; ++row) {
      if (row + ROWS_AHEAD < part.h) askFor(row + ROWS_AHEAD);
      const auto [from, to] = difference->rows[static_cast<size_t>(row)];
      if (from == to) continue;
      std::memcpy(RowOf(screen, part.x + from, part.y + row),
                  entry.pixels.data() + static_cast<ptrdiff_t>(row) * part.w + from, (to - from) * sizeof(uint32_t));
    }
    if (changed) *changed = difference->box;
    return true;
  }
  if (changed) *changed = before == key ? SDL_Rect{} : part;
  if (before == key) return true;
  const size_t rowBytes = static_cast<size_t>(part.w) * sizeof(uint32_t);
  const auto askFor = [&](int row) {
    AskFor(entry.pixels.data() + static_cast<ptrdiff_t>(row) * part.w, RowOf(screen, part.x, part.y + row), part.w);
  };
  for (int row = 0; row < std::min(ROWS_AHEAD, part.h); ++row) askFor(row);
  for (int row = 0; row < part.h; ++row) {
    if (row + ROWS_AHEAD < part.h) askFor(row + ROWS_AHEAD);
    std::memcpy(RowOf(screen, part.x, part.y + row), entry.pixels.data() + static_cast<ptrdiff_t>(row) * part.w,
                rowBytes);
  }
  return true;
}

bool PartCache::Holds(uint64_t key, const SDL_Surface& screen, const SDL_Rect& part) const {
  const auto found = entries.find(key);
  return found != entries.end() && std::memcmp(&found->second.rect, &part, sizeof(part)) == 0 && IsWithin(screen, part);
}

const PartCache::Difference* PartCache::DifferenceFrom(Entry& entry, uint64_t before) {
  if (before == 0) return nullptr;
  for (const Difference& difference : entry.differences) {
    if (difference.from == before) return &difference;
  }
  const auto other = entries.find(before);
  if (other == entries.end() || std::memcmp(&other->second.rect, &entry.rect, sizeof(entry.rect)) != 0) {
    return nullptr;
  }
  const SDL_Rect& rect = entry.rect;
  Difference difference{.from = before};
  difference.rows.resize(static_cast<size_t>(rect.h));
  int left = rect.w;
  int right = 0;
  int top = rect.h;
  int bottom = 0;
  for (int row = 0; row < rect.h; ++row) {
    const uint32_t* mine = entry.pixels.data() + static_cast<ptrdiff_t>(row) * rect.w;
    const uint32_t* theirs = other->second.pixels.data() + static_cast<ptrdiff_t>(row) * rect.w;
    int from = 0;
    while (from < rect.w && mine[from] == theirs[from]) ++from;
    if (from == rect.w) continue;
    int to = rect.w;
    while (mine[to - 1] == theirs[to - 1]) --to;
    difference.rows[static_cast<size_t>(row)] = {static_cast<uint16_t>(from), static_cast<uint16_t>(to)};
    left = std::min(left, from);
    right = std::max(right, to);
    top = std::min(top, row);
    bottom = row + 1;
  }
  if (top < bottom) difference.box = {rect.x + left, rect.y + top, right - left, bottom - top};
  bytes -= BytesOf(entry);
  if (entry.differences.size() >= DIFFERENCES_KEPT) entry.differences.erase(entry.differences.begin());
  entry.differences.push_back(std::move(difference));
  bytes += BytesOf(entry);
  return &entry.differences.back();
}

bool PartCache::Keep(uint64_t key, const SDL_Surface& screen, const SDL_Rect& part) {
  if (!IsWithin(screen, part) || part.w > UINT16_MAX || entries.contains(key)) return false;
  const int64_t size = int64_t{part.w} * part.h * static_cast<int64_t>(sizeof(uint32_t));
  if (bytes + size > BUDGET_BYTES) {
    // A pulse comes back to its poses within a few seconds: what it has used since keeps its place, and a part that
    // does not fit is drawn each time, rather than put in the place of another that would be drawn in its turn.
    if (fullAt == frame) return false;
    LetGoOfUnused(frame - UNUSED_FRAMES / 8);
    if (bytes + size > BUDGET_BYTES) {
      fullAt = frame;
      return false;
    }
  }
  if (unproven + size > UNPROVEN_BYTES) {
    // Those not yet put back make room for new ones only once they are older than a pulse's round: the still
    // screen's lights that wait for their next round keep their places, and are put back there.
    if (fullAt == frame) return false;
    LetGoOfUnused(frame - UNUSED_FRAMES / 8, true);
    if (unproven + size > UNPROVEN_BYTES) {
      fullAt = frame;
      return false;
    }
  }
  Entry& entry = entries[key];
  entry.rect = part;
  entry.lastUsed = frame;
  entry.pixels.resize(static_cast<size_t>(part.w) * static_cast<size_t>(part.h));
  const size_t rowBytes = static_cast<size_t>(part.w) * sizeof(uint32_t);
  for (int row = 0; row < part.h; ++row) {
    std::memcpy(entry.pixels.data() + static_cast<ptrdiff_t>(row) * part.w, RowOf(screen, part.x, part.y + row),
                rowBytes);
  }
  bytes += BytesOf(entry);
  unproven += BytesOf(entry);
  return true;
}

int64_t PartCache::BytesOf(const Entry& entry) {
  int64_t size = static_cast<int64_t>(entry.pixels.size() * sizeof(uint32_t));
  for (const Difference& difference : entry.differences) {
    size += static_cast<int64_t>(difference.rows.size() * sizeof(Columns));
  }
  return size;
}

void PartCache::LetGoOfUnused(int64_t since, bool onlyUnproven) {
  const int64_t held = bytes;
  std::erase_if(entries, [&](const auto& each) {
    if (each.second.lastUsed >= since || (onlyUnproven && each.second.isProven)) return false;
    bytes -= BytesOf(each.second);
    if (!each.second.isProven) unproven -= BytesOf(each.second);
    return true;
  });
  // The still screen's parts give way together to those of what covers it, as a screen opened over the kingdom that
  // leaves its root in place does.
  if (held - bytes >= RETURNED_BYTES) ReturnFreedMemory();
}

void PartCache::LetGo() {
  entries = {};
  if (bytes >= RETURNED_BYTES) ReturnFreedMemory();
  bytes = 0;
  unproven = 0;
}

}  // namespace velmora::engine
