#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "engine/geometry/rect.h"

namespace velmora::engine {

// A vector picture. It holds only its source; the painter rasterises it at whatever size it is shown.
class Sprite {
 public:
  // Throws ContentError, naming `file`, when the text is no usable SVG.
  Sprite(std::string address, std::string svg, const std::string& file);

  const std::string& Address() const { return address; }
  // In reference units.
  Vector2 Size() const { return size; }
  // As fractions of the size, from the bottom left.
  Vector2 Pivot() const { return pivot; }
  // The nine-slice borders in reference units; all zero for a picture that is not sliced.
  const Insets& Borders() const { return borders; }
  bool IsSliced() const { return borders.Horizontal() + borders.Vertical() > 0; }
  // Where the picture lies around its pivot.
  Rect Bounds(float unitsPerPixel) const;

  // The names of the colours written as `var(--name, #default)`, each once.
  const std::vector<std::string>& ColorNames() const { return colorNames; }
  // The source with every such colour filled in. `colorOf` answers "" to keep the default.
  std::string Recolored(const std::function<std::string(const std::string&)>& colorOf) const;
  // Equal for equal sources.
  uint64_t Identity() const { return identity; }
  // One rectangle of one colour over the whole of it, as a shade is: at whatever size it is shown, it is that colour
  // throughout, as a small picture of it scaled is.
  bool IsFlat() const { return isFlat; }
  // Whether a part of it can be drawn on its own: its view box, if it has one, has its shape.
  bool CanShowPart() const { return canShowPart; }
  // A source, such as Recolored gives, that shows only `part` of the picture, given as fractions of its size from its
  // top left, at that part's own size. Only for a sprite that can show a part.
  std::string ShowingPart(const std::string& source, const Rect& part) const;

 private:
  std::string address;
  std::string svg;
  uint64_t identity;
  Vector2 size;
  Vector2 pivot{0.5f, 0.5f};
  Insets borders;
  std::vector<std::string> colorNames;
  // What of the source's own plane the picture shows: its view box, or its size from the origin.
  Rect view;
  bool canShowPart = false;
  bool isFlat = false;
};

// A counted handle: the sprite stays loaded while anybody holds one.
using SpriteRef = Ref<Sprite>;

}  // namespace velmora::engine
