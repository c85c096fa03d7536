#pragma once

#include <SDL_rect.h>

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

struct SDL_Surface;

namespace velmora::engine {

// Parts of the screen as they were drawn, each by what drew it there: the same calls over the same part give the very
// same pixels. A still screen whose loops come back to the same poses, as a glow that brightens and fades does at
// the shared moments, copies each part back as it was drawn, in place of drawing all that lies under and over it.
class PartCache {
 public:
  // A glow's part at each of a pulse's poses: the late player's kingdom takes some 22 MB.
  static constexpr int64_t BUDGET_BYTES = 24 << 20;
  // A part that no frame has put back for this many drawn frames goes, and makes room for others before any that has.
  static constexpr int64_t UNUSED_FRAMES = 240;
  // Where parts of this much go at once, as when another screen opens over the one they were kept of or they give way
  // to its parts, the memory that they took is handed back to the system. Their pixels lie in the allocator's heap
  // among the game's objects, and the next screen's objects and parts, of other sizes, mostly did not fit in their
  // places: the heap grew beside them.
  static constexpr int64_t RETURNED_BYTES = 8 << 20;
  // What the parts not yet put back may take of the budget. A pulse comes back to its lights within two seconds, so
  // the still kingdom's parts are put back at its next rounds and make room for more, until all of it is kept; a
  // screen that moves on, as a summon's rays that turn for twelve seconds do, keeps at each moment parts that never
  // come back before they go, and without this held the whole budget of them above what the screen beneath keeps.
  static constexpr int64_t UNPROVEN_BYTES = 8 << 20;

  // Once for each frame drawn.
  void BeginFrame();
  // Puts the part drawn by `key` back on the screen, if it is held; false if not. Where the screen holds what
  // `before` drew there, as the last frame left it, only the pixels that differ from those are copied, and `changed`
  // is set to the box around them, empty where none do; else to the whole part.
  bool Restore(uint64_t key, SDL_Surface& screen, const SDL_Rect& part, uint64_t before = 0,
               SDL_Rect* changed = nullptr);
  // Whether `key`'s part is held at `part`, to be put back on `screen`.
  bool Holds(uint64_t key, const SDL_Surface& screen, const SDL_Rect& part) const;
  // Holds the screen's pixels within `part` as what `key` draws there, where there is room; false where it is not
  // held.
  bool Keep(uint64_t key, const SDL_Surface& screen, const SDL_Rect& part);
  void LetGo();
  int64_t HeldBytes() const { return bytes; }
  // Of them, what the parts not yet put back take.
  int64_t UnprovenBytes() const { return unproven; }

 private:
  // Of each row of a part, the columns from the first that differs between two keys' pixels up to past the last; the
  // same two where none does.
  using Columns = std::pair<uint16_t, uint16_t>;
  // Where the pixels of an entry differ from those that another key drew in the same place: a pulse goes from one of
  // its lights to the next, the same each time, and where a soft glow only brightens, a good part of the boxes drawn
  // again around it, and of what lies over it, stays as it was.
  struct Difference {
    uint64_t from = 0;
    std::vector<Columns> rows;
    SDL_Rect box{};
  };
  struct Entry {
    SDL_Rect rect{};
    int64_t lastUsed = 0;
    // Put back at least once since it was kept.
    bool isProven = false;
    std::vector<uint32_t> pixels;
    std::vector<Difference> differences;
  };
  // A pulse rises and falls, so a light follows one of two others.
  static constexpr size_t DIFFERENCES_KEPT = 3;

  // The difference of `entry` from what `before` drew in the same place, found once from their pixels; null where
  // that is not held.
  const Difference* DifferenceFrom(Entry& entry, uint64_t before);
  // Lets go of what has not been used since frame `since`, or only of that which was never put back.
  void LetGoOfUnused(int64_t since, bool onlyUnproven = false);
  static int64_t BytesOf(const Entry& entry);

  std::unordered_map<uint64_t, Entry> entries;
  int64_t bytes = 0;
  int64_t unproven = 0;
  int64_t frame = 0;
  // The frame in which room was last looked for and none found: it is not looked for again in that frame.
  int64_t fullAt = -1;
};

}  // namespace velmora::engine
