#pragma once

#include <SDL_rect.h>

#include <cstdint>
#include <unordered_map>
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

  // Once for each frame drawn.
  void BeginFrame();
  // Puts the part drawn by `key` back on the screen, if it is held; false if not.
  bool Restore(uint64_t key, SDL_Surface& screen, const SDL_Rect& part);
  // Holds the screen's pixels within `part` as what `key` draws there, where there is room.
  void Keep(uint64_t key, const SDL_Surface& screen, const SDL_Rect& part);
  void LetGo();
  int64_t HeldBytes() const { return bytes; }

 private:
  struct Entry {
    SDL_Rect rect{};
    int64_t lastUsed = 0;
    std::vector<uint32_t> pixels;
  };

  // Lets go of what has not been used since frame `since`.
  void LetGoOfUnused(int64_t since);

  std::unordered_map<uint64_t, Entry> entries;
  int64_t bytes = 0;
  int64_t frame = 0;
  // The frame in which room was last looked for and none found: it is not looked for again in that frame.
  int64_t fullAt = -1;
};

}  // namespace velmora::engine
