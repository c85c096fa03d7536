#pragma once

namespace velmora {

// A part of the window, in pixels from its top left corner.
struct WindowArea {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  bool operator==(const WindowArea&) const = default;
};

// The part of a window of that size that the device's notch, rounded corners and home bar leave free. A desktop window
// has none of these, so it is the whole window. The setting "safeAreaInsets", the pixels taken from the left, top,
// right and bottom ("0 88 0 68"), gives the window a phone's, to see the screens as a phone shows them.
WindowArea SafeArea(int width, int height);

}  // namespace velmora
