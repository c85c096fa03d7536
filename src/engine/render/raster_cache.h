#pragma once

#include <SDL_render.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace velmora::engine {

// Of one row of a picture: where its pixels that are not wholly clear begin and end, and its longest run of pixels
// that cover wholly what lies beneath, in the picture's own pixels (an empty run where there is none).
struct RowExtent {
  uint16_t seenFrom = 0;
  uint16_t seenTo = 0;
  uint16_t opaqueFrom = 0;
  uint16_t opaqueTo = 0;
};

// A picture or a run of text at one size.
struct Raster {
  // Null when there was nothing to draw.
  std::shared_ptr<SDL_Texture> texture;
  int width = 0;
  int height = 0;
  // Of the texture itself, of which the picture may leave a last row or column unused.
  int textureWidth = 0;
  int textureHeight = 0;
  // For text: where its baseline starts.
  int originX = 0;
  int originY = 0;
  // What it was asked for, in the caller's own measure.
  int level = 0;
  int64_t lastUsed = 0;
  // Tells this raster from every other, even one whose texture came to have the same address.
  uint64_t serial = 0;
  // Every pixel covers what lies beneath it.
  bool isOpaque = false;
  // A rectangle of it whose every pixel does, as the inside of a panel with round corners: empty where there is none
  // worth knowing.
  SDL_Rect opaqueInside{};
  // Row by row, for the software renderer, whose pictures the game blends itself: null where it is not known.
  std::shared_ptr<const std::vector<RowExtent>> rows;
  // Put together from the parts of another, as a size of a pulse is.
  bool isComposed = false;
  // Every pixel the same, as a picture of one colour throughout made at any size is: any part of it of a size shows
  // what all of another picture of that size would.
  bool isUniform = false;
  // Kept whatever else is made, and when all scenes are replaced.
  bool isKept = false;
  // Made for what comes next, and not drawn since.
  bool isForeseen = false;
};

// Keeps rasters by what they show and by size, within a budget. While something grows or shrinks, a raster of half its
// size up to twice it stands in; once its size has held for a few frames it gets an exact one.
class RasterCache {
 public:
  // What the rasters may take together, those that the last frames drew among them. The software renderer keeps
  // them in the game's own memory; a screen's worth of art is a few megabytes, so this holds the screen and several
  // to come back to. Those that the last two frames drew are kept whatever they take: without them each frame would
  // make its own pictures again. The army screen scrolled over all of its heroes needs nearly all of it; at 24 MB it
  // made its cards' pictures again as it scrolled back.
  static constexpr int64_t BUDGET_BYTES = 32 << 20;
  // What letting go leaves free below the budget, so that it need not look through every picture again for each
  // small one made after.
  static constexpr int64_t HEADROOM_BYTES = 2 << 20;
  // Once rasters of this much have been let go, the memory that they took is handed back to the system: the
  // allocator would keep it for the game, and a late player's screens come and go through far more than this.
  static constexpr int64_t RETURNED_BYTES = 8 << 20;
  // Of the pictures let go of with all the scenes, the large ones, such as a map's land or a battle's sky, which take
  // tens to hundreds of milliseconds each to make, are kept for a scene that comes back: those of at least
  // RETURNING_PIXELS, the last drawn first, up to RETURNING_BYTES within the budget. They count in it as any other
  // picture does, and give way first, the last drawn of them last, to the pictures of the scene in front: beside it
  // they held a late player's map, its scenes beneath and the budget's worth of its pictures above the budget. One is
  // taken back only where it would have been made again at that very size, so that what is drawn is as it would be
  // without it.
  static constexpr int64_t RETURNING_PIXELS = 1 << 17;
  static constexpr int64_t RETURNING_BYTES = 24 << 20;
  // What the pictures kept for good may take, within the budget: the loading screen's land and title. Past it, the one
  // drawn longest ago is no longer kept so.
  static constexpr int64_t KEPT_BYTES = 16 << 20;

  // Gives a surface, which the cache frees, and may fill in the origin.
  using Rasteriser = std::function<SDL_Surface*(Raster&)>;
  // A picture's pixels and what the cache reads of them, which can be read on any thread.
  struct Measured {
    SDL_Surface* surface = nullptr;
    bool isOpaque = false;
    SDL_Rect opaqueInside{};
    std::shared_ptr<const std::vector<RowExtent>> rows;
  };
  // Reads a surface for a renderer that is, or is not, the software one, in the layout that it blends quickly. The
  // surface goes with it, as a converted copy where it is laid out otherwise.
  static Measured Measure(SDL_Surface* surface, bool forSoftware);

  explicit RasterCache(SDL_Renderer* renderer);

  // With `exact`, nothing stands in during this frame.
  void BeginFrame(bool exact);
  Raster Get(uint64_t identity, int level, const Rasteriser& rasterise);
  // What Get would give without making anything, as a stand-in of another size while this one has not settled; none
  // where Get would make it.
  std::optional<Raster> Find(uint64_t identity, int level);
  // As Get, of a picture measured already; where another size stands in for it, its surface is freed.
  Raster GetMeasured(uint64_t identity, int level, Measured measured);
  // Holds a picture made for what comes next, at that very size, unless it is held so already. Until it is drawn, it
  // is let go of as any other, and kept for a scene that comes back only once: for the scene that comes after it.
  void Foreseen(uint64_t identity, int level, Measured measured);
  // The same, made here and now, as words are, unless it is held at that very size already.
  void ForeseenNow(uint64_t identity, int level, const Rasteriser& rasterise);
  bool IsSoftware() const { return isSoftware; }
  // Whether a picture is held that Get could give at that size without making one, a size of it that stands in or
  // one kept for a scene that comes back, without counting it as drawn.
  bool Holds(uint64_t identity, int level) const;
  // Whether it is held at that very size, as a picture that another size stands in for while it grows is wanted once
  // it holds still.
  bool HoldsAtSize(uint64_t identity, int level) const;
  // A picture of `width` by `height` that `paint` draws with the renderer, onto a clear one, kept within the same
  // budget. Nothing until it has been asked for in two frames within a few seconds, since one whose size changes
  // every frame is not worth making, while one that pulses through the same few sizes comes back to each of them; nor
  // where it would take the budget over, even once all that the screen does not show has gone.
  // With the software renderer, `lay`, where given, lays its pixels straight into the picture kept instead, 0xAARRGGBB
  // rows at a pitch in bytes, and tells whether it did; where it did not, `paint` draws it.
  std::optional<Raster> Composed(uint64_t identity, int width, int height, bool isOpaque,
                                 const std::function<void()>& paint,
                                 const std::function<bool(uint32_t*, int)>& lay = {});
  // With the software renderer, a picture of `width` by `height` whose every pixel is `pixel` (0xAARRGGBB), kept within
  // the same budget as one put together: a picture of one colour throughout, as the lesson's shade is, is cut from it
  // at every size that it is shown at, pixel for pixel, where it would be scaled from its small one at each. None with
  // an accelerated renderer, which scales a picture as quickly as it copies one, or where it would take the budget
  // over.
  std::optional<Raster> Uniform(uint32_t pixel, int width, int height);
  // The picture at that very size, where it is held, is kept from now on: a screen that shows it again and again,
  // however long between, does not make it again.
  void Keep(uint64_t identity, int level);
  int64_t KeptBytes() const { return keptBytes; }
  // What the last frames drew is no longer kept whatever it takes, as when the screen is replaced by another: the
  // next one's pictures are made in its place, within the budget, rather than beside it.
  void LetGoOfShown();
  // Lets go of every picture, as when all scenes are replaced by another: before the next one is built, so that its
  // scene and its pictures are made where the last one's pictures were. Those of `standing`, at their very sizes, stay
  // as they are, as what stands over the scenes replaced shows them at the next frame.
  void LetGoOfAll(std::span<const std::pair<uint64_t, int>> standing = {});
  int64_t RasterisedCount() const { return rasterised; }
  int64_t HeldBytes() const { return bytes; }
  // What is kept for a scene that comes back.
  int64_t ReturningBytes() const { return returningBytes; }

 private:
  std::optional<Raster> LaidStraight(uint64_t identity, int width, int height, bool isOpaque,
                                     const std::function<bool(uint32_t*, int)>& lay);
  // A picture put together, its size, serial and opacity given it, held among the others and counted in the budget.
  Raster& KeepComposed(uint64_t identity, Raster raster, int width, int height, bool isOpaque);
  bool HasSettled(uint64_t identity, int level);
  Raster* Nearest(uint64_t identity, int level);
  // The picture kept for a scene that comes back, at that very size, back among those held; null where none is.
  Raster* TakeBack(uint64_t identity, int level);
  // Up to `bound` of them.
  void KeepForReturn(int64_t bound);
  Raster Make(int level, const Rasteriser& rasterise);
  // Of what Measure read: `raster` holds its size asked for, its serial and its origin.
  Raster MakeFrom(Raster raster, Measured measured);
  std::shared_ptr<SDL_Texture> TextureOf(SDL_Surface& surface, SDL_ScaleMode scaling);
  // Lets go of what was last drawn before frame `keptSince`, which for the screen's own pictures is what the last two
  // frames did not draw, the longest unused first, until `room` more would be within the budget. Called before a
  // picture is made as well as at each frame's start: a new screen's pictures are made in its first frame, and that
  // frame would otherwise hold them beside the whole budget of those from before. Pictures put together are kept
  // if drawn since `composedKeptSince`.
  void MakeRoom(int64_t room, int64_t keptSince, int64_t composedKeptSince);
  void MakeRoom(int64_t room, int64_t keptSince) { MakeRoom(room, keptSince, keptSince); }

  SDL_Renderer* renderer;
  bool isSoftware = false;
  // Where an accelerated renderer puts pictures together; a larger one is drawn in its parts.
  static constexpr int CANVAS_SIZE = 512;
  std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> canvas{nullptr, &SDL_DestroyTexture};
  std::unordered_map<uint64_t, std::vector<Raster>> rasters;
  // For how many frames in a row each missing size has been asked for.
  std::unordered_map<uint64_t, int> wantedBefore;
  std::unordered_map<uint64_t, int> wantedNow;
  // The frame in which each missing picture to be put together was first asked for, in this span of frames and the
  // one before: a pulse at twelve moments a second comes back to a size within two seconds.
  static constexpr int64_t RECURRING_FRAMES = 180;
  std::unordered_map<uint64_t, int64_t> composedAsked;
  std::unordered_map<uint64_t, int64_t> composedAskedBefore;
  struct Returning {
    uint64_t identity = 0;
    Raster raster;
  };
  std::vector<Returning> returning;
  int64_t returningBytes = 0;
  int64_t keptBytes = 0;
  int64_t frame = 0;
  int64_t bytes = 0;
  int64_t unreturned = 0;
  int64_t rasterised = 0;
  int64_t serials = 0;
  bool exactOnly = false;
};

inline uint64_t MixHash(uint64_t seed, uint64_t value) {
  return (seed ^ (value + 0x9E3779B97F4A7C15 + (seed << 6) + (seed >> 2))) * 0xFF51AFD7ED558CCD;
}

}  // namespace velmora::engine
