#pragma once

#include "engine/render/sorting.h"

namespace velmora::engine {

class Painter;

// Whether a graphic tells layout how large it is: a picture keeps its size, while text flows.
enum class GraphicSize { None, Picture, Text };

// Whatever draws. An object has at most one.
class Graphic : public Sortable {
 public:
  void Bind(Binder& b) override;

  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  float Alpha() const { return color.a; }
  void SetAlpha(float value) { color.a = value; }
  // For this graphic alone; the object's material covers its whole subtree.
  Material GetMaterial() const { return material; }
  void SetMaterial(Material value) { material = value; }

  // `rect` is the object's rectangle, in its own coordinates like everything here.
  virtual void Paint(Painter& painter, const Rect& rect) const = 0;
  virtual Rect Bounds(const Rect& rect) const { return rect; }
  virtual bool BlocksTaps() const { return false; }
  virtual bool IsSolidAt(Vector2 /*point*/) const { return true; }
  // A graphic that sorts by y in several strips gives the height of each; Painter::Strip tells which one to paint.
  virtual std::vector<float> Strips() const { return {}; }

  // A world graphic is drawn around its pivot and has no use for a rectangle.
  virtual bool UsesRect() const { return false; }
  virtual GraphicSize SizeKind() const { return GraphicSize::None; }
  virtual float NaturalWidth(std::optional<float> /*height*/) const { return 0; }
  virtual float NaturalHeight(float /*width*/) const { return 0; }

 protected:
  Color color = Color::WHITE;

 private:
  Material material = Material::Default;
};

}  // namespace velmora::engine
