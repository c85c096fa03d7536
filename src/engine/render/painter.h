#pragma once

#include <SDL_rect.h>
#include <SDL_render.h>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/render/backdrop.h"
#include "engine/render/draw_list.h"
#include "engine/render/part_cache.h"
#include "engine/render/pixel_blend.h"
#include "engine/render/raster_cache.h"

namespace velmora::engine {

class EarlyPictures;
class FrameBudget;
class Sprite;
class Viewport;
struct TextRun;

// Turns a draw list into renderer calls. A graphic paints in its object's own coordinates; the painter adds the
// transform, clip, tint, material and palette.
class Painter {
 public:
  // `target`, the picture that the renderer draws into, when it is not a window's.
  explicit Painter(SDL_Renderer* renderer, SDL_Surface* target = nullptr);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // A picture's source, as the wearer's palette colours it, made at `longerSide` pixels along its longer side, `shown`
  // its size in reference units: as every picture is made. It touches nothing but what it is given, and can be run on
  // any thread: null, with `error` set, where the source cannot be drawn.
  static SDL_Surface* Rasterise(const std::string& source, Vector2 shown, int longerSide, Material material,
                                std::string& error);
  // The pixels along the longer side at which a picture of `shown` reference units, drawn whole at `scale` pixels to
  // the unit, is made.
  static int LongerSideFor(Vector2 shown, float scale, bool accelerated);

  // With `exact`, everything is rasterised at precisely its size, as a screenshot wants.
  void PaintFrame(const DrawList& list, const Viewport& viewport, bool exact);
  // Works out the frame's picture without drawing it, and tells whether it differs from the one drawn last. What
  // changed only where opaque pictures in front hide it, in this frame and in the last one drawn, as beneath a screen
  // that covers another, makes no difference: the frame is then taken as drawn.
  bool Prepare(const DrawList& list, const Viewport& viewport, bool exact);
  // Draws what was prepared.
  void DrawPrepared();
  // Draws what was prepared where it differs from the last frame drawn, over that frame: for a renderer that keeps
  // its picture from one frame to the next, as the software one does. Returns the parts of the screen drawn again.
  std::vector<SDL_Rect> DrawChanges();
  bool KeepsItsPicture() const { return !isAccelerated || drawsOverLastFrame; }
  // For an accelerated renderer whose window keeps its last frame, as an OpenGL one that is never swapped does.
  void DrawOverLastFrame() { drawsOverLastFrame = true; }
  // For a renderer that does not keep its picture: draws what was prepared where it differs from the last frame drawn,
  // over that frame, in a picture of the screen's size that is kept, and copies that picture to the screen. With
  // OpenGL on a software driver every pixel drawn costs, and a screen whose glows pulse would be drawn whole at each
  // moment. Where no such picture can be had, the frame is drawn whole.
  void DrawThroughKept();
  // The next frame is drawn whatever it shows: what was drawn is gone from the screen.
  void Invalidate() {
    drawn.clear();
    partsOnScreen.clear();
    drawnKey = 0;
    repeats = nullptr;
  }
  // The screen is replaced by another: nothing of the last frame's picture is kept for it.
  void LetGoOfShown();
  // All scenes are being replaced by another, which is not yet built: every picture kept goes, those of the last frame
  // too, and the next frame is drawn whole.
  void LetGoOfAll();
  int64_t RasterisedCount() const { return cache.RasterisedCount(); }
  // Of those, the pictures made together with others of the same frame, on other cores.
  int64_t RasterisedTogetherCount() const { return rasterisedTogether; }
  // Whether the pictures that a frame lacks are made together, as they are unless this is turned off.
  void RasteriseTogether(bool together) { rasterisesTogether = together; }
  // Whether a frame in play that lacks large pictures, or many, is held while they are made on other cores, the last
  // frame drawn standing meanwhile, as it is unless this is turned off. A frame drawn exactly never is.
  void HoldFrames(bool hold) { holdsFrames = hold; }
  // The clock, in seconds, by which a frame is held for HELD_SECONDS at most: the steady clock, unless this gives the
  // game's own, as a test's driver steps it, whose holds then do not follow the machine's load; the frame's time for
  // its words is then the time that its core worked on it.
  void TimeHoldsBy(std::function<double()> seconds);
  // What the pictures kept take together.
  int64_t HeldBytes() const { return cache.HeldBytes(); }
  // Whether pictures are being made ahead on other cores, which the time between frames lets them finish.
  bool MakesAhead() const { return !ahead.empty() || wasHeld; }
  // Whether the last frame prepared was held while its pictures are made, and how many frames were held so.
  bool IsHolding() const { return wasHeld; }
  int64_t HeldFrameCount() const { return heldFrames; }
  // The pictures made so.
  int64_t MadeAheadCount() const { return madeAhead; }
  // The pictures, small pictures and words that a frame in play was the first to ask for: neither foreseen, nor begun
  // ahead as they faded in, nor begun before the game, nor made for a frame before it, so that the frame that first
  // shows them makes them, or is held while they are made. Each is counted once, at the frame that asks for it, until
  // it is made: a frame held for it, and the next that asks for it again, count it once, so that the count follows
  // what the game asks for and when, not how quickly the machine makes it.
  int64_t LateCount() const { return late; }
  // Of the last frame prepared.
  int64_t LateInLastFrame() const { return lateInFrame; }
  // Waits until every picture being made on other cores, ahead, foreseen or for frames held, is made, as a machine
  // with cores to spare would have made it by the next frame: the frames after it then go as they would there,
  // whatever the machine's load.
  void AwaitMaking();
  // Begins to make, on other cores, the large pictures that `list` draws, which is not shown yet: what comes next,
  // for the frame that first shows it (engine/render/foresight.h). Nothing of it is drawn. With `small`, its small
  // pictures too; with `words`, its words, at once, here: within `wordBudget` where one is given, each paid for by
  // its estimate, FORESEEN_WORD_SECONDS, those past it left for another call (LeftWords).
  void Foresee(const DrawList& list, const Viewport& viewport, bool small = false, bool words = false,
               FrameBudget* wordBudget = nullptr);
  bool LeftWords() const { return wordsLeft; }
  static constexpr double FORESEEN_WORD_SECONDS = 25e-6;
  // Whether pictures foreseen are being made, and how many were made so.
  bool Foresees() const { return !foreseen.empty(); }
  int64_t ForeseenCount() const { return madeForeseen; }
  // Of the last frame drawn: the renderer calls it made, and those it left out because what they drew was covered.
  size_t DrawnCount() const { return drawnCount; }
  size_t HiddenCount() const { return hiddenCount; }
  // The pixels that it drew again, and of them those that it put back as the same calls had drawn them before.
  int64_t RedrawnArea() const { return redrawnArea; }
  int64_t RestoredArea() const { return restoredArea; }
  // What the parts of the screen kept as they were drawn take.
  int64_t PartsHeldBytes() const { return keptParts.HeldBytes(); }
  // Whether the last frame drawn went from the frame before it as it had gone before, and put back the same parts
  // with nothing more worked out.
  bool WasRepeated() const { return wasRepeated; }

  // These three last until the graphic has finished.
  void SetLocalTransform(const Affine& transform);
  void Clip(const Rect& rect);
  // For things that drift slowly and would jitter if they were kept on whole pixels.
  void AllowFractionalPixels() { snaps = !isAccelerated; }
  // What the graphic paints drifts all the time over what lies beneath, as falling snow does. With the software
  // renderer, a frame in which only it and what lies over it have moved puts back what lies beneath from a backdrop
  // kept of it, where each of them was and is, and draws them again there.
  void Drifts();
  // What the graphic paints grows or shrinks at every frame, as a cloud that drifts apart does: each of its sizes is
  // shown for a frame or two, so none is put together into a picture of its own to keep, and scaling it straight onto
  // the screen gives the very same pixels without the making and the room that such pictures would take from the
  // screen's others.
  void Grows() { grows = true; }
  // The part of the graphic's plane that can be seen.
  Rect VisibleArea() const;
  // The screen's pixels to one unit of the graphic's plane, along its longer axis.
  float PixelsPerUnit() const;
  // Which of Graphic::Strips to paint, or -1 for all.
  int Strip() const { return item->strip; }

  void Fill(const Rect& rect, Color color);
  void Draw(const Sprite& sprite, const Rect& rect, Color color);
  // Of the picture that would fill `rect`, only what lies within `part`, as a picture that covers a box of another
  // shape shows it: only that much of it is rasterised and kept.
  void DrawPart(const Sprite& sprite, const Rect& rect, const Rect& part, Color color);
  // For many small short-lived copies: sizes share a few rasters.
  void DrawCoarse(const Sprite& sprite, const Rect& rect, Color color);
  void DrawSliced(const Sprite& sprite, const Rect& rect, float unitsPerPixel, Color color);
  void DrawTiled(const Sprite& sprite, const Rect& rect, float unitsPerPixel, Color color);
  // The share of a full turn, clockwise from the top.
  void DrawSector(const Sprite& sprite, const Rect& rect, float share, Color color);
  // With an outline width, draws the rim around the letters instead of the letters.
  void DrawText(const TextRun& run, Vector2 baseline, float outline, Color color);

 private:
  struct Patch {
    int x, y, width, height;
  };
  // One renderer call of a frame.
  struct Command {
    enum class Kind : uint8_t { Copy, Fill, Geometry };
    Kind kind = Kind::Fill;
    SDL_Rect clip{};
    SDL_Color color{};
    // For a copy: the picture, whose serial tells it from any other that has had the same address.
    std::shared_ptr<SDL_Texture> texture;
    uint64_t serial = 0;
    bool isOpaque = false;
    // Of the picture, in its own pixels.
    SDL_Rect opaqueInside{};
    std::shared_ptr<const std::vector<RowExtent>> rows;
    SDL_Rect from{};
    SDL_FRect to{};
    double angle = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    // For a fill, its area; for geometry, its vertices.
    SDL_Rect area{};
    size_t firstVertex = 0;
    size_t vertexCount = 0;
    // What KeyOf gives for it, once worked out, else 0: a command the same as the last frame's in its place takes
    // that one's.
    uint64_t key = 0;
    // A copy pixel for pixel of a picture whose every pixel is the same.
    bool isUniform = false;

    bool operator==(const Command& other) const;
  };
  // Edges round each edge to a pixel line. KeepSize is for text, whose rasters are made at exactly their size: one
  // that fits, or is a little wider as hinting makes letters, keeps its own size, so that letters are never scaled by a
  // pixel.
  enum class Snap { Edges, KeepSize };

  // The steps of Prepare. Takes what was made on other cores since the last frame, and lets go of the parts kept of a
  // screen no longer in front.
  void BeginPreparing(const DrawList& list, bool exact);
  // Counts the frames of the screens shown, from which a frame may be held, and begins the frame's time for words.
  void BeginHoldsAndWords(const DrawList& list, bool exact);
  // The frame's renderer calls, from the back, each graphic asking for its pictures as it paints; those wholly faded
  // out have theirs begun ahead.
  void PaintList(const DrawList& list, const Viewport& viewport, bool exact, SDL_Point output);
  // The pictures that the frame lacks are made together on other cores while it is held.
  void HoldForWaiting();
  // Nothing of the frame is drawn: the last frame drawn stays on the screen.
  void StandHeld();
  // The frame is painted: what was begun before the game for its first frame and not asked for by now goes.
  void EndPainting(bool exact);
  // Whether what was painted differs from the last frame drawn where it is seen; where it does not, it stands as the
  // frame drawn.
  bool DiffersFromDrawn(SDL_Point output);
  // Of `part` alone where one is given, as fractions of the picture from its top left.
  Raster RasterOf(const Sprite& sprite, float scale, const Rect* part = nullptr);
  // Makes the pictures that this frame found waiting, with helpers on other cores, and keeps them.
  void RasteriseWaiting();
  // Takes the item's transform and clip as those of what is painted next.
  void Enter(const DrawItem& next);
  // Of a graphic wholly faded out, as one that a transition or a popup fades in from nothing is at its first moment:
  // its large pictures that are not kept begin to be made on another core, while nothing of it is drawn.
  void PaintAhead(const DrawItem& next);
  // Keeps the pictures made ahead that are done, for the frame that draws them first.
  void CollectAhead();
  // Where a size of that picture is being made ahead, waits for it and keeps it: true where one was.
  bool AwaitAhead(uint64_t identity);
  float ScaleFor(const Sprite& sprite, const Rect& rect) const;
  void Copy(const Raster& raster, Patch source, const Rect& rect, Color color, Snap snap);
  // With the software renderer, a picture of one colour throughout drawn upright, `small` as it is made, is cut at its
  // size from one picture of that colour as large as the screen and copied pixel for pixel: false where it is not so
  // drawn.
  bool DrawUniform(const Raster& small, const Rect& rect, Color color);
  // Where the command at `index`, in this frame and in the last one drawn, is a part of the same picture of one colour
  // throughout, which moved or changed its size, as the strips of a shade around a hole that closes in do: what
  // either covers and the other does not, the only pixels that it changed, go `into`.
  bool UniformMoved(size_t index, std::vector<SDL_Rect>& into) const;
  // Puts the upright copies from `first` on, of one raster, together into one picture drawn pixel for pixel, once it
  // has been asked for in two frames in a row; false while it is not.
  bool ComposeFrom(size_t first, const Raster& raster);
  // With the software renderer, what `copies` adds as one such picture, where it can be; else as it stands.
  void ComposedOr(const Raster& raster, const std::function<void()>& copies);
  void ApplyClip();
  // The pixels that a command may touch, and those that it covers with an opaque colour.
  SDL_Rect ReachOf(const Command& command, const std::vector<SDL_Vertex>& among) const;
  SDL_Rect CoverOf(const Command& command) const;
  // What of each command is left to draw once the opaque pictures drawn after it are laid over it.
  struct Uncovered {
    // Wholly under them.
    std::vector<bool> hidden;
    // For a command that they cover in part and that can be clipped without changing its pixels, the parts of it
    // that are still seen, pieces[first[i]] up to pieces[first[i + 1]]; none where all of it is seen.
    std::vector<size_t> first;
    std::vector<SDL_Rect> pieces;
    // For a copy that the game draws itself pixel for pixel, the runs of its rows that are still seen once the opaque
    // pixels drawn after it are laid over it, by blocks of eight by eight: runs from runsOf[i].first up to
    // runsOf[i].second, where hasRuns[i]; elsewhere it is drawn whole.
    std::vector<bool> hasRuns;
    std::vector<std::pair<uint32_t, uint32_t>> runsOf;
    std::vector<PixelRun> runs;
  };
  // How the game draws a command itself, if it does.
  enum class Direct { None, Copied, Blended, Turned, Scaled };
  // From the front back.
  // Only the commands from `begin` up to `end` are laid over one another: those after it are left out, as a backdrop
  // of what lies beneath them is drawn, and nothing is found for those before it, which are not drawn.
  Uncovered FindHidden(size_t end = SIZE_MAX, size_t begin = 0) const;
  void FindSeenRuns(Uncovered& uncovered, size_t end, size_t begin) const;
  Direct DirectWayOf(const Command& command) const;
  // Runs a command within `clip`, where `uncovered` leaves it to be seen.
  void RunUncovered(const Uncovered& uncovered, size_t index, const SDL_Rect& clip);
  // The parts of the screen where this frame differs from the last one drawn, or the whole screen. What opaque
  // pictures in front hide, in this frame (`uncovered`) or in the last one, is no part of them.
  std::vector<SDL_Rect> FindChanges(const Uncovered& uncovered) const;
  // Whether any command that differs from the last frame drawn is seen, in this frame or in that one.
  bool SeesChanges(const Uncovered& uncovered) const;
  // Whether the last frame drawn knows which of its commands were hidden.
  bool KnowsHiddenDrawn() const { return drawnUncovered.hidden.size() == drawn.size(); }
  // What of this frame's commands is seen, found once for the frame.
  Uncovered TakeUncovered();
  // This frame's commands stand as the last frame drawn, with what of them was seen.
  void StandAsDrawn(Uncovered uncovered);
  // Which commands of this frame, and of the last one drawn, differ: those at the same place, or else all between the
  // first and the last difference.
  void FindChanged(std::vector<size_t>& now, std::vector<size_t>& before) const;
  // With the software renderer the parts drawn again can follow what each changed command drew, its rows' seen runs
  // where the game blends it itself, rather than its box: a round glow's clear corners and what the opaque pictures
  // in front of it hide are left out. None where that is not known, or leaves out too little of `changes`.
  std::vector<SDL_Rect> FindChangedParts(const Uncovered& uncovered, const std::vector<SDL_Rect>& changes) const;
  // Draws those parts, which do not overlap, over the last frame, a command at a time. Returns what of them changed:
  // of a part put back over the one that the last frame left in its place, only the box around the pixels that
  // differ. `onScreen` is what the last frame left, by part; `keys` is set to what draws each part, where the parts
  // are kept.
  std::vector<SDL_Rect> DrawParts(const Uncovered& uncovered, const std::vector<SDL_Rect>& parts,
                                  const std::unordered_map<uint64_t, std::pair<SDL_Rect, uint64_t>>& onScreen,
                                  std::vector<uint64_t>& keys);
  // With the software renderer while ambient loops are paced, as on a still screen in a window, the parts drawn are
  // kept as they were drawn, each by what drew it, and put back where the same calls draw them again.
  bool KeepsParts() const;
  // What draws each part: every command seen that reaches into it, in order, given what each reaches. Zero for one
  // that a picture scaled through a copy of itself reaches into and out of, as that is drawn whole, over other parts
  // too.
  std::vector<uint64_t> KeysOfParts(const Uncovered& uncovered, const std::vector<SDL_Rect>& parts,
                                    const std::vector<SDL_Rect>& reaches) const;
  // What a command of this frame draws, for the key of a part.
  uint64_t KeyOf(const Command& command) const;
  // The software renderer scales or turns it through a copy of itself, which a clip may change.
  bool IsScaledThroughCopy(const Command& command) const;
  void Run(const Uncovered& uncovered, size_t index, const SDL_Rect& clip);
  // An accelerated renderer's smoothing for this command's picture: none for a copy pixel for pixel.
  void SmoothFor(const Command& command);
  // Blends a copy pixel for pixel itself, where the renderer's own blend would take each pixel on its own, and only
  // where it is seen; false when it is not such a copy.
  bool BlendDirectly(const Uncovered& uncovered, size_t index, const SDL_Rect& clip);
  // The picture that the renderer draws into, where the game can blend into it itself.
  SDL_Surface* DirectTarget() const;
  // Where the commands from `now` up to `nowEnd` differ from those of the last frame drawn from `before` up to
  // `beforeEnd`: in place where there are as many, else everything between the first and the last difference.
  void AddDifferences(size_t now, size_t nowEnd, size_t before, size_t beforeEnd, std::vector<SDL_Rect>& into) const;
  // Grows each change over the pictures from `scaledFrom` on that are scaled through a copy of themselves and meet it
  // (clipped, they may fall on their pixels a little differently), and joins those that overlap where that covers no
  // more than twice what they do apart: a figure's parts, each moved a little, are drawn again once, not part by part.
  void Settle(std::vector<SDL_Rect>& changes, size_t scaledFrom) const;
  // With something that drifts on the screen and its backdrop kept, draws the frame over the last one as DrawChanges
  // does, putting back what lies beneath the drifting things from the backdrop where only they and what lies over
  // them have changed. False where the frame is to be drawn as any other.
  bool DrawOverBackdrop(std::vector<SDL_Rect>& shown);
  // Draws the whole frame, keeping what lies beneath the drifting things as the backdrop.
  void DrawWholeOverBackdrop(SDL_Surface& screen);
  // The first of the commands before `end` to draw a change from: the last one that covers all of it with an opaque
  // colour, as what lies under it is not seen there; where none does, the change is cleared and drawn from the first.
  size_t StartOfChange(const SDL_Rect& change, size_t end, const std::vector<bool>& hidden);
  // Draws the commands from `from` up to `to` that reach into `area`, where `uncovered` leaves them to be seen.
  void RunWithin(const Uncovered& uncovered, size_t from, size_t to, const SDL_Rect& area);
  // The pixels that each of the frame's commands may touch, worked out once for the many parts drawn again.
  void FindReaches();
  // What a frame's calls draw, all of them in order, for telling a frame from any other. Each command's key is kept
  // with it.
  uint64_t KeyOfFrame();
  // Where this frame follows the last one drawn as a frame with the same calls followed one with the same calls
  // before, and every part it put back is still kept, puts them back again as it did; false where it does not.
  // `isPartsFrame` tells whether it began a frame of the parts kept.
  bool Repeat(std::vector<SDL_Rect>& shown, const std::unordered_map<uint64_t, std::pair<SDL_Rect, uint64_t>>& onScreen,
              bool& isPartsFrame);
  // Once every part of a frame drawn was put back, what it put back, to be put back so again.
  void KeepTurn(const std::vector<SDL_Rect>& parts, const std::vector<uint64_t>& keys, const Uncovered& uncovered);

  SDL_Renderer* renderer;
  SDL_Surface* target;
  bool isAccelerated = false;
  bool drawsOverLastFrame = false;
  bool blendsDirectly = false;
  bool fillsDirectly = false;
  RasterCache cache;
  Raster white;
  Affine screenToPixels;
  const DrawItem* item = nullptr;
  Affine toPixels;
  Rect clipPixels;
  SDL_Rect clipArea{};
  Rect outputPixels;
  bool snaps = true;
  bool drifts = false;
  bool grows = false;
  // The first command of something that drifts, of this frame and of the last one drawn, or their count.
  size_t firstDrift = 0;
  size_t drawnFirstDrift = 0;
  Backdrop backdrop;
  std::vector<SDL_Rect> reaches;
  // Whether all that lies beneath moved in the last frame drawn: while it does every frame, as while the party walks
  // and the view follows, no backdrop is kept.
  bool beneathMovedWhole = false;
  bool cropsToVisible = true;
  // The copies asked for, whole, and of them those scaled: what ComposedOr may put together.
  int64_t copiesMade = 0;
  int64_t scaledCopiesMade = 0;
  // A picture that the frame lacks, which RasterOf found and left for RasteriseWaiting: its source
  // as the wearer colours it, worked out as it is found.
  struct Waiting {
    uint64_t identity = 0;
    int level = 0;
    std::string source;
    Vector2 size;
    Material material = Material::Default;
    // Of the sprite, for the error where it cannot be drawn: by then its scene may be gone.
    std::string address;
    bool keeps = false;
  };
  std::vector<Waiting> waiting;
  bool rasterisesTogether = true;
  int64_t rasterisedTogether = 0;
  struct Made {
    RasterCache::Measured measured;
    std::string error;
  };
  // Makes each picture of `all`, the game's core and up to three others each taking the next one: it touches nothing
  // but what it is given, and can be run on any thread.
  static std::vector<Made> MakeTogether(const std::vector<Waiting>& all, bool forSoftware, EarlyPictures* early);
  // Keeps what was made, in the order asked for, as it would have been made one by one.
  void KeepMade(const std::vector<Waiting>& all, std::vector<Made>& made);
  // A frame that lacks a large picture is held: the last picture drawn stays on the screen while the frame's
  // missing pictures are made together on other cores, and the first frame after they are done draws with them,
  // the game going on meanwhile. A picture made at that frame would keep the game's core from the frames before it
  // and after it alike: the home's story at 1800 pixels takes a third of a second to make.
  struct Held {
    std::shared_ptr<const std::vector<Waiting>> pictures;
    std::future<std::vector<Made>> made;
    // Of pictures foreseen: what was made, once taken from `made`, and how many of them the cache holds already.
    std::vector<Made> taken;
    bool isTaken = false;
    size_t kept = 0;
    // Whether the picture at `at` is still to come: being made, or made and not yet held by the cache.
    bool IsToCome(size_t at) const { return !isTaken || at >= kept; }
  };
  std::vector<Held> held;
  // Whether the frame's missing pictures are enough to hold it for: of at least HELD_PIXELS together by their longer
  // sides, however many they are (a hold stands the screen still for a frame at least, where a score of small ones
  // made together take a millisecond or two of this one), within HELD_FRAMES_AFTER_CHANGE frames of a scene's coming or
  // going, where the frames have not been held for HELD_SECONDS already (counted from the frame's start where they have
  // not been held). A screen that stands, as a list that scrolls over new pictures at every frame, is never held: it
  // would stand still while it moves.
  bool HoldsFor() const;
  // Keeps what the held frames' pictures have made, once all of it is done, or with `wait` whatever is left.
  void CollectHeld(bool wait);
  bool IsHeldPicture(uint64_t identity, int level) const;
  // Whether another size of it that may stand in for it, of half its size up to twice, is being made for the frames
  // held: the first frame after them draws with it, as a picture that grows is drawn, and the frames held meanwhile
  // begin no more sizes of a map that grows as it opens.
  bool IsHeldStandIn(uint64_t identity, int level) const;
  // Whether a frame may be held now, within a scene's first moments and for no longer than HELD_SECONDS.
  bool MayHold() const;
  // The pictures foreseen, being made, by the lists that asked for them; a frame that asks for one of them is held
  // for it as for one that it lacks, or, where it may not be, waits for it.
  std::vector<Held> foreseen;
  std::vector<Waiting> foreseeing;
  // The pictures begun before the game (engine/render/early_pictures.h), taken where one is what a frame or a
  // foresight asks for, and let go of once a frame is drawn with nothing left to make.
  std::shared_ptr<EarlyPictures> early;
  bool isForeseeing = false;
  bool foreseesSmall = false;
  bool foreseesWords = false;
  FrameBudget* wordBudget = nullptr;
  bool wordsLeft = false;
  bool awaitsForeseen = false;
  int64_t madeForeseen = 0;
  // Keeps in the cache what the foreseen pictures have made, or with `wait` all of them, once made. Without `wait`,
  // no more than FORESEEN_BYTES_KEPT of them at a frame: each is copied into a picture of the renderer's on the game's
  // core, and a scene foreseen whole, as home with its map and backdrop, would take a frame tens of milliseconds to
  // copy at once; the rest are kept at the frames after it, or at once where a frame asks for one of them.
  void CollectForeseen(bool wait, bool whole = false);
  static constexpr int64_t FORESEEN_BYTES_KEPT = 4 << 20;
  // Whether some of the pictures foreseen are made and not yet kept, and whether this is one of them: a frame that
  // draws it keeps them all at once, as it would have found them kept.
  bool keepsForeseenOver = false;
  bool IsForeseenAndMade(uint64_t identity, int level) const;
  bool IsForeseen(uint64_t identity, int level) const;
  // Counts a picture or word that this frame asks for first, unless it is counted already and not yet made; and
  // forgets it once it is made.
  void CountLate(uint64_t identity, int level);
  void MadeLate(uint64_t identity, int level);
  std::unordered_set<uint64_t> lateAsked;
  // The words that the last frame drew of what keeps its pictures, the loading screen's: they stand through the
  // letting go of all, as the scenes beneath it are replaced, since the very next frame shows them again.
  std::vector<std::pair<uint64_t, int>> standingWords;
  int64_t late = 0;
  int64_t lateInFrame = 0;
  static constexpr int64_t HELD_PIXELS = 1 << 17;
  static constexpr int64_t HELD_FRAMES_AFTER_CHANGE = 30;
  std::vector<const SceneObject*> shownLast;
  int64_t framesShown = 0;
  static constexpr double HELD_SECONDS = 1.0;
  // In the seconds of the hold's clock.
  double heldSince = 0;
  std::function<double()> holdClock;
  double HoldClock() const;
  bool wasHeld = false;
  bool holdsFrames = true;
  // The words that a frame lacks are made at it for WORDS_SECONDS at most, from the frame's start; past that it is
  // held and the rest are made at the frames after it.
  static constexpr double WORDS_SECONDS = 0.006;
  bool defersWords = false;
  bool wordsDeferred = false;
  // In the seconds of the work clock: the hold's clock where it is the steady one, as in a window; the time that the
  // game's core has worked for it where the holds follow the game's own clock, as a test's do, which a loaded machine
  // does not stretch.
  double wordsUntil = 0;
  double WorkClock() const;
  int64_t heldFrames = 0;
  // The pictures being made ahead, by what they show and their size.
  struct Ahead {
    uint64_t identity = 0;
    int level = 0;
    std::future<RasterCache::Measured> made;
  };
  std::vector<Ahead> ahead;
  void Keep(Ahead& making);
  bool paintsAhead = false;
  bool exactFrame = false;
  int64_t madeAhead = 0;
  // Only pictures of at least this many pixels a side are made ahead: a smaller one takes less than a millisecond,
  // and is made with the frame's others.
  static constexpr int LEAST_AHEAD_LEVEL = 256;
  static constexpr size_t MOST_AHEAD = 4;
  // The cores that help the game's own: the picture library makes each picture on its own, with nothing shared.
  static constexpr size_t MOST_RASTER_HELPERS = 3;
  std::vector<Command> commands;
  std::vector<SDL_Vertex> vertices;
  std::vector<Command> drawn;
  std::vector<SDL_Vertex> drawnVertices;
  // What of each command drawn last was seen.
  Uncovered drawnUncovered;
  // What of each command of this frame is seen, where Prepare found it.
  Uncovered prepared;
  bool hasPrepared = false;
  SDL_Rect drawnOutput{};
  std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> kept{nullptr, &SDL_DestroyTexture};
  int keptWidth = 0;
  int keptHeight = 0;
  size_t drawnCount = 0;
  size_t hiddenCount = 0;
  int64_t redrawnArea = 0;
  int64_t restoredArea = 0;
  PartCache keptParts;
  // The parts of the last frame drawn that stand on the screen as what drew them there, by the part's place: the key
  // of each, for a part put back in the same place at the next frame.
  std::unordered_map<uint64_t, std::pair<SDL_Rect, uint64_t>> partsOnScreen;
  // The scenes that the parts kept were drawn in.
  std::vector<const SceneObject*> partsShown;
  // How many runs the last frame had, to make room for as many.
  mutable size_t runsBefore = 0;
  // A still screen's loops come back to the same poses at each round, so that it goes from one frame to the next as
  // it went a round before: what the painter found then, the parts that differ and what draws each, and what of the
  // commands was seen, stands for the frames with the same calls as long as their parts are kept. By the keys of the
  // frame before and of the frame.
  struct Turn {
    uint64_t before = 0;
    uint64_t after = 0;
    std::vector<SDL_Rect> parts;
    std::vector<uint64_t> keys;
    Uncovered uncovered;
    int64_t redrawnArea = 0;
    size_t hiddenCount = 0;
    int64_t bytes = 0;
    int64_t lastUsed = 0;
  };
  // A round of some 21 moments, and of loops of other lengths beside it, comes back within these. Where they are
  // full, a turn not used for as many frames as a part kept goes; else no more are kept, and those kept are used at
  // their rounds.
  static constexpr size_t TURNS_KEPT = 96;
  static constexpr int64_t TURNS_BYTES = 4 << 20;
  std::unordered_map<uint64_t, Turn> turns;
  int64_t turnsBytes = 0;
  // Frames drawn over the last one.
  int64_t changedFrames = 0;
  // The keys of this frame's calls and of the last frame drawn, where they are worked out (while parts are kept), or 0.
  uint64_t frameKey = 0;
  uint64_t drawnKey = 0;
  // What this frame repeats, where Prepare found it.
  Turn* repeats = nullptr;
  bool wasRepeated = false;
};

}  // namespace velmora::engine
