#include "engine/render/pixel_blend.h"

#include <SDL.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace velmora::engine {
namespace {

// Whether the eight-pixel paths may be taken where the processor has them: off, the four-pixel ones alone are.
bool isWideAllowed = true;
// Whether a large turned picture may be laid on several cores.
bool isBandingAllowed = true;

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

#if defined(__x86_64__)
// The same two blends eight pixels at a time, for processors that have the wider registers; each lane's arithmetic is
// that of the four-pixel one, so the pixels are the very same.
#define VELMORA_WIDE __attribute__((target("avx2")))

VELMORA_WIDE inline __m256i Div255(__m256i x) {
  return _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(x, _mm256_set1_epi16(1)), _mm256_srli_epi16(x, 8)), 8);
}

VELMORA_WIDE inline __m256i AlphaOf(__m256i pixels) {
  return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(pixels, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

VELMORA_WIDE inline __m256i PlainOver(__m256i source, __m256i target) {
  const __m256i alpha = AlphaOf(source);
  const __m256i rest = _mm256_sub_epi16(_mm256_set1_epi16(255), alpha);
  return _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(source, alpha), 8),
                          _mm256_srli_epi16(_mm256_mullo_epi16(target, rest), 8));
}

VELMORA_WIDE inline __m256i TintedOver(__m256i source, __m256i target, __m256i tint) {
  const __m256i tinted = Div255(_mm256_mullo_epi16(source, tint));
  const __m256i alpha = AlphaOf(tinted);
  const __m256i rest = _mm256_sub_epi16(_mm256_set1_epi16(255), alpha);
  return _mm256_add_epi16(Div255(_mm256_mullo_epi16(tinted, alpha)), Div255(_mm256_mullo_epi16(target, rest)));
}

// Blends whole eights of the row and tells how many pixels it took.
VELMORA_WIDE int BlendEights(const uint32_t* source, uint32_t* target, int count, SDL_Color tint) {
  const bool isPlain = IsPlain(tint);
  const __m256i zero = _mm256_setzero_si256();
  const __m256i colourMask = _mm256_set1_epi32(0x00ffffff);
  const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xff000000));
  const __m256i tints = _mm256_set_epi16(tint.a, tint.r, tint.g, tint.b, tint.a, tint.r, tint.g, tint.b, tint.a, tint.r,
                                         tint.g, tint.b, tint.a, tint.r, tint.g, tint.b);
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    const __m256i from = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + i));
    const __m256i coverage = _mm256_and_si256(from, alphaMask);
    const __m256i isClear = _mm256_cmpeq_epi32(coverage, zero);
    if (_mm256_movemask_epi8(isClear) == -1) continue;
    const __m256i isFull = _mm256_cmpeq_epi32(coverage, alphaMask);
    if (isPlain && _mm256_movemask_epi8(isFull) == -1) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(target + i), from);
      continue;
    }
    const __m256i under = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(target + i));
    const __m256i low = _mm256_unpacklo_epi8(from, zero);
    const __m256i high = _mm256_unpackhi_epi8(from, zero);
    const __m256i underLow = _mm256_unpacklo_epi8(under, zero);
    const __m256i underHigh = _mm256_unpackhi_epi8(under, zero);
    __m256i blended;
    if (isPlain) {
      blended = _mm256_packus_epi16(PlainOver(low, underLow), PlainOver(high, underHigh));
      blended = _mm256_or_si256(_mm256_and_si256(blended, colourMask), _mm256_and_si256(under, alphaMask));
      blended = _mm256_blendv_epi8(blended, under, isClear);
      blended = _mm256_blendv_epi8(blended, from, isFull);
    } else {
      blended = _mm256_packus_epi16(TintedOver(low, underLow, tints), TintedOver(high, underHigh, tints));
      blended = _mm256_or_si256(_mm256_and_si256(blended, colourMask), _mm256_and_si256(under, alphaMask));
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(target + i), blended);
  }
  return i;
}

// The renderer's blended fill, eight pixels at a time; tells how many it took.
VELMORA_WIDE int FillEights(uint32_t* target, int count, uint32_t rest, uint32_t red, uint32_t green, uint32_t blue) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i colourMask = _mm256_set1_epi32(0x00ffffff);
  const __m256i rests = _mm256_set1_epi16(static_cast<int16_t>(rest));
  const auto r = static_cast<int16_t>(red);
  const auto g = static_cast<int16_t>(green);
  const auto b = static_cast<int16_t>(blue);
  const __m256i colours = _mm256_set_epi16(0, r, g, b, 0, r, g, b, 0, r, g, b, 0, r, g, b);
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    const __m256i under = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(target + i));
    const __m256i low = _mm256_add_epi16(Div255(_mm256_mullo_epi16(_mm256_unpacklo_epi8(under, zero), rests)), colours);
    const __m256i high =
        _mm256_add_epi16(Div255(_mm256_mullo_epi16(_mm256_unpackhi_epi8(under, zero), rests)), colours);
    const __m256i blended = _mm256_packus_epi16(low, high);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(target + i),
                        _mm256_or_si256(_mm256_and_si256(blended, colourMask), _mm256_andnot_si256(colourMask, under)));
  }
  return i;
}

#undef VELMORA_WIDE

// The same blend sixteen pixels at a time, for processors that have the widest registers, again with the arithmetic
// of the four-pixel one in each lane.
#define VELMORA_WIDEST __attribute__((target("avx512f,avx512bw")))

VELMORA_WIDEST inline __m512i Div255(__m512i x) {
  return _mm512_srli_epi16(_mm512_add_epi16(_mm512_add_epi16(x, _mm512_set1_epi16(1)), _mm512_srli_epi16(x, 8)), 8);
}

VELMORA_WIDEST inline __m512i AlphaOf(__m512i pixels) {
  return _mm512_shufflehi_epi16(_mm512_shufflelo_epi16(pixels, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

VELMORA_WIDEST inline __m512i PlainOver(__m512i source, __m512i target) {
  const __m512i alpha = AlphaOf(source);
  const __m512i rest = _mm512_sub_epi16(_mm512_set1_epi16(255), alpha);
  return _mm512_add_epi16(_mm512_srli_epi16(_mm512_mullo_epi16(source, alpha), 8),
                          _mm512_srli_epi16(_mm512_mullo_epi16(target, rest), 8));
}

VELMORA_WIDEST inline __m512i TintedOver(__m512i source, __m512i target, __m512i tint) {
  const __m512i tinted = Div255(_mm512_mullo_epi16(source, tint));
  const __m512i alpha = AlphaOf(tinted);
  const __m512i rest = _mm512_sub_epi16(_mm512_set1_epi16(255), alpha);
  return _mm512_add_epi16(Div255(_mm512_mullo_epi16(tinted, alpha)), Div255(_mm512_mullo_epi16(target, rest)));
}

// Blends whole sixteens of the row and tells how many pixels it took.
VELMORA_WIDEST int BlendSixteens(const uint32_t* source, uint32_t* target, int count, SDL_Color tint) {
  const bool isPlain = IsPlain(tint);
  const __m512i zero = _mm512_setzero_si512();
  const __m512i colourMask = _mm512_set1_epi32(0x00ffffff);
  const __m512i alphaMask = _mm512_set1_epi32(static_cast<int>(0xff000000));
  const __m512i tints = _mm512_set1_epi64(static_cast<int64_t>(uint64_t{tint.a} << 48 | uint64_t{tint.r} << 32 |
                                                               uint64_t{tint.g} << 16 | uint64_t{tint.b}));
  int i = 0;
  for (; i + 16 <= count; i += 16) {
    const __m512i from = _mm512_loadu_si512(source + i);
    const __m512i coverage = _mm512_and_si512(from, alphaMask);
    const __mmask16 isClear = _mm512_cmpeq_epi32_mask(coverage, zero);
    if (isClear == 0xffff) continue;
    const __mmask16 isFull = _mm512_cmpeq_epi32_mask(coverage, alphaMask);
    if (isPlain && isFull == 0xffff) {
      _mm512_storeu_si512(target + i, from);
      continue;
    }
    const __m512i under = _mm512_loadu_si512(target + i);
    const __m512i low = _mm512_unpacklo_epi8(from, zero);
    const __m512i high = _mm512_unpackhi_epi8(from, zero);
    const __m512i underLow = _mm512_unpacklo_epi8(under, zero);
    const __m512i underHigh = _mm512_unpackhi_epi8(under, zero);
    __m512i blended;
    if (isPlain) {
      blended = _mm512_packus_epi16(PlainOver(low, underLow), PlainOver(high, underHigh));
      blended = _mm512_or_si512(_mm512_and_si512(blended, colourMask), _mm512_and_si512(under, alphaMask));
      blended = _mm512_mask_blend_epi32(isClear, blended, under);
      blended = _mm512_mask_blend_epi32(isFull, blended, from);
    } else {
      blended = _mm512_packus_epi16(TintedOver(low, underLow, tints), TintedOver(high, underHigh, tints));
      blended = _mm512_or_si512(_mm512_and_si512(blended, colourMask), _mm512_and_si512(under, alphaMask));
    }
    _mm512_storeu_si512(target + i, blended);
  }
  return i;
}

#undef VELMORA_WIDEST

bool HasWideRegisters() {
  static const bool has = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
  }();
  return has && isWideAllowed;
}

bool HasWidestRegisters() {
  static const bool has = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx512f") != 0 && __builtin_cpu_supports("avx512bw") != 0;
  }();
  return has && HasWideRegisters();
}
#endif

void BlendRow(const uint32_t* source, uint32_t* target, int count, SDL_Color tint) {
  const bool isPlain = IsPlain(tint);
  int i = 0;
#if defined(__x86_64__)
  if (HasWidestRegisters()) i = BlendSixteens(source, target, count, tint);
  if (HasWideRegisters()) i += BlendEights(source + i, target + i, count - i, tint);
#endif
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
#if defined(__x86_64__)
  if (HasWideRegisters()) i = FillEights(target, count, rest, red, green, blue);
#endif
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

namespace {

// Where each pixel of a scaled length takes the picture, and how far towards the next pixel, as the renderer's smooth
// stretch counts: the pixels' middles, with the ends held to the picture's first and last two pixels.
struct ScaledStep {
  int index = 0;
  int fraction = 0;
};

constexpr int SCALE_PRECISION = 7;
constexpr int SCALE_ONE = 1 << SCALE_PRECISION;

std::vector<ScaledStep> ScaledSteps(int sourceLength, int length) {
  const int step = static_cast<int>((static_cast<uint32_t>(sourceLength) << 16) / static_cast<uint32_t>(length));
  // The first pixel's middle, half a step in, rounded; less half a pixel, as the picture's own pixels count.
  int64_t sum = ((int64_t{step} * 0x8000 + 0x8000) >> 16) - 0x8000;
  std::vector<ScaledStep> steps(static_cast<size_t>(length));
  for (ScaledStep& each : steps) {
    if (sum < 0) {
      each = {0, 0};
    } else if (static_cast<int>(static_cast<uint32_t>(sum) >> 16) > sourceLength - 2) {
      each = {std::max(sourceLength - 2, 0), SCALE_ONE};
    } else {
      each = {static_cast<int>(static_cast<uint32_t>(sum) >> 16),
              static_cast<int>((static_cast<uint32_t>(sum) >> (16 - SCALE_PRECISION)) & (SCALE_ONE - 1))};
    }
    sum += step;
  }
  return steps;
}

// A pixel smoothed down between two rows, each byte held to 14 bits, two bytes to a word apart: the first and third
// bytes in `even`, the second and fourth in `odd`. Across, each is smoothed again before it is cut back to a byte, as
// the renderer's own smoothing does.
struct Smoothed {
  uint64_t even = 0;
  uint64_t odd = 0;
};

uint64_t Spread(uint32_t pair) { return (pair & 0xffff) | (static_cast<uint64_t>(pair >> 16) << 32); }

Smoothed Down(uint32_t upper, uint32_t lower, uint32_t keep, uint32_t take) {
  const uint32_t even = (upper & 0x00ff00ff) * keep + (lower & 0x00ff00ff) * take;
  const uint32_t odd = ((upper >> 8) & 0x00ff00ff) * keep + ((lower >> 8) & 0x00ff00ff) * take;
  return {Spread(even), Spread(odd)};
}

uint32_t Across(const Smoothed& first, const Smoothed& second, int fraction) {
  const auto take = static_cast<uint64_t>(fraction);
  const uint64_t keep = SCALE_ONE - take;
  const uint64_t even = ((first.even * keep + second.even * take) >> (2 * SCALE_PRECISION)) & 0x000000ff000000ff;
  const uint64_t odd = ((first.odd * keep + second.odd * take) >> (2 * SCALE_PRECISION)) & 0x000000ff000000ff;
  return static_cast<uint32_t>(even | (even >> 16) | (odd << 8) | (odd >> 8)) & 0xffffffff;
}

#if defined(__x86_64__)
// The same smoothing with each channel of a pixel in a word of its own, blue, green, red and coverage in turn, so that
// a pixel and the next lie side by side for the wider registers: the arithmetic of Down and Across, channel by channel.
void DownWords(const uint32_t* upper, const uint32_t* lower, int from, int to, uint32_t keep, uint32_t take,
               uint16_t* out) {
  for (int column = from; column < to; ++column) {
    for (int channel = 0; channel < 4; ++channel) {
      const int shift = channel * 8;
      out[column * 4 + channel] =
          static_cast<uint16_t>(((upper[column] >> shift) & 0xff) * keep + ((lower[column] >> shift) & 0xff) * take);
    }
  }
}

// `weight` holds the share kept of the first in its low half and the share taken of the second in its high one.
uint32_t AcrossWords(const uint16_t* first, uint32_t weight) {
  const uint32_t keep = weight & 0xffff;
  const uint32_t take = weight >> 16;
  uint32_t pixel = 0;
  for (int channel = 0; channel < 4; ++channel) {
    pixel |= ((first[channel] * keep + first[channel + 4] * take) >> (2 * SCALE_PRECISION)) << (channel * 8);
  }
  return pixel;
}

#define VELMORA_WIDE __attribute__((target("avx2")))

// DownWords for four columns from `column`.
VELMORA_WIDE inline void DownFour(const uint32_t* upper, const uint32_t* lower, int column, __m256i keeps,
                                  __m256i takes, uint16_t* out) {
  const __m256i above = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(upper + column)));
  const __m256i below = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(lower + column)));
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + column * 4),
                      _mm256_add_epi16(_mm256_mullo_epi16(above, keeps), _mm256_mullo_epi16(below, takes)));
}

// DownWords eight columns at a time from `from`, while they lie within `to`; tells where it stopped.
VELMORA_WIDE int DownEights(const uint32_t* upper, const uint32_t* lower, int from, int to, uint32_t keep,
                            uint32_t take, uint16_t* out) {
  const __m256i keeps = _mm256_set1_epi16(static_cast<int16_t>(keep));
  const __m256i takes = _mm256_set1_epi16(static_cast<int16_t>(take));
  int column = from;
  for (; column + 8 <= to; column += 8) {
    DownFour(upper, lower, column, keeps, takes, out);
    DownFour(upper, lower, column + 4, keeps, takes, out);
  }
  return column;
}

// AcrossWords for two pixels of the screen, whose first columns of the picture lie at `first` and `second` of the
// words, by the weights in lanes `at` and `at + 1` of `weights`: each channel in 32 bits, the first pixel's in the low
// half.
VELMORA_WIDE inline __m256i AcrossTwo(const uint16_t* first, const uint16_t* second, __m256i weights, int at) {
  // A column's four words beside the next column's, each channel of the two side by side, as the pairs that one
  // multiply-and-add weighs.
  const __m256i sideBySide = _mm256_setr_epi8(0, 1, 8, 9, 2, 3, 10, 11, 4, 5, 12, 13, 6, 7, 14, 15, 0, 1, 8, 9, 2, 3,
                                              10, 11, 4, 5, 12, 13, 6, 7, 14, 15);
  const __m256i pairs = _mm256_shuffle_epi8(_mm256_set_m128i(_mm_loadu_si128(reinterpret_cast<const __m128i*>(second)),
                                                             _mm_loadu_si128(reinterpret_cast<const __m128i*>(first))),
                                            sideBySide);
  const __m256i weighed =
      _mm256_permutevar8x32_epi32(weights, _mm256_setr_epi32(at, at, at, at, at + 1, at + 1, at + 1, at + 1));
  return _mm256_srli_epi32(_mm256_madd_epi16(pairs, weighed), 2 * SCALE_PRECISION);
}

// AcrossWords for eight pixels of the screen at a time, the first of each pair of the picture's columns that the
// `count` pixels take at `offsets` (in words) of `down`, each by its `weights`; tells how many it took.
VELMORA_WIDE int AcrossEights(const uint16_t* down, const int* offsets, const uint32_t* weights, int count,
                              uint32_t* out) {
  // The packing leaves the even pixels in the low half and the odd ones in the high half.
  const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    const __m256i weight = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(weights + i));
    const int* at = offsets + i;
    const __m256i low = _mm256_packs_epi32(AcrossTwo(down + at[0], down + at[1], weight, 0),
                                           AcrossTwo(down + at[2], down + at[3], weight, 2));
    const __m256i high = _mm256_packs_epi32(AcrossTwo(down + at[4], down + at[5], weight, 4),
                                            AcrossTwo(down + at[6], down + at[7], weight, 6));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i),
                        _mm256_permutevar8x32_epi32(_mm256_packus_epi16(low, high), order));
  }
  return i;
}

#undef VELMORA_WIDE

// BlendScaled's rows with the wider registers: the very pixels of the one-pixel way.
void ScaledWide(const uint32_t* source, int sourcePitch, int nextRow, const std::vector<ScaledStep>& columns,
                const std::vector<ScaledStep>& rows, SDL_Color tint, bool isCopied, SDL_Surface& target,
                const SDL_Rect& to, int left, int right, int top, int bottom) {
  const int firstColumn = columns[static_cast<size_t>(left - to.x)].index;
  const int lastColumn = columns[static_cast<size_t>(right - 1 - to.x)].index + 1;
  const int taken = lastColumn - firstColumn + 1;
  const int count = right - left;
  std::vector<int> offsets(static_cast<size_t>(count));
  std::vector<uint32_t> weights(static_cast<size_t>(count));
  for (int x = left; x < right; ++x) {
    const ScaledStep& column = columns[static_cast<size_t>(x - to.x)];
    offsets[static_cast<size_t>(x - left)] = (column.index - firstColumn) * 4;
    weights[static_cast<size_t>(x - left)] =
        static_cast<uint32_t>(SCALE_ONE - column.fraction) | static_cast<uint32_t>(column.fraction) << 16;
  }
  std::vector<uint16_t> down(static_cast<size_t>(taken) * 4);
  std::vector<uint32_t> scaled(static_cast<size_t>(count));
  for (int y = top; y < bottom; ++y) {
    const ScaledStep& row = rows[static_cast<size_t>(y - to.y)];
    const auto* upper =
        reinterpret_cast<const uint32_t*>(reinterpret_cast<const char*>(source) + row.index * sourcePitch) +
        firstColumn;
    const auto* lower = reinterpret_cast<const uint32_t*>(reinterpret_cast<const char*>(upper) + nextRow);
    const auto take = static_cast<uint32_t>(row.fraction);
    const auto keep = static_cast<uint32_t>(SCALE_ONE) - take;
    DownWords(upper, lower, DownEights(upper, lower, 0, taken, keep, take, down.data()), taken, keep, take,
              down.data());
    for (int x = AcrossEights(down.data(), offsets.data(), weights.data(), count, scaled.data()); x < count; ++x) {
      scaled[static_cast<size_t>(x)] =
          AcrossWords(down.data() + offsets[static_cast<size_t>(x)], weights[static_cast<size_t>(x)]);
    }
    auto* out = reinterpret_cast<uint32_t*>(static_cast<char*>(target.pixels) + y * target.pitch) + left;
    if (isCopied) {
      std::memcpy(out, scaled.data(), scaled.size() * sizeof(uint32_t));
    } else {
      BlendRow(scaled.data(), out, count, tint);
    }
  }
}
#endif

}  // namespace

void PixelBlend::BlendScaled(const uint32_t* source, int sourcePitch, int width, int height, SDL_Color tint,
                             bool isCopied, SDL_Surface& target, const SDL_Rect& to, const SDL_Rect& clip) {
  const int left = std::max({clip.x, 0, to.x});
  const int right = std::min({clip.x + clip.w, target.w, to.x + to.w});
  const int top = std::max({clip.y, 0, to.y});
  const int bottom = std::min({clip.y + clip.h, target.h, to.y + to.h});
  if (left >= right || top >= bottom || width < 2 || height < 1) return;
  const std::vector<ScaledStep> columns = ScaledSteps(width, to.w);
  const std::vector<ScaledStep> rows = ScaledSteps(height, to.h);
  // A picture one pixel high has no second row to smooth towards.
  const int nextRow = height > 1 ? sourcePitch : 0;
#if defined(__x86_64__)
  if (HasWideRegisters()) {
    return ScaledWide(source, sourcePitch, nextRow, columns, rows, tint, isCopied, target, to, left, right, top,
                      bottom);
  }
#endif
  std::vector<uint32_t> scaled(static_cast<size_t>(right - left));
  // Each row smooths the few columns of the picture that it takes down once, then across for each pixel.
  const int firstColumn = columns[static_cast<size_t>(left - to.x)].index;
  const int lastColumn = columns[static_cast<size_t>(right - 1 - to.x)].index + 1;
  std::vector<Smoothed> down(static_cast<size_t>(lastColumn - firstColumn + 1));
  for (int y = top; y < bottom; ++y) {
    const ScaledStep& row = rows[static_cast<size_t>(y - to.y)];
    const auto* upper =
        reinterpret_cast<const uint32_t*>(reinterpret_cast<const char*>(source) + row.index * sourcePitch);
    const auto* lower = reinterpret_cast<const uint32_t*>(reinterpret_cast<const char*>(upper) + nextRow);
    const auto take = static_cast<uint32_t>(row.fraction);
    for (int column = firstColumn; column <= lastColumn; ++column) {
      down[static_cast<size_t>(column - firstColumn)] = Down(upper[column], lower[column], SCALE_ONE - take, take);
    }
    for (int x = left; x < right; ++x) {
      const ScaledStep& column = columns[static_cast<size_t>(x - to.x)];
      const size_t at = static_cast<size_t>(column.index - firstColumn);
      scaled[static_cast<size_t>(x - left)] = Across(down[at], down[at + 1], column.fraction);
    }
    auto* out = reinterpret_cast<uint32_t*>(static_cast<char*>(target.pixels) + y * target.pitch) + left;
    if (isCopied) {
      std::memcpy(out, scaled.data(), scaled.size() * sizeof(uint32_t));
    } else {
      BlendRow(scaled.data(), out, right - left, tint);
    }
  }
}

void PixelBlend::BlendRuns(const uint32_t* source, int sourcePitch, SDL_Color tint, bool isCopied, SDL_Surface& target,
                           int x, int y, const PixelRun* runs, size_t count, const SDL_Rect& clip) {
  const int left = std::max(clip.x, 0);
  const int right = std::min(clip.x + clip.w, target.w);
  const int top = std::max(clip.y, 0);
  const int bottom = std::min(clip.y + clip.h, target.h);
  // The runs go from the top down: those of a clip that is a band of a large picture are found without a walk
  // through all of them.
  const PixelRun* const end = runs + count;
  for (const PixelRun* run =
           std::partition_point(runs, end, [&](const PixelRun& each) { return each.y + each.rows <= top; });
       run != end && run->y < bottom; ++run) {
    const int from = std::max(run->from, left);
    const int to = std::min(run->to, right);
    if (from >= to) continue;
    for (int row = std::max(run->y, top); row < std::min(run->y + run->rows, bottom); ++row) {
      const auto* in =
          reinterpret_cast<const uint32_t*>(reinterpret_cast<const char*>(source) + (row - y) * sourcePitch) +
          (from - x);
      auto* out = reinterpret_cast<uint32_t*>(static_cast<char*>(target.pixels) + row * target.pitch) + from;
      if (isCopied) {
        std::memcpy(out, in, static_cast<size_t>(to - from) * sizeof(uint32_t));
      } else {
        BlendRow(in, out, to - from, tint);
      }
    }
  }
}

namespace {

// Between two pixels, `weight` of 256 towards the second, each channel on its own: red and blue, then green and
// coverage, two channels to a word.
inline uint32_t Mix(uint32_t first, uint32_t second, uint32_t weight) {
  const uint32_t rest = 256 - weight;
  const uint32_t redBlue = (((first & 0xff00ff) * rest + (second & 0xff00ff) * weight) >> 8) & 0xff00ff;
  const uint32_t greenAlpha = (((first >> 8) & 0xff00ff) * rest + ((second >> 8) & 0xff00ff) * weight) & 0xff00ff00;
  return redBlue | greenAlpha;
}

// The columns from `from` up to `to` at which `first + step * column` lies in [`low`, `high`), in whole numbers.
std::pair<int, int> StepsWithin(int64_t first, int64_t step, int64_t low, int64_t high, int from, int to) {
  if (from >= to) return {from, from};
  const auto floorDiv = [](int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); };
  const auto ceilDiv = [&](int64_t a, int64_t b) { return -floorDiv(-a, b); };
  int64_t begin = from;
  int64_t end = to;
  if (step == 0) {
    if (first < low || first >= high) return {from, from};
  } else if (step > 0) {
    begin = std::max(begin, ceilDiv(low - first, step));
    end = std::min(end, ceilDiv(high - first, step));
  } else {
    begin = std::max(begin, floorDiv(first - high, -step) + 1);
    end = std::min(end, floorDiv(first - low, -step) + 1);
  }
  if (begin >= end) return {from, from};
  return {static_cast<int>(begin), static_cast<int>(end)};
}

// A row of the screen across a turned picture: where each column's middle falls in the picture, in 65536ths of its
// pixels, `first` at column 0 and a step a column.
struct TurnedRow {
  const uint32_t* source;
  int sourcePitch;
  int width;
  int height;
  int64_t firstX;
  int64_t firstY;
  int64_t stepX;
  int64_t stepY;
};

// The picture where one column's middle falls, smoothed between its four nearest pixels, those beyond its edge clear:
// 0 where all four are clear.
inline uint32_t SampleAt(const TurnedRow& row, int column) {
  const int64_t u = row.firstX + row.stepX * column;
  const int64_t v = row.firstY + row.stepY * column;
  const auto x = static_cast<int>(u >> 16);
  const auto y = static_cast<int>(v >> 16);
  const auto texel = [&](int atX, int atY) -> uint32_t {
    if (atX < 0 || atY < 0 || atX >= row.width || atY >= row.height) return 0;
    return reinterpret_cast<const uint32_t*>(reinterpret_cast<const char*>(row.source) + atY * row.sourcePitch)[atX];
  };
  uint32_t topLeft, topRight, bottomLeft, bottomRight;
  if (x >= 0 && y >= 0 && x + 1 < row.width && y + 1 < row.height) {
    const auto* top =
        reinterpret_cast<const uint32_t*>(reinterpret_cast<const char*>(row.source) + y * row.sourcePitch) + x;
    const auto* bottom = reinterpret_cast<const uint32_t*>(reinterpret_cast<const char*>(top) + row.sourcePitch);
    topLeft = top[0];
    topRight = top[1];
    bottomLeft = bottom[0];
    bottomRight = bottom[1];
  } else {
    topLeft = texel(x, y);
    topRight = texel(x + 1, y);
    bottomLeft = texel(x, y + 1);
    bottomRight = texel(x + 1, y + 1);
  }
  if ((topLeft | topRight | bottomLeft | bottomRight) >> 24 == 0) return 0;
  const auto across = static_cast<uint32_t>((u >> 8) & 0xff);
  const auto down = static_cast<uint32_t>((v >> 8) & 0xff);
  return Mix(Mix(topLeft, topRight, across), Mix(bottomLeft, bottomRight, across), down);
}

#if defined(__x86_64__)
#define VELMORA_WIDE __attribute__((target("avx2")))

// Mix of eight pixels at once, each lane's arithmetic that of Mix: two channels to a word, each fits in its half.
VELMORA_WIDE inline __m256i MixEights(__m256i first, __m256i second, __m256i weight) {
  const __m256i lowMask = _mm256_set1_epi32(0x00ff00ff);
  const __m256i weights = _mm256_or_si256(weight, _mm256_slli_epi32(weight, 16));
  const __m256i rests = _mm256_sub_epi16(_mm256_set1_epi16(256), weights);
  const __m256i redBlue =
      _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_and_si256(first, lowMask), rests),
                                         _mm256_mullo_epi16(_mm256_and_si256(second, lowMask), weights)),
                        8);
  const __m256i greenAlpha =
      _mm256_add_epi16(_mm256_mullo_epi16(_mm256_and_si256(_mm256_srli_epi32(first, 8), lowMask), rests),
                       _mm256_mullo_epi16(_mm256_and_si256(_mm256_srli_epi32(second, 8), lowMask), weights));
  return _mm256_or_si256(redBlue, _mm256_and_si256(greenAlpha, _mm256_set1_epi32(static_cast<int>(0xff00ff00))));
}

// SampleAt for eight columns at a time from `from`, while they lie within `to`; tells where it stopped. The places
// are kept in 32 bits, which the columns' span holds for a picture of under 32768 pixels a side.
VELMORA_WIDE int SampleEights(const TurnedRow& row, int from, int to, uint32_t* out) {
  if (row.width >= 32768 || row.height >= 32768 || row.sourcePitch % 4 != 0) return from;
  const int pitch = row.sourcePitch / 4;
  const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  const __m256i stepsX = _mm256_mullo_epi32(lanes, _mm256_set1_epi32(static_cast<int>(row.stepX)));
  const __m256i stepsY = _mm256_mullo_epi32(lanes, _mm256_set1_epi32(static_cast<int>(row.stepY)));
  const __m256i zero = _mm256_setzero_si256();
  const __m256i one = _mm256_set1_epi32(1);
  const __m256i widths = _mm256_set1_epi32(row.width);
  const __m256i heights = _mm256_set1_epi32(row.height);
  const __m256i pitches = _mm256_set1_epi32(pitch);
  const __m256i byteMask = _mm256_set1_epi32(0xff);
  const auto* pixels = reinterpret_cast<const int*>(row.source);
  int column = from;
  for (; column + 8 <= to; column += 8) {
    const __m256i u = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(row.firstX + row.stepX * column)), stepsX);
    const __m256i v = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(row.firstY + row.stepY * column)), stepsY);
    const __m256i x = _mm256_srai_epi32(u, 16);
    const __m256i y = _mm256_srai_epi32(v, 16);
    const __m256i right = _mm256_add_epi32(x, one);
    const __m256i below = _mm256_add_epi32(y, one);
    // Within the picture: at or past 0, and short of its side.
    const __m256i leftIn = _mm256_cmpgt_epi32(x, _mm256_set1_epi32(-1));
    const __m256i rightIn = _mm256_cmpgt_epi32(widths, right);
    const __m256i topIn = _mm256_cmpgt_epi32(y, _mm256_set1_epi32(-1));
    const __m256i bottomIn = _mm256_cmpgt_epi32(heights, below);
    const __m256i at = _mm256_add_epi32(_mm256_mullo_epi32(y, pitches), x);
    const __m256i atBelow = _mm256_add_epi32(at, pitches);
    const __m256i topLeft = _mm256_mask_i32gather_epi32(zero, pixels, at, _mm256_and_si256(leftIn, topIn), 4);
    const __m256i topRight = _mm256_mask_i32gather_epi32(zero, pixels + 1, at, _mm256_and_si256(rightIn, topIn), 4);
    const __m256i bottomLeft =
        _mm256_mask_i32gather_epi32(zero, pixels, atBelow, _mm256_and_si256(leftIn, bottomIn), 4);
    const __m256i bottomRight =
        _mm256_mask_i32gather_epi32(zero, pixels + 1, atBelow, _mm256_and_si256(rightIn, bottomIn), 4);
    const __m256i across = _mm256_and_si256(_mm256_srli_epi32(u, 8), byteMask);
    const __m256i down = _mm256_and_si256(_mm256_srli_epi32(v, 8), byteMask);
    const __m256i mixed =
        MixEights(MixEights(topLeft, topRight, across), MixEights(bottomLeft, bottomRight, across), down);
    const __m256i any = _mm256_srli_epi32(
        _mm256_or_si256(_mm256_or_si256(topLeft, topRight), _mm256_or_si256(bottomLeft, bottomRight)), 24);
    const __m256i allClear = _mm256_cmpeq_epi32(any, zero);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + (column - from)), _mm256_andnot_si256(allClear, mixed));
  }
  return column;
}

#undef VELMORA_WIDE

// The same sixteen columns at a time, for processors that have the widest registers.
#define VELMORA_WIDEST __attribute__((target("avx512f,avx512bw")))

VELMORA_WIDEST inline __m512i MixSixteens(__m512i first, __m512i second, __m512i weight) {
  const __m512i lowMask = _mm512_set1_epi32(0x00ff00ff);
  const __m512i weights = _mm512_or_si512(weight, _mm512_slli_epi32(weight, 16));
  const __m512i rests = _mm512_sub_epi16(_mm512_set1_epi16(256), weights);
  const __m512i redBlue =
      _mm512_srli_epi16(_mm512_add_epi16(_mm512_mullo_epi16(_mm512_and_si512(first, lowMask), rests),
                                         _mm512_mullo_epi16(_mm512_and_si512(second, lowMask), weights)),
                        8);
  const __m512i greenAlpha =
      _mm512_add_epi16(_mm512_mullo_epi16(_mm512_and_si512(_mm512_srli_epi32(first, 8), lowMask), rests),
                       _mm512_mullo_epi16(_mm512_and_si512(_mm512_srli_epi32(second, 8), lowMask), weights));
  return _mm512_or_si512(redBlue, _mm512_and_si512(greenAlpha, _mm512_set1_epi32(static_cast<int>(0xff00ff00))));
}

VELMORA_WIDEST int SampleSixteens(const TurnedRow& row, int from, int to, uint32_t* out) {
  if (row.width >= 32768 || row.height >= 32768 || row.sourcePitch % 4 != 0) return from;
  const int pitch = row.sourcePitch / 4;
  const __m512i lanes = _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
  const __m512i stepsX = _mm512_mullo_epi32(lanes, _mm512_set1_epi32(static_cast<int>(row.stepX)));
  const __m512i stepsY = _mm512_mullo_epi32(lanes, _mm512_set1_epi32(static_cast<int>(row.stepY)));
  const __m512i zero = _mm512_setzero_si512();
  const __m512i one = _mm512_set1_epi32(1);
  const __m512i widths = _mm512_set1_epi32(row.width);
  const __m512i heights = _mm512_set1_epi32(row.height);
  const __m512i pitches = _mm512_set1_epi32(pitch);
  const __m512i byteMask = _mm512_set1_epi32(0xff);
  const auto* pixels = reinterpret_cast<const int*>(row.source);
  int column = from;
  for (; column + 16 <= to; column += 16) {
    const __m512i u = _mm512_add_epi32(_mm512_set1_epi32(static_cast<int>(row.firstX + row.stepX * column)), stepsX);
    const __m512i v = _mm512_add_epi32(_mm512_set1_epi32(static_cast<int>(row.firstY + row.stepY * column)), stepsY);
    const __m512i x = _mm512_srai_epi32(u, 16);
    const __m512i y = _mm512_srai_epi32(v, 16);
    const __m512i right = _mm512_add_epi32(x, one);
    const __m512i below = _mm512_add_epi32(y, one);
    const __mmask16 leftIn = _mm512_cmpgt_epi32_mask(x, _mm512_set1_epi32(-1));
    const __mmask16 rightIn = _mm512_cmpgt_epi32_mask(widths, right);
    const __mmask16 topIn = _mm512_cmpgt_epi32_mask(y, _mm512_set1_epi32(-1));
    const __mmask16 bottomIn = _mm512_cmpgt_epi32_mask(heights, below);
    const __m512i at = _mm512_add_epi32(_mm512_mullo_epi32(y, pitches), x);
    const __m512i atBelow = _mm512_add_epi32(at, pitches);
    const __m512i topLeft = _mm512_mask_i32gather_epi32(zero, leftIn & topIn, at, pixels, 4);
    const __m512i topRight = _mm512_mask_i32gather_epi32(zero, rightIn & topIn, at, pixels + 1, 4);
    const __m512i bottomLeft = _mm512_mask_i32gather_epi32(zero, leftIn & bottomIn, atBelow, pixels, 4);
    const __m512i bottomRight = _mm512_mask_i32gather_epi32(zero, rightIn & bottomIn, atBelow, pixels + 1, 4);
    const __m512i across = _mm512_and_si512(_mm512_srli_epi32(u, 8), byteMask);
    const __m512i down = _mm512_and_si512(_mm512_srli_epi32(v, 8), byteMask);
    const __m512i mixed =
        MixSixteens(MixSixteens(topLeft, topRight, across), MixSixteens(bottomLeft, bottomRight, across), down);
    const __m512i any = _mm512_srli_epi32(
        _mm512_or_si512(_mm512_or_si512(topLeft, topRight), _mm512_or_si512(bottomLeft, bottomRight)), 24);
    const __mmask16 allClear = _mm512_cmpeq_epi32_mask(any, zero);
    _mm512_storeu_si512(out + (column - from), _mm512_mask_blend_epi32(allClear, mixed, zero));
  }
  return column;
}

#undef VELMORA_WIDEST
#endif

// SampleAt for the columns from `from` up to `to`, into `out`.
void SampleTurned(const TurnedRow& row, int from, int to, uint32_t* out) {
  int column = from;
#if defined(__x86_64__)
  if (HasWidestRegisters()) column = SampleSixteens(row, from, to, out);
  if (HasWideRegisters()) column = SampleEights(row, column, to, out + (column - from));
#endif
  for (; column < to; ++column) out[column - from] = SampleAt(row, column);
}

}  // namespace

namespace {

// Lays the rows of one large picture on the calling core and on up to three helpers that wait for it: a victory's
// rays, turned anew at each frame, took 6 to 16 ms of a frame on one core. Each band of rows is taken by whoever
// comes first, the caller too, so that a helper that the machine gives a core late finds none left, and the caller
// waits only for the bands that a helper took. One picture at a time: another thread that asks meanwhile lays its own
// alone.
class RowBands {
 public:
  static constexpr int HELPERS = 3;

  static RowBands& Shared() {
    static RowBands bands;
    return bands;
  }

  ~RowBands() {
    {
      const std::lock_guard lock(mutex);
      stopping = true;
    }
    wake.notify_all();
  }

  // Runs `lay(first, last)` over the rows from `from` up to `to`, in bands of `rows`.
  void Run(int from, int to, int rows, const std::function<void(int, int)>& lay) {
    const std::unique_lock running(runs, std::try_to_lock);
    if (!running || helpers.empty()) return lay(from, to);
    Job job{lay, from, to, rows};
    {
      const std::lock_guard lock(mutex);
      current = &job;
      ++jobs;
    }
    wake.notify_all();
    job.Help();
    std::unique_lock lock(mutex);
    current = nullptr;
    done.wait(lock, [&job] { return job.helping == 0; });
  }

 private:
  struct Job {
    const std::function<void(int, int)>& lay;
    int from;
    int to;
    int rows;
    std::atomic<int> next{0};
    // The helpers within it, under the mutex.
    int helping = 0;

    void Help() {
      for (int band = next.fetch_add(1); from + band * rows < to; band = next.fetch_add(1)) {
        lay(from + band * rows, std::min(to, from + (band + 1) * rows));
      }
    }
  };

  RowBands() {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    for (int i = 0; i < std::min(HELPERS, cores - 1); ++i) helpers.emplace_back([this] { Serve(); });
  }

  void Serve() {
    std::unique_lock lock(mutex);
    for (uint64_t seen = 0;;) {
      wake.wait(lock, [&] { return stopping || (current && jobs != seen); });
      if (stopping) return;
      seen = jobs;
      Job* served = current;
      ++served->helping;
      lock.unlock();
      served->Help();
      lock.lock();
      if (--served->helping == 0) done.notify_all();
    }
  }

  std::mutex runs;
  std::mutex mutex;
  std::condition_variable wake;
  std::condition_variable done;
  Job* current = nullptr;
  // The jobs begun, so that a helper takes each once.
  uint64_t jobs = 0;
  bool stopping = false;
  // Last, so that they stop before what they use goes.
  std::vector<std::jthread> helpers;
};

// Below this many pixels one core lays a turned picture sooner than helpers wake for it.
constexpr int64_t LEAST_BANDED_PIXELS = 256 * 256;
constexpr int BAND_ROWS = 32;

}  // namespace

void PixelBlend::BlendTurned(const uint32_t* source, int sourcePitch, int width, int height, SDL_Color tint,
                             SDL_Surface& target, const SDL_FRect& to, double degrees, bool mirrored, bool upsideDown,
                             const SDL_Rect& clip) {
  if (width <= 0 || height <= 0 || to.w <= 0 || to.h <= 0) return;
  const double radians = degrees * 3.14159265358979323846 / 180;
  const double cosine = std::cos(radians);
  const double sine = std::sin(radians);
  const double middleX = to.x + to.w / 2.0;
  const double middleY = to.y + to.h / 2.0;
  // The turned corners' box, within the clip and the screen.
  const double reachX = (std::abs(cosine) * to.w + std::abs(sine) * to.h) / 2;
  const double reachY = (std::abs(sine) * to.w + std::abs(cosine) * to.h) / 2;
  SDL_Rect box{static_cast<int>(std::floor(middleX - reachX)) - 1, static_cast<int>(std::floor(middleY - reachY)) - 1,
               0, 0};
  box.w = static_cast<int>(std::ceil(middleX + reachX)) + 1 - box.x;
  box.h = static_cast<int>(std::ceil(middleY + reachY)) + 1 - box.y;
  const SDL_Rect whole{0, 0, target.w, target.h};
  SDL_Rect inside{};
  SDL_Rect area{};
  if (!SDL_IntersectRect(&box, &clip, &inside) || !SDL_IntersectRect(&inside, &whole, &area)) return;
  // From a pixel's middle on the screen back to the picture's own pixels: turned back about the middle, mirrored,
  // scaled, and half a pixel back so that whole numbers fall on the picture's pixels' middles. In 65536ths of a
  // pixel, and worked out from the screen's own pixel alone, so that a clip changes nothing.
  constexpr double ONE = 65536;
  const double scaleX = width / static_cast<double>(to.w) * (mirrored ? -1 : 1);
  const double scaleY = height / static_cast<double>(to.h) * (upsideDown ? -1 : 1);
  const auto along = [&](double x, double y) {
    const double turnedX = x * cosine + y * sine;
    const double turnedY = y * cosine - x * sine;
    return std::pair{(turnedX * scaleX + width / 2.0 - 0.5) * ONE, (turnedY * scaleY + height / 2.0 - 0.5) * ONE};
  };
  const auto [stepX, stepY] = [&] {
    const auto [x1, y1] = along(1, 0);
    const auto [x0, y0] = along(0, 0);
    return std::pair{std::llround(x1 - x0), std::llround(y1 - y0)};
  }();
  // Each row takes only the columns whose middle falls within a pixel of the picture, or beside one: worked out from
  // the steps themselves, so that it is the very span that a walk across the whole box would have found.
  // Since each row is worked out from its own pixels alone, rows laid in bands on several cores give the very pixels
  // that one pass gives.
  const auto lay = [&](int firstLine, int lastLine) {
    std::vector<uint32_t> sampled(static_cast<size_t>(area.w));
    for (int line = firstLine; line < lastLine; ++line) {
      const auto [startX, startY] = along(0.5 - middleX, line + 0.5 - middleY);
      const int64_t firstX = std::llround(startX);
      const int64_t firstY = std::llround(startY);
      const auto [acrossFrom, acrossTo] =
          StepsWithin(firstX, stepX, -int64_t{65536}, int64_t{width} * 65536, area.x, area.x + area.w);
      const auto [downFrom, downTo] =
          StepsWithin(firstY, stepY, -int64_t{65536}, int64_t{height} * 65536, acrossFrom, acrossTo);
      if (downFrom >= downTo) continue;
      const TurnedRow turned{source, sourcePitch, width, height, firstX, firstY, stepX, stepY};
      SampleTurned(turned, downFrom, downTo, sampled.data());
      auto* row = reinterpret_cast<uint32_t*>(static_cast<char*>(target.pixels) + line * target.pitch);
      BlendRow(sampled.data(), row + downFrom, downTo - downFrom, tint);
    }
  };
  if (int64_t{area.w} * area.h < LEAST_BANDED_PIXELS || !isBandingAllowed) return lay(area.y, area.y + area.h);
  RowBands::Shared().Run(area.y, area.y + area.h, BAND_ROWS, lay);
}

void PixelBlend::AllowBands(bool allowed) { isBandingAllowed = allowed; }

void PixelBlend::AllowWide(bool allowed) { isWideAllowed = allowed; }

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
