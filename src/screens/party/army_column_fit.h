#pragma once

#include <vector>

#include "engine/view.h"

namespace velmora {

// The army screen's column, which holds more than a short window while the inventory is open: the tabs, the pages,
// the panels, the inventory's items, the heroes' grid with its filters and the done button. While the items are
// shown and the grid would have less than a row of heroes, the column makes room for one, giving up first the line
// of help (unless "Collect All" stands in it), then the grid's filters, which come back as the inventory folds, and
// last the part of the panels' frame below their first row of places. A tall window gives up nothing.
class ArmyColumnFit : public Component {
 public:
  void Bind(Binder& b) override;

 private:
  void LateUpdate() override;
  // What the column has below its last child, or runs past its foot by when that is negative.
  float Slack() const;
  // The column's gap between two of its children.
  float Gap() const;
  void Apply(bool foldHint, bool foldFilters, float frameHeight);

  // Shown while the inventory is open.
  Weak<SceneObject> inventoryItems;
  Weak<SceneObject> hintRow;
  // Shown while "Collect All" stands in the line of help.
  Weak<SceneObject> collectAllSpacing;
  Weak<SceneObject> grid;
  std::vector<Weak<SceneObject>> gridFilters;
  Weak<SceneObject> panelsFrame;
  // A row of heroes in the grid, and the grid's gap under each row of its filters.
  float gridRow = 228;
  float gridGap = 8;
  // The frame's height, and the least that still shows the title and the first row of places whole.
  float framePreferred = 282;
  float frameLeast = 240;
  bool hintFolded = false;
  bool filtersFolded = false;
};

}  // namespace velmora
