/*
 * Holds a picture as a box, the markup inside its root and its slice text, so that pictures can be
 * recoloured, moved and joined before Document wraps them in a new root. Parse drops the root's
 * other attributes. The changing methods return the picture itself for chaining; Place moves
 * everything added so far, so a part to be moved alone is placed before it is added.
 */
#include "engine/assets/svg_picture.h"
#include "core/text/format.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

namespace velmora::engine {

SvgBox SvgBox::United(const SvgBox& other) const {
  return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
          std::max(bottom, other.bottom)};
}

SvgPicture SvgPicture::Parse(std::string_view svg) {
  pugi::xml_document document;
  const bool parsed = document.load_buffer(svg.data(), svg.size());
  const pugi::xml_node root = document.child("svg");
  if (!parsed || !root) throw std::runtime_error("not an SVG picture");

  float left = 0;
  float top = 0;
  float width = root.attribute("width").as_float();
  float height = root.attribute("height").as_float();
  // The view box overrides the width and height, since the shapes are drawn in its units: a
  // picture 48 wide with a view box 24 wide comes out of Document 24 wide.
  if (const auto viewBox = root.attribute("viewBox")) {
    std::istringstream(viewBox.value()) >> left >> top >> width >> height;
  }
  std::ostringstream shapes;
  for (const pugi::xml_node child : root) child.print(shapes, "", pugi::format_raw);
  return {{left, top, left + width, top + height}, shapes.str(), root.attribute("data-slice").value()};
}

SvgPicture& SvgPicture::Recolor(const SvgPalette& palette) {
  for (const auto& [name, color] : palette) {
    // The comma ends the name, so "lid" doesn't match "lid-dark". The default goes with the rest:
    // "var(--lid, #aa0000)" becomes just the palette's colour. Names that the palette lacks stay
    // variables.
    const std::string variable = "var(--" + name + ",";
    for (size_t at = shapes.find(variable); at != shapes.npos; at = shapes.find(variable, at + color.size())) {
      shapes.replace(at, shapes.find(')', at) + 1 - at, color);
    }
  }
  return *this;
}

// An empty picture takes the other's box whole, as uniting would stretch it to a box that shows
// nothing. The added shapes are painted on top, and this picture's slice is kept.
SvgPicture& SvgPicture::Add(const SvgPicture& other) {
  if (other.shapes.empty()) return *this;
  box = shapes.empty() ? other.box : box.United(other.box);
  shapes += other.shapes;
  return *this;
}

SvgPicture& SvgPicture::Place(float x, float y, float degrees, float scale) {
  if (shapes.empty()) return *this;
  shapes =
      Format(R"svg(<g transform="translate({0} {1}) rotate({2}) scale({3})">{4}</g>)svg", x, y, degrees, scale, shapes);
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  // The corners follow the transform written above: scale, then turn, then move. A box of 10 by 20
  // from the origin, placed at (100, 50) with 90 degrees and scale 2, spans 60 to 100 across and
  // 50 to 70 down. Any corner may end up outermost, so all four are united.
  const float cosine = std::cos(radians) * scale;
  const float sine = std::sin(radians) * scale;
  const auto corner = [&](float u, float v) {
    const float placedX = x + u * cosine - v * sine;
    const float placedY = y + u * sine + v * cosine;
    return SvgBox{placedX, placedY, placedX, placedY};
  };
  box = corner(box.left, box.top)
            .United(corner(box.right, box.top))
            .United(corner(box.left, box.bottom))
            .United(corner(box.right, box.bottom));
  return *this;
}

std::string SvgPicture::Document() const {
  return Format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{0} {1} {2} {3}" width="{2}" height="{3}"{5}>{4}</svg>)",
      box.left, box.top, box.Width(), box.Height(), shapes, slice.empty() ? "" : " data-slice=\"" + slice + "\"");
}

}  // namespace velmora::engine
