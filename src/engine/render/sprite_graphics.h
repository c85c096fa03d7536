#pragma once

#include "engine/assets/sprite.h"
#include "engine/render/graphic.h"

namespace velmora::engine {

// A sprite 100 reference units wide is one world unit wide.
inline constexpr float PIXELS_PER_UNIT = 100;

// Auto slices a sprite that has borders and fits any other. Fit and Cover keep the picture's shape.
VELMORA_ENUM(DrawMode, Auto, Fit, Cover, Stretch, Sliced, Tiled);
// Which side stays when the fill amount drops; Radial sweeps clockwise from the top.
VELMORA_ENUM(FillFrom, Left, Right, Bottom, Top, Radial);

// What the two ways of showing a sprite share.
class SpriteGraphic : public Graphic {
 public:
  void Bind(Binder& b) override;

  const SpriteRef& GetSprite() const { return sprite; }
  void SetSprite(SpriteRef value);
  // An address or an alias; "" shows nothing.
  void SetSprite(const std::string& address);
  void SetDrawMode(DrawMode value);
  float FillAmount() const { return fillAmount; }
  void SetFillAmount(float value);
  // While it grows or shrinks at every frame, as the fog's cloud that drifts apart: see Painter::Grows.
  void SetGrowing(bool value) { grows = value; }

 protected:
  DrawMode ModeInUse() const;
  void PaintSprite(Painter& painter, const Rect& rect, float unitsPerPixel, Vector2 flipCenter) const;

  SpriteRef sprite;
  // It and what lies over it move over a still picture, which the painter keeps beneath them, as a transition's light
  // and shade over a board that stands, the fog's clouds over the stage's map, or a popup's shade and rays over the
  // screen it opens on.
  bool drifts = false;
  bool grows = false;

 private:
  Rect FilledPart(const Rect& rect) const;

  DrawMode mode = DrawMode::Auto;
  FillFrom fillFrom = FillFrom::Left;
  float fillAmount = 1;
  // Where a picture that keeps its shape stands in its box, as fractions of the width and the height: a low box
  // covered by a far view from "0.5 0" keeps the view's foot and loses its sky.
  Vector2 pictureAlign{0.5f, 0.5f};
  // Scales a sliced sprite's borders and a tiled sprite's tiles.
  float patternScale = 1;
  bool flipX = false;
  bool flipY = false;
};

// A UI picture that fills its object's rectangle and stops taps. One that is given a colour and never a sprite is a
// flat rectangle.
class Image : public SpriteGraphic {
 public:
  void Bind(Binder& b) override;

  void Paint(Painter& painter, const Rect& rect) const override;
  bool BlocksTaps() const override { return sprite || isFlat; }
  bool UsesRect() const override { return true; }
  GraphicSize SizeKind() const override;
  float NaturalWidth(std::optional<float> height) const override;
  float NaturalHeight(float width) const override;

 private:
  bool isFlat = false;
};

// A world picture around its own pivot, in world units. Given a `drawSize`, it is sliced, tiled or fitted to that.
class SpriteRenderer : public SpriteGraphic {
 public:
  void Bind(Binder& b) override;
  Vector2 DrawSize() const { return Bounds({}).Size(); }
  void SetDrawSize(Vector2 value) { drawSize = value; }

  void Paint(Painter& painter, const Rect& rect) const override;
  Rect Bounds(const Rect& rect) const override;

 private:
  std::optional<Vector2> drawSize;
  float pixelsPerUnit = PIXELS_PER_UNIT;
};

// Shades its rectangle except for a hole, through which taps also pass.
class HoleMask : public Graphic {
 public:
  void Bind(Binder& b) override;
  // A circle is the ellipse inside the rectangle.
  void SetHole(const Rect& screenRect, HitShape holeShape);
  void ClearHole() { hole.reset(); }
  void SetTapsPassHole(bool value) { tapsPassHole = value; }

  void Paint(Painter& painter, const Rect& rect) const override;
  bool BlocksTaps() const override { return true; }
  bool IsSolidAt(Vector2 point) const override;
  bool UsesRect() const override { return true; }

 private:
  std::optional<Rect> hole;
  SpriteRef rim;
  bool tapsPassHole = true;
};

}  // namespace velmora::engine
