#pragma once

#include <memory>

#include "engine/assets/theme.h"
#include "engine/render/graphic.h"

namespace velmora::engine {

class MeasuredText;
struct TextLayout;

VELMORA_ENUM(TextAlign, Left, Center, Right);
VELMORA_ENUM(VerticalAlign, Top, Middle, Bottom);

// How a label's text sits in its rectangle.
struct TextFit {
  // The size in use, after shrinking.
  float fontSize = 0;
  // Where its letters and their outline stand, in the object's coordinates.
  Rect ink;
  // It runs out of its rectangle, or has a word cut, even at its smallest size.
  bool overflows = false;
};

// A label. It wraps at its width, and shrinks when it still does not fit its rectangle.
class Text : public Graphic {
 public:
  Text();
  ~Text() override;
  void Bind(Binder& b) override;

  const std::string& GetText() const { return text; }
  void SetText(std::string value);
  // What the player reads: the text without its tags.
  std::string PlainText() const;
  // Switch it off for anything a player typed.
  void SetRichText(bool value);

  float FontSize() const { return fontSize; }
  void SetFontSize(float value);
  void SetOutlineColor(Color value) { outlineColor = value; }
  // The width of the outline around the letters, at the font's own size; 0 draws none.
  float Outline() const { return outline; }
  void SetOutline(float width);
  TextAlign Align() const { return align; }
  void SetAlign(TextAlign value) { align = value; }
  VerticalAlign GetVerticalAlign() const { return verticalAlign; }
  void SetVerticalAlign(VerticalAlign value) { verticalAlign = value; }

  // The value of the <link=...> under a screen point, or "".
  std::string LinkAt(Vector2 screenPoint) const;
  // Where the last line ends, at the middle of its height, in the object's coordinates.
  Vector2 EndPosition() const;
  // The size in use, after shrinking.
  float ShownFontSize() const;
  TextFit Fit() const;

  void Paint(Painter& painter, const Rect& rect) const override;
  bool UsesRect() const override { return true; }
  GraphicSize SizeKind() const override { return GraphicSize::Text; }
  float NaturalWidth(std::optional<float> height) const override;
  float NaturalHeight(float width) const override;

 private:
  struct Fitted;

  void Apply(const TextStyle& style);
  void Invalidate();
  const MeasuredText& Measured() const;
  TextLayout Wrap(float size, float width) const;
  // The size under which no letters are drawn in this window, whatever `fontSize` and `minFontSize` say.
  float SmallestSize() const;
  const Fitted& FitInto(Vector2 box) const;
  Vector2 LineStart(const Rect& rect, const TextLayout& layout, size_t line) const;

  std::string text;
  std::string font = "body";
  float fontSize = 28;
  float minFontSize = 16;
  float outline = 0;
  Color outlineColor = Color::BLACK;
  float lineSpacing = 1;
  TextAlign align = TextAlign::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool wraps = true;
  bool richText = true;
  mutable std::unique_ptr<MeasuredText> measured;
  mutable std::unique_ptr<Fitted> fitted;
};

}  // namespace velmora::engine
