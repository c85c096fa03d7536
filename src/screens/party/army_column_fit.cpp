/*
 * Decides each frame what a column gives up so that its grid keeps room for at least one row:
 * first the hint row, then the grid's filter rows, and last some height of the panels frame.
 * LateUpdate measures with Slack and Gap, works out the room as if nothing were given up, and
 * leaves the changes to Apply. Starting from that fixed state keeps the choice from flipping
 * between frames.
 */
#include "screens/party/army_column_fit.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/layout/layout_groups.h"
#include "engine/templates/binder.h"

namespace velmora {

void ArmyColumnFit::Bind(Binder& b) {
  b("inventoryItems", inventoryItems);
  b("hintRow", hintRow);
  b("collectAllSpacing", collectAllSpacing);
  b("grid", grid);
  b("gridFilters", gridFilters);
  b("panelsFrame", panelsFrame);
  b.Optional("gridRow", gridRow);
  b.Optional("gridGap", gridGap);
  b.Optional("framePreferred", framePreferred);
  b.Optional("frameLeast", frameLeast);
}

// Free height below the lowest visible, non-floating child; negative when the children overflow
// the padded foot, zero without such children.
float ArmyColumnFit::Slack() const {
  const auto padding = Object().Get<engine::LayoutGroup>();
  const float foot = Object().LocalRect().min.y + (padding ? padding->Padding().bottom : 0);
  std::optional<float> lowest;
  for (const Weak<SceneObject>& child : Object().Children()) {
    if (!child->IsActiveSelf() || child->Rules().floating) continue;
    const float bottom = child->LocalPosition().y + child->LocalRect().min.y * child->Scale().y;
    lowest = std::min(lowest.value_or(bottom), bottom);
  }
  return lowest ? *lowest - foot : 0;
}

// The spacing is measured between the first two visible children: a bottom at -100 and a next top
// at -112 give 12. Overlap or a lone child gives 0.
float ArmyColumnFit::Gap() const {
  std::optional<float> above;
  for (const Weak<SceneObject>& child : Object().Children()) {
    if (!child->IsActiveSelf() || child->Rules().floating) continue;
    const float top = child->LocalPosition().y + child->LocalRect().max.y * child->Scale().y;
    if (above) return std::max(0.0f, *above - top);
    above = child->LocalPosition().y + child->LocalRect().min.y * child->Scale().y;
  }
  return 0;
}

void ArmyColumnFit::LateUpdate() {
  if (!inventoryItems || !grid || !panelsFrame || !hintRow) return;
  // With the list or grid hidden there is nothing to make room for, so everything given up is
  // restored.
  if (!inventoryItems->IsActive() || !grid->IsActiveSelf()) {
    Apply(false, false, framePreferred);
    return;
  }
  const float gap = Gap();
  const float hintRoom = hintRow->Size().y + gap;
  // The grid's room with nothing given up: what it has, less what is given up now.
  float room = grid->Size().y + Slack() - (hintFolded ? hintRoom : 0) - (framePreferred - panelsFrame->Size().y);
  float filters = 0;
  for (const Weak<SceneObject>& row : gridFilters) filters += row->Size().y + gridGap;
  float need = gridRow + filters;
  // Say the grid has 280 with no slack, the frame is at its preferred height and a folded hint
  // accounts for 50: room is 230. A need of 260 keeps the hint folded, and room becomes 280, which
  // spares the filters.
  const bool foldHint = room < need && !(collectAllSpacing && collectAllSpacing->IsActiveSelf());
  if (foldHint) room += hintRoom;
  const bool foldFilters = room < need;
  if (foldFilters) need = gridRow;
  // The frame yields just the shortfall: preferred 200, need 130 and room 100 give 170. frameLeast
  // must not exceed framePreferred, as std::clamp requires.
  Apply(foldHint, foldFilters, std::clamp(framePreferred - (need - room), frameLeast, framePreferred));
}

void ArmyColumnFit::Apply(bool foldHint, bool foldFilters, float frameHeight) {
  // The second test puts the hint right when other code has switched it since the last frame.
  if (foldHint != hintFolded || hintRow->IsActiveSelf() == foldHint) {
    hintFolded = foldHint;
    hintRow->SetActive(!foldHint);
  }
  if (foldFilters != filtersFolded) {
    filtersFolded = foldFilters;
    for (const Weak<SceneObject>& row : gridFilters) row->SetActive(!foldFilters);
  }
  // Differences up to half a unit are ignored, so rounding does not set the height anew each
  // frame.
  if (std::abs(panelsFrame->Size().y - frameHeight) > 0.5f) panelsFrame->SetHeight(frameHeight);
}

}  // namespace velmora
