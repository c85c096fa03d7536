#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace velmora::engine {

// From the back to the front.
VELMORA_ENUM(SortingLayer, Default, Characters, CharacterEffects, ParallaxBackground, ParallaxCharacters,
             ParallaxCharacterEffects, UI, UICharacters, UITopFeedback, Overlay);

// Things are drawn by layer, then by order, then by depth, then in the order of the tree.
struct SortKey {
  SortingLayer layer = SortingLayer::Default;
  int32_t order = 0;
  float depth = -std::numeric_limits<float>::infinity();

  auto operator<=>(const SortKey&) const = default;
};

// A component with a place in the draw order. A layer or an order that was never set is that of its surroundings.
class Sortable : public Component {
 public:
  void Bind(Binder& b) override;

  SortingLayer GetSortingLayer() const { return layer.value_or(SortingLayer::Default); }
  void SetSortingLayer(SortingLayer value) { layer = value; }
  int SortingOrder() const { return order.value_or(0); }
  void SetSortingOrder(int value) { order = value; }
  void SetSorting(SortingLayer newLayer, int newOrder);
  // Among equals, what stands lower on the screen is drawn later.
  void SetSortByY(bool value) { sortByY = value; }
  bool SortsByY() const { return sortByY; }

  SortKey KeyWithin(const SortKey& around, float screenY) const {
    return {layer.value_or(around.layer), order.value_or(around.order),
            sortByY && !std::isnan(screenY) ? -screenY : around.depth};
  }

 private:
  std::optional<SortingLayer> layer;
  std::optional<int32_t> order;
  bool sortByY = false;
};

// Gives its whole subtree a place in the draw order.
class Sorter : public Sortable {
 public:
  virtual bool IsCanvas() const = 0;
  virtual bool IsScreenCanvas() const { return false; }
};

VELMORA_ENUM(CanvasSpace, Screen, World);

// Holds UI. The outermost screen canvas fills the screen, in reference units, on the UI layer unless told otherwise.
// An inner canvas may take a place of its own in the draw order. A disabled canvas hides what it holds.
class Canvas : public Sorter {
 public:
  void Bind(Binder& b) override;
  bool IsCanvas() const override { return true; }
  bool IsScreenCanvas() const override { return space == CanvasSpace::Screen; }

 private:
  CanvasSpace space = CanvasSpace::Screen;
};

// Its subtree is sorted on its own and then drawn as one thing: the pieces of two figures never interleave.
class SortingGroup : public Sorter {
 public:
  bool IsCanvas() const override { return false; }
};

}  // namespace velmora::engine
