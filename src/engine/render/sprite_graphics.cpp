/*
 * Paints sprites, flat rectangles and shades with holes. Image and SpriteRenderer differ in how
 * they find their box, scale and flip centre, then share PaintSprite, which resolves the draw
 * mode, places the picture, clips it to the fill amount and hands it to the painter. Sprite and
 * mode also decide whether an Image has a natural size, so their setters invalidate the layout.
 * HoleMask paints flat strips around its hole and a rim sprite over the hole's box; SetHole
 * chooses that rim, so it comes before any painting with a hole.
 */
#include "engine/render/sprite_graphics.h"

#include "engine/assets/assets.h"
#include "engine/render/painter.h"
#include "engine/templates/binder.h"

namespace velmora::engine {
namespace {

// Even-odd filling leaves the circle empty and paints what surrounds it, which shades the corners
// between a round hole and its box.
constexpr const char* ROUND_RIM = R"(<svg width="100" height="100">
<path fill="#fff" fill-rule="evenodd" d="M-9-9H109V109H-9ZM1 50a49 49 0 1 0 98 0a49 49 0 1 0-98 0Z"/></svg>)";
constexpr const char* SQUARE_RIM = R"(<svg width="48" height="48" data-slice="20 20 20 20">
<path fill="#fff" fill-rule="evenodd" d="M-9-9H57V57H-9ZM18 0H30Q48 0 48 18V30Q48 48 30 48H18Q0 48 0 30V18Q0 0 18 0Z"/>
</svg>)";

// The picture at its own shape, fitted into or covering `rect`, with the point at `align` of each (fractions of the
// width and the height) in the same place.
Rect KeepingShape(const Rect& rect, Vector2 shape, bool covers, Vector2 align) {
  const float byWidth = rect.Width() / shape.x;
  const float byHeight = rect.Height() / shape.y;
  const Vector2 size = shape * (covers ? std::max(byWidth, byHeight) : std::min(byWidth, byHeight));
  const Vector2 corner = rect.At(align) - Vector2{size.x * align.x, size.y * align.y};
  return {corner, corner + size};
}

}  // namespace

void Graphic::Bind(Binder& b) {
  Sortable::Bind(b);
  b("color", color);
}

void SpriteGraphic::Bind(Binder& b) {
  Graphic::Bind(b);
  b("sprite", sprite);
  b("mode", mode);
  b("fillFrom", fillFrom);
  b("fillAmount", fillAmount);
  b("pictureAlign", pictureAlign);
  b("patternScale", patternScale);
  b("flipX", flipX);
  b("flipY", flipY);
  b("drifts", drifts);
}

void SpriteGraphic::SetSprite(SpriteRef value) {
  if (sprite == value) return;
  // Asked before the sprite changes, since SizeKind reads it. The layout must follow if either the
  // old or the new sprite gives the object a size.
  const bool affectedLayout = SizeKind() != GraphicSize::None;
  sprite = std::move(value);
  if (affectedLayout || SizeKind() != GraphicSize::None) Object().InvalidateLayout();
}

void SpriteGraphic::SetSprite(const std::string& address) { SetSprite(GetAssets().LoadSprite(address)); }

void SpriteGraphic::SetDrawMode(DrawMode value) {
  mode = value;
  Object().InvalidateLayout();
}

// Written so that NaN fails the comparison and ends as 0, like a negative value.
void SpriteGraphic::SetFillAmount(float value) { fillAmount = value > 0 ? std::min(value, 1.0f) : 0; }

DrawMode SpriteGraphic::ModeInUse() const {
  if (mode != DrawMode::Auto) return mode;
  return sprite && sprite->IsSliced() ? DrawMode::Sliced : DrawMode::Fit;
}

Rect SpriteGraphic::FilledPart(const Rect& rect) const {
  if (fillFrom == FillFrom::Radial) return rect;
  const Axis axis = fillFrom == FillFrom::Left || fillFrom == FillFrom::Right ? Axis::X : Axis::Y;
  // At 0.25 of a box 200 wide, 150 is empty: Left takes it off the right edge and keeps the left
  // 50, Right does the opposite.
  const float empty = Along(rect.Size(), axis) * (1 - fillAmount);
  Rect part = rect;
  if (fillFrom == FillFrom::Left || fillFrom == FillFrom::Bottom) {
    Along(part.max, axis) -= empty;
  } else {
    Along(part.min, axis) += empty;
  }
  return part;
}

void SpriteGraphic::PaintSprite(Painter& painter, const Rect& rect, float unitsPerPixel, Vector2 flipCenter) const {
  if (fillAmount <= 0) return;
  if (!sprite) return painter.Fill(FilledPart(rect), color);
  if (grows) painter.Grows();
  if (flipX || flipY) {
    // Mirrors about `flipCenter`: x becomes 2 * centre - x, so with a centre of 50, 20 lands on
    // 80.
    painter.SetLocalTransform(Affine::From({flipX ? 2 * flipCenter.x : 0, flipY ? 2 * flipCenter.y : 0}, 0,
                                           {flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f}));
  }
  const DrawMode inUse = ModeInUse();
  const bool keepsShape = inUse == DrawMode::Fit || inUse == DrawMode::Cover;
  const Rect picture = keepsShape ? KeepingShape(rect, sprite->Size(), inUse == DrawMode::Cover, pictureAlign) : rect;
  // A partial radial fill draws a sector whatever the mode, so slicing and tiling apply to it only
  // at a full amount.
  if (fillAmount < 1 && fillFrom == FillFrom::Radial) return painter.DrawSector(*sprite, picture, fillAmount, color);
  // The amount is measured on the part of the picture inside the box. A covering picture of 200 by
  // 200 in a box of 200 by 100, half filled from the left, is clipped to 100 by 100.
  if (fillAmount < 1 || inUse == DrawMode::Cover) painter.Clip(FilledPart(picture.Intersection(rect)));
  if (inUse == DrawMode::Sliced) {
    painter.DrawSliced(*sprite, rect, unitsPerPixel * patternScale, color);
  } else if (inUse == DrawMode::Tiled) {
    painter.DrawTiled(*sprite, rect, unitsPerPixel * patternScale, color);
  } else if (inUse == DrawMode::Cover) {
    painter.DrawPart(*sprite, picture, rect, color);
  } else {
    painter.Draw(*sprite, picture, color);
  }
}

void Image::Bind(Binder& b) {
  SpriteGraphic::Bind(b);
  // A binding without a colour keeps the earlier answer. An Image bound with both colour and
  // sprite is not flat, so once its sprite is taken away it shows nothing and lets taps through.
  if (b.Raw("color")) isFlat = !b.Raw("sprite");
}

void Image::Paint(Painter& painter, const Rect& rect) const {
  if (drifts) painter.Drifts();
  if (sprite || isFlat) PaintSprite(painter, rect, 1, rect.Center());
}

// The natural sizes below read the sprite unchecked, so they may be asked for only while this
// gives Picture.
GraphicSize Image::SizeKind() const {
  return sprite && ModeInUse() == DrawMode::Fit ? GraphicSize::Picture : GraphicSize::None;
}

// A 300 by 100 sprite is 150 wide at a height of 50, and 300 wide when no height is given.
float Image::NaturalWidth(std::optional<float> height) const {
  return sprite->Size().x * (height ? *height / sprite->Size().y : 1);
}

float Image::NaturalHeight(float width) const { return sprite->Size().y * width / sprite->Size().x; }

void SpriteRenderer::Bind(Binder& b) {
  SpriteGraphic::Bind(b);
  b("drawSize", drawSize);
  b("pixelsPerUnit", pixelsPerUnit);
}

Rect SpriteRenderer::Bounds(const Rect& rect) const {
  if (!sprite) return drawSize ? Rect::Around({0, 0}, *drawSize) : rect;
  if (!drawSize) return sprite->Bounds(1 / pixelsPerUnit);
  // Puts the pivot at the origin: a size of 2 by 4 with its pivot at "0.5 0" spans -1 to 1 across
  // and 0 to 4 up.
  const Vector2 corner = *drawSize * sprite->Pivot() * -1.0f;
  return {corner, corner + *drawSize};
}

void SpriteRenderer::Paint(Painter& painter, const Rect& rect) const {
  if (drifts) painter.Drifts();
  if (!sprite && !drawSize) return;
  painter.AllowFractionalPixels();
  // Flips around the origin, where the pivot lies, so a figure with an off-centre pivot turns on
  // the spot.
  PaintSprite(painter, Bounds(rect), 1 / pixelsPerUnit, {0, 0});
}

void HoleMask::Bind(Binder& b) {
  Graphic::Bind(b);
  b("tapsPassHole", tapsPassHole);
}

void HoleMask::SetHole(const Rect& screenRect, HitShape holeShape) {
  // Kept in the object's own units as they are now, so a mask that moves afterwards carries its
  // hole along until this is called again.
  hole = Object().LocalToScreen().Inverse().Bounds(screenRect);
  // Only the square rim has borders, so IsSliced tells which one is held, and a hole that just
  // moves or grows keeps its sprite.
  if (!rim || rim->IsSliced() != (holeShape == HitShape::Rectangle)) {
    rim = MakeRef<Sprite>("", holeShape == HitShape::Rectangle ? SQUARE_RIM : ROUND_RIM, "hole mask");
  }
}

void HoleMask::Paint(Painter& painter, const Rect& rect) const {
  // A clear mask only takes taps: its rim, made again at each size of a hole that opens, would show nothing.
  if (color.a <= 0) return;
  if (!hole) return painter.Fill(rect, color);
  // The sides take the full height and the other two strips just the hole's width. They meet
  // without overlapping, as a translucent colour would show darker where two lay over each other.
  painter.Fill({rect.min, {hole->min.x, rect.max.y}}, color);
  painter.Fill({{hole->max.x, rect.min.y}, rect.max}, color);
  painter.Fill({{hole->min.x, rect.min.y}, {hole->max.x, hole->min.y}}, color);
  painter.Fill({{hole->min.x, hole->max.y}, {hole->max.x, rect.max.y}}, color);
  // The square rim keeps its borders at 20 units whatever the hole's size; the round one scales,
  // by 2.5 for a hole 250 wide.
  const float unitsPerPixel = rim->IsSliced() ? 1 : hole->Width() / rim->Size().x;
  painter.DrawSliced(*rim, *hole, unitsPerPixel, color);
}

bool HoleMask::IsSolidAt(Vector2 point) const { return !(tapsPassHole && hole && hole->Contains(point)); }

}  // namespace velmora::engine
