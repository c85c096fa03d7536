#include "engine/render/raster_cache.h"

#include <SDL.h>

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "engine/render/freed_memory.h"

namespace velmora::engine {
namespace {

constexpr int FRAMES_TO_SETTLE = 6;

int64_t BytesOf(const Raster& raster) { return 256 + int64_t{4} * raster.width * raster.height; }

// Half the size or twice it. A picture that grows in an animation, as the altars' rays grow to more than the screen,
// is then rasterised at each doubling of its size rather than at each third, and the last of those, the largest, only
// once it holds: each is made beside its surface and the one before it, a spike of tens of megabytes at 2048 pixels.
bool CanStandIn(const Raster& raster, int level) { return raster.level * 2 >= level && raster.level <= level * 2; }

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

// Through the middle, the widest run of opaque pixels, grown up and down while each row is opaque across it; and the
// same the other way round. The larger of the two: for a panel with round corners, the whole of it but its corners'
// rows or columns.
SDL_Rect OpaqueInside(const SDL_Surface& surface) {
  const Uint32 alpha = surface.format->Amask;
  if (surface.format->BytesPerPixel != 4 || SDL_MUSTLOCK(&surface) || surface.w < 8 || surface.h < 8) return {};
  if (alpha == 0) return {0, 0, surface.w, surface.h};
  const auto isOpaque = [&](int x, int y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const char*>(surface.pixels) + y * surface.pitch);
    return (row[x] & alpha) == alpha;
  };
  const auto grow = [](int middle, int length, const auto& holds) {
    if (!holds(middle)) return std::pair{0, 0};
    int start = middle;
    int end = middle + 1;
    while (start > 0 && holds(start - 1)) --start;
    while (end < length && holds(end)) ++end;
    return std::pair{start, end};
  };
  const int middleX = surface.w / 2;
  const int middleY = surface.h / 2;
  const auto [left, right] = grow(middleX, surface.w, [&](int x) { return isOpaque(x, middleY); });
  const auto [top, bottom] = grow(middleY, surface.h, [&](int y) {
    for (int x = left; x < right; ++x) {
      if (!isOpaque(x, y)) return false;
    }
    return right > left;
  });
  const auto [up, down] = grow(middleY, surface.h, [&](int y) { return isOpaque(middleX, y); });
  const auto [from, to] = grow(middleX, surface.w, [&](int x) {
    for (int y = up; y < down; ++y) {
      if (!isOpaque(x, y)) return false;
    }
    return down > up;
  });
  const SDL_Rect across{left, top, right - left, bottom - top};
  const SDL_Rect along{from, up, to - from, down - up};
  return int64_t{across.w} * across.h >= int64_t{along.w} * along.h ? across : along;
}

// Pictures of up to this many pixels a side are measured row by row.
constexpr int LONGEST_MEASURED = 65535;

std::shared_ptr<const std::vector<RowExtent>> RowsOf(const SDL_Surface& surface) {
  if (surface.format->BytesPerPixel != 4 || surface.format->Amask != 0xff000000 || SDL_MUSTLOCK(&surface) ||
      surface.w > LONGEST_MEASURED || surface.h > LONGEST_MEASURED) {
    return nullptr;
  }
  auto rows = std::make_shared<std::vector<RowExtent>>(static_cast<size_t>(surface.h));
  for (int y = 0; y < surface.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const char*>(surface.pixels) + y * surface.pitch);
    RowExtent& extent = (*rows)[static_cast<size_t>(y)];
    int first = 0;
    int last = surface.w;
    while (first < last && (row[first] >> 24) == 0) ++first;
    while (last > first && (row[last - 1] >> 24) == 0) --last;
    extent.seenFrom = static_cast<uint16_t>(first);
    extent.seenTo = static_cast<uint16_t>(last);
    for (int x = first; x < last;) {
      if ((row[x] >> 24) != 0xff) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < last && (row[x] >> 24) == 0xff) ++x;
      if (x - start > extent.opaqueTo - extent.opaqueFrom) {
        extent.opaqueFrom = static_cast<uint16_t>(start);
        extent.opaqueTo = static_cast<uint16_t>(x);
      }
    }
  }
  return rows;
}

}  // namespace

RasterCache::RasterCache(SDL_Renderer* renderer) : renderer(renderer) {
  SDL_RendererInfo info{};
  isSoftware = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED) == 0;
}

void RasterCache::BeginFrame(bool exact) {
  ++frame;
  exactOnly = exact;
  wantedBefore.swap(wantedNow);
  wantedNow.clear();
  if (frame % RECURRING_FRAMES == 0) {
    composedAskedBefore.swap(composedAsked);
    composedAsked.clear();
  }
  MakeRoom(0, frame - 1);
}

void RasterCache::LetGoOfShown() {
  for (auto& [identity, sizes] : rasters) {
    for (auto& raster : sizes) raster.lastUsed = std::min(raster.lastUsed, frame - 1);
  }
}

void RasterCache::Keep(uint64_t identity, int level) {
  const auto sizes = rasters.find(identity);
  if (sizes == rasters.end()) return;
  const auto raster = std::ranges::find(sizes->second, level, &Raster::level);
  if (raster == sizes->second.end() || raster->isKept || !raster->texture || raster->isComposed) return;
  raster->isKept = true;
  keptBytes += BytesOf(*raster);
  while (keptBytes > KEPT_BYTES) {
    Raster* oldest = nullptr;
    for (auto& [kept, held] : rasters) {
      for (Raster& one : held) {
        if (one.isKept &&
            (!oldest || std::pair{one.lastUsed, one.serial} < std::pair{oldest->lastUsed, oldest->serial}))
          oldest = &one;
      }
    }
    if (!oldest) break;
    oldest->isKept = false;
    keptBytes -= BytesOf(*oldest);
  }
}

void RasterCache::LetGoOfAll(std::span<const std::pair<uint64_t, int>> standing) {
  // Those that stand stay, taken first, before any goes to be kept for a scene that comes back.
  std::unordered_map<uint64_t, std::vector<Raster>> kept;
  int64_t standingBytes = 0;
  for (const auto& [identity, level] : standing) {
    const auto sizes = rasters.find(identity);
    if (sizes == rasters.end()) continue;
    const auto raster = std::ranges::find(sizes->second, level, &Raster::level);
    if (raster == sizes->second.end() || raster->isKept || raster->isComposed || !raster->texture) continue;
    standingBytes += BytesOf(*raster);
    kept[identity].push_back(std::move(*raster));
    sizes->second.erase(raster);
  }
  KeepForReturn(std::min(RETURNING_BYTES, BUDGET_BYTES - keptBytes - standingBytes));
  // Those kept for good stay, as they are.
  for (auto& [identity, sizes] : rasters) {
    for (Raster& raster : sizes) {
      if (raster.isKept) kept[identity].push_back(std::move(raster));
    }
  }
  rasters = std::move(kept);
  wantedBefore.clear();
  wantedNow.clear();
  composedAsked.clear();
  composedAskedBefore.clear();
  bytes = keptBytes + standingBytes;
  unreturned = 0;
  ReturnFreedMemory();
}

Raster* RasterCache::Nearest(uint64_t identity, int level) {
  auto& sizes = rasters[identity];
  Raster* nearest = nullptr;
  for (auto& raster : sizes) {
    const bool isNearer = !nearest || std::abs(raster.level - level) < std::abs(nearest->level - level);
    if (isNearer && CanStandIn(raster, level)) nearest = &raster;
  }
  if (!nearest || (nearest->level != level && (exactOnly || HasSettled(identity, level)))) {
    return returning.empty() ? nullptr : TakeBack(identity, level);
  }
  nearest->lastUsed = frame;
  nearest->isForeseen = false;
  return nearest;
}

void RasterCache::KeepForReturn(int64_t bound) {
  std::vector<Returning> kept = std::move(returning);
  returning.clear();
  returningBytes = 0;
  // What was made for the scene that came, and it did not draw, no scene to come is known to want.
  std::erase_if(kept, [](const Returning& one) { return one.raster.isForeseen; });
  for (auto& [identity, sizes] : rasters) {
    for (auto& raster : sizes) {
      // What was made for the scene to come goes with it, however small.
      if (!raster.isComposed && !raster.isKept && raster.texture &&
          (raster.isForeseen || int64_t{raster.width} * raster.height >= RETURNING_PIXELS)) {
        kept.push_back({identity, std::move(raster)});
      }
    }
  }
  std::ranges::sort(kept, std::greater{},
                    [](const Returning& one) { return std::pair{one.raster.lastUsed, one.raster.serial}; });
  for (Returning& picture : kept) {
    if (returningBytes + BytesOf(picture.raster) > bound) continue;
    returningBytes += BytesOf(picture.raster);
    returning.push_back(std::move(picture));
  }
}

Raster* RasterCache::TakeBack(uint64_t identity, int level) {
  const auto found = std::ranges::find_if(
      returning, [&](const Returning& kept) { return kept.identity == identity && kept.raster.level == level; });
  if (found == returning.end()) return nullptr;
  Raster raster = std::move(found->raster);
  returning.erase(found);
  returningBytes -= BytesOf(raster);
  // As it would have been made now: room made for it first, and a serial of this moment.
  MakeRoom(int64_t{4} * raster.width * raster.height, frame - 1);
  raster.serial = static_cast<uint64_t>(++serials);
  raster.lastUsed = frame;
  raster.isForeseen = false;
  bytes += BytesOf(raster);
  return &rasters[identity].emplace_back(std::move(raster));
}

bool RasterCache::Holds(uint64_t identity, int level) const {
  if (const auto sizes = rasters.find(identity); sizes != rasters.end()) {
    if (std::ranges::any_of(sizes->second, [level](const Raster& raster) { return CanStandIn(raster, level); })) {
      return true;
    }
  }
  return std::ranges::any_of(
      returning, [&](const Returning& kept) { return kept.identity == identity && kept.raster.level == level; });
}

std::optional<Raster> RasterCache::Find(uint64_t identity, int level) {
  if (const Raster* nearest = Nearest(identity, level)) return *nearest;
  return std::nullopt;
}

Raster RasterCache::Get(uint64_t identity, int level, const Rasteriser& rasterise) {
  if (const Raster* nearest = Nearest(identity, level)) return *nearest;
  // Making it may let others go, and with them this entry.
  Raster made = Make(level, rasterise);
  Raster& kept = rasters[identity].emplace_back(std::move(made));
  kept.lastUsed = frame;
  return kept;
}

std::optional<Raster> RasterCache::Composed(uint64_t identity, int width, int height, bool isOpaque,
                                            const std::function<void()>& paint,
                                            const std::function<bool(uint32_t*, int)>& lay) {
  auto& sizes = rasters[identity];
  for (auto& raster : sizes) {
    if (raster.width == width && raster.height == height) {
      raster.lastUsed = frame;
      return raster;
    }
  }
  const uint64_t key = MixHash(MixHash(identity, static_cast<uint64_t>(width)), static_cast<uint64_t>(height));
  const auto askedEarlier = [&](const std::unordered_map<uint64_t, int64_t>& asked) {
    const auto at = asked.find(key);
    return at != asked.end() && at->second < frame;
  };
  const bool recurs = askedEarlier(composedAsked) || askedEarlier(composedAskedBefore);
  composedAsked.try_emplace(key, frame);
  if (!recurs || width <= 0 || height <= 0) return std::nullopt;
  if (!isSoftware && (width > CANVAS_SIZE || height > CANVAS_SIZE)) return std::nullopt;
  // A picture put together only spares the drawing of its parts: where the screen's own pictures already take the
  // whole budget, its parts are drawn as they are, and nothing more is kept beside them.
  const int64_t size = 256 + int64_t{4} * width * height;
  // Nor for the sake of one does it let go of another put together of late, as another size of the same pulse is:
  // near the budget, it would put one size together and let go of another at every moment. What else the last two
  // frames did not draw gives way as it does for any picture: the pictures of a screen closed a moment ago would
  // otherwise keep a pulse from being put together for as many seconds, and drawn scaled at each moment.
  MakeRoom(size, frame - 1, frame - RECURRING_FRAMES);
  if (bytes + returningBytes + size > BUDGET_BYTES) return std::nullopt;
  if (isSoftware && lay) {
    if (auto laid = LaidStraight(identity, width, height, isOpaque, lay)) return laid;
  }
  // An accelerated renderer keeps a framebuffer for each size of picture that it has drawn into, which holds the last
  // of them after it is destroyed: all are put together in one canvas, in its top left.
  std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> own(nullptr, &SDL_DestroyTexture);
  if (isSoftware) {
    own.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
  } else if (!canvas) {
    canvas.reset(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, CANVAS_SIZE, CANVAS_SIZE));
  }
  SDL_Texture* const drawnInto = isSoftware ? own.get() : canvas.get();
  if (!drawnInto) return std::nullopt;
  const SDL_Rect area{0, 0, width, height};
  SDL_Texture* const before = SDL_GetRenderTarget(renderer);
  SDL_SetRenderTarget(renderer, drawnInto);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
  SDL_RenderClear(renderer);
  paint();
  // Read back, so that the picture can be kept as any other is, and read as they are: with the software renderer
  // straight into the picture that is kept, where a copy between would be a third picture's worth of memory.
  Raster raster;
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(nullptr, &SDL_FreeSurface);
  SDL_Texture* kept =
      isSoftware ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height)
                 : nullptr;
  void* pixels = nullptr;
  int pitch = 0;
  bool isRead = false;
  if (kept && SDL_LockTexture(kept, nullptr, &pixels, &pitch) == 0) {
    raster.texture = {kept, &SDL_DestroyTexture};
    SDL_SetTextureBlendMode(kept, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(kept, SDL_ScaleModeNearest);
    isRead = SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_ARGB8888, pixels, pitch) == 0;
    if (isRead) {
      surface.reset(SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, SDL_PIXELFORMAT_ARGB8888));
    }
  } else {
    if (kept) SDL_DestroyTexture(kept);
    surface.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    isRead = surface &&
             SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) == 0;
    if (isRead) raster.texture = TextureOf(*surface, SDL_ScaleModeNearest);
  }
  SDL_SetRenderTarget(renderer, before);
  if (isRead && surface) {
    raster.opaqueInside = OpaqueInside(*surface);
    if (isSoftware) raster.rows = RowsOf(*surface);
  }
  surface.reset();
  if (pixels) SDL_UnlockTexture(raster.texture.get());
  if (!isRead || !raster.texture) return std::nullopt;
  return KeepComposed(identity, std::move(raster), width, height, isOpaque);
}

std::optional<Raster> RasterCache::LaidStraight(uint64_t identity, int width, int height, bool isOpaque,
                                                const std::function<bool(uint32_t*, int)>& lay) {
  // Laid straight into the picture that is kept: the renderer would draw it into a picture of its own, cleared first,
  // and read it back into this one, three pictures' worth of passes over it, and the shade over a victory's board, put
  // together at the screen's size, took 7 to 13 ms of a frame so.
  std::shared_ptr<SDL_Texture> texture(
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height),
      &SDL_DestroyTexture);
  void* pixels = nullptr;
  int pitch = 0;
  if (!texture || SDL_LockTexture(texture.get(), nullptr, &pixels, &pitch) != 0) return std::nullopt;
  if (!lay(static_cast<uint32_t*>(pixels), pitch)) {
    SDL_UnlockTexture(texture.get());
    return std::nullopt;
  }
  Raster raster;
  {
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, SDL_PIXELFORMAT_ARGB8888),
        &SDL_FreeSurface);
    if (!surface) {
      SDL_UnlockTexture(texture.get());
      return std::nullopt;
    }
    raster.opaqueInside = OpaqueInside(*surface);
    raster.rows = RowsOf(*surface);
  }
  SDL_UnlockTexture(texture.get());
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
  raster.texture = std::move(texture);
  return KeepComposed(identity, std::move(raster), width, height, isOpaque);
}

Raster& RasterCache::KeepComposed(uint64_t identity, Raster raster, int width, int height, bool isOpaque) {
  raster.width = raster.textureWidth = width;
  raster.height = raster.textureHeight = height;
  raster.serial = static_cast<uint64_t>(++serials);
  raster.isOpaque = isOpaque;
  raster.isComposed = true;
  raster.lastUsed = frame;
  bytes += BytesOf(raster);
  return rasters[identity].emplace_back(std::move(raster));
}

std::optional<Raster> RasterCache::Uniform(uint32_t pixel, int width, int height) {
  if (!isSoftware || width <= 0 || height <= 0 || width > LONGEST_MEASURED || height > LONGEST_MEASURED) {
    return std::nullopt;
  }
  const uint64_t identity = MixHash(MixHash(0x0F1A7, pixel), (uint64_t{static_cast<uint32_t>(width)} << 32) | height);
  if (auto& held = rasters[identity]; !held.empty()) {
    held.front().lastUsed = frame;
    return held.front();
  }
  const int64_t size = 256 + int64_t{4} * width * height;
  MakeRoom(size, frame - 1, frame - RECURRING_FRAMES);
  if (bytes + returningBytes + size > BUDGET_BYTES) return std::nullopt;
  std::shared_ptr<SDL_Texture> texture(
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height),
      &SDL_DestroyTexture);
  void* pixels = nullptr;
  int pitch = 0;
  if (!texture || SDL_LockTexture(texture.get(), nullptr, &pixels, &pitch) != 0) return std::nullopt;
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<char*>(pixels) + static_cast<ptrdiff_t>(y) * pitch);
    std::fill(row, row + width, pixel);
  }
  SDL_UnlockTexture(texture.get());
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
  // What the cache would read of it, known without reading it: every row the same.
  const uint8_t alpha = pixel >> 24;
  const auto across = static_cast<uint16_t>(width);
  const RowExtent row{.seenFrom = 0,
                      .seenTo = alpha == 0 ? uint16_t{0} : across,
                      .opaqueFrom = 0,
                      .opaqueTo = alpha == 0xff ? across : uint16_t{0}};
  Raster raster;
  raster.texture = std::move(texture);
  raster.width = raster.textureWidth = width;
  raster.height = raster.textureHeight = height;
  raster.level = std::max(width, height);
  raster.serial = static_cast<uint64_t>(++serials);
  raster.isOpaque = alpha == 0xff;
  raster.opaqueInside = raster.isOpaque ? SDL_Rect{0, 0, width, height} : SDL_Rect{};
  raster.rows = std::make_shared<const std::vector<RowExtent>>(static_cast<size_t>(height), row);
  raster.isComposed = true;
  raster.isUniform = true;
  raster.lastUsed = frame;
  bytes += BytesOf(raster);
  return rasters[identity].emplace_back(std::move(raster));
}

bool RasterCache::HasSettled(uint64_t identity, int level) {
  const uint64_t key = MixHash(identity, static_cast<uint64_t>(level));
  const auto before = wantedBefore.find(key);
  return (wantedNow[key] = before == wantedBefore.end() ? 1 : before->second + 1) >= FRAMES_TO_SETTLE;
}

std::shared_ptr<SDL_Texture> RasterCache::TextureOf(SDL_Surface& surface, SDL_ScaleMode scaling) {
  SDL_Texture* texture = nullptr;
  const Uint32 format = surface.format->format;
  const bool isSwapped = format == SDL_PIXELFORMAT_ABGR8888;
  if (isSoftware && (format == SDL_PIXELFORMAT_ARGB8888 || isSwapped) && !SDL_MUSTLOCK(&surface)) {
    // Streaming, so that its pixels can be read where the renderer's own blend would be slow, and laid out as the
    // screen's, for which the renderer has a quicker blend of its own. Written straight in, red and blue swapped where
    // the picture has them the other way round: a converted copy beside the picture and its texture would be a third
    // picture's worth of memory while a large one is made.
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, surface.w, surface.h);
    void* pixels = nullptr;
    int pitch = 0;
    if (texture && SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0) {
      for (int y = 0; y < surface.h; ++y) {
        const auto* from =
            reinterpret_cast<const uint32_t*>(static_cast<const char*>(surface.pixels) + y * surface.pitch);
        auto* to = reinterpret_cast<uint32_t*>(static_cast<char*>(pixels) + y * pitch);
        if (!isSwapped) {
          std::copy(from, from + surface.w, to);
          continue;
        }
        for (int x = 0; x < surface.w; ++x) {
          const uint32_t pixel = from[x];
          to[x] = (pixel & 0xff00ff00) | ((pixel & 0xff) << 16) | ((pixel >> 16) & 0xff);
        }
      }
      SDL_UnlockTexture(texture);
    } else if (texture) {
      SDL_DestroyTexture(texture);
      texture = nullptr;
    }
  }
  if (!texture) texture = SDL_CreateTextureFromSurface(renderer, &surface);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, scaling);
  return {texture, &SDL_DestroyTexture};
}

RasterCache::Measured RasterCache::Measure(SDL_Surface* surface, bool forSoftware) {
  // The software renderer blends a picture quickly only where its pixels are laid out as the screen's are; any other
  // layout goes through a general path that takes each pixel apart and puts it back together.
  if (surface && forSoftware && surface->format->format != SDL_PIXELFORMAT_ARGB8888 &&
      surface->format->format != SDL_PIXELFORMAT_ABGR8888) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (converted) {
      SDL_FreeSurface(surface);
      surface = converted;
    }
  }
  Measured measured{.surface = surface};
  if (surface) {
    measured.isOpaque = IsOpaque(*surface);
    measured.opaqueInside = measured.isOpaque ? SDL_Rect{0, 0, surface->w, surface->h} : OpaqueInside(*surface);
    if (forSoftware) measured.rows = RowsOf(*surface);
  }
  return measured;
}

Raster RasterCache::Make(int level, const Rasteriser& rasterise) {
  Raster raster;
  raster.level = level;
  raster.serial = static_cast<uint64_t>(++serials);
  SDL_Surface* surface = rasterise(raster);
  return MakeFrom(std::move(raster), Measure(surface, isSoftware));
}

Raster RasterCache::MakeFrom(Raster raster, Measured measured) {
  if (measured.surface) {
    MakeRoom(int64_t{4} * measured.surface->w * measured.surface->h, frame - 1);
    raster.width = raster.textureWidth = measured.surface->w;
    raster.height = raster.textureHeight = measured.surface->h;
    raster.isOpaque = measured.isOpaque;
    raster.opaqueInside = measured.opaqueInside;
    raster.rows = std::move(measured.rows);
    raster.texture = TextureOf(*measured.surface, SDL_ScaleModeLinear);
    SDL_FreeSurface(measured.surface);
  }
  ++rasterised;
  bytes += BytesOf(raster);
  return raster;
}

Raster RasterCache::GetMeasured(uint64_t identity, int level, Measured measured) {
  if (const Raster* nearest = Nearest(identity, level)) {
    if (measured.surface) SDL_FreeSurface(measured.surface);
    return *nearest;
  }
  Raster made;
  made.level = level;
  made.serial = static_cast<uint64_t>(++serials);
  made = MakeFrom(std::move(made), measured);
  Raster& kept = rasters[identity].emplace_back(std::move(made));
  kept.lastUsed = frame;
  return kept;
}

bool RasterCache::HoldsAtSize(uint64_t identity, int level) const {
  if (const auto sizes = rasters.find(identity); sizes != rasters.end()) {
    if (std::ranges::any_of(sizes->second, [level](const Raster& raster) { return raster.level == level; })) {
      return true;
    }
  }
  return std::ranges::any_of(
      returning, [&](const Returning& kept) { return kept.identity == identity && kept.raster.level == level; });
}

void RasterCache::Foreseen(uint64_t identity, int level, Measured measured) {
  if (!measured.surface || HoldsAtSize(identity, level)) {
    if (measured.surface) SDL_FreeSurface(measured.surface);
    return;
  }
  Raster made;
  made.level = level;
  made.serial = static_cast<uint64_t>(++serials);
  made = MakeFrom(std::move(made), measured);
  made.isForeseen = true;
  made.lastUsed = frame;
  rasters[identity].push_back(std::move(made));
}

void RasterCache::ForeseenNow(uint64_t identity, int level, const Rasteriser& rasterise) {
  if (HoldsAtSize(identity, level)) return;
  Raster made = Make(level, rasterise);
  made.isForeseen = true;
  made.lastUsed = frame;
  rasters[identity].push_back(std::move(made));
}

void RasterCache::MakeRoom(int64_t room, int64_t keptSince, int64_t composedKeptSince) {
  if (bytes + returningBytes + room <= BUDGET_BYTES) return;
  struct Unused {
    int64_t lastUsed;
    uint64_t serial;
    int64_t bytes;
  };
  // Those kept for a scene that comes back were drawn before the scenes were replaced, and none is drawn until it is
  // taken back: they go before any of the scene in front, the last drawn of them last.
  std::vector<Unused> unused;
  for (const Returning& kept : returning) {
    unused.push_back({kept.raster.lastUsed, kept.raster.serial, BytesOf(kept.raster)});
  }
  for (const auto& [identity, sizes] : rasters) {
    for (const auto& raster : sizes) {
      if (!raster.isKept && raster.lastUsed < (raster.isComposed ? composedKeptSince : keptSince)) {
        unused.push_back({raster.lastUsed, raster.serial, BytesOf(raster)});
      }
    }
  }
  std::ranges::sort(unused, {}, [](const Unused& raster) { return std::pair{raster.lastUsed, raster.serial}; });
  std::unordered_set<uint64_t> dropped;
  for (int64_t kept = bytes + returningBytes + room; const Unused& raster : unused) {
    if (kept <= BUDGET_BYTES - HEADROOM_BYTES) break;
    kept -= raster.bytes;
    dropped.insert(raster.serial);
  }
  if (dropped.empty()) return;
  const int64_t held = bytes + returningBytes;
  std::erase_if(returning, [&](const Returning& kept) {
    if (!dropped.contains(kept.raster.serial)) return false;
    returningBytes -= BytesOf(kept.raster);
    return true;
  });
  for (auto& [identity, sizes] : rasters) {
    std::erase_if(sizes, [&](const Raster& raster) {
      if (!dropped.contains(raster.serial)) return false;
      bytes -= BytesOf(raster);
      return true;
    });
  }
  std::erase_if(rasters, [](const auto& entry) { return entry.second.empty(); });
  unreturned += held - bytes - returningBytes;
  if (unreturned >= RETURNED_BYTES) {
    unreturned = 0;
    ReturnFreedMemory();
  }
}

}  // namespace velmora::engine
