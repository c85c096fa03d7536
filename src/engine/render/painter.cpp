#include "engine/render/painter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <climits>
#include <cstring>
#include <ctime>
#include <optional>
#include <thread>
#include <tuple>

#include "core/async/frame_loop.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "engine/assets/sprite.h"
#include "engine/render/banded_raster.h"
#include "engine/render/camera.h"
#include "engine/render/change_region.h"
#include "engine/render/early_pictures.h"
#include "engine/render/graphic.h"
#include "engine/render/pixel_blend.h"
#include "engine/render/viewport.h"
#include "engine/scene/frame_budget.h"
#include "engine/text/fonts.h"
#include "engine/text/text_layout.h"

namespace velmora::engine {
namespace {

constexpr float LARGEST_RASTER = 4096;
// The software renderer keeps its pictures in the game's own memory, and each is made beside its texture: one of 4096
// pixels a side would take 128 MB while it is made. Seen closer than this, a picture is scaled up.
constexpr float LARGEST_SOFTWARE_RASTER = 2048;
constexpr float LARGEST_FONT = 512;
// A part of a picture is rasterised on its own in whole steps of this many to its width and height: a box that grows
// or shrinks gets a new raster only at each step.
constexpr float PART_STEPS = 16;
constexpr int FLAT_LEVEL = 16;
// Where more than this share of a picture is seen, all of it is rasterised.
constexpr float LEAST_PART_LEFT_OUT = 0.8f;
constexpr float FONT_LEVELS_PER_PIXEL = 8;
constexpr int SECTOR_STEPS = 8;

// The channel is clamped first, so that adding a half rounds it to the nearest byte.
Uint8 ToByte(float channel) {
  return static_cast<Uint8>(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
}
SDL_Color ToBytes(const Color& color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }
int Round(float value) { return static_cast<int>(std::floor(value + 0.5f)); }
// Rounds up, but not for the sake of a rounding error.
float Cover(float length) { return std::max(1.0f, std::ceil(length - 0.02f)); }

void Recolor(SDL_Surface& surface, Material material) {
  for (int y = 0; y < surface.h; ++y) {
    auto* pixel = reinterpret_cast<SDL_Color*>(static_cast<char*>(surface.pixels) + y * surface.pitch);
    for (const SDL_Color* end = pixel + surface.w; pixel != end; ++pixel) {
      *pixel = ToBytes(
          ApplyMaterial(material, {pixel->r / 255.0f, pixel->g / 255.0f, pixel->b / 255.0f, pixel->a / 255.0f}));
    }
  }
}

// The picture's source as the wearer's palette colours it, of `part` alone where one is given.
std::string SourceOf(const Sprite& sprite, const SceneObject& wearer, const Rect* part) {
  std::string svg = sprite.Recolored([&wearer](const std::string& name) {
    const auto color = wearer.PaletteColor(name);
    if (!color) return std::string();
    const SDL_Color bytes = ToBytes(*color);
    return bytes.a == 0 ? "none" : Format("#{0:x2}{1:x2}{2:x2}", bytes.r, bytes.g, bytes.b);
  });
  if (part) svg = sprite.ShowingPart(svg, *part);
  return svg;
}

// Of a source that SourceOf gave, `shown` its size in reference units. It touches nothing but what it is given, and
// can be run on any thread: null, with `error` set, where the source cannot be drawn.
SDL_Surface* RasteriseSource(const std::string& svg, Vector2 shown, int longerSide, Material material,
                             std::string& error) {
  const bool isWide = shown.x >= shown.y;
  const float shorterSide = static_cast<float>(longerSide) * std::min(shown.x, shown.y) / std::max(shown.x, shown.y);
  SDL_Surface* surface = nullptr;
  // A large picture that bands make exactly is made on several cores.
  if (static_cast<float>(longerSide) * shorterSide >= static_cast<float>(BandedRaster::LEAST_PIXELS) &&
      BandedRaster::MakesExactly(svg)) {
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    surface = BandedRaster::Rasterise(svg, longerSide, std::min(cores, BandedRaster::MOST_BANDS));
  }
  if (!surface) surface = BandedRaster::RasteriseWhole(svg, isWide, longerSide);
  if (!surface) error = IMG_GetError();
  if (surface && material != Material::Default) Recolor(*surface, material);
  return surface;
}

// As RasteriseSource, or the very picture begun before the game, where one was.
SDL_Surface* MakeSource(EarlyPictures* early, const std::string& svg, Vector2 shown, int longerSide, Material material,
                        std::string& error) {
  if (early && material == Material::Default) {
    if (SDL_Surface* made = early->Take(svg, shown, longerSide)) return made;
  }
  return RasteriseSource(svg, shown, longerSide, material, error);
}

void LogUndrawn(const std::string& address, const std::string& error) {
  VortisanLogger::LogError(Format("Cannot draw the sprite '{0}': {1}", address, error));
}

void LogUndrawn(const Sprite& sprite, const std::string& error) { LogUndrawn(sprite.Address(), error); }

// The rasteriser turns its surface up, which can leave a last row or column half empty. `shown` is the size of what
// was rasterised, in reference units.
void TrimToWholePixels(Raster& raster, Vector2 shown) {
  const Vector2 exact = shown * (static_cast<float>(raster.level) / std::max(shown.x, shown.y));
  raster.width = std::clamp(static_cast<int>(exact.x + 0.02f), 1, std::max(1, raster.width));
  raster.height = std::clamp(static_cast<int>(exact.y + 0.02f), 1, std::max(1, raster.height));
}

// Narrows a copy to what of it lies inside `visible`, in whole pixels of the picture. The software renderer scales a
// picture that runs off the screen through a copy of the whole of it, which for a picture seen close up, or a stand-in
// while it grows, is tens of megabytes a frame. False when nothing of it can be seen.
bool CropToVisible(SDL_Rect& from, SDL_FRect& target, SDL_RendererFlip flip, const Rect& visible) {
  if (from.w <= 0 || from.h <= 0 || target.w <= 0 || target.h <= 0) return false;
  const auto crop = [](int& start, int& length, float& at, float& size, float low, float high, bool mirrored) {
    const float scale = size / static_cast<float>(length);
    float hiddenAtStart = std::max(0.0f, low - at);
    float hiddenAtEnd = std::max(0.0f, at + size - high);
    // A mirrored picture starts at the far side.
    if (mirrored) std::swap(hiddenAtStart, hiddenAtEnd);
    const int skippedAtStart = static_cast<int>(hiddenAtStart / scale);
    const int skippedAtEnd = static_cast<int>(hiddenAtEnd / scale);
    if (skippedAtStart + skippedAtEnd >= length) return false;
    start += skippedAtStart;
    length -= skippedAtStart + skippedAtEnd;
    const float before = static_cast<float>(mirrored ? skippedAtEnd : skippedAtStart) * scale;
    const float after = static_cast<float>(mirrored ? skippedAtStart : skippedAtEnd) * scale;
    at += before;
    size -= before + after;
    return true;
  };
  return crop(from.x, from.w, target.x, target.w, visible.min.x, visible.max.x, flip == SDL_FLIP_HORIZONTAL) &&
         crop(from.y, from.h, target.y, target.h, visible.min.y, visible.max.y, flip == SDL_FLIP_VERTICAL);
}

bool IsPixelForPixel(const SDL_Rect& from, const SDL_FRect& to) {
  return static_cast<float>(from.w) == to.w && static_cast<float>(from.h) == to.h && to.x == std::floor(to.x) &&
         to.y == std::floor(to.y);
}

}  // namespace

SDL_Surface* Painter::Rasterise(const std::string& source, Vector2 shown, int longerSide, Material material,
                                std::string& error) {
  return RasteriseSource(source, shown, longerSide, material, error);
}

int Painter::LongerSideFor(Vector2 shown, float scale, bool accelerated) {
  return static_cast<int>(
      Cover(std::min(std::max(shown.x, shown.y) * scale, accelerated ? LARGEST_RASTER : LARGEST_SOFTWARE_RASTER)));
}

Painter::Painter(SDL_Renderer* renderer, SDL_Surface* target)
    : renderer(renderer), target(target), cache(renderer), early(EarlyPictures::Current()) {
  SDL_RendererInfo info{};
  isAccelerated = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED) != 0;
  blendsDirectly = !isAccelerated && PixelBlend::MatchesRenderer();
  fillsDirectly = !isAccelerated && PixelBlend::FillMatchesRenderer();
  white = cache.Get(0, 1, [](Raster&) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, 0xFFFFFFFF);
    return surface;
  });
}

bool Painter::Command::operator==(const Command& other) const {
  const auto same = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof(a)) == 0; };
  return kind == other.kind && same(clip, other.clip) && same(color, other.color) && serial == other.serial &&
         same(from, other.from) && same(to, other.to) && angle == other.angle && flip == other.flip &&
         same(area, other.area) && vertexCount == other.vertexCount;
}

void Painter::PaintFrame(const DrawList& list, const Viewport& viewport, bool exact) {
  // Drawn whole, whatever the last frame showed: nothing of it is taken as drawn already.
  drawn.clear();
  drawnVertices.clear();
  Prepare(list, viewport, exact);
  DrawPrepared();
}

Painter::~Painter() {
  for (Ahead& making : ahead) {
    if (SDL_Surface* surface = making.made.get().surface) SDL_FreeSurface(surface);
  }
  for (std::vector<Held>* all : {&held, &foreseen}) {
    for (Held& one : *all) {
      if (!one.isTaken) {
        one.taken = one.made.get();
        one.kept = 0;
      }
      for (size_t at = one.kept; at < one.taken.size(); ++at) {
        if (SDL_Surface* surface = one.taken[at].measured.surface) SDL_FreeSurface(surface);
      }
    }
  }
}

void Painter::LetGoOfShown() {
  partsOnScreen.clear();
  turns.clear();
  turnsBytes = 0;
  drawnKey = 0;
  repeats = nullptr;
  // The frame's and the last frame's calls hold their pictures.
  commands.clear();
  vertices.clear();
  drawn.clear();
  drawnVertices.clear();
  cache.LetGoOfShown();
  keptParts.LetGo();
}

void Painter::LetGoOfAll() {
  LetGoOfShown();
  partsShown.clear();
  backdrop.LetGo();
  cache.LetGoOfAll(standingWords);
  standingWords.clear();
  lateAsked.clear();
}

bool Painter::Prepare(const DrawList& list, const Viewport& viewport, bool exact) {
  BeginPreparing(list, exact);
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer, &width, &height);
  const SDL_Point output{width, height};
  BeginHoldsAndWords(list, exact);
  PaintList(list, viewport, exact, output);
  defersWords = false;
  // A picture foreseen and still being made holds the frame, as one that it lacks would; where no frame may be held,
  // past a scene's first moments, the frame waits for it, as it is begun already.
  if (awaitsForeseen && !MayHold()) {
    CollectForeseen(true);
    waiting.clear();
    PaintList(list, viewport, exact, output);
  }
  if (!exact && !waiting.empty() && HoldsFor()) HoldForWaiting();
  // The frame after a hold draws what the held frames made, with what words it makes within the frame's time for them:
  // held again for a word or two, the screen stood still for one more frame.
  if (!held.empty() || wordsDeferred || awaitsForeseen) {
    if (HoldClock() - heldSince < HELD_SECONDS) {
      StandHeld();
      return false;
    }
    // Held long enough, as under a machine's whole load: what is left is waited for, and the frame drawn with it.
    CollectHeld(true);
    CollectForeseen(true);
    waiting.clear();
    PaintList(list, viewport, exact, output);
  }
  if (!waiting.empty()) {
    RasteriseWaiting();
    const bool together = rasterisesTogether;
    rasterisesTogether = false;
    PaintList(list, viewport, exact, output);
    rasterisesTogether = together;
  }
  EndPainting(exact);
  return DiffersFromDrawn(output);
}

void Painter::BeginPreparing(const DrawList& list, bool exact) {
  cache.BeginFrame(exact);
  lateInFrame = 0;
  standingWords.clear();
  exactFrame = exact;
  CollectAhead();
  // A frame drawn exactly, as a screenshot is, takes every picture as it is made.
  CollectForeseen(exact);
  CollectHeld(exact);
  // The parts kept are those of the screen in front, which no frame shows again once another opens over it or it
  // closes: kept until they aged out, they stood beside all that the next screen's first frame made.
  if (list.Shown() != partsShown) {
    keptParts.LetGo();
    turns.clear();
    turnsBytes = 0;
    partsShown = list.Shown();
  }
}

void Painter::BeginHoldsAndWords(const DrawList& list, bool exact) {
  // A scene's first frame lacks most of its pictures: they are made together, on other cores, once its graphics
  // have all asked for theirs, and the frame is painted again with them.
  if (list.Shown() != shownLast) {
    shownLast = list.Shown();
    framesShown = 0;
  }
  ++framesShown;
  wordsDeferred = false;
  if (!wasHeld) heldSince = HoldClock();
  defersWords =
      holdsFrames && !exact && framesShown <= HELD_FRAMES_AFTER_CHANGE && HoldClock() - heldSince < HELD_SECONDS;
  wordsUntil = WorkClock() + WORDS_SECONDS;
}

void Painter::PaintList(const DrawList& list, const Viewport& viewport, bool exact, SDL_Point output) {
  commands.clear();
  vertices.clear();
  screenToPixels = viewport.ScreenToPixels();
  outputPixels = {{0, 0}, {static_cast<float>(output.x), static_cast<float>(output.y)}};
  const DrawItem backdrop;
  item = &backdrop;
  toPixels = screenToPixels;
  clipPixels = outputPixels;
  ApplyClip();
  if (const Camera* camera = viewport.MainCamera()) Fill(viewport.ScreenRect(), camera->Background());
  firstDrift = SIZE_MAX;
  awaitsForeseen = false;
  for (const auto& next : list.Items()) {
    if (!next.graphic) continue;
    if (next.tint.a <= 0) {
      if (!exact) PaintAhead(next);
      continue;
    }
    Enter(next);
    const size_t before = commands.size();
    if (toPixels.Determinant() != 0) RunGuarded([&] { next.graphic->Paint(*this, next.rect); });
    if (drifts && firstDrift == SIZE_MAX) firstDrift = before;
  }
  firstDrift = std::min(firstDrift, commands.size());
}

void Painter::HoldForWaiting() {
  auto pictures = std::make_shared<const std::vector<Waiting>>(std::exchange(waiting, {}));
  held.push_back({pictures, std::async(std::launch::async, [pictures, forSoftware = cache.IsSoftware(), early = early] {
                    return MakeTogether(*pictures, forSoftware, early.get());
                  })});
}

void Painter::StandHeld() {
  // Nothing of this frame is drawn: the last one stays as drawn, and the next is worked out against it.
  waiting.clear();
  item = nullptr;
  hasPrepared = false;
  repeats = nullptr;
  frameKey = 0;
  ++heldFrames;
  wasHeld = true;
}

void Painter::EndPainting(bool exact) {
  item = nullptr;
  hasPrepared = false;
  repeats = nullptr;
  frameKey = 0;
  wasHeld = false;
  // What was begun before the game for its first frame and not asked for by now was begun for another size.
  if (early && !exact && foreseen.empty() && held.empty() && ahead.empty()) {
    early->LetGo();
    early.reset();
  }
}

bool Painter::DiffersFromDrawn(SDL_Point output) {
  const bool sameOutput = !drawn.empty() && drawnOutput.w == output.x && drawnOutput.h == output.y;
  if (!sameOutput) return true;
  if (commands == drawn &&
      std::equal(vertices.begin(), vertices.end(), drawnVertices.begin(), drawnVertices.end(),
                 [](const SDL_Vertex& a, const SDL_Vertex& b) { return std::memcmp(&a, &b, sizeof(a)) == 0; })) {
    return false;
  }
  // Nothing that drifts, whose backdrop makes each frame its own.
  if (KeepsParts() && firstDrift == commands.size() && drawnFirstDrift == drawn.size()) {
    frameKey = KeyOfFrame();
    // The frame went from the last one drawn so before, and drew something then: it does again.
    if (const auto turn = turns.find(MixHash(drawnKey, frameKey));
        drawnKey != 0 && turn != turns.end() && turn->second.before == drawnKey && turn->second.after == frameKey) {
      repeats = &turn->second;
      return true;
    }
  }
  prepared = FindHidden();
  hasPrepared = true;
  if (SeesChanges(prepared)) return true;
  // Beneath a screen that covers it, a screen's clocks and loops go on and change nothing that is seen: the screen
  // shows this frame already, and it stands as the one drawn last. What drifts is put back from its backdrop only
  // once that is kept again.
  if (firstDrift < commands.size() || drawnFirstDrift < drawn.size()) this->backdrop.Forget();
  StandAsDrawn(std::move(prepared));
  hasPrepared = false;
  return false;
}

void Painter::StandAsDrawn(Uncovered uncovered) {
  drawn.swap(commands);
  drawnVertices.swap(vertices);
  drawnUncovered = std::move(uncovered);
  drawnOutput = SDL_Rect{0, 0, static_cast<int>(outputPixels.Width()), static_cast<int>(outputPixels.Height())};
  drawnFirstDrift = firstDrift;
  drawnKey = frameKey;
}

SDL_Rect Painter::ReachOf(const Command& command, const std::vector<SDL_Vertex>& among) const {
  SDL_FRect box = command.to;
  if (command.kind == Command::Kind::Fill) {
    box = {static_cast<float>(command.area.x), static_cast<float>(command.area.y), static_cast<float>(command.area.w),
           static_cast<float>(command.area.h)};
  } else if (command.kind == Command::Kind::Geometry) {
    Rect bounds{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    for (size_t i = command.firstVertex; i < command.firstVertex + command.vertexCount; ++i) {
      bounds = bounds.Including({among[i].position.x, among[i].position.y});
    }
    box = {bounds.min.x, bounds.min.y, bounds.Width(), bounds.Height()};
  } else if (command.angle != 0) {
    // Turned about its centre, it stays within the circle around its corners.
    const float radius = std::hypot(box.w, box.h) / 2;
    box = {box.x + box.w / 2 - radius, box.y + box.h / 2 - radius, 2 * radius, 2 * radius};
  }
  SDL_Rect reach{static_cast<int>(std::floor(box.x)) - 1, static_cast<int>(std::floor(box.y)) - 1, 0, 0};
  reach.w = static_cast<int>(std::ceil(box.x + box.w)) + 1 - reach.x;
  reach.h = static_cast<int>(std::ceil(box.y + box.h)) + 1 - reach.y;
  SDL_Rect inside{};
  return SDL_IntersectRect(&reach, &command.clip, &inside) ? inside : SDL_Rect{};
}

SDL_Rect Painter::CoverOf(const Command& command) const {
  SDL_Rect cover{};
  if (command.color.a != 255) return {};
  if (command.kind == Command::Kind::Fill) {
    cover = command.area;
  } else if (command.kind == Command::Kind::Copy && command.isOpaque && command.angle == 0) {
    const SDL_FRect& to = command.to;
    cover.x = static_cast<int>(std::ceil(to.x));
    cover.y = static_cast<int>(std::ceil(to.y));
    cover.w = static_cast<int>(std::floor(to.x + to.w)) - cover.x;
    cover.h = static_cast<int>(std::floor(to.y + to.h)) - cover.y;
  } else if (command.kind == Command::Kind::Copy && command.angle == 0 && command.flip == SDL_FLIP_NONE) {
    // The opaque inside of a picture that is not opaque throughout, as far as this copy shows it. Scaled, its edge
    // is smoothed with the pixels beside it, which may let a little through: that edge is left out.
    SDL_Rect inside{};
    if (!SDL_IntersectRect(&command.opaqueInside, &command.from, &inside)) return {};
    const SDL_FRect& to = command.to;
    const float scaleX = to.w / static_cast<float>(command.from.w);
    const float scaleY = to.h / static_cast<float>(command.from.h);
    const bool isScaled = scaleX != 1 || scaleY != 1;
    const float margin = isScaled ? 2 : 0;
    const float left = to.x + static_cast<float>(inside.x - command.from.x) * scaleX + margin;
    const float top = to.y + static_cast<float>(inside.y - command.from.y) * scaleY + margin;
    const float right = to.x + static_cast<float>(inside.x + inside.w - command.from.x) * scaleX - margin;
    const float bottom = to.y + static_cast<float>(inside.y + inside.h - command.from.y) * scaleY - margin;
    cover.x = static_cast<int>(std::ceil(left));
    cover.y = static_cast<int>(std::ceil(top));
    cover.w = static_cast<int>(std::floor(right)) - cover.x;
    cover.h = static_cast<int>(std::floor(bottom)) - cover.y;
  } else {
    return {};
  }
  SDL_Rect inside{};
  return SDL_IntersectRect(&cover, &command.clip, &inside) ? inside : SDL_Rect{};
}

namespace {

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

bool IsEmpty(const SDL_Rect& rect) { return rect.w <= 0 || rect.h <= 0; }

int64_t AreaOf(const SDL_Rect& rect) { return IsEmpty(rect) ? 0 : int64_t{rect.w} * rect.h; }

}  // namespace

namespace {

// A fill, or a copy pixel for pixel onto whole pixels, gives the same pixels however it is clipped; a scaled or turned
// one may fall on its pixels a little differently.
bool ClipsExactly(const SDL_Rect& reach, const SDL_FRect& to, const SDL_Rect& from, double angle,
                  SDL_RendererFlip flip) {
  return !IsEmpty(reach) && angle == 0 && flip == SDL_FLIP_NONE && to.w == static_cast<float>(from.w) &&
         to.h == static_cast<float>(from.h) && to.x == std::floor(to.x) && to.y == std::floor(to.y);
}

// What of `rect` lies outside `cover`, in at most four rectangles: the bands above and below it, then those beside it.
void Subtract(const SDL_Rect& rect, const SDL_Rect& cover, std::vector<SDL_Rect>& into) {
  SDL_Rect shared{};
  if (!SDL_IntersectRect(&rect, &cover, &shared)) {
    into.push_back(rect);
    return;
  }
  const auto add = [&into](int x, int y, int w, int h) {
    if (w > 0 && h > 0) into.push_back({x, y, w, h});
  };
  add(rect.x, rect.y, rect.w, shared.y - rect.y);
  add(rect.x, shared.y + shared.h, rect.w, rect.y + rect.h - shared.y - shared.h);
  add(rect.x, shared.y, shared.x - rect.x, shared.h);
  add(shared.x + shared.w, shared.y, rect.x + rect.w - shared.x - shared.w, shared.h);
}

}  // namespace

Painter::Uncovered Painter::TakeUncovered() {
  if (!std::exchange(hasPrepared, false)) return FindHidden();
  return std::move(prepared);
}

bool Painter::SeesChanges(const Uncovered& uncovered) const {
  std::vector<size_t> now;
  std::vector<size_t> before;
  FindChanged(now, before);
  const bool knowsBefore = KnowsHiddenDrawn();
  return std::ranges::any_of(
             now, [&](size_t i) { return !uncovered.hidden[i] && !IsEmpty(ReachOf(commands[i], vertices)); }) ||
         std::ranges::any_of(before, [&](size_t i) {
           return (!knowsBefore || !drawnUncovered.hidden[i]) && !IsEmpty(ReachOf(drawn[i], drawnVertices));
         });
}

Painter::Uncovered Painter::FindHidden(size_t end, size_t begin) const {
  constexpr size_t COVERS_KEPT = 8;
  constexpr int64_t SMALLEST_COVER = 64 * 64;
  // Beyond this many pieces a command is drawn whole: each piece costs a call.
  constexpr size_t MOST_PIECES = 8;
  std::vector<SDL_Rect> covers;
  Uncovered uncovered;
  uncovered.hidden.resize(commands.size());
  uncovered.first.resize(commands.size() + 1);
  // Filled back to front, and put the right way round at the end.
  std::vector<std::pair<size_t, std::vector<SDL_Rect>>> cut;
  std::vector<SDL_Rect> left;
  std::vector<SDL_Rect> next;
  end = std::min(end, commands.size());
  for (size_t i = end; i-- > begin;) {
    const Command& command = commands[i];
    const SDL_Rect reach = ReachOf(command, vertices);
    bool hidden =
        IsEmpty(reach) || std::ranges::any_of(covers, [&](const SDL_Rect& cover) { return Contains(cover, reach); });
    const bool isExact = command.kind == Command::Kind::Fill ||
                         (command.kind == Command::Kind::Copy &&
                          ClipsExactly(reach, command.to, command.from, command.angle, command.flip));
    if (!hidden && isExact && !covers.empty()) {
      left.assign(1, reach);
      bool isCut = false;
      for (const SDL_Rect& cover : covers) {
        if (!SDL_HasIntersection(&cover, &reach)) continue;
        next.clear();
        for (const SDL_Rect& piece : left) Subtract(piece, cover, next);
        if (next.size() > MOST_PIECES) break;
        left.swap(next);
        isCut = true;
      }
      if (left.empty()) {
        hidden = true;
      } else if (isCut) {
        cut.emplace_back(i, left);
      }
    }
    uncovered.hidden[i] = hidden;
    if (hidden) continue;
    const SDL_Rect cover = CoverOf(command);
    if (AreaOf(cover) < SMALLEST_COVER) continue;
    if (covers.size() < COVERS_KEPT) {
      covers.push_back(cover);
    } else if (const auto smallest = std::ranges::min_element(covers, {}, AreaOf); AreaOf(*smallest) < AreaOf(cover)) {
      *smallest = cover;
    }
  }
  auto piecesOf = cut.rbegin();
  for (size_t i = 0; i < commands.size(); ++i) {
    uncovered.first[i] = uncovered.pieces.size();
    if (piecesOf != cut.rend() && piecesOf->first == i) {
      uncovered.pieces.insert(uncovered.pieces.end(), piecesOf->second.begin(), piecesOf->second.end());
      ++piecesOf;
    }
  }
  uncovered.first[commands.size()] = uncovered.pieces.size();
  FindSeenRuns(uncovered, end, begin);
  return uncovered;
}

namespace {

// Which whole blocks of eight by eight pixels of the screen are covered, 64 blocks of a band of eight rows to a word.
class CoveredGroups {
 public:
  CoveredGroups(int width, int height) : words((width + 511) / 512), bits(static_cast<size_t>(words) * height) {}

  // Marks the blocks that lie wholly within `from` up to `to` in band `y`.
  void Cover(int y, int from, int to) {
    uint64_t* row = bits.data() + static_cast<ptrdiff_t>(y) * words;
    for (int group = (from + 7) / 8, end = to / 8; group < end;) {
      const int bit = group & 63;
      const int count = std::min(64 - bit, end - group);
      row[group >> 6] |= (count == 64 ? ~uint64_t{0} : (uint64_t{1} << count) - 1) << bit;
      group += count;
    }
  }

  // Calls `seen` with each run of `from` up to `to` in band `y` that no covered block takes.
  template <typename Seen>
  void EachSeen(int y, int from, int to, const Seen& seen) const {
    const uint64_t* row = bits.data() + static_cast<ptrdiff_t>(y) * words;
    const int end = (to + 7) / 8;
    for (int group = from / 8; group < end;) {
      group = Next(row, group, end, false);
      if (group >= end) break;
      const int stop = Next(row, group, end, true);
      seen(std::max(from, group * 8), std::min(to, stop * 8));
      group = stop;
    }
  }

 private:
  // The first group from `group` on that is covered, or is not, or else `end`.
  static int Next(const uint64_t* row, int group, int end, bool covered) {
    while (group < end) {
      uint64_t word = covered ? row[group >> 6] : ~row[group >> 6];
      word &= ~uint64_t{0} << (group & 63);
      if (word != 0) return std::min(end, (group & ~63) + std::countr_zero(word));
      group = (group | 63) + 1;
    }
    return end;
  }

  int words;
  std::vector<uint64_t> bits;
};

}  // namespace

void Painter::FindSeenRuns(Uncovered& uncovered, size_t end, size_t begin) const {
  // Below this many pixels, finding what of a picture is seen costs about what blending it does, and a cover hides
  // too little to be worth marking.
  constexpr int64_t SMALLEST = 64 * 64;
  constexpr int BAND = 8;
  const int width = static_cast<int>(outputPixels.Width());
  const int height = static_cast<int>(outputPixels.Height());
  uncovered.runsOf.assign(commands.size(), {});
  uncovered.hasRuns.assign(commands.size(), false);
  uncovered.runs.clear();
  if (!blendsDirectly || width <= 0 || height <= 0 || !DirectTarget()) return;
  uncovered.runs.reserve(runsBefore);
  const SDL_Rect whole{0, 0, width, height};
  CoveredGroups covered(width, (height + BAND - 1) / BAND);
  // Around all that is covered so far: a picture outside it is drawn whole.
  SDL_Rect coveredBox{};
  const auto addToBox = [&](const SDL_Rect& rect) {
    if (IsEmpty(coveredBox)) {
      coveredBox = rect;
    } else {
      SDL_UnionRect(&coveredBox, &rect, &coveredBox);
    }
  };
  // Each band of eight rows that `area` wholly spans, with the span's first row.
  const auto eachWholeBand = [&](const SDL_Rect& area, const auto& band) {
    for (int top = (area.y + BAND - 1) / BAND * BAND; top + BAND <= area.y + area.h; top += BAND) band(top);
  };
  // What a command covers as a rectangle.
  const auto coverWhole = [&](const Command& command) {
    const SDL_Rect cover = CoverOf(command);
    SDL_Rect seen{};
    if (AreaOf(cover) < SMALLEST || !SDL_IntersectRect(&cover, &whole, &seen)) return;
    eachWholeBand(seen, [&](int top) { covered.Cover(top / BAND, seen.x, seen.x + seen.w); });
    addToBox(seen);
  };
  // From the front back, so that each picture's runs are found once all that lies over it is known.
  for (size_t i = end; i-- > begin;) {
    const Command& command = commands[i];
    if (uncovered.hidden[i]) continue;
    const RowExtent* rows = command.rows ? command.rows->data() : nullptr;
    const bool hasRows = command.rows && command.rows->size() >= static_cast<size_t>(command.from.y + command.from.h);
    const int x = static_cast<int>(command.to.x);
    const int y = static_cast<int>(command.to.y);
    const SDL_Rect placed{x, y, command.from.w, command.from.h};
    SDL_Rect area{};
    if (command.kind != Command::Kind::Copy || (!command.isOpaque && !hasRows) ||
        !SDL_IntersectRect(&placed, &command.clip, &area) || !SDL_IntersectRect(&area, &whole, &area) ||
        AreaOf(area) < SMALLEST) {
      coverWhole(command);
      continue;
    }
    // The rows `top` up to `bottom`: where any of their pixels fall on the screen, or where all of them are opaque.
    const auto onScreen = [&](int top, int bottom, bool isOpaqueRun) {
      if (command.isOpaque) return std::pair{area.x, area.x + area.w};
      int from = isOpaqueRun ? 0 : INT_MAX;
      int to = isOpaqueRun ? INT_MAX : 0;
      for (int row = top; row < bottom; ++row) {
        const RowExtent& extent = rows[command.from.y + row - y];
        if (isOpaqueRun) {
          from = std::max<int>(from, extent.opaqueFrom);
          to = std::min<int>(to, extent.opaqueTo);
        } else {
          from = std::min<int>(from, extent.seenFrom);
          to = std::max<int>(to, extent.seenTo);
        }
      }
      return std::pair{std::max(area.x, x + from - command.from.x), std::min(area.x + area.w, x + to - command.from.x)};
    };
    const Direct way = DirectWayOf(command);
    if ((way == Direct::Copied || way == Direct::Blended) && SDL_HasIntersection(&area, &coveredBox)) {
      const auto start = static_cast<uint32_t>(uncovered.runs.size());
      for (int top = area.y; top < area.y + area.h;) {
        const int bottom = std::min(area.y + area.h, (top / BAND + 1) * BAND);
        const auto [from, to] = onScreen(top, bottom, false);
        if (from < to) {
          covered.EachSeen(top / BAND, from, to,
                           [&](int a, int b) { uncovered.runs.push_back({top, bottom - top, a, b}); });
        }
        top = bottom;
      }
      uncovered.runsOf[i] = {start, static_cast<uint32_t>(uncovered.runs.size())};
      uncovered.hasRuns[i] = true;
    }
    if (command.color.a == 255 && ClipsExactly(area, command.to, command.from, command.angle, command.flip)) {
      eachWholeBand(area, [&](int top) {
        const auto [from, to] = onScreen(top, top + BAND, true);
        if (from < to) covered.Cover(top / BAND, from, to);
      });
      addToBox(area);
    } else {
      coverWhole(command);
    }
  }
  runsBefore = uncovered.runs.size();
}

void Painter::RunUncovered(const Uncovered& uncovered, size_t index, const SDL_Rect& clip) {
  const size_t first = uncovered.first[index];
  const size_t last = uncovered.first[index + 1];
  if (first == last) return Run(uncovered, index, clip);
  for (size_t i = first; i < last; ++i) {
    SDL_Rect piece{};
    if (!SDL_IntersectRect(&uncovered.pieces[i], &clip, &piece)) continue;
    SDL_RenderSetClipRect(renderer, &piece);
    Run(uncovered, index, piece);
  }
  SDL_RenderSetClipRect(renderer, &clip);
}

void Painter::DrawPrepared() {
  // Drawn whole, and over all of it: what the backdrop held may no longer lie beneath, nor any part kept stand as it
  // was put back.
  backdrop.Forget();
  partsOnScreen.clear();
  Uncovered uncovered = TakeUncovered();
  const std::vector<bool>& hidden = uncovered.hidden;
  const SDL_Rect whole{0, 0, static_cast<int>(outputPixels.Width()), static_cast<int>(outputPixels.Height())};
  SDL_RenderSetClipRect(renderer, nullptr);
  // Whatever covers the whole screen makes clearing it needless.
  const bool isCovered = std::ranges::any_of(commands, [&](const Command& command) {
    return !hidden[static_cast<size_t>(&command - commands.data())] && Contains(CoverOf(command), whole);
  });
  if (!isCovered) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
  }
  SDL_Rect clip = whole;
  drawnCount = 0;
  hiddenCount = 0;
  redrawnArea = AreaOf(whole);
  for (size_t i = 0; i < commands.size(); ++i) {
    if (hidden[i]) {
      ++hiddenCount;
      continue;
    }
    if (std::memcmp(&clip, &commands[i].clip, sizeof(clip)) != 0) {
      clip = commands[i].clip;
      SDL_RenderSetClipRect(renderer, &clip);
    }
    RunUncovered(uncovered, i, clip);
    ++drawnCount;
  }
  StandAsDrawn(std::move(uncovered));
}

void Painter::FindChanged(std::vector<size_t>& now, std::vector<size_t>& before) const {
  const auto isSame = [&](const Command& mine, const Command& other) {
    return mine == other && (mine.kind != Command::Kind::Geometry ||
                             std::memcmp(vertices.data() + mine.firstVertex, drawnVertices.data() + other.firstVertex,
                                         mine.vertexCount * sizeof(SDL_Vertex)) == 0);
  };
  // What changed in place, or else everything between the first and the last difference, in the frame before and
  // in this one.
  if (commands.size() == drawn.size()) {
    for (size_t i = 0; i < commands.size(); ++i) {
      if (isSame(commands[i], drawn[i])) continue;
      now.push_back(i);
      before.push_back(i);
    }
    return;
  }
  size_t first = 0;
  while (first < commands.size() && first < drawn.size() && isSame(commands[first], drawn[first])) ++first;
  size_t last = 0;
  while (last < commands.size() - first && last < drawn.size() - first &&
         isSame(commands[commands.size() - 1 - last], drawn[drawn.size() - 1 - last])) {
    ++last;
  }
  for (size_t i = first; i < commands.size() - last; ++i) now.push_back(i);
  for (size_t i = first; i < drawn.size() - last; ++i) before.push_back(i);
}

bool Painter::IsScaledThroughCopy(const Command& command) const {
  return !isAccelerated && command.kind == Command::Kind::Copy &&
         (command.to.w != static_cast<float>(command.from.w) || command.to.h != static_cast<float>(command.from.h) ||
          command.angle != 0) &&
         // The game lays a turned picture itself, from each pixel's middle, the same however it is clipped.
         !((DirectWayOf(command) == Direct::Turned || DirectWayOf(command) == Direct::Scaled) && DirectTarget());
}

bool Painter::UniformMoved(size_t index, std::vector<SDL_Rect>& into) const {
  if (commands.size() != drawn.size() || index >= commands.size()) return false;
  const Command& now = commands[index];
  const Command& before = drawn[index];
  const auto same = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof(a)) == 0; };
  if (!now.isUniform || !before.isUniform || now.serial != before.serial || !same(now.color, before.color) ||
      !same(now.clip, before.clip)) {
    return false;
  }
  // Copied pixel for pixel onto whole pixels, each touches its place alone.
  const auto placeOf = [](const Command& copy) {
    const SDL_Rect placed{static_cast<int>(copy.to.x), static_cast<int>(copy.to.y), static_cast<int>(copy.to.w),
                          static_cast<int>(copy.to.h)};
    SDL_Rect inside{};
    return SDL_IntersectRect(&placed, &copy.clip, &inside) ? inside : SDL_Rect{};
  };
  const SDL_Rect here = placeOf(now);
  const SDL_Rect there = placeOf(before);
  const auto leftOf = [&into](const SDL_Rect& rect, const SDL_Rect& other) {
    if (IsEmpty(rect)) return;
    if (IsEmpty(other)) return into.push_back(rect);
    Subtract(rect, other, into);
  };
  leftOf(here, there);
  leftOf(there, here);
  return true;
}

std::vector<SDL_Rect> Painter::FindChanges(const Uncovered& uncovered) const {
  const SDL_Rect whole{0, 0, static_cast<int>(outputPixels.Width()), static_cast<int>(outputPixels.Height())};
  if (drawn.empty() || drawnOutput.w != whole.w || drawnOutput.h != whole.h) return {whole};
  std::vector<SDL_Rect> changes;
  const auto add = [&](const SDL_Rect& rect) {
    if (!IsEmpty(rect)) changes.push_back(rect);
  };
  std::vector<size_t> now;
  std::vector<size_t> before;
  FindChanged(now, before);
  // What an opaque picture in front hid changes none of the pixels: those of the picture stand there, in both frames
  // or as its own change.
  const bool knowsBefore = KnowsHiddenDrawn();
  // A part of a picture of one colour that moved changed only what it covers now and did not, and the other way.
  std::vector<bool> moved(commands.size());
  for (const size_t i : now) {
    if (commands.size() != drawn.size() || (uncovered.hidden[i] && knowsBefore && drawnUncovered.hidden[i])) continue;
    moved[i] = UniformMoved(i, changes);
  }
  for (const size_t i : now) {
    if (!uncovered.hidden[i] && !moved[i]) add(ReachOf(commands[i], vertices));
  }
  for (const size_t i : before) {
    if ((!knowsBefore || !drawnUncovered.hidden[i]) && !(i < moved.size() && moved[i])) {
      add(ReachOf(drawn[i], drawnVertices));
    }
  }
  // A picture scaled through a copy of itself, and clipped, may fall on its pixels a little differently: it is drawn
  // whole, or not at all. An accelerated renderer clips each pixel as it draws it, and scales none through a copy.
  for (bool grew = true; grew;) {
    grew = false;
    for (size_t i = 0; i < commands.size(); ++i) {
      const Command& command = commands[i];
      if (uncovered.hidden[i] || !IsScaledThroughCopy(command)) continue;
      const SDL_Rect reach = ReachOf(command, vertices);
      for (SDL_Rect& change : changes) {
        if (!SDL_HasIntersection(&change, &reach) || Contains(change, reach)) continue;
        SDL_UnionRect(&change, &reach, &change);
        grew = true;
      }
    }
    for (size_t i = 0; i < changes.size(); ++i) {
      for (size_t j = i + 1; j < changes.size(); ++j) {
        // Two that overlap are drawn as one where that covers no more than the two of them do; else each is drawn
        // on its own, what they share twice over, the same each time.
        SDL_Rect both{};
        SDL_UnionRect(&changes[i], &changes[j], &both);
        if (!SDL_HasIntersection(&changes[i], &changes[j]) || AreaOf(both) > AreaOf(changes[i]) + AreaOf(changes[j])) {
          continue;
        }
        changes[i] = both;
        changes.erase(changes.begin() + static_cast<ptrdiff_t>(j));
        grew = true;
        break;
      }
    }
  }
  constexpr size_t MOST_CHANGES = 32;
  int64_t area = 0;
  for (SDL_Rect& change : changes) {
    SDL_IntersectRect(&change, &whole, &change);
    area += AreaOf(change);
  }
  // Drawn part by part, changes cost about what they cover: only when they cover nearly all of it is the whole
  // screen as cheap.
  if (changes.size() > MOST_CHANGES || area * 5 > AreaOf(whole) * 4) return {whole};
  return changes;
}

std::vector<SDL_Rect> Painter::DrawChanges() {
  // Whatever this frame draws, only the parts that it puts back or keeps stand on the screen as what drew them.
  const auto onScreen = std::exchange(partsOnScreen, {});
  wasRepeated = false;
  ++changedFrames;
  if (std::vector<SDL_Rect> shown; DrawOverBackdrop(shown)) return shown;
  bool isPartsFrame = false;
  if (std::vector<SDL_Rect> shown; Repeat(shown, onScreen, isPartsFrame)) return shown;
  Uncovered uncovered = TakeUncovered();
  std::vector<SDL_Rect> changes = FindChanges(uncovered);
  std::vector<SDL_Rect> shown = changes;
  std::erase_if(shown, IsEmpty);
  const SDL_Rect whole{0, 0, static_cast<int>(outputPixels.Width()), static_cast<int>(outputPixels.Height())};
  if (changes.size() == 1 && std::memcmp(&changes[0], &whole, sizeof(whole)) == 0) {
    prepared = std::move(uncovered);
    hasPrepared = true;
    DrawPrepared();
    return changes;
  }
  const std::vector<bool>& hidden = uncovered.hidden;
  drawnCount = 0;
  hiddenCount = static_cast<size_t>(std::ranges::count(hidden, true));
  redrawnArea = 0;
  restoredArea = 0;
  if (!isPartsFrame) keptParts.BeginFrame();
  if (std::vector<SDL_Rect> parts = FindChangedParts(uncovered, changes); !parts.empty()) {
    // Only they are shown again: the rest of the boxes around the changes stands as it was.
    std::vector<uint64_t> keys;
    shown = DrawParts(uncovered, parts, onScreen, keys);
    for (const SDL_Rect& part : parts) redrawnArea += AreaOf(part);
    if (restoredArea == redrawnArea) KeepTurn(parts, keys, uncovered);
    changes.clear();
  }
  for (const SDL_Rect& change : changes) redrawnArea += AreaOf(change);
  // Each change is drawn whole, from what covers it or from clear, so that one put back as it was drawn stands alone
  // too.
  SDL_Surface* screen = changes.empty() || !KeepsParts() ? nullptr : DirectTarget();
  std::vector<uint64_t> keys;
  if (screen) {
    std::vector<SDL_Rect> reaches(commands.size());
    for (size_t i = 0; i < commands.size(); ++i) {
      if (!hidden[i]) reaches[i] = ReachOf(commands[i], vertices);
    }
    keys = KeysOfParts(uncovered, changes, reaches);
  }
  for (size_t change = 0; change < keys.size(); ++change) {
    if (keys[change] == 0 || IsEmpty(changes[change]) || !keptParts.Restore(keys[change], *screen, changes[change])) {
      continue;
    }
    restoredArea += AreaOf(changes[change]);
    // Nothing more to draw there.
    keys[change] = 0;
    changes[change] = {};
  }
  for (size_t index = 0; index < changes.size(); ++index) {
    const SDL_Rect& change = changes[index];
    if (IsEmpty(change)) continue;
    for (size_t i = StartOfChange(change, commands.size(), hidden); i < commands.size(); ++i) {
      SDL_Rect clip{};
      if (hidden[i] || !SDL_IntersectRect(&commands[i].clip, &change, &clip)) continue;
      const SDL_Rect reach = ReachOf(commands[i], vertices);
      if (!SDL_HasIntersection(&reach, &clip)) continue;
      SDL_RenderSetClipRect(renderer, &clip);
      RunUncovered(uncovered, i, clip);
      ++drawnCount;
    }
    if (index < keys.size() && keys[index] != 0) {
      SDL_RenderFlush(renderer);
      keptParts.Keep(keys[index], *screen, change);
    }
  }
  StandAsDrawn(std::move(uncovered));
  return shown;
}

size_t Painter::StartOfChange(const SDL_Rect& change, size_t end, const std::vector<bool>& hidden) {
  for (size_t i = end; i-- > 0;) {
    if (!hidden[i] && Contains(CoverOf(commands[i]), change)) return i;
  }
  SDL_RenderSetClipRect(renderer, &change);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderFillRect(renderer, &change);
  return 0;
}

std::vector<SDL_Rect> Painter::FindChangedParts(const Uncovered& uncovered,
                                                const std::vector<SDL_Rect>& changes) const {
  // The game's own blend is what makes runs, and it draws each command clipped to any part exactly.
  if (isAccelerated || !blendsDirectly || drawnUncovered.hidden.size() != drawn.size()) return {};
  const int width = static_cast<int>(outputPixels.Width());
  const int height = static_cast<int>(outputPixels.Height());
  ChangeRegion region(width, height);
  // What a command drew: the runs of its rows that were seen, where it has them; else all it may touch. What an
  // opaque picture drawn after it covers is not among them: where that picture is the same in both frames it hides
  // the change, and where it changed, its own runs take in what it covers.
  const auto add = [&](const Uncovered& seen, const std::vector<Command>& list, const std::vector<SDL_Vertex>& among,
                       size_t i) {
    if (seen.hidden[i]) return;
    if (!seen.hasRuns[i]) return region.Add(ReachOf(list[i], among));
    for (uint32_t run = seen.runsOf[i].first; run < seen.runsOf[i].second; ++run) {
      const PixelRun& part = seen.runs[run];
      region.AddRows(part.y, part.rows, part.from, part.to);
    }
  };
  std::vector<size_t> now;
  std::vector<size_t> before;
  FindChanged(now, before);
  std::vector<bool> moved(commands.size());
  std::vector<SDL_Rect> movedParts;
  for (const size_t i : now) {
    if (commands.size() != drawn.size() || (uncovered.hidden[i] && drawnUncovered.hidden[i])) continue;
    moved[i] = UniformMoved(i, movedParts);
  }
  for (const SDL_Rect& part : movedParts) region.Add(part);
  for (const size_t i : now) {
    if (!moved[i]) add(uncovered, commands, vertices, i);
  }
  for (const size_t i : before) {
    if (!(i < moved.size() && moved[i])) add(drawnUncovered, drawn, drawnVertices, i);
  }
  region.Settle();
  // A picture scaled through a copy of itself is drawn whole, or not at all, as the changes found before.
  for (bool grew = true; grew;) {
    grew = false;
    for (size_t i = 0; i < commands.size(); ++i) {
      if (uncovered.hidden[i] || !IsScaledThroughCopy(commands[i])) continue;
      const SDL_Rect reach = ReachOf(commands[i], vertices);
      if (!region.Intersects(reach) || region.Contains(reach)) continue;
      region.Add(reach);
      grew = true;
    }
    region.Settle();
  }
  int64_t boxes = 0;
  for (const SDL_Rect& change : changes) boxes += AreaOf(change);
  // Worth its calls only where it leaves out a good part of the boxes.
  constexpr size_t MOST_PARTS = 1024;
  std::vector<SDL_Rect> parts = region.Rects();
  if (parts.size() > MOST_PARTS || region.Area() * 10 > boxes * 9) return {};
  return parts;
}

namespace {

uint64_t PlaceOf(const SDL_Rect& rect) {
  return MixHash(MixHash(MixHash(MixHash(0x71ace, static_cast<uint32_t>(rect.x)), static_cast<uint32_t>(rect.y)),
                         static_cast<uint32_t>(rect.w)),
                 static_cast<uint32_t>(rect.h));
}

}  // namespace

std::vector<SDL_Rect> Painter::DrawParts(const Uncovered& uncovered, const std::vector<SDL_Rect>& parts,
                                         const std::unordered_map<uint64_t, std::pair<SDL_Rect, uint64_t>>& onScreen,
                                         std::vector<uint64_t>& keys) {
  // Covers that take in a part wholly: what lies under the last of them there is not seen, nor the clear colour.
  constexpr int64_t SMALLEST_COVER = 16 * 16;
  std::vector<std::pair<size_t, SDL_Rect>> covers;
  std::vector<SDL_Rect> reaches(commands.size());
  for (size_t i = 0; i < commands.size(); ++i) {
    if (uncovered.hidden[i]) continue;
    reaches[i] = ReachOf(commands[i], vertices);
    const SDL_Rect cover = CoverOf(commands[i]);
    if (AreaOf(cover) >= SMALLEST_COVER) covers.emplace_back(i, cover);
  }
  std::vector<size_t> firstOf(parts.size(), 0);
  // A part that the same calls drew before is put back as they drew it, and left out of what follows.
  SDL_Surface* screen = KeepsParts() ? DirectTarget() : nullptr;
  keys = screen ? KeysOfParts(uncovered, parts, reaches) : std::vector<uint64_t>{};
  constexpr size_t RESTORED = SIZE_MAX;
  std::vector<SDL_Rect> shown = parts;
  for (size_t part = 0; part < keys.size(); ++part) {
    const SDL_Rect& rect = parts[part];
    const auto before = onScreen.find(PlaceOf(rect));
    const uint64_t was = before != onScreen.end() && std::memcmp(&before->second.first, &rect, sizeof(rect)) == 0
                             ? before->second.second
                             : 0;
    if (keys[part] == 0 || !keptParts.Restore(keys[part], *screen, rect, was, &shown[part])) continue;
    firstOf[part] = RESTORED;
    restoredArea += AreaOf(rect);
    partsOnScreen[PlaceOf(rect)] = {rect, keys[part]};
  }
  std::erase_if(shown, IsEmpty);
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  for (size_t part = 0; part < parts.size(); ++part) {
    if (firstOf[part] == RESTORED) continue;
    const auto last = std::find_if(covers.rbegin(), covers.rend(),
                                   [&](const auto& cover) { return Contains(cover.second, parts[part]); });
    if (last != covers.rend()) {
      firstOf[part] = last->first;
    } else {
      SDL_RenderFillRect(renderer, &parts[part]);
    }
  }
  // A command at a time over every part that it meets, which gives each pixel what drawing part by part would: the
  // parts do not overlap. They run from the top down, so those that a command meets start after those that end
  // above it.
  int tallest = 0;
  for (const SDL_Rect& part : parts) tallest = std::max(tallest, part.h);
  for (size_t i = 0; i < commands.size(); ++i) {
    const SDL_Rect& reach = reaches[i];
    if (uncovered.hidden[i] || IsEmpty(reach)) continue;
    bool isDrawn = false;
    const bool isWhole = IsScaledThroughCopy(commands[i]);
    const auto start =
        std::ranges::partition_point(parts, [&](const SDL_Rect& part) { return part.y + tallest <= reach.y; });
    for (auto part = static_cast<size_t>(start - parts.begin());
         part < parts.size() && parts[part].y < reach.y + reach.h; ++part) {
      SDL_Rect clip{};
      if (firstOf[part] > i || !SDL_IntersectRect(&reach, &parts[part], &clip)) continue;
      if (isWhole) {
        // The parts take in all of it.
        clip = reach;
      }
      SDL_RenderSetClipRect(renderer, &clip);
      RunUncovered(uncovered, i, clip);
      isDrawn = true;
      if (isWhole) break;
    }
    drawnCount += isDrawn ? 1 : 0;
  }
  if (!screen) return shown;
  SDL_RenderFlush(renderer);
  for (size_t part = 0; part < keys.size(); ++part) {
    if (keys[part] != 0 && firstOf[part] != RESTORED && keptParts.Keep(keys[part], *screen, parts[part])) {
      partsOnScreen[PlaceOf(parts[part])] = {parts[part], keys[part]};
    }
  }
  return shown;
}

uint64_t Painter::KeyOfFrame() {
  uint64_t key = MixHash(0xf4a3e, commands.size());
  for (size_t i = 0; i < commands.size(); ++i) {
    Command& command = commands[i];
    // On a still screen most calls are those of the last frame, in the same places. Geometry's vertices lie apart
    // from its command, so its key is worked out each time.
    if (command.key == 0 && command.kind != Command::Kind::Geometry && i < drawn.size() && drawn[i].key != 0 &&
        command == drawn[i]) {
      command.key = drawn[i].key;
    }
    if (command.key == 0) command.key = KeyOf(command);
    key = MixHash(key, command.key);
  }
  // Never 0, which stands for a frame whose key is not known.
  return key == 0 ? 1 : key;
}

void Painter::KeepTurn(const std::vector<SDL_Rect>& parts, const std::vector<uint64_t>& keys,
                       const Uncovered& uncovered) {
  if (frameKey == 0 || drawnKey == 0 || keys.size() != parts.size() || parts.empty()) return;
  const uint64_t at = MixHash(drawnKey, frameKey);
  if (turns.contains(at)) return;
  Turn turn{.before = drawnKey,
            .after = frameKey,
            .parts = parts,
            .keys = keys,
            .uncovered = uncovered,
            .redrawnArea = redrawnArea,
            .hiddenCount = hiddenCount};
  const auto bytesOf = [](const auto& list) { return static_cast<int64_t>(list.capacity() * sizeof(list[0])); };
  turn.bytes = static_cast<int64_t>(sizeof(Turn)) + bytesOf(turn.parts) + bytesOf(turn.keys) +
               bytesOf(turn.uncovered.first) + bytesOf(turn.uncovered.pieces) + bytesOf(turn.uncovered.runsOf) +
               bytesOf(turn.uncovered.runs) + static_cast<int64_t>(turn.uncovered.hidden.size() / 4);
  turn.lastUsed = changedFrames;
  const auto isFull = [&] { return turns.size() >= TURNS_KEPT || turnsBytes + turn.bytes > TURNS_BYTES; };
  if (isFull()) {
    std::erase_if(turns, [&](const auto& each) {
      const bool isOld = each.second.lastUsed < changedFrames - PartCache::UNUSED_FRAMES;
      if (isOld) turnsBytes -= each.second.bytes;
      return isOld;
    });
    if (isFull()) return;
  }
  turnsBytes += turn.bytes;
  turns.emplace(at, std::move(turn));
}

bool Painter::Repeat(std::vector<SDL_Rect>& shown,
                     const std::unordered_map<uint64_t, std::pair<SDL_Rect, uint64_t>>& onScreen, bool& isPartsFrame) {
  Turn* turn = std::exchange(repeats, nullptr);
  SDL_Surface* screen = turn && KeepsParts() ? DirectTarget() : nullptr;
  if (!screen) return false;
  // What ages out goes first, so that what is found held is put back.
  keptParts.BeginFrame();
  isPartsFrame = true;
  for (size_t part = 0; part < turn->parts.size(); ++part) {
    if (!keptParts.Holds(turn->keys[part], *screen, turn->parts[part])) return false;
  }
  turn->lastUsed = changedFrames;
  shown = turn->parts;
  for (size_t part = 0; part < turn->parts.size(); ++part) {
    const SDL_Rect& rect = turn->parts[part];
    const auto before = onScreen.find(PlaceOf(rect));
    const uint64_t was = before != onScreen.end() && std::memcmp(&before->second.first, &rect, sizeof(rect)) == 0
                             ? before->second.second
                             : 0;
    keptParts.Restore(turn->keys[part], *screen, rect, was, &shown[part]);
    partsOnScreen[PlaceOf(rect)] = {rect, turn->keys[part]};
  }
  std::erase_if(shown, IsEmpty);
  drawnCount = 0;
  hiddenCount = turn->hiddenCount;
  redrawnArea = turn->redrawnArea;
  restoredArea = turn->redrawnArea;
  wasRepeated = true;
  StandAsDrawn(turn->uncovered);
  return true;
}

bool Painter::KeepsParts() const {
  return !isAccelerated && blendsDirectly && FrameLoop::Current().IsAmbientPaced() && DirectTarget();
}

uint64_t Painter::KeyOf(const Command& command) const {
  uint64_t key = MixHash(static_cast<uint64_t>(command.kind), command.serial);
  const auto add = [&key](const auto& value) {
    static_assert(sizeof(value) % sizeof(uint32_t) == 0);
    // As many words as the value holds, whatever its type; one of a single word divides by its own size.
    std::array<uint32_t, sizeof(value) / sizeof(uint32_t)> words{};  // NOLINT(bugprone-sizeof-expression)
    std::memcpy(words.data(), &value, sizeof(value));
    for (const uint32_t word : words) key = MixHash(key, word);
  };
  add(command.clip);
  add(command.color);
  add(command.from);
  add(command.to);
  add(command.angle);
  add(static_cast<uint32_t>(command.flip));
  add(command.area);
  for (size_t i = command.firstVertex; i < command.firstVertex + command.vertexCount; ++i) {
    const SDL_Vertex& vertex = vertices[i];
    add(vertex.position);
    add(vertex.color);
    add(vertex.tex_coord);
  }
  return key;
}

std::vector<uint64_t> Painter::KeysOfParts(const Uncovered& uncovered, const std::vector<SDL_Rect>& parts,
                                           const std::vector<SDL_Rect>& reaches) const {
  std::vector<uint64_t> keys(parts.size());
  for (size_t part = 0; part < parts.size(); ++part) {
    const SDL_Rect& rect = parts[part];
    keys[part] = MixHash(MixHash(MixHash(MixHash(0x9a27, static_cast<uint32_t>(rect.x)), static_cast<uint32_t>(rect.y)),
                                 static_cast<uint32_t>(rect.w)),
                         static_cast<uint32_t>(rect.h));
  }
  // From the top down, so that those that a command meets are found without a walk through all of them.
  std::vector<size_t> order(parts.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::ranges::sort(order, {}, [&](size_t i) { return parts[i].y; });
  int tallest = 0;
  for (const SDL_Rect& part : parts) tallest = std::max(tallest, part.h);
  std::vector<bool> isWhole(parts.size(), false);
  for (size_t i = 0; i < commands.size(); ++i) {
    const SDL_Rect& reach = reaches[i];
    if (uncovered.hidden[i] || IsEmpty(reach)) continue;
    const bool isScaled = IsScaledThroughCopy(commands[i]);
    const uint64_t key = commands[i].key != 0 ? commands[i].key : KeyOf(commands[i]);
    const auto start =
        std::ranges::partition_point(order, [&](size_t part) { return parts[part].y + tallest <= reach.y; });
    for (auto at = start; at != order.end() && parts[*at].y < reach.y + reach.h; ++at) {
      const SDL_Rect& part = parts[*at];
      if (!SDL_HasIntersection(&reach, &part)) continue;
      keys[*at] = MixHash(keys[*at], key);
      if (isScaled && !Contains(part, reach)) isWhole[*at] = true;
    }
  }
  for (size_t part = 0; part < parts.size(); ++part) {
    if (isWhole[part]) {
      keys[part] = 0;
    } else if (keys[part] == 0) {
      keys[part] = 1;
    }
  }
  return keys;
}

void Painter::DrawThroughKept() {
  // The software renderer keeps its picture itself, and blends into it directly.
  if (!isAccelerated) return DrawPrepared();
  const int width = static_cast<int>(outputPixels.Width());
  const int height = static_cast<int>(outputPixels.Height());
  if (!kept || keptWidth != width || keptHeight != height) {
    kept.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
    keptWidth = width;
    keptHeight = height;
    // Nothing of the last frame stands in it.
    drawn.clear();
  }
  if (!kept || SDL_SetRenderTarget(renderer, kept.get()) != 0) {
    kept.reset();
    SDL_SetRenderTarget(renderer, nullptr);
    return DrawPrepared();
  }
  DrawChanges();
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetTextureBlendMode(kept.get(), SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(kept.get(), SDL_ScaleModeNearest);
  SDL_RenderCopy(renderer, kept.get(), nullptr, nullptr);
}

SDL_Surface* Painter::DirectTarget() const {
  SDL_Surface* screen = target;
  if (!screen) {
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    screen = window ? SDL_GetWindowSurface(window) : nullptr;
  }
  return screen && PixelBlend::Fits(*screen) ? screen : nullptr;
}

Painter::Direct Painter::DirectWayOf(const Command& command) const {
  const SDL_Color& color = command.color;
  const bool isCopied = command.isOpaque && color.a == 255;
  const bool isWhite = color.r == 255 && color.g == 255 && color.b == 255;
  // The renderer turns or mirrors a picture through two copies of it, scaled and then turned, before it blends the
  // second: most of a battle's frame, whose figures' limbs turn as they move.
  const bool isTurned = command.angle != 0 || command.flip != SDL_FLIP_NONE;
  const bool isPixelForPixel = IsPixelForPixel(command.from, command.to);
  if (!blendsDirectly || command.kind != Command::Kind::Copy || (!isTurned && isCopied && !isWhite)) {
    return Direct::None;
  }
  Uint32 format = 0;
  int access = 0;
  if (SDL_QueryTexture(command.texture.get(), &format, &access, nullptr, nullptr) != 0 ||
      format != SDL_PIXELFORMAT_ARGB8888 || access != SDL_TEXTUREACCESS_STREAMING) {
    return Direct::None;
  }
  if (isTurned) return Direct::Turned;
  if (!isPixelForPixel) {
    // Scaled smoothly, a picture is scaled whole by the renderer into a copy of itself, which it then blends: a
    // picture that reaches past the screen, as the night's dark around the party does, each time it moves, and one
    // within it, as a popup scaling in or a picture standing in for another size is, at each frame. It is scaled here
    // straight onto the screen, in the renderer's own pixels, at a fraction of the cost.
    SDL_ScaleMode scaling = SDL_ScaleModeNearest;
    if (SDL_GetTextureScaleMode(command.texture.get(), &scaling) != 0 || scaling != SDL_ScaleModeLinear ||
        static_cast<int>(command.to.w) < 1 || static_cast<int>(command.to.h) < 1 || command.from.w < 2) {
      return Direct::None;
    }
    return Direct::Scaled;
  }
  return isCopied ? Direct::Copied : Direct::Blended;
}

bool Painter::BlendDirectly(const Uncovered& uncovered, size_t index, const SDL_Rect& clip) {
  const Command& command = commands[index];
  const SDL_Color& color = command.color;
  const Direct way = DirectWayOf(command);
  SDL_Surface* screen = way == Direct::None ? nullptr : DirectTarget();
  if (!screen) return false;
  const bool hasRuns = index < uncovered.hasRuns.size() && uncovered.hasRuns[index];
  const size_t firstRun = hasRuns ? uncovered.runsOf[index].first : 0;
  const size_t runCount = hasRuns ? uncovered.runsOf[index].second - firstRun : 0;
  // Wholly under what is drawn after it.
  if (hasRuns && runCount == 0) return true;
  SDL_Texture* texture = command.texture.get();
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture, &command.from, &pixels, &pitch) != 0) return false;
  // What the renderer has been asked to draw so far goes beneath.
  SDL_RenderFlush(renderer);
  const auto* source = static_cast<const uint32_t*>(pixels);
  const int x = static_cast<int>(command.to.x);
  const int y = static_cast<int>(command.to.y);
  if (way == Direct::Scaled) {
    const SDL_Rect to{x, y, static_cast<int>(command.to.w), static_cast<int>(command.to.h)};
    PixelBlend::BlendScaled(source, pitch, command.from.w, command.from.h, color, command.isOpaque && color.a == 255,
                            *screen, to, clip);
  } else if (way == Direct::Turned) {
    PixelBlend::BlendTurned(source, pitch, command.from.w, command.from.h, color, *screen, command.to, command.angle,
                            (command.flip & SDL_FLIP_HORIZONTAL) != 0, (command.flip & SDL_FLIP_VERTICAL) != 0, clip);
  } else if (hasRuns) {
    PixelBlend::BlendRuns(source, pitch, color, way == Direct::Copied, *screen, x, y, uncovered.runs.data() + firstRun,
                          runCount, clip);
  } else if (way == Direct::Copied) {
    PixelBlend::Copy(source, pitch, command.from.w, command.from.h, *screen, x, y, clip);
  } else {
    PixelBlend::Blend(source, pitch, command.from.w, command.from.h, color, *screen, x, y, clip);
  }
  SDL_UnlockTexture(texture);
  return true;
}

void Painter::Run(const Uncovered& uncovered, size_t index, const SDL_Rect& clip) {
  const Command& command = commands[index];
  if (BlendDirectly(uncovered, index, clip)) return;
  const SDL_Color& color = command.color;
  const bool isOpaque = color.a == 255 && (command.kind == Command::Kind::Fill || command.isOpaque);
  if (command.kind == Command::Kind::Fill) {
    // The renderer blends a translucent fill a pixel at a time, as it does a picture.
    if (!isOpaque && fillsDirectly) {
      if (SDL_Surface* screen = DirectTarget()) {
        SDL_RenderFlush(renderer);
        return PixelBlend::Fill(color, *screen, command.area, clip);
      }
    }
    SDL_SetRenderDrawBlendMode(renderer, isOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(renderer, &command.area);
    return;
  }
  SDL_Texture* texture = command.texture.get();
  if (isAccelerated) SmoothFor(command);
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
  SDL_SetTextureBlendMode(texture, isOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  if (command.kind == Command::Kind::Geometry) {
    SDL_RenderGeometry(renderer, texture, vertices.data() + command.firstVertex, static_cast<int>(command.vertexCount),
                       nullptr, 0);
    return;
  }
  SDL_RenderCopyExF(renderer, texture, &command.from, &command.to, command.angle, nullptr, command.flip);
}

void Painter::SmoothFor(const Command& command) {
  // Smoothed between its four nearest pixels, a picture copied pixel for pixel gives its own pixels back, at several
  // times the cost of taking them: with OpenGL on a software driver, most of what a still screen costs.
  const bool isPixelForPixel =
      command.kind == Command::Kind::Copy && command.angle == 0 && IsPixelForPixel(command.from, command.to);
  const SDL_ScaleMode wanted = isPixelForPixel ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
  SDL_Texture* texture = command.texture.get();
  SDL_ScaleMode now = SDL_ScaleModeLinear;
  if (SDL_GetTextureScaleMode(texture, &now) == 0 && now == wanted) return;
  // The copies asked for and not yet drawn would take the picture's new smoothing.
  SDL_RenderFlush(renderer);
  SDL_SetTextureScaleMode(texture, wanted);
}

void Painter::SetLocalTransform(const Affine& transform) { toPixels = screenToPixels * item->toScreen * transform; }

void Painter::Clip(const Rect& rect) {
  clipPixels = clipPixels.Intersection(toPixels.Bounds(rect));
  ApplyClip();
}

void Painter::ApplyClip() {
  SDL_Rect area{Round(clipPixels.min.x), Round(clipPixels.min.y), 0, 0};
  area.w = Round(clipPixels.max.x) - area.x;
  area.h = Round(clipPixels.max.y) - area.y;
  // An empty rectangle would switch clipping off.
  if (area.w <= 0 || area.h <= 0) area = {-2, -2, 1, 1};
  clipArea = area;
}

float Painter::PixelsPerUnit() const {
  const Vector2 scale = toPixels.Scale();
  return std::max(scale.x, scale.y);
}

Rect Painter::VisibleArea() const { return toPixels.Inverse().Bounds(clipPixels); }

float Painter::ScaleFor(const Sprite& sprite, const Rect& rect) const {
  const Vector2 pixels = toPixels.Scale() * rect.Size();
  return std::max(pixels.x / sprite.Size().x, pixels.y / sprite.Size().y);
}

Raster Painter::RasterOf(const Sprite& sprite, float scale, const Rect* part) {
  const Vector2 shown = part ? sprite.Size() * part->Size() : sprite.Size();
  int level = LongerSideFor(shown, scale, isAccelerated);
  // A picture of one colour throughout, upright, is made once, small, and scaled to every size that it is shown at:
  // the lesson's shade over the whole screen took 36 ms to make at its size. Turned, its edges are smoothed from its
  // own pixels, and it is made at its size as any other.
  if (sprite.IsFlat() && !part && toPixels.xAxis.y == 0 && toPixels.yAxis.x == 0) level = std::min(level, FLAT_LEVEL);
  uint64_t identity = MixHash(sprite.Identity(), static_cast<uint64_t>(item->material));
  if (part) {
    for (const float edge : {part->min.x, part->min.y, part->max.x, part->max.y}) {
      identity = MixHash(identity, static_cast<uint64_t>(std::lround(edge * PART_STEPS)));
    }
  }
  for (const auto& name : sprite.ColorNames()) {
    const auto color = item->object->PaletteColor(name);
    identity = MixHash(identity, color ? std::bit_cast<uint32_t>(ToBytes(*color)) : UINT64_MAX);
  }
  const Vector2 size = part ? sprite.Size() * part->Size() : sprite.Size();
  if (paintsAhead) {
    const bool isMaking = std::ranges::any_of(
        ahead, [&](const Ahead& making) { return making.identity == identity && making.level == level; });
    if (isForeseeing) {
      const bool isAsked = std::ranges::any_of(
          foreseeing, [&](const Waiting& wait) { return wait.identity == identity && wait.level == level; });
      // Another size that stands in while it grows is no stand-in once it stands still, as a popup does once in.
      // One begun before the game is being made already.
      if ((level >= LEAST_AHEAD_LEVEL || foreseesSmall) && !isMaking && !isAsked &&
          !cache.HoldsAtSize(identity, level) && !IsHeldPicture(identity, level) && !IsForeseen(identity, level) &&
          !(early && item->material == Material::Default &&
            early->Holds(SourceOf(sprite, *item->object, part), size, level))) {
        foreseeing.push_back({identity, level, SourceOf(sprite, *item->object, part), size, item->material,
                              sprite.Address(), item->keepsPictures});
      }
      return {};
    }
    if (level >= LEAST_AHEAD_LEVEL && ahead.size() < MOST_AHEAD && !isMaking && !cache.Holds(identity, level) &&
        !IsHeldPicture(identity, level) && !IsForeseen(identity, level)) {
      ahead.push_back(
          {identity, level,
           std::async(std::launch::async, [source = SourceOf(sprite, *item->object, part), size, level,
                                           material = item->material, forSoftware = cache.IsSoftware(), early = early] {
             std::string error;
             return RasterCache::Measure(MakeSource(early.get(), source, size, level, material, error), forSoftware);
           })});
    }
    return {};
  }
  if (IsForeseenAndMade(identity, level)) CollectForeseen(false, true);
  if (const auto found = cache.Find(identity, level)) {
    if (item->keepsPictures && found->level == level && !found->isKept) cache.Keep(identity, level);
    return *found;
  }
  // Of a picture that has begun to fade in, another size being made ahead may stand in for this one, as it would
  // had it been made at the frame that asked for it.
  if (AwaitAhead(identity)) {
    if (const auto found = cache.Find(identity, level)) return *found;
  }
  if (IsForeseen(identity, level)) {
    awaitsForeseen = true;
    return {};
  }
  // One begun before the game and made by now is the frame's at once; one still being made is waited for with the
  // frame's others.
  if (early && item->material == Material::Default) {
    if (SDL_Surface* made = early->TakeMade(SourceOf(sprite, *item->object, part), size, level)) {
      Raster raster = cache.Get(identity, level, [made](Raster&) { return made; });
      if (item->keepsPictures && raster.level == level) cache.Keep(identity, level);
      return raster;
    }
  }
  // A picture that the frame lacks waits for the frame's other graphics, to be made together with theirs.
  const auto isBegunEarly = [&](const std::string& source) {
    return early && item->material == Material::Default && early->Holds(source, size, level);
  };
  if (rasterisesTogether) {
    if (std::ranges::none_of(waiting,
                             [&](const Waiting& wait) { return wait.identity == identity && wait.level == level; }) &&
        !IsHeldPicture(identity, level) && !IsHeldStandIn(identity, level)) {
      std::string source = SourceOf(sprite, *item->object, part);
      if (!isBegunEarly(source)) CountLate(identity, level);
      waiting.push_back(
          {identity, level, std::move(source), size, item->material, sprite.Address(), item->keepsPictures});
    }
    return {};
  }
  Raster raster = cache.Get(identity, level, [&](Raster&) {
    std::string error;
    const std::string source = SourceOf(sprite, *item->object, part);
    if (!isBegunEarly(source)) CountLate(identity, level);
    MadeLate(identity, level);
    SDL_Surface* surface = MakeSource(early.get(), source, size, level, item->material, error);
    if (!surface) LogUndrawn(sprite, error);
    return surface;
  });
  if (item->keepsPictures && raster.level == level) cache.Keep(identity, level);
  return raster;
}

void Painter::Enter(const DrawItem& next) {
  item = &next;
  toPixels = screenToPixels * next.toScreen;
  clipPixels = screenToPixels.Bounds(next.clip);
  snaps = true;
  drifts = false;
  grows = false;
  ApplyClip();
}

void Painter::PaintAhead(const DrawItem& next) {
  Enter(next);
  if (toPixels.Determinant() == 0 || clipArea.w <= 1) return;
  const size_t commandsBefore = commands.size();
  const size_t verticesBefore = vertices.size();
  paintsAhead = true;
  RunGuarded([&] { next.graphic->Paint(*this, next.rect); });
  paintsAhead = false;
  commands.resize(commandsBefore);
  vertices.resize(verticesBefore);
}

void Painter::Foresee(const DrawList& list, const Viewport& viewport, bool small, bool words, FrameBudget* budget) {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer, &width, &height);
  const size_t commandsBefore = commands.size();
  const size_t verticesBefore = vertices.size();
  const bool wasExact = std::exchange(exactFrame, false);
  screenToPixels = viewport.ScreenToPixels();
  outputPixels = {{0, 0}, {static_cast<float>(width), static_cast<float>(height)}};
  isForeseeing = true;
  foreseesSmall = small;
  foreseesWords = words;
  wordBudget = budget;
  wordsLeft = false;
  for (const auto& next : list.Items()) {
    if (!next.graphic) continue;
    Enter(next);
    if (toPixels.Determinant() == 0 || clipArea.w <= 1) continue;
    paintsAhead = true;
    // What cannot be worked out of objects whose code has not run is not foreseen: the frame that shows them
    // makes it, and says what is wrong with it.
    try {
      next.graphic->Paint(*this, next.rect);
    } catch (...) {
    }
    paintsAhead = false;
  }
  isForeseeing = false;
  foreseesSmall = false;
  foreseesWords = false;
  wordBudget = nullptr;
  exactFrame = wasExact;
  commands.resize(commandsBefore);
  vertices.resize(verticesBefore);
  item = nullptr;
  if (foreseeing.empty()) return;
  auto pictures = std::make_shared<const std::vector<Waiting>>(std::exchange(foreseeing, {}));
  foreseen.push_back(
      {pictures, std::async(std::launch::async, [pictures, forSoftware = cache.IsSoftware(), early = early] {
         return MakeTogether(*pictures, forSoftware, early.get());
       })});
}

void Painter::CollectForeseen(bool wait, bool whole) {
  int64_t bytes = 0;
  keepsForeseenOver = false;
  std::erase_if(foreseen, [&](Held& one) {
    if (!one.isTaken) {
      if (!wait && one.made.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
      one.taken = one.made.get();
      one.isTaken = true;
    }
    for (; one.kept < one.taken.size(); ++one.kept) {
      const RasterCache::Measured& measured = one.taken[one.kept].measured;
      // At least one at a frame.
      if (!wait && !whole && bytes > 0 && measured.surface &&
          bytes + int64_t{measured.surface->pitch} * measured.surface->h > FORESEEN_BYTES_KEPT) {
        keepsForeseenOver = true;
        return false;
      }
      if (measured.surface) {
        bytes += int64_t{measured.surface->pitch} * measured.surface->h;
        ++madeForeseen;
      }
      const Waiting& picture = (*one.pictures)[one.kept];
      cache.Foreseen(picture.identity, picture.level, measured);
      if (picture.keeps) cache.Keep(picture.identity, picture.level);
    }
    return true;
  });
}

bool Painter::IsForeseenAndMade(uint64_t identity, int level) const {
  return keepsForeseenOver && std::ranges::any_of(foreseen, [&](const Held& one) {
           if (!one.isTaken) return false;
           for (size_t at = one.kept; at < one.pictures->size(); ++at) {
             const Waiting& wait = (*one.pictures)[at];
             if (wait.identity == identity && wait.level == level) return true;
           }
           return false;
         });
}

bool Painter::IsForeseen(uint64_t identity, int level) const {
  return std::ranges::any_of(foreseen, [&](const Held& one) {
    for (size_t at = 0; at < one.pictures->size(); ++at) {
      const Waiting& wait = (*one.pictures)[at];
      if (wait.identity == identity && wait.level == level && one.IsToCome(at)) return true;
    }
    return false;
  });
}

void Painter::CountLate(uint64_t identity, int level) {
  if (!lateAsked.insert(MixHash(identity, static_cast<uint64_t>(level))).second) return;
  ++late;
  ++lateInFrame;
}

void Painter::MadeLate(uint64_t identity, int level) {
  lateAsked.erase(MixHash(identity, static_cast<uint64_t>(level)));
}

void Painter::AwaitMaking() {
  for (const Ahead& making : ahead) making.made.wait();
  for (const std::vector<Held>* all : {&held, &foreseen}) {
    for (const Held& one : *all) {
      if (!one.isTaken) one.made.wait();
    }
  }
}

void Painter::TimeHoldsBy(std::function<double()> seconds) { holdClock = std::move(seconds); }

double Painter::HoldClock() const {
  if (holdClock) return holdClock();
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double Painter::WorkClock() const {
  if (!holdClock) return HoldClock();
  timespec worked{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &worked);
  return static_cast<double>(worked.tv_sec) + static_cast<double>(worked.tv_nsec) * 1e-9;
}

bool Painter::MayHold() const {
  return holdsFrames && !exactFrame && framesShown <= HELD_FRAMES_AFTER_CHANGE &&
         HoldClock() - heldSince < HELD_SECONDS;
}

void Painter::Keep(Ahead& making) {
  RasterCache::Measured measured = making.made.get();
  if (measured.surface) ++madeAhead;
  // As it would have been kept had it been made at the frame that asked for it.
  cache.GetMeasured(making.identity, making.level, measured);
}

void Painter::CollectAhead() {
  std::erase_if(ahead, [this](Ahead& making) {
    if (making.made.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    Keep(making);
    return true;
  });
}

bool Painter::AwaitAhead(uint64_t identity) {
  const auto making = std::ranges::find_if(ahead, [&](const Ahead& one) { return one.identity == identity; });
  if (making == ahead.end()) return false;
  Keep(*making);
  ahead.erase(making);
  return true;
}

std::vector<Painter::Made> Painter::MakeTogether(const std::vector<Waiting>& all, bool forSoftware,
                                                 EarlyPictures* early) {
  // A helper may come to a core only once the game's own has made every picture itself, as a loaded machine's
  // scheduler has it wait: it then finds none left and ends, and nothing waits for it. Waiting for it to end cost the
  // frames that made a figure's part or two as its pose turned some milliseconds each, at a load of 30.
  struct Shared {
    explicit Shared(size_t count) : count(count), made(count) {}
    const size_t count;
    std::vector<Made> made;
    std::atomic<size_t> next = 0;
    std::atomic<size_t> done = 0;
  };
  const auto shared = std::make_shared<Shared>(all.size());
  // What the cache reads of each picture's pixels is read beside it, on the same core. A picture taken is made while
  // the game's core waits for it, so that `all` and `early` are there for it.
  const auto work = [&all, forSoftware, early](Shared& at) {
    for (size_t picture = at.next++; picture < at.count; picture = at.next++) {
      const Waiting& wait = all[picture];
      Made& made = at.made[picture];
      made.measured = RasterCache::Measure(
          MakeSource(early, wait.source, wait.size, wait.level, wait.material, made.error), forSoftware);
      ++at.done;
      at.done.notify_all();
    }
  };
  const size_t cores = std::max(1u, std::thread::hardware_concurrency());
  const size_t helpers = std::min({all.size() - std::min<size_t>(all.size(), 1), cores - 1, MOST_RASTER_HELPERS});
  for (size_t i = 0; i < helpers; ++i) std::thread([shared, work] { work(*shared); }).detach();
  work(*shared);
  for (size_t done = shared->done; done < shared->count; done = shared->done) shared->done.wait(done);
  return std::move(shared->made);
}

void Painter::KeepMade(const std::vector<Waiting>& all, std::vector<Made>& made) {
  for (size_t at = 0; at < all.size(); ++at) {
    const Waiting& wait = all[at];
    if (!made[at].measured.surface) LogUndrawn(wait.address, made[at].error);
    // Where another size of the same picture, made just before it, stands in for it, as it would in a frame made one
    // picture at a time, it is let go of.
    cache.GetMeasured(wait.identity, wait.level, made[at].measured);
    if (wait.keeps) cache.Keep(wait.identity, wait.level);
    MadeLate(wait.identity, wait.level);
  }
  rasterisedTogether += static_cast<int64_t>(all.size());
}

void Painter::RasteriseWaiting() {
  std::vector<Made> made = MakeTogether(waiting, cache.IsSoftware(), early.get());
  KeepMade(waiting, made);
  waiting.clear();
}

bool Painter::HoldsFor() const {
  if (!holdsFrames || framesShown > HELD_FRAMES_AFTER_CHANGE) return false;
  if (HoldClock() - heldSince >= HELD_SECONDS) return false;
  int64_t pixels = 0;
  for (const Waiting& wait : waiting) pixels += static_cast<int64_t>(wait.level) * wait.level;
  return pixels >= HELD_PIXELS;
}

void Painter::CollectHeld(bool wait) {
  if (held.empty()) return;
  if (!wait && std::ranges::any_of(held, [](const Held& one) {
        return one.made.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
      })) {
    return;
  }
  // In the order the frames asked for them, as they would have been made.
  for (Held& one : held) {
    std::vector<Made> made = one.made.get();
    KeepMade(*one.pictures, made);
  }
  held.clear();
}

bool Painter::IsHeldStandIn(uint64_t identity, int level) const {
  return std::ranges::any_of(held, [&](const Held& one) {
    return std::ranges::any_of(*one.pictures, [&](const Waiting& wait) {
      return wait.identity == identity && wait.level * 2 >= level && wait.level <= level * 2;
    });
  });
}

bool Painter::IsHeldPicture(uint64_t identity, int level) const {
  return std::ranges::any_of(held, [&](const Held& one) {
    return std::ranges::any_of(*one.pictures,
                               [&](const Waiting& wait) { return wait.identity == identity && wait.level == level; });
  });
}

void Painter::Copy(const Raster& raster, Patch source, const Rect& rect, Color color, Snap snap) {
  if (paintsAhead) return;
  if (item->material == Material::Greyscale) color = ApplyMaterial(item->material, color);
  const SDL_Color tint = ToBytes(color * item->tint);
  if (!raster.texture || tint.a == 0 || rect.IsEmpty() || source.width <= 0 || source.height <= 0) return;
  Vector2 across = toPixels.xAxis;
  auto flip = SDL_FLIP_NONE;
  // Pixels count downward, so an unmirrored picture has a negative determinant.
  if (toPixels.Determinant() > 0) {
    flip = across.x < 0 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_VERTICAL;
    if (across.x < 0) across = across * -1.0f;
  }
  // Most pictures stand upright, for which the angle and the scale are had without the library's arithmetic: its
  // angle of (0, x) for x above 0 is 0, and its length of (x, 0) is |x|.
  const bool isAlongAxes = across.y == 0 && across.x > 0 && toPixels.yAxis.x == 0;
  float angle = isAlongAxes ? 0.0f : std::atan2(across.y, across.x) / RADIANS_PER_DEGREE;
  const bool isUpright = std::abs(angle) < 0.01f;
  const float quarters = std::round(angle / 90);
  const bool isSquare = !isUpright && std::abs(angle - quarters * 90) < 0.01f;
  const Vector2 size =
      (isAlongAxes ? Vector2{std::abs(toPixels.xAxis.x), std::abs(toPixels.yAxis.y)} : toPixels.Scale()) * rect.Size();
  const Vector2 center = toPixels.Point(rect.Center());
  SDL_FRect target{center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
  if (isUpright) {
    // From the corners themselves, so that two pictures that meet share the very same edge.
    const Rect pixels = toPixels.Bounds(rect);
    target = {pixels.min.x, pixels.min.y, pixels.Width(), pixels.Height()};
  }
  const auto edge = [](float at) { return std::floor(at + 0.51f); };
  if (snaps && isSquare) {
    // A picture turned by quarters snaps the edges it shows on screen, as an upright one does, and is turned about
    // their middle: a road's tiles, however each is turned, then meet with no column of pixels between them.
    const Rect pixels = toPixels.Bounds(rect);
    const float left = edge(pixels.min.x);
    const float top = edge(pixels.min.y);
    const float width = edge(pixels.max.x) - left;
    const float height = edge(pixels.max.y) - top;
    const bool isAcross = std::abs(std::remainder(quarters, 2.0f)) > 0.5f;
    const float ownWidth = isAcross ? height : width;
    const float ownHeight = isAcross ? width : height;
    angle = quarters * 90;
    target = {left + (width - ownWidth) / 2, top + (height - ownHeight) / 2, ownWidth, ownHeight};
  } else if (snaps && (isUpright || !isAccelerated)) {
    // Each edge goes to its nearest pixel line, whatever the size: neighbours then meet exactly, with neither a
    // darker seam where translucent pieces would overlap nor a gap.
    const auto length = [&](float start, float wanted, int available) {
      const float own = static_cast<float>(available);
      if (snap == Snap::KeepSize && own > wanted - 0.02f && own < wanted + 2) return own;
      return edge(start + wanted) - edge(start);
    };
    target = {edge(target.x), edge(target.y), length(target.x, size.x, source.width),
              length(target.y, size.y, source.height)};
  }
  SDL_Rect from{source.x, source.y, source.width, source.height};
  if (!isAccelerated && isUpright) {
    // The software renderer scales a picture through a copy of it. One a pixel larger than its place, as a raster
    // rounded up is, or a pixel smaller with a pixel to spare beside it, is copied pixel for pixel instead.
    const auto fit = [](int start, int& length, float wanted, int available) {
      const float whole = std::round(wanted);
      if (std::abs(wanted - whole) > 0.01f) return;
      const int difference = static_cast<int>(whole) - length;
      if (difference == -1 || (difference == 1 && start + length < available)) length += difference;
    };
    fit(from.x, from.w, target.w, raster.textureWidth);
    fit(from.y, from.h, target.h, raster.textureHeight);
  }
  ++copiesMade;
  if (target.w != static_cast<float>(from.w) || target.h != static_cast<float>(from.h)) ++scaledCopiesMade;
  // Cropped after that, so that a picture copied pixel for pixel stays so: cropped first, a raster a pixel larger
  // than its place would be scaled by a fraction of a pixel, through a copy of the whole of what is seen.
  if (!isAccelerated && isUpright && cropsToVisible &&
      !CropToVisible(from, target, flip, clipPixels.Intersection(outputPixels)))
    return;
  commands.push_back({.kind = Command::Kind::Copy,
                      .clip = clipArea,
                      .color = tint,
                      .texture = raster.texture,
                      .serial = raster.serial,
                      .isOpaque = raster.isOpaque,
                      .opaqueInside = raster.opaqueInside,
                      .rows = raster.rows,
                      .from = from,
                      .to = target,
                      .angle = isUpright ? 0 : angle,
                      .flip = flip});
}

void Painter::Drifts() { drifts = true; }

void Painter::Fill(const Rect& rect, Color color) {
  if (rect.IsEmpty()) return;
  color = ApplyMaterial(item->material, color);
  if (toPixels.xAxis.y != 0) return Copy(white, {0, 0, white.width, white.height}, rect, color, Snap::Edges);
  const Rect pixels = toPixels.Bounds(rect);
  const auto edge = [](float at) { return Round(at + 0.01f); };
  const SDL_Rect area{edge(pixels.min.x), edge(pixels.min.y), edge(pixels.max.x) - edge(pixels.min.x),
                      edge(pixels.max.y) - edge(pixels.min.y)};
  const SDL_Color tint = ToBytes(color * item->tint);
  if (area.w > 0 && area.h > 0 && tint.a > 0) {
    commands.push_back({.kind = Command::Kind::Fill, .clip = clipArea, .color = tint, .area = area});
  }
}

void Painter::Draw(const Sprite& sprite, const Rect& rect, Color color) {
  if (rect.IsEmpty()) return;
  // A picture faded out wholly, as the altars' rays at the end of their growth, is not rasterised to draw nothing; in
  // play, one that is yet to fade in, as a transition's or a popup's at its first moment, begins to be made on
  // another core for the moments that show it.
  if (ToBytes(color * item->tint).a == 0) {
    if (!exactFrame) {
      const bool wasAhead = std::exchange(paintsAhead, true);
      RasterOf(sprite, ScaleFor(sprite, rect));
      paintsAhead = wasAhead;
    }
    return;
  }
  Raster raster = RasterOf(sprite, ScaleFor(sprite, rect));
  TrimToWholePixels(raster, sprite.Size());
  if (sprite.IsFlat() && DrawUniform(raster, rect, color)) return;
  // A picture that stays scaled, as one that pulses through the same few sizes is, is scaled once for each size
  // instead of through a copy of itself every frame.
  const auto copy = [&] { Copy(raster, {0, 0, raster.width, raster.height}, rect, color, Snap::Edges); };
  ComposedOr(raster, copy);
}

namespace {

// The pixel that every pixel of a picture is, where they are all the same.
std::optional<uint32_t> UniformPixelOf(const Raster& raster) {
  SDL_Texture* texture = raster.texture.get();
  Uint32 format = 0;
  int access = 0;
  if (!texture || SDL_QueryTexture(texture, &format, &access, nullptr, nullptr) != 0 ||
      format != SDL_PIXELFORMAT_ARGB8888 || access != SDL_TEXTUREACCESS_STREAMING || raster.width <= 0 ||
      raster.height <= 0) {
    return std::nullopt;
  }
  const SDL_Rect all{0, 0, raster.width, raster.height};
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture, &all, &pixels, &pitch) != 0) return std::nullopt;
  const uint32_t first = *static_cast<const uint32_t*>(pixels);
  bool isUniform = true;
  for (int y = 0; y < raster.height && isUniform; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const char*>(pixels) + ptrdiff_t{y} * pitch);
    isUniform = std::all_of(row, row + raster.width, [first](uint32_t pixel) { return pixel == first; });
  }
  SDL_UnlockTexture(texture);
  if (!isUniform) return std::nullopt;
  return first;
}

}  // namespace

bool Painter::DrawUniform(const Raster& small, const Rect& rect, Color color) {
  if (isAccelerated || !snaps || paintsAhead || toPixels.xAxis.y != 0 || toPixels.yAxis.x != 0) return false;
  const std::optional<uint32_t> pixel = UniformPixelOf(small);
  if (!pixel) return false;
  // Placed as the small picture scaled to its place would be, on whole pixels.
  const size_t first = commands.size();
  cropsToVisible = false;
  Copy(small, {0, 0, small.width, small.height}, rect, color, Snap::Edges);
  cropsToVisible = true;
  if (commands.size() == first) return true;
  Command& copy = commands.back();
  const auto isWhole = [](float value) { return value == std::floor(value); };
  const std::optional<Raster> sheet =
      copy.angle == 0 && isWhole(copy.to.x) && isWhole(copy.to.y) && isWhole(copy.to.w) && isWhole(copy.to.h)
          ? cache.Uniform(*pixel, static_cast<int>(outputPixels.Width()), static_cast<int>(outputPixels.Height()))
          : std::nullopt;
  if (!sheet) {
    commands.resize(first);
    return false;
  }
  // Every part of it shows what the whole of the small one scaled does, so it is no matter which way it faces.
  copy.flip = SDL_FLIP_NONE;
  copy.from = {0, 0, static_cast<int>(copy.to.w), static_cast<int>(copy.to.h)};
  if (!CropToVisible(copy.from, copy.to, copy.flip, clipPixels.Intersection(outputPixels))) {
    commands.pop_back();
    return true;
  }
  copy.from.x = 0;
  copy.from.y = 0;
  if (copy.from.w > sheet->width || copy.from.h > sheet->height) {
    commands.resize(first);
    return false;
  }
  copy.texture = sheet->texture;
  copy.serial = sheet->serial;
  copy.isOpaque = sheet->isOpaque;
  copy.opaqueInside = sheet->opaqueInside;
  copy.rows = sheet->rows;
  copy.isUniform = sheet->isUniform;
  return true;
}

void Painter::DrawPart(const Sprite& sprite, const Rect& rect, const Rect& part, Color color) {
  const Rect seen = part.Intersection(rect);
  if (rect.IsEmpty() || seen.IsEmpty() || ToBytes(color * item->tint).a == 0) return;
  // As fractions of the picture from its top left, as its source counts, where the plane counts upward; widened to
  // whole steps, so that a part that moves by a little keeps its raster.
  const auto widen = [](float low, float high) {
    return std::pair{std::max(0.0f, std::floor(low * PART_STEPS + 0.001f) / PART_STEPS),
                     std::min(1.0f, std::ceil(high * PART_STEPS - 0.001f) / PART_STEPS)};
  };
  const auto [left, right] = widen((seen.min.x - rect.min.x) / rect.Width(), (seen.max.x - rect.min.x) / rect.Width());
  const auto [top, bottom] =
      widen((rect.max.y - seen.max.y) / rect.Height(), (rect.max.y - seen.min.y) / rect.Height());
  const Rect fractions{{left, top}, {right, bottom}};
  // Most of it in sight: the whole picture, as any other is drawn.
  if (!sprite.CanShowPart() || fractions.Width() * fractions.Height() >= LEAST_PART_LEFT_OUT) {
    return Draw(sprite, rect, color);
  }
  const Rect shown{{rect.min.x + left * rect.Width(), rect.max.y - bottom * rect.Height()},
                   {rect.min.x + right * rect.Width(), rect.max.y - top * rect.Height()}};
  Raster raster = RasterOf(sprite, ScaleFor(sprite, rect), &fractions);
  TrimToWholePixels(raster, sprite.Size() * fractions.Size());
  const auto copy = [&] { Copy(raster, {0, 0, raster.width, raster.height}, shown, color, Snap::Edges); };
  ComposedOr(raster, copy);
}

void Painter::ComposedOr(const Raster& raster, const std::function<void()>& copies) {
  const size_t first = commands.size();
  if (!snaps || grows) return copies();
  const int64_t made = copiesMade;
  const int64_t scaled = scaledCopiesMade;
  cropsToVisible = false;
  copies();
  cropsToVisible = true;
  // One picture copied pixel for pixel is as quick as it gets already, as most of a screen's are: it is cut to what
  // is seen where it stands, as Copy would cut it, rather than asked for again.
  if (copiesMade == made + 1 && scaledCopiesMade == scaled && commands.size() == first + 1) {
    Command& copy = commands.back();
    if (!isAccelerated && copy.angle == 0 &&
        !CropToVisible(copy.from, copy.to, copy.flip, clipPixels.Intersection(outputPixels))) {
      commands.pop_back();
    }
    return;
  }
  // An accelerated renderer crops nothing, so the copies would be the same again.
  if (ComposeFrom(first, raster) || isAccelerated) return;
  commands.resize(first);
  // One far larger than the screen, as the night's dark around the party is, is put together as far as it is seen;
  // else the copies stand, cut to what is seen.
  copies();
  ComposeFrom(first, raster);
}

void Painter::DrawCoarse(const Sprite& sprite, const Rect& rect, Color color) {
  const float scale = std::exp2(std::ceil(std::log2(std::max(ScaleFor(sprite, rect), 0.125f))));
  const Raster raster = RasterOf(sprite, scale);
  Copy(raster, {0, 0, raster.width, raster.height}, rect, color, Snap::Edges);
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& rect, float unitsPerPixel, Color color) {
  if (rect.IsEmpty()) return;
  const Insets& borders = sprite.Borders();
  // Borders that do not fit shrink together, which keeps corners round.
  if (borders.Horizontal() > 0) unitsPerPixel = std::min(unitsPerPixel, rect.Width() / borders.Horizontal());
  if (borders.Vertical() > 0) unitsPerPixel = std::min(unitsPerPixel, rect.Height() / borders.Vertical());
  Raster raster = RasterOf(sprite, std::max(toPixels.Scale().x, toPixels.Scale().y) * unitsPerPixel);
  TrimToWholePixels(raster, sprite.Size());
  const float texels = static_cast<float>(raster.level) / std::max(sprite.Size().x, sprite.Size().y);
  const auto cuts = [texels](float first, float last, int length) {
    const int start = std::min(Round(first * texels), length - 1);
    return std::array{0, start, std::max(start + 1, length - Round(last * texels)), length};
  };
  const auto columns = cuts(borders.left, borders.right, raster.width);
  const auto rows = cuts(borders.top, borders.bottom, raster.height);
  const float unit = unitsPerPixel / texels;
  const auto units = [unit](int count) { return static_cast<float>(count) * unit; };
  const float left = rect.min.x + units(columns[1]);
  const float top = rect.max.y - units(rows[1]);
  const std::array xs{rect.min.x, left, std::max(left, rect.max.x - units(columns[3] - columns[2])), rect.max.x};
  const std::array ys{rect.max.y, top, std::min(top, rect.min.y + units(rows[3] - rows[2])), rect.min.y};
  // The software renderer would scale each of the nine parts through a copy of itself every frame; they are put
  // together, whole, once for each size instead. Until they are, or where they are not, the parts are cropped to
  // what can be seen, as any picture is.
  const auto parts = [&] {
    for (size_t row = 0; row < 3; ++row) {
      for (size_t column = 0; column < 3; ++column) {
        Copy(raster, {columns[column], rows[row], columns[column + 1] - columns[column], rows[row + 1] - rows[row]},
             {{xs[column], ys[row + 1]}, {xs[column + 1], ys[row]}}, color, Snap::Edges);
      }
    }
  };
  ComposedOr(raster, parts);
}

bool Painter::ComposeFrom(size_t first, const Raster& raster) {
  const auto isScaled = [](const Command& copy) {
    return copy.to.w != static_cast<float>(copy.from.w) || copy.to.h != static_cast<float>(copy.from.h);
  };
  // One picture drawn pixel for pixel is as quick as it gets already.
  if (commands.size() == first || (commands.size() == first + 1 && !isScaled(commands[first]))) return false;
  const auto isWhole = [](float value) { return value == std::floor(value); };
  // A picture on its own may lie on a fraction of a pixel, as one cut to what is seen does: the renderer places it at
  // the whole pixels that it cuts its place down to, and so does the picture put together of it.
  const bool isAlone = commands.size() == first + 1;
  SDL_Rect box{INT_MAX, INT_MAX, 0, 0};
  int right = INT_MIN;
  int bottom = INT_MIN;
  for (size_t i = first; i < commands.size(); ++i) {
    const Command& part = commands[i];
    const SDL_FRect& to = part.to;
    if (part.kind != Command::Kind::Copy || part.angle != 0 || part.flip != SDL_FLIP_NONE ||
        (!isAlone && (!isWhole(to.x) || !isWhole(to.y) || !isWhole(to.w) || !isWhole(to.h))) ||
        part.serial != raster.serial) {
      return false;
    }
    box.x = std::min(box.x, static_cast<int>(to.x));
    box.y = std::min(box.y, static_cast<int>(to.y));
    right = std::max(right, static_cast<int>(to.x) + static_cast<int>(to.w));
    bottom = std::max(bottom, static_cast<int>(to.y) + static_cast<int>(to.h));
  }
  box.w = right - box.x;
  box.h = bottom - box.y;
  // Too large a picture to keep for the little it saves. One larger than the screen is put together as far as it is
  // seen: the battle's land drawn close, put together whole at 986 by 2678 pixels, took 24 to 36 ms of a frame.
  const auto screen = static_cast<int64_t>(outputPixels.Width()) * static_cast<int64_t>(outputPixels.Height());
  if (int64_t{box.w} * box.h > std::min(int64_t{2048} * 2048, screen)) return false;
  uint64_t identity = MixHash(raster.serial, 0x51ced);
  for (size_t i = first; i < commands.size(); ++i) {
    const Command& part = commands[i];
    for (const int value :
         {part.from.x, part.from.y, part.from.w, part.from.h, static_cast<int>(part.to.x) - box.x,
          static_cast<int>(part.to.y) - box.y, static_cast<int>(part.to.w), static_cast<int>(part.to.h)}) {
      identity = MixHash(identity, static_cast<uint64_t>(static_cast<uint32_t>(value)));
    }
  }
  // One picture scaled smoothly over the whole of it, as a shade stretched over the screen is, is scaled straight into
  // it with the renderer's own smoothing, as it is scaled straight onto the screen.
  const auto layScaled = [&](uint32_t* pixels, int pitch) {
    const Command& part = commands[first];
    SDL_ScaleMode scaling = SDL_ScaleModeNearest;
    Uint32 format = 0;
    int access = 0;
    SDL_Texture* texture = raster.texture.get();
    if (!isAlone || !texture || SDL_QueryTexture(texture, &format, &access, nullptr, nullptr) != 0 ||
        format != SDL_PIXELFORMAT_ARGB8888 || access != SDL_TEXTUREACCESS_STREAMING ||
        SDL_GetTextureScaleMode(texture, &scaling) != 0 || scaling != SDL_ScaleModeLinear || part.from.w < 2 ||
        part.from.h < 1 || static_cast<int>(part.to.w) != box.w || static_cast<int>(part.to.h) != box.h) {
      return false;
    }
    void* source = nullptr;
    int sourcePitch = 0;
    if (SDL_LockTexture(texture, &part.from, &source, &sourcePitch) != 0) return false;
    SDL_Surface* into = SDL_CreateRGBSurfaceWithFormatFrom(pixels, box.w, box.h, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
    if (into) {
      PixelBlend::BlendScaled(static_cast<const uint32_t*>(source), sourcePitch, part.from.w, part.from.h,
                              {255, 255, 255, 255}, true, *into, {0, 0, box.w, box.h}, {0, 0, box.w, box.h});
      SDL_FreeSurface(into);
    }
    SDL_UnlockTexture(texture);
    return into != nullptr;
  };
  const auto whole = cache.Composed(
      identity, box.w, box.h, raster.isOpaque,
      [&] {
        SDL_Texture* texture = raster.texture.get();
        if (isAccelerated) {
          // Drawn pixel for pixel, it may have been left unsmoothed.
          SDL_RenderFlush(renderer);
          SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        }
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        for (size_t i = first; i < commands.size(); ++i) {
          const Command& part = commands[i];
          const SDL_FRect to{part.to.x - static_cast<float>(box.x), part.to.y - static_cast<float>(box.y), part.to.w,
                             part.to.h};
          SDL_RenderCopyF(renderer, texture, &part.from, &to);
        }
      },
      layScaled);
  if (!whole || !whole->texture) return false;
  Command copy = commands[first];
  copy.texture = whole->texture;
  copy.serial = whole->serial;
  copy.isOpaque = whole->isOpaque;
  copy.opaqueInside = whole->opaqueInside;
  copy.rows = whole->rows;
  copy.from = {0, 0, box.w, box.h};
  copy.to = {static_cast<float>(box.x), static_cast<float>(box.y), static_cast<float>(box.w),
             static_cast<float>(box.h)};
  commands.resize(first);
  commands.push_back(std::move(copy));
  return true;
}

void Painter::DrawTiled(const Sprite& sprite, const Rect& rect, float unitsPerPixel, Color color) {
  Clip(rect);
  snaps = true;
  const Vector2 tile = sprite.Size() * unitsPerPixel;
  const Rect area = VisibleArea().Intersection(rect);
  const Vector2 tilePixels = tile * toPixels.Scale();
  if (area.IsEmpty() || tilePixels.x < 2 || tilePixels.y < 2) return;
  Raster raster = RasterOf(sprite, ScaleFor(sprite, {{0, 0}, tile}));
  TrimToWholePixels(raster, sprite.Size());
  const Vector2 first{std::floor((area.min.x - rect.min.x) / tile.x), std::floor((area.min.y - rect.min.y) / tile.y)};
  for (float row = first.y; rect.min.y + row * tile.y < area.max.y; ++row) {
    for (float column = first.x; rect.min.x + column * tile.x < area.max.x; ++column) {
      const Vector2 corner = rect.min + tile * Vector2{column, row};
      Copy(raster, {0, 0, raster.width, raster.height}, {corner, corner + tile}, color, Snap::Edges);
    }
  }
}

void Painter::DrawSector(const Sprite& sprite, const Rect& rect, float share, Color color) {
  const Raster raster = RasterOf(sprite, ScaleFor(sprite, rect));
  if (!raster.texture) return;
  const auto vertex = [&](Vector2 at) {
    const Vector2 pixel = toPixels.Point(rect.At(at));
    return SDL_Vertex{{pixel.x, pixel.y}, ToBytes(color * item->tint), {at.x, 1 - at.y}};
  };
  const auto rim = [&](float turn) {
    const Vector2 way{std::sin(turn * 360 * RADIANS_PER_DEGREE), std::cos(turn * 360 * RADIANS_PER_DEGREE)};
    return vertex(Vector2{0.5f, 0.5f} + way * (0.4999f / std::max(std::abs(way.x), std::abs(way.y))));
  };
  const size_t first = vertices.size();
  for (float turn = 0; turn < share; turn += 1.0f / SECTOR_STEPS) {
    vertices.insert(vertices.end(),
                    {vertex({0.5f, 0.5f}), rim(turn), rim(std::min(share, turn + 1.0f / SECTOR_STEPS))});
  }
  commands.push_back({.kind = Command::Kind::Geometry,
                      .clip = clipArea,
                      .color = {255, 255, 255, 255},
                      .texture = raster.texture,
                      .serial = raster.serial,
                      .firstVertex = first,
                      .vertexCount = vertices.size() - first});
}

void Painter::DrawText(const TextRun& run, Vector2 baseline, float outline, Color color) {
  // Words are made quickly, at the frame that shows them, or, where all that comes next is foreseen, here.
  if (paintsAhead && !(isForeseeing && foreseesWords)) return;
  const float pixelSize = std::min(run.size * toPixels.Scale().y, LARGEST_FONT);
  if (pixelSize < 2) return;
  uint64_t identity = MixHash(std::hash<std::string>()(run.text), reinterpret_cast<uintptr_t>(run.font));
  identity = MixHash(identity, std::bit_cast<uint32_t>(outline / run.size) * uint64_t{2} + run.format->italic);
  // Past the frame's time for words, those not made yet wait for a frame held while they are made, a few at a frame.
  const int level = Round(pixelSize * FONT_LEVELS_PER_PIXEL);
  if (defersWords && !cache.Find(identity, level) && WorkClock() >= wordsUntil) {
    wordsDeferred = true;
    CountLate(identity, level);
    return;
  }
  const auto render = [&](Raster& made) {
    const float size = static_cast<float>(made.level) / FONT_LEVELS_PER_PIXEL;
    const int rim = outline > 0 ? std::max(1, Round(outline / run.size * size)) : 0;
    const Font::Picture picture = run.font->Render(run.text, size, rim, run.format->italic);
    made.originX = picture.originX;
    made.originY = picture.originY;
    return picture.surface;
  };
  if (paintsAhead) {
    if (wordBudget && !cache.HoldsAtSize(identity, level)) {
      if (wordBudget->IsSpent()) {
        wordsLeft = true;
        return;
      }
      wordBudget->Pay(FORESEEN_WORD_SECONDS);
    }
    return cache.ForeseenNow(identity, level, render);
  }
  const Raster raster = cache.Get(identity, level, [&](Raster& made) {
    CountLate(identity, level);
    MadeLate(identity, level);
    return render(made);
  });
  if (item->keepsPictures && raster.level == level) standingWords.emplace_back(identity, level);
  const bool isExact = raster.level == level && pixelSize < LARGEST_FONT;
  const float unit =
      isExact ? 1 / toPixels.Scale().y : run.size * FONT_LEVELS_PER_PIXEL / static_cast<float>(raster.level);
  const auto units = [unit](int texels) { return static_cast<float>(texels) * unit; };
  const Vector2 corner{baseline.x - units(raster.originX), baseline.y - units(raster.height - raster.originY)};
  // Hinting can make small letters a few pixels wider than they measure, and they must not run into the next run.
  const float room = run.format->italic ? units(raster.width) : run.width + 2 * units(raster.originX);
  const Vector2 size{std::min(units(raster.width), room), units(raster.height)};
  Copy(raster, {0, 0, raster.width, raster.height}, {corner, corner + size}, ApplyMaterial(item->material, color),
       Snap::KeepSize);
}

}  // namespace velmora::engine
