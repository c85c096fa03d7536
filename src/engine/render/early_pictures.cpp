/*
 * Makes pictures on detached threads and hands each finished surface to a single taker. The
 * object's mutex guards the list, and each picture has a mutex and condition of its own, through
 * which its thread reports that it is done. Begin lists a picture and starts its thread, Take and
 * TakeMade remove it together with its surface, and LetGo empties the list. Of a picture let go
 * of, the surface is freed by LetGo if it is made by then, else by its thread.
 */
#include "engine/render/early_pictures.h"

#include <SDL.h>

#include <algorithm>
#include <condition_variable>
#include <thread>
#include <utility>

#include "core/runtime/runtime.h"
#include "engine/render/material.h"
#include "engine/render/painter.h"

namespace velmora::engine {

// The list and the making thread share it, so it lives until both are done with it. The source and
// sizes stay as they are once the thread starts and are read without a lock; the rest is guarded
// by `mutex`.
struct EarlyPictures::Picture {
  std::string source;
  Vector2 shown;
  int longerSide = 0;

  std::mutex mutex;
  std::condition_variable done;
  bool isMade = false;
  // Nobody will take it: it goes as soon as it is made.
  bool isLetGo = false;
  SDL_Surface* surface = nullptr;
};

namespace {

struct Held {
  std::shared_ptr<EarlyPictures> pictures = std::make_shared<EarlyPictures>();
};

}  // namespace

EarlyPictures::~EarlyPictures() { LetGo(); }

std::shared_ptr<EarlyPictures> EarlyPictures::Current() { return Runtime::State<Held>().pictures; }

int EarlyPictures::LongerSideFor(Vector2 shown, float scale, bool accelerated) {
  return Painter::LongerSideFor(shown, scale, accelerated);
}

void EarlyPictures::Begin(std::string source, Vector2 shown, int longerSide) {
  auto picture = std::make_shared<Picture>();
  picture->source = std::move(source);
  picture->shown = shown;
  picture->longerSide = longerSide;
  {
    const std::scoped_lock lock(mutex);
    pictures.push_back(picture);
  }
  // Its own thread, which nobody waits for: a picture let go of before it is made must not hold up whoever lets go.
  std::thread([picture] {
    std::string error;
    SDL_Surface* made =
        Painter::Rasterise(picture->source, picture->shown, picture->longerSide, Material::Default, error);
    const std::scoped_lock lock(picture->mutex);
    if (picture->isLetGo) {
      SDL_FreeSurface(made);
    } else {
      picture->surface = made;
    }
    // Set even where the raster failed and `surface` is null, else a Take waiting for it would
    // never wake.
    picture->isMade = true;
    picture->done.notify_all();
  }).detach();
}

std::vector<std::shared_ptr<EarlyPictures::Picture>>::iterator EarlyPictures::Find(const std::string& source,
                                                                                   Vector2 shown, int longerSide) {
  // The caller must hold the list's mutex, and the iterator is good only while it does. Sizes must
  // match exactly, and are compared before the longer work of comparing sources.
  return std::ranges::find_if(pictures, [&](const std::shared_ptr<Picture>& one) {
    return one->longerSide == longerSide && one->shown == shown && one->source == source;
  });
}

SDL_Surface* EarlyPictures::Take(const std::string& source, Vector2 shown, int longerSide) {
  std::shared_ptr<Picture> picture;
  {
    const std::scoped_lock lock(mutex);
    const auto found = Find(source, shown, longerSide);
    if (found == pictures.end()) return nullptr;
    picture = *found;
    pictures.erase(found);
    ++taken;
  }
  // Waited for with the list's lock already released, so that other pictures can be begun or taken
  // meanwhile.
  std::unique_lock lock(picture->mutex);
  picture->done.wait(lock, [&] { return picture->isMade; });
  return std::exchange(picture->surface, nullptr);
}

SDL_Surface* EarlyPictures::TakeMade(const std::string& source, Vector2 shown, int longerSide) {
  const std::scoped_lock lock(mutex);
  const auto found = Find(source, shown, longerSide);
  if (found == pictures.end()) return nullptr;
  const std::shared_ptr<Picture> picture = *found;
  // The list's lock is always taken before a picture's, and the making thread takes only the
  // latter, so the two cannot deadlock.
  const std::scoped_lock made(picture->mutex);
  if (!picture->isMade) return nullptr;
  pictures.erase(found);
  ++taken;
  return std::exchange(picture->surface, nullptr);
}

bool EarlyPictures::Holds(const std::string& source, Vector2 shown, int longerSide) {
  const std::scoped_lock lock(mutex);
  return Find(source, shown, longerSide) != pictures.end();
}

bool EarlyPictures::IsEmpty() {
  const std::scoped_lock lock(mutex);
  return pictures.empty();
}

int64_t EarlyPictures::TakenCount() {
  const std::scoped_lock lock(mutex);
  return taken;
}

void EarlyPictures::LetGo() {
  std::vector<std::shared_ptr<Picture>> left;
  {
    const std::scoped_lock lock(mutex);
    left.swap(pictures);
  }
  for (const auto& picture : left) {
    const std::scoped_lock lock(picture->mutex);
    picture->isLetGo = true;
    // Null while the picture is still being made, which SDL ignores; its thread then finds
    // `isLetGo` set and frees what it made.
    SDL_FreeSurface(std::exchange(picture->surface, nullptr));
  }
}

}  // namespace velmora::engine
