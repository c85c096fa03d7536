#pragma once

#include <cstdint>
#include <vector>

#include "core/ownership/weak.h"

namespace velmora {

class UIControllerBase;

// A feature screen's scene stays loaded when the screen closes, so that it opens again at once, but only for the
// screen used last: whenever a screen opens, the scenes of those closed longest beyond the one kept are let go, and
// load again when next opened. A screen that shows, or waits in the stack under another, is never let go. One for the
// game, beside the scene navigation.
class KeptScreens : public Tracked {
 public:
  // So many closed screens stay loaded besides those in use: two screens opened in turn each open again at once.
  // Each kept holds its objects, some ten megabytes for the army screen over a late player's heroes, beside every
  // screen shown after it.
  static constexpr size_t KEPT_CLOSED = 1;

  // The controller has just closed its screen.
  void Used(UIControllerBase& controller);
  // The controller has just loaded its screen's scene or is showing its screen, which counts as in use.
  void Opening(UIControllerBase& controller);
  // The controllers whose scenes are loaded, the last used first.
  std::vector<Weak<UIControllerBase>> Loaded();

 private:
  struct Entry {
    Weak<UIControllerBase> controller;
    uint64_t lastUsed = 0;
  };

  void Prune();
  void LetGoBeyondKept(const UIControllerBase& opening);

  std::vector<Entry> entries;
  uint64_t clock = 0;
};

}  // namespace velmora
