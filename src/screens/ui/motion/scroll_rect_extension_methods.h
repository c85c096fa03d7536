#pragma once

#include <optional>

#include "core/async/task.h"

namespace velmora {

namespace engine {
class ScrollView;
}

// These scroll at the end of the frame, once whatever this frame puts into the list is in it. They run as a routine of
// the scroll view, so a view that is hidden first does not move.
namespace ScrollRectExtensionMethods {

// Each position runs from 0 to 1: bottom to top, and left to right. An empty one stays as it is.
Task<> ScrollToPosition(engine::ScrollView& view, std::optional<float> vertical, std::optional<float> horizontal);
inline Task<> ScrollToVerticalPosition(engine::ScrollView& view, float position) {
  return ScrollToPosition(view, position, {});
}
inline Task<> ScrollToTop(engine::ScrollView& view) { return ScrollToVerticalPosition(view, 1); }
inline Task<> ScrollToBottom(engine::ScrollView& view) { return ScrollToVerticalPosition(view, 0); }
inline Task<> ScrollToLeft(engine::ScrollView& view) { return ScrollToPosition(view, {}, 0); }

}  // namespace ScrollRectExtensionMethods

}  // namespace velmora
