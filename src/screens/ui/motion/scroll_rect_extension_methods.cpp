/*
 * Gives the scroll view a coroutine that waits out the frame and then moves the axes that were
 * given a value.
 */
#include "screens/ui/motion/scroll_rect_extension_methods.h"

#include "core/async/waits.h"
#include "engine/controls/scroll_view.h"

namespace velmora {

namespace {

Task<> ScrollAtEndOfFrame(Weak<engine::ScrollView> view, std::optional<float> vertical,
                          std::optional<float> horizontal) {
  co_await WaitForEndOfFrame();
  // The view may be destroyed during the wait, so the weak handle is tested after it.
  if (!view) co_return;
  if (vertical) view->SetVerticalPosition(*vertical);
  if (horizontal) view->SetHorizontalPosition(*horizontal);
}

}  // namespace

Task<> ScrollRectExtensionMethods::ScrollToPosition(engine::ScrollView& view, std::optional<float> vertical,
                                                    std::optional<float> horizontal) {
  return view.StartRoutine(ScrollAtEndOfFrame(&view, vertical, horizontal));
}

}  // namespace velmora
