#include "engine/render/pixel_blend.h"

#include <SDL.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <array>
#include <cstring>
#include <memory>
#include <vector>

namespace velmora::engine {
namespace {

bool IsPlain(SDL_Color tint) { return tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255; }

// x / 255, rounded down, for any x up to 255 * 255.
inline uint32_t Div255(uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

// The renderer's plain blend: each colour the sum of the new one's and the old one's shares of 256; a pixel that
// covers wholly or not at all is taken or left as it is.
inline uint32_t PlainOver(uint32_t source, uint32_t target) {
  const uint32_t alpha = source >> 24;
  if (alpha == 0) return target;
  if (alpha == 255) return source;
  const uint32_t rest = 255 - alpha;
  const uint32_t redBlue =
      ((((source & 0xff00ff) * alpha) >> 8) & 0xff00ff) + ((((target & 0xff00ff) * rest) >> 8) & 0xff00ff);
  const uint32_t green = ((((source & 0xff00) * alpha) >> 8) & 0xff00) + ((((target & 0xff00) * rest) >> 8) & 0xff00);
  return redBlue | green | (target & 0xff000000);
}

// Its tinted blend: the tint first, then the new colour weighted by its coverage over the old one's remainder, in
// shares of 255.
inline uint32_t TintedOver(uint32_t source, uint32_t target, SDL_Color tint) {
  const uint32_t alpha = Div255((source >> 24) * tint.a);
  const uint32_t rest = 255 - alpha;
  const std::array<uint32_t, 3> mods{tint.b, tint.g, tint.r};
  uint32_t result = target & 0xff000000;
  for (int channel = 0; channel < 3; ++channel) {
    const int shift = channel * 8;
    const uint32_t colour = Div255(((source >> shift) & 0xff) * mods[static_cast<size_t>(channel)]);
    const uint32_t blended = Div255(colour * alpha) + Div255(((target >> shift) & 0xff) * rest);
    result |= blended << shift;
  }
  return result;
}

#if defined(__SSE2__)
inline __m128i Div255(__m128i x) {
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}

inline __m128i AlphaOf(__m128i pixels) {
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(pixels, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

// Two pixels, each channel in 16 bits.
inline __m128i PlainOver(__m128i source, __m128i target) {
  const __m128i alpha = AlphaOf(source);
  const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
  return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(source, alpha), 8),
                       _mm_srli_epi16(_mm_mullo_epi16(target, rest), 8));
}

inline __m128i TintedOver(__m128i source, __m128i target, __m128i tint) {
  const __m128i tinted = Div255(_mm_mullo_epi16(source, tint));
  const __m128i alpha = AlphaOf(tinted);
  const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
  return _mm_add_epi16(Div255(_mm_mullo_epi16(tinted, alpha)), Div255(_mm_mullo_epi16(target, rest)));
}
#endif

void BlendRow(const uint32_t* source, uint32_t* target, int count, SDL_Color tint) {
  const bool isPlain = IsPlain(tint);
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i colourMask = _mm_set1_epi32(0x00ffffff);
  const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xff000000));
  const __m128i tints = _mm_set_epi16(tint.a, tint.r, tint.g, tint.b, tint.a, tint.r, tint.g, tint.b);
  for (; i + 4 <= count; i += 4) {
    const __m128i from = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
    const __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i*>(target + i));
    const __m128i coverage = _mm_and_si128(from, alphaMask);
    // Wholly clear pixels leave the screen alone, as the renderer does, and wholly covering ones replace it.
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(coverage, zero)) == 0xffff) continue;
    if (isPlain && _mm_movemask_epi8(_mm_cmpeq_epi32(coverage, alphaMask)) == 0xffff) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(target + i), from);
      continue;
    }
    const __m128i low = _mm_unpacklo_epi8(from, zero);
    const __m128i high = _mm_unpackhi_epi8(from, zero);
    const __m128i underLow = _mm_unpacklo_epi8(under, zero);
    const __m128i underHigh = _mm_unpackhi_epi8(under, zero);
    __m128i blended;
    if (isPlain) {
      blended = _mm_packus_epi16(PlainOver(low, underLow), PlainOver(high, underHigh));
      const __m128i isClear = _mm_cmpeq_epi32(coverage, zero);
      const __m128i isFull = _mm_cmpeq_epi32(coverage, alphaMask);
      blended = _mm_or_si128(_mm_and_si128(blended, colourMask), _mm_and_si128(under, alphaMask));
      blended = _mm_or_si128(_mm_and_si128(isClear, under), _mm_andnot_si128(isClear, blended));
      blended = _mm_or_si128(_mm_and_si128(isFull, from), _mm_andnot_si128(isFull, blended));
    } else {
      blended = _mm_packus_epi16(TintedOver(low, underLow, tints), TintedOver(high, underHigh, tints));
      blended = _mm_or_si128(_mm_and_si128(blended, colourMask), _mm_and_si128(under, alphaMask));
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(target + i), blended);
  }
#endif
  for (; i < count; ++i) target[i] = isPlain ? PlainOver(source[i], target[i]) : TintedOver(source[i], target[i], tint);
}

// The renderer's blended fill: the colour weighted by its coverage, over the old colour's remainder, each rounded down
// in shares of 255.
void FillRow(uint32_t* target, int count, SDL_Color color) {
  const uint32_t rest = 255u - color.a;
  const uint32_t red = color.r * uint32_t{color.a} / 255;
  const uint32_t green = color.g * uint32_t{color.a} / 255;
  const uint32_t blue = color.b * uint32_t{color.a} / 255;
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i colourMask = _mm_set1_epi32(0x00ffffff);
  const __m128i rests = _mm_set1_epi16(static_cast<int16_t>(rest));
  const auto r = static_cast<int16_t>(red);
  const auto g = static_cast<int16_t>(green);
  const auto b = static_cast<int16_t>(blue);
  const __m128i colours = _mm_set_epi16(0, r, g, b, 0, r, g, b);
  for (; i + 4 <= count; i += 4) {
    const __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i*>(target + i));
    const __m128i low = _mm_add_epi16(Div255(_mm_mullo_epi16(_mm_unpacklo_epi8(under, zero), rests)), colours);
    const __m128i high = _mm_add_epi16(Div255(_mm_mullo_epi16(_mm_unpackhi_epi8(under, zero), rests)), colours);
    const __m128i blended = _mm_packus_epi16(low, high);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(target + i),
                     _mm_or_si128(_mm_and_si128(blended, colourMask), _mm_andnot_si128(colourMask, under)));
  }
#endif
  for (; i < count; ++i) {
    const uint32_t under = target[i];
    target[i] = (under & 0xff000000) | ((((under >> 16) & 0xff) * rest / 255 + red) << 16) |
                ((((under >> 8) & 0xff) * rest / 255 + green) << 8) | ((under & 0xff) * rest / 255 + blue);
  }
}

bool TryAgainstRenderer(SDL_Color tint) {
  // A width of no whole number of fours, so that the last pixels of a row are tried as well.
  constexpr int WIDTH = 259;
  constexpr int SIDE = 256;
  using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;
  Surface picture(SDL_CreateRGBSurfaceWithFormat(0, WIDTH, SIDE, 32, SDL_PIXELFORMAT_ARGB8888), &SDL_FreeSurface);
  Surface screen(SDL_CreateRGBSurfaceWithFormat(0, WIDTH, SIDE, 32, SDL_PIXELFORMAT_RGB888), &SDL_FreeSurface);
  if (!picture || !screen) return false;
  // Every coverage down the rows and colours across, over a screen of scattered colours.
  std::vector<uint32_t> ours(WIDTH * SIDE);
  uint32_t random = 12345;
  for (int y = 0; y < SIDE; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<char*>(picture->pixels) + y * picture->pitch);
    auto* back = reinterpret_cast<uint32_t*>(static_cast<char*>(screen->pixels) + y * screen->pitch);
    for (int x = 0; x < WIDTH; ++x) {
      const auto value = static_cast<uint32_t>(x & 255);
      row[x] = (static_cast<uint32_t>(y) << 24) | (value << 16) | ((255 - value) << 8) | (value ^ 0x5a);
      random = random * 1103515245 + 12345;
      back[x] = ours[static_cast<size_t>(y * WIDTH + x)] = (random >> 8) | 0xff000000;
    }
    BlendRow(row, ours.data() + static_cast<ptrdiff_t>(y * WIDTH), WIDTH, tint);
  }
  const std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer(SDL_CreateSoftwareRenderer(screen.get()),
                                                                        &SDL_DestroyRenderer);
  if (!renderer) return false;
  const std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> texture(
      SDL_CreateTextureFromSurface(renderer.get(), picture.get()), &SDL_DestroyTexture);
  if (!texture) return false;
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(texture.get(), tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture.get(), tint.a);
  SDL_RenderCopy(renderer.get(), texture.get(), nullptr, nullptr);
  SDL_RenderFlush(renderer.get());
  for (int y = 0; y < SIDE; ++y) {
    const auto* drawn = reinterpret_cast<const uint32_t*>(static_cast<const char*>(screen->pixels) + y * screen->pitch);
    for (int x = 0; x < WIDTH; ++x) {
      if (((ours[static_cast<size_t>(y * WIDTH + x)] ^ drawn[x]) & 0xffffff) != 0) return false;
    }
  }
  return true;
}

}  // namespace

bool PixelBlend::MatchesRenderer() {
  static const bool matches = [] {
    const SDL_Color tints[] = {
        {255, 255, 255, 255}, {255, 255, 255, 173}, {255, 255, 255, 1}, {200, 100, 50, 255}, {200, 100, 50, 128}};
    for (const SDL_Color tint : tints) {
      if (!TryAgainstRenderer(tint)) return false;
    }
    return true;
  }();
  return matches;
}

bool PixelBlend::FillMatchesRenderer() {
  static const bool matches = [] {
    // Every coverage down the rows, in a few colours, over a screen of scattered colours; a width of no whole number
    // of fours.
    constexpr int WIDTH = 67;
    constexpr int SIDE = 256;
    using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;
    Surface screen(SDL_CreateRGBSurfaceWithFormat(0, WIDTH, SIDE, 32, SDL_PIXELFORMAT_RGB888), &SDL_FreeSurface);
    if (!screen) return false;
    const std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer(SDL_CreateSoftwareRenderer(screen.get()),
                                                                          &SDL_DestroyRenderer);
    if (!renderer) return false;
    std::vector<uint32_t> ours(WIDTH * SIDE);
    for (const SDL_Color color : {SDL_Color{0, 0, 0, 0}, SDL_Color{255, 255, 255, 0}, SDL_Color{200, 100, 50, 0}}) {
      uint32_t random = 12345;
      for (int y = 0; y < SIDE; ++y) {
        auto* back = reinterpret_cast<uint32_t*>(static_cast<char*>(screen->pixels) + y * screen->pitch);
        for (int x = 0; x < WIDTH; ++x) {
          random = random * 1103515245 + 12345;
          back[x] = ours[static_cast<size_t>(y * WIDTH + x)] = (random >> 8) | 0xff000000;
        }
      }
      SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
      for (int y = 0; y < SIDE; ++y) {
        const SDL_Color row{color.r, color.g, color.b, static_cast<Uint8>(y)};
        FillRow(ours.data() + static_cast<ptrdiff_t>(y * WIDTH), WIDTH, row);
        SDL_SetRenderDrawColor(renderer.get(), row.r, row.g, row.b, row.a);
        const SDL_Rect line{0, y, WIDTH, 1};
        SDL_RenderFillRect(renderer.get(), &line);
      }
      SDL_RenderFlush(renderer.get());
      for (int y = 0; y < SIDE; ++y) {
        const auto* drawn =
            reinterpret_cast<const uint32_t*>(static_cast<const char*>(screen->pixels) + y * screen->pitch);
        for (int x = 0; x < WIDTH; ++x) {
          if (((ours[static_cast<size_t>(y * WIDTH + x)] ^ drawn[x]) & 0xffffff) != 0) return false;
        }
      }
    }
    return true;
  }();
  return matches;
}

bool PixelBlend::Fits(const SDL_Surface& target) {
  const SDL_PixelFormat& format = *target.format;
  return format.BytesPerPixel == 4 && format.Rmask == 0xff0000 && format.Gmask == 0xff00 && format.Bmask == 0xff &&
         format.Amask == 0 && !SDL_MUSTLOCK(&target);
}

namespace {

// Calls `row` with each row of the source that falls inside the clip and the target, and where it goes.
template <typename Row>
void EachRow(const uint32_t* source, int sourcePitch, int width, int height, SDL_Surface& target, int x, int y,
             const SDL_Rect& clip, Row row) {
  const SDL_Rect placed{x, y, width, height};
  const SDL_Rect whole{0, 0, target.w, target.h};
  SDL_Rect inside{};
  SDL_Rect area{};
  if (!SDL_IntersectRect(&placed, &clip, &inside) || !SDL_IntersectRect(&inside, &whole, &area)) return;
  for (int line = 0; line < area.h; ++line) {
    const auto* from =
        reinterpret_cast<const uint32_t*>(reinterpret_cast<const char*>(source) + (area.y - y + line) * sourcePitch) +
        (area.x - x);
    auto* to = reinterpret_cast<uint32_t*>(static_cast<char*>(target.pixels) + (area.y + line) * target.pitch) + area.x;
    row(from, to, area.w);
  }
}

}  // namespace

void PixelBlend::Blend(const uint32_t* source, int sourcePitch, int width, int height, SDL_Color tint,
                       SDL_Surface& target, int x, int y, const SDL_Rect& clip) {
  EachRow(source, sourcePitch, width, height, target, x, y, clip,
          [tint](const uint32_t* from, uint32_t* to, int count) { BlendRow(from, to, count, tint); });
}

void PixelBlend::Copy(const uint32_t* source, int sourcePitch, int width, int height, SDL_Surface& target, int x, int y,
                      const SDL_Rect& clip) {
  EachRow(source, sourcePitch, width, height, target, x, y, clip, [](const uint32_t* from, uint32_t* to, int count) {
    std::memcpy(to, from, static_cast<size_t>(count) * sizeof(uint32_t));
  });
}

void PixelBlend::Fill(SDL_Color color, SDL_Surface& target, const SDL_Rect& area, const SDL_Rect& clip) {
  const SDL_Rect whole{0, 0, target.w, target.h};
  SDL_Rect inside{};
  SDL_Rect filled{};
  if (!SDL_IntersectRect(&area, &clip, &inside) || !SDL_IntersectRect(&inside, &whole, &filled)) return;
  for (int line = 0; line < filled.h; ++line) {
    FillRow(
        reinterpret_cast<uint32_t*>(static_cast<char*>(target.pixels) + (filled.y + line) * target.pitch) + filled.x,
        filled.w, color);
  }
}

}  // namespace velmora::engine
