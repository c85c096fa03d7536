#include "engine/render/part_cache.h"

#include <SDL_surface.h>

#include <cstring>

namespace velmora::engine {
namespace {

uint32_t* RowOf(const SDL_Surface& screen, int x, int y) {
  return reinterpret_cast<uint32_t*>(static_cast<char*>(screen.pixels) + static_cast<ptrdiff_t>(y) * screen.pitch) + x;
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

bool PartCache::Restore(uint64_t key, SDL_Surface& screen, const SDL_Rect& part) {
  const auto found = entries.find(key);
  if (found == entries.end() || std::memcmp(&found->second.rect, &part, sizeof(part)) != 0 || !IsWithin(screen, part)) {
    return false;
  }
  Entry& entry = found->second;
  entry.lastUsed = frame;
  const size_t rowBytes = static_cast<size_t>(part.w) * sizeof(uint32_t);
  for (int row = 0; row < part.h; ++row) {
    std::memcpy(RowOf(screen, part.x, part.y + row), entry.pixels.data() + static_cast<ptrdiff_t>(row) * part.w,
                rowBytes);
  }
  return true;
}

void PartCache::Keep(uint64_t key, const SDL_Surface& screen, const SDL_Rect& part) {
  if (!IsWithin(screen, part) || entries.contains(key)) return;
  const int64_t size = int64_t{part.w} * part.h * static_cast<int64_t>(sizeof(uint32_t));
  if (bytes + size > BUDGET_BYTES) {
    // A pulse comes back to its poses within a few seconds: what it has used since keeps its place, and a part that
    // does not fit is drawn each time, rather than put in the place of another that would be drawn in its turn.
    if (fullAt == frame) return;
    LetGoOfUnused(frame - UNUSED_FRAMES / 8);
    if (bytes + size > BUDGET_BYTES) {
      fullAt = frame;
      return;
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
  bytes += size;
}

void PartCache::LetGoOfUnused(int64_t since) {
  std::erase_if(entries, [&](const auto& each) {
    if (each.second.lastUsed >= since) return false;
    bytes -= static_cast<int64_t>(each.second.pixels.size() * sizeof(uint32_t));
    return true;
  });
}

void PartCache::LetGo() {
  entries = {};
  bytes = 0;
}

}  // namespace velmora::engine
