#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/math/vector2.h"

struct SDL_Surface;

namespace velmora::engine {

// Pictures begun before there is an engine, at the game's first moment: a game that knows the large picture that its
// first scene shows, and at what size, has it made on a core of its own while the window opens and the services and
// the content are made, where a foresight (engine/render/foresight.h) could begin it only once they are. A painter
// takes one where it would make that very picture, from that very source, at that very size, in its own colours, so
// that what it draws is what it would have made itself; a picture begun for another size, or never asked for, is
// not taken, and is let go of once the painter has drawn a frame with nothing left to make.
//
//   EarlyPictures::Current()->Begin(sprite.Recolored(keepDefaults), sprite.Size(), 1700);
//
// It is the current runtime's (core/runtime/runtime.h): a painter made in that runtime takes from it.
class EarlyPictures {
 public:
  EarlyPictures() = default;
  ~EarlyPictures();
  EarlyPictures(const EarlyPictures&) = delete;
  EarlyPictures& operator=(const EarlyPictures&) = delete;

  static std::shared_ptr<EarlyPictures> Current();
  // The pixels of the longer side at which a painter makes a picture of `shown` reference units at `scale` pixels a
  // unit, on a renderer accelerated or not: what a picture begun here must be begun at to be taken.
  static int LongerSideFor(Vector2 shown, float scale, bool accelerated);

  // `source` as the painter's palette leaves it, `shown` its size in reference units, `longerSide` the pixels of its
  // longer side. It is made at once on a thread of its own.
  void Begin(std::string source, Vector2 shown, int longerSide);
  // The picture begun for exactly these, once made (waited for while it is being made), now the caller's; null where
  // none was begun for them, or it could not be made. Any thread may take one.
  SDL_Surface* Take(const std::string& source, Vector2 shown, int longerSide);
  // The same, only where it is made already: null, and left as it was, where it is still being made.
  SDL_Surface* TakeMade(const std::string& source, Vector2 shown, int longerSide);
  // Whether such a picture was begun and is not taken.
  bool Holds(const std::string& source, Vector2 shown, int longerSide);
  bool IsEmpty();
  // How many were taken so far.
  int64_t TakenCount();
  // What was not taken: a picture still being made is let go of as it is done.
  void LetGo();

 private:
  struct Picture;
  std::vector<std::shared_ptr<Picture>>::iterator Find(const std::string& source, Vector2 shown, int longerSide);

  std::mutex mutex;
  std::vector<std::shared_ptr<Picture>> pictures;
  int64_t taken = 0;
};

}  // namespace velmora::engine
