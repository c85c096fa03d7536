/*
 * Lays out a long row of items as numbers alone and keeps objects just for those in view. SetCount
 * works out where each item starts and ends, and OnSettled compares that with the scroll position,
 * puts away what has left and fills what has come in. Objects move between shown, keyed by index,
 * and spare, where they wait inactive for an index that wants the same template. The fill function
 * may change the list while it runs, so the loops look things up afresh.
 */
#include "engine/controls/recycling_list.h"

#include "engine/templates/binder.h"

namespace velmora::engine {

void RecyclingList::Bind(Binder& b) {
  ScrollView::Bind(b);
  b.Optional("item", prefab);
  b("itemSize", itemSize);
  b("gap", gap);
  b("padding", padding);
}

void RecyclingList::SetCount(int itemCount) {
  const bool isVertical = MainAxis() == Axis::Y;
  starts.clear();
  ends.clear();
  float position = isVertical ? padding.top : padding.left;
  for (int index = 0; index < itemCount; ++index) {
    // With a padding of 10, items of 100 and a gap of 5, the starts are 10, 115, 220 and the ends
    // 110, 215, 320.
    starts.push_back(index == 0 ? position : position + gap);
    position = ends.emplace_back(starts.back() + (sizeOf ? sizeOf(index) : itemSize));
  }
  isVertical ? Content().SetHeight(position + padding.bottom) : Content().SetWidth(position + padding.right);
  // Brings the content back within its new edges. ScrollBy also clears the speed and would undo an
  // overshoot under the finger, so a drag is left alone.
  if (!IsDragging()) ScrollBy({});
  Refresh();
}

void RecyclingList::Refresh() {
  // An item still in view, of the same template, is filled again where it stands rather than put away and taken out
  // again, so that a finger holding it (dragging it, say) keeps it.
  std::vector<int> kept;
  std::vector<Item> leaving;
  std::erase_if(shown, [&](const auto& entry) {
    const auto& [index, item] = entry;
    const bool stays = item.object && index < Count() && item.prefab == (prefabOf ? prefabOf(index) : prefab);
    (stays ? static_cast<void>(kept.push_back(index)) : leaving.push_back(item));
    return !stays;
  });
  spare.insert(spare.end(), leaving.rbegin(), leaving.rend());
  for (const auto& item : leaving) {
    if (item.object) item.object->SetActive(false);
  }
  // This puts away kept items that are out of view and fills the new ones, which leaves the kept
  // ones to the loop below.
  OnSettled();
  if (!fill) return;
  for (const int index : kept) {
    // Filling an earlier item may have removed this one, so it is looked up again.
    const auto found = shown.find(index);
    if (found == shown.end() || !found->second.object) continue;
    const Weak<SceneObject> object = found->second.object;
    Place(*object, index);
    // A copy, since filling may call Show, which replaces the function while it runs.
    const auto fillItem = fill;
    fillItem(*object, index);
  }
}

float RecyclingList::Scrolled() const {
  const Rect view = Object().LocalRect();
  const Rect bounds = ContentBounds();
  return MainAxis() == Axis::Y ? bounds.max.y - view.max.y : view.min.x - bounds.min.x;
}

void RecyclingList::ScrollTo(int index, float alignment) {
  if (starts.empty()) return;
  const auto at = static_cast<size_t>(std::clamp(index, 0, Count() - 1));
  const float room = Along(Object().Size(), MainAxis()) - (ends[at] - starts[at]);
  // In a view of 500, an item of 100 that starts at 1000 belongs at 1000 - 400 * 0.5 = 800 for an
  // alignment of 0.5; if 300 is scrolled already, 500 remains.
  const float distance = starts[at] - room * alignment - Scrolled();
  // Going forward moves the content left or up, hence the signs.
  ScrollBy({-distance, distance});
  OnSettled();
}

void RecyclingList::OnSettled() {
  if (!fill || !IsActive()) return;
  const float from = Scrolled();
  // Both searches need starts and ends in ascending order. With ends of 110, 215, 320 and starts
  // of 10, 115, 220, a view of 200 scrolled by 110 gives first = 1 and last = 3, which is
  // exclusive.
  const auto first = static_cast<int>(std::ranges::upper_bound(ends, from) - ends.begin());
  const auto last =
      static_cast<int>(std::ranges::lower_bound(starts, from + Along(Object().Size(), MainAxis())) - starts.begin());
  RecycleOutside(first, last);
  // Filling an item may change the list.
  for (int index = first; index < std::min(last, Count()); ++index) {
    if (shown.contains(index)) continue;
    // It is in shown before it is filled, so a Refresh from within the fill finds it there.
    const Item item = shown[index] = TakeItem(index);
    Place(*item.object, index);
    item.object->SetActive(true);
    const auto fillItem = fill;
    fillItem(*item.object, index);
  }
}

// The last goes in first, so that a refresh gives every index its own item back.
void RecyclingList::RecycleOutside(int first, int last) {
  std::vector<Item> leaving;
  std::erase_if(shown, [&](const auto& entry) {
    const bool leaves = entry.first < first || entry.first >= last || !entry.second.object;
    if (leaves) leaving.push_back(entry.second);
    return leaves;
  });
  spare.insert(spare.end(), leaving.rbegin(), leaving.rend());
  for (const auto& item : leaving) {
    if (item.object) item.object->SetActive(false);
  }
}

RecyclingList::Item RecyclingList::TakeItem(int index) {
  const TemplateRef wanted = prefabOf ? prefabOf(index) : prefab;
  std::erase_if(spare, [](const Item& item) { return !item.object; });
  // Searched from the back: when 3, 4 and 5 were put away as 5, 4, 3, the first index to ask gets
  // 3 again.
  const auto found = std::ranges::find(spare.rbegin(), spare.rend(), wanted, &Item::prefab);
  if (found == spare.rend()) return {Instantiate(wanted, Content()), wanted};
  const Item item = *found;
  spare.erase(std::prev(found.base()));
  return item;
}

void RecyclingList::Place(SceneObject& item, int index) const {
  const auto at = static_cast<size_t>(index);
  const float length = ends[at] - starts[at];
  const float middle = starts[at] + length / 2;
  item.SetPivot({0.5f, 0.5f});
  if (MainAxis() == Axis::Y) {
    item.SetAnchors({0, 1}, {1, 1});
    // The item is stretched across the content, less the padding. With 20 at the left and 10 at
    // the right it is 30 narrower and its middle moves 5 to the right.
    item.SetSizeDelta({-padding.Horizontal(), length});
    item.SetAnchoredPosition({(padding.left - padding.right) / 2, -middle});
  } else {
    item.SetAnchors({0, 0}, {0, 1});
    item.SetSizeDelta({length, -padding.Vertical()});
    item.SetAnchoredPosition({middle, (padding.bottom - padding.top) / 2});
  }
}

std::vector<Weak<SceneObject>> RecyclingList::VisibleItems() const {
  std::vector<Weak<SceneObject>> items;
  for (const auto& [index, item] : shown) items.push_back(item.object);
  return items;
}

}  // namespace velmora::engine
