#include "engine/render/raster_cache.h"

#include <SDL.h>

#include <algorithm>

namespace velmora::engine {
namespace {

constexpr int FRAMES_TO_SETTLE = 6;

int64_t BytesOf(const Raster& raster) { return 256 + int64_t{4} * raster.width * raster.height; }

bool CanStandIn(const Raster& raster, int level) { return raster.level * 4 >= level * 3 && raster.level <= level * 2; }

bool IsOpaque(const SDL_Surface& surface) {
  const Uint32 alpha = surface.format->Amask;
  if (alpha == 0) return true;
  if (surface.format->BytesPerPixel != 4 || SDL_MUSTLOCK(&surface)) return false;
  for (int y = 0; y < surface.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const char*>(surface.pixels) + y * surface.pitch);
    if (!std::all_of(row, row + surface.w, [alpha](Uint32 pixel) { return (pixel & alpha) == alpha; })) return false;
  }
  return true;
}

}  // namespace

void RasterCache::BeginFrame(bool exact) {
  ++frame;
  exactOnly = exact;
  wantedBefore.swap(wantedNow);
  wantedNow.clear();
  if (bytes > BUDGET_BYTES) Evict();
}

Raster RasterCache::Get(uint64_t identity, int level, const Rasteriser& rasterise) {
  auto& sizes = rasters[identity];
  Raster* nearest = nullptr;
  for (auto& raster : sizes) {
    const bool isNearer = !nearest || std::abs(raster.level - level) < std::abs(nearest->level - level);
    if (isNearer && CanStandIn(raster, level)) nearest = &raster;
  }
  if (!nearest || (nearest->level != level && (exactOnly || HasSettled(identity, level)))) {
    nearest = &sizes.emplace_back(Make(level, rasterise));
  }
  nearest->lastUsed = frame;
  return *nearest;
}

bool RasterCache::HasSettled(uint64_t identity, int level) {
  const uint64_t key = MixHash(identity, static_cast<uint64_t>(level));
  const auto before = wantedBefore.find(key);
  return (wantedNow[key] = before == wantedBefore.end() ? 1 : before->second + 1) >= FRAMES_TO_SETTLE;
}

Raster RasterCache::Make(int level, const Rasteriser& rasterise) {
  Raster raster;
  raster.level = level;
  raster.serial = static_cast<uint64_t>(++serials);
  if (SDL_Surface* surface = rasterise(raster)) {
    raster.width = raster.textureWidth = surface->w;
    raster.height = raster.textureHeight = surface->h;
    raster.isOpaque = IsOpaque(*surface);
    if (SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface)) {
      raster.texture.reset(texture, &SDL_DestroyTexture);
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    SDL_FreeSurface(surface);
  }
  ++rasterised;
  bytes += BytesOf(raster);
  return raster;
}

// Drops the older half, by last use, of what the last frame did not need.
void RasterCache::Evict() {
  std::vector<int64_t> ages;
  for (const auto& [identity, sizes] : rasters) {
    for (const auto& raster : sizes) {
      if (raster.lastUsed < frame - 1) ages.push_back(raster.lastUsed);
    }
  }
  if (ages.empty()) return;
  const auto median = ages.begin() + static_cast<ptrdiff_t>(ages.size() / 2);
  std::ranges::nth_element(ages, median);
  for (auto& [identity, sizes] : rasters) {
    std::erase_if(sizes, [&](const Raster& raster) {
      if (raster.lastUsed <= *median) bytes -= BytesOf(raster);
      return raster.lastUsed <= *median;
    });
  }
  std::erase_if(rasters, [](const auto& entry) { return entry.second.empty(); });
}

}  // namespace velmora::engine
