#pragma once

#include <functional>
#include <map>

#include "engine/controls/scroll_view.h"

namespace velmora::engine {

// A long list of which only the items in view exist. An item is reused for other indices, so whatever fills it sets
// all that it shows, and replaces rather than adds listeners.
class RecyclingList : public ScrollView {
 public:
  void Bind(Binder& b) override;

  // Keeps the scroll position as far as it can. T is a component of the item, or SceneObject.
  template <class T = SceneObject>
  void Show(int itemCount, std::type_identity_t<std::function<void(T& item, int index)>> fillItem) {
    fill = [fillItem = std::move(fillItem)](SceneObject& item, int index) {
      if constexpr (std::is_same_v<T, SceneObject>) {
        fillItem(item, index);
      } else {
        fillItem(*item.GetInChildren<T>(), index);
      }
    };
    SetCount(itemCount);
  }
  void SetCount(int itemCount);
  int Count() const { return static_cast<int>(starts.size()); }
  // Fills the items in view again.
  void Refresh();

  // For items that differ in length or in kind; set these before Show.
  std::function<float(int index)> sizeOf;
  std::function<TemplateRef(int index)> prefabOf;
  void SetItemSize(float value) { itemSize = value; }

  // `alignment` is where the item ends up: 0 at the start of the view, 1 at its end.
  void ScrollTo(int index, float alignment = 0);
  // In the order of their indices.
  std::vector<Weak<SceneObject>> VisibleItems() const;

 protected:
  void OnSettled() override;

 private:
  struct Item {
    Weak<SceneObject> object;
    TemplateRef prefab;
  };

  Axis MainAxis() const { return Direction() == ScrollDirection::Horizontal ? Axis::X : Axis::Y; }
  float Scrolled() const;
  Item TakeItem(int index);
  void Place(SceneObject& item, int index) const;
  void RecycleOutside(int first, int last);

  TemplateRef prefab;
  float itemSize = 100;
  float gap = 0;
  Insets padding;
  std::function<void(SceneObject&, int)> fill;
  // Of each item, from the start of the content.
  std::vector<float> starts;
  std::vector<float> ends;
  std::map<int, Item> shown;
  std::vector<Item> spare;
};

}  // namespace velmora::engine
