#pragma once

#include <functional>
#include <vector>

#include "screens/ui/stack/i_presentable_screen.h"

namespace velmora {

// One presentation of a screen, with the sub-screens that were presented onto it. Its operations cover that whole
// tree, and pass over screens that were destroyed.
class ScreenStackEntry {
 public:
  ScreenStackEntry(IPresentableScreen& screen, int32_t baseSortingIndex);

  Weak<IPresentableScreen> Screen() const { return screen; }
  bool IsScreenValid() const { return static_cast<bool>(screen); }
  const std::string& CachedScreenName() const { return cachedScreenName; }
  int32_t BaseSortingIndex() const { return baseSortingIndex; }
  int32_t MaxSortingIndex() const;
  // Moves this entry and its sub-screens up the draw order by `delta`, and tells their screens.
  void RaiseSortingIndex(int32_t delta);

  void LoseFocus();
  void GainFocus();
  void NotifyClosing();
  void SaveState();
  void LoadAndClearState();
  void UpdateCanvases();
  void HideAndStop();

  std::vector<Ref<ScreenStackEntry>> subScreens;

 private:
  enum class Order { OwnFirst, SubScreensFirst };

  void ForEachEntry(Order order, const std::function<void(ScreenStackEntry&)>& visit);
  void ForEachScreen(Order order, const std::function<void(IPresentableScreen&)>& visit);
  void Hide();

  Weak<IPresentableScreen> screen;
  int32_t baseSortingIndex;
  std::string cachedScreenName;
  // Saved when the same single-instance screen was presented again above.
  ScreenState state;
};

}  // namespace velmora
