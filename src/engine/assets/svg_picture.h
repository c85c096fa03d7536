#pragma once

#include <map>
#include <string>
#include <string_view>

namespace velmora::engine {

// Colours by the names that pictures use in `var(--name, #default)`.
using SvgPalette = std::map<std::string, std::string>;

// A view box; y runs down.
struct SvgBox {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  float Width() const { return right - left; }
  float Height() const { return bottom - top; }
  SvgBox United(const SvgBox& other) const;
};

// The shapes of an SVG without its root element, so that pictures can be combined before they are rasterised.
struct SvgPicture {
  SvgBox box;
  std::string shapes;
  // The root's `data-slice`, if it had one.
  std::string slice = {};

  // Throws when the text has no <svg> root.
  static SvgPicture Parse(std::string_view svg);

  // Colours that the palette does not name stay variable.
  SvgPicture& Recolor(const SvgPalette& palette);
  // Lays `other` on top, origin on origin.
  SvgPicture& Add(const SvgPicture& other);
  // Scales, turns clockwise and then moves the picture.
  SvgPicture& Place(float x, float y, float degrees = 0, float scale = 1);

  std::string Document() const;
};

}  // namespace velmora::engine
