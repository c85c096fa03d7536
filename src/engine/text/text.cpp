/*
 * Implements a label: it reads its settings from a template, looks for a size at which the text
 * fits its rectangle, and paints the result. The text is measured once into `measured`, and the
 * layout for the last box asked about is kept in `fitted`. Painting, link lookup and the reported
 * positions all go through FitInto and LineStart, so they agree on where the letters stand.
 * Setters that affect measures call Invalidate; those for alignment and outline color need not, as
 * these are read at each use.
 */
#include "engine/text/text.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "engine/render/painter.h"
#include "engine/render/viewport.h"
#include "engine/templates/binder.h"
#include "engine/text/fonts.h"
#include "engine/text/text_layout.h"

namespace velmora::engine {
namespace {

constexpr float UNLIMITED = 1e9f;
constexpr float SHRINK_STEP = 0.95f;
// Lines have room above and below their letters, so a box may be a little lower than they are.
constexpr float SPARE_HEIGHT_IN_EMS = 0.2f;
constexpr float UNDERLINE_IN_EMS = 0.07f;
// However small the window, no letters are drawn smaller than this many of its pixels: there a text that would be,
// even one that shrinks to fit its box, keeps this size.
constexpr float SMALLEST_PIXELS = 11;

}  // namespace

// `box` and `smallest` are the key under which the layout was made. The layout's runs point to
// formats inside `measured`, so it must not outlive that.
struct Text::Fitted {
  Vector2 box;
  float smallest;
  float fontSize;
  TextLayout layout;
  bool fits;
};

// Defined here, where the types behind the two unique pointers are complete.
Text::Text() = default;
Text::~Text() = default;

void Text::Bind(Binder& b) {
  // The style comes first, so that the attributes read after it can override single values of it.
  if (const std::string* name = b.Raw("style")) {
    const TextStyle* style = GetAssets().GetTheme().FindStyle(*name);
    style ? Apply(*style) : b.Reject("style");
  }
  Graphic::Bind(b);
  b("text", text);
  if (const std::string* name = b.Raw("font")) {
    GetAssets().GetTheme().FontFile(*name).empty() ? b.Reject("font") : void(font = *name);
  }
  b("fontSize", fontSize);
  b("minFontSize", minFontSize);
  b("outline", outline);
  b("outlineColor", outlineColor);
  b("lineSpacing", lineSpacing);
  b("align", align);
  b("verticalAlign", verticalAlign);
  b("wrap", wraps);
  b("richText", richText);
}

void Text::Apply(const TextStyle& style) {
  font = style.font;
  fontSize = style.size;
  color = style.color;
  outline = style.outline;
  outlineColor = style.outlineColor;
}

void Text::SetOutline(float width) {
  if (outline == width) return;
  outline = width;
  Invalidate();
}

void Text::Invalidate() {
  // Both go together, because the fitted layout points into the measured text.
  fitted.reset();
  measured.reset();
  Object().InvalidateLayout();
}

void Text::SetText(std::string value) {
  // Setting the same text again keeps the measures and asks for no new layout.
  if (text == value) return;
  text = std::move(value);
  Invalidate();
}

void Text::SetRichText(bool value) {
  richText = value;
  Invalidate();
}

void Text::SetFontSize(float value) {
  fontSize = value;
  // The measured text depends on the size too, since a tag such as <size=40> is turned into a
  // share of it.
  Invalidate();
}

const MeasuredText& Text::Measured() const {
  if (!measured) {
    // Without rich text the whole string is one span in the default format, so its tags show as
    // letters.
    auto spans = richText ? ParseRichText(text, GetAssets().GetTheme(), fontSize) : std::vector<TextSpan>{{text, {}}};
    measured = std::make_unique<MeasuredText>(std::move(spans), font, GetEngine().GetFonts());
  }
  return *measured;
}

std::string Text::PlainText() const { return Measured().Plain(); }

TextLayout Text::Wrap(float size, float width) const {
  ++GetEngine().GetFonts().layoutCount;
  // The outline takes room on both sides: a width of 200 with an outline of 3 leaves 194 for the
  // letters. With wrapping off, or no positive width, lines end only at line breaks.
  return Measured().Wrap(size, wraps && width > 0 ? width - 2 * outline : UNLIMITED, lineSpacing);
}

float Text::SmallestSize() const {
  const float pixelsPerUnit = GetEngine().GetViewport().PixelsPerUnit();
  // At half a pixel per unit the limit is 11 / 0.5 = 22 units. Without a usable scale there is no
  // limit.
  return pixelsPerUnit > 0 ? SMALLEST_PIXELS / pixelsPerUnit : 0.0f;
}

float Text::NaturalWidth(std::optional<float>) const {
  return text.empty() ? 0 : Wrap(std::max(fontSize, SmallestSize()), UNLIMITED).size.x + 2 * outline;
}

// With the height unlimited, only a line that is too wide or a cut word can shrink the text. An
// empty text still has the height of one line.
float Text::NaturalHeight(float width) const { return FitInto({width, UNLIMITED}).layout.size.y; }

// Only one box is remembered, so the returned reference holds until a call with another box or an
// Invalidate.
const Text::Fitted& Text::FitInto(Vector2 box) const {
  const float smallest = SmallestSize();
  // The smallest size follows the window's scale, which can change without any call to Invalidate.
  if (fitted && fitted->box == box && fitted->smallest == smallest) return *fitted;
  const auto fits = [&](const TextLayout& layout, float size) {
    // A side of zero or less sets no limit, and 0.1 absorbs rounding. For the height, one line at
    // size 20 is 24 high but passes in a box of about 20, as 20 * 0.2 = 4 is spare.
    return !layout.splitsWord && (box.x <= 0 || layout.size.x + 2 * outline <= box.x + 0.1f) &&
           (box.y <= 0 || layout.size.y - size * SPARE_HEIGHT_IN_EMS <= box.y);
  };
  float size = std::max(fontSize, smallest);
  const float least = std::max({minFontSize, smallest, 1.0f});
  TextLayout layout = Wrap(size, box.x);
  // From 28 the tries go 26.6, 25.27 and so on; the maximum makes the last one land exactly on
  // `least`, which ends the loop. A font size already below `least` is not raised to
  // `minFontSize`.
  while (!fits(layout, size) && size > least) {
    size = std::max(least, size * SHRINK_STEP);
    layout = Wrap(size, box.x);
  }
  const bool fitsBox = fits(layout, size);
  fitted = std::make_unique<Fitted>(Fitted{box, smallest, size, std::move(layout), fitsBox});
  return *fitted;
}

float Text::ShownFontSize() const { return FitInto(Object().Size()).fontSize; }

TextFit Text::Fit() const {
  const Rect rect = Object().LocalRect();
  const Fitted& shown = FitInto(rect.Size());
  TextFit fit{.fontSize = shown.fontSize, .overflows = !shown.fits};
  if (text.empty()) return fit;
  // Alignment counts 0, 1, 2, so half of it is the share of free room above the text: 40 high in a
  // middle-aligned box of 100, it starts 30 below the top edge.
  const float top = rect.max.y - (rect.Height() - shown.layout.size.y) * static_cast<float>(verticalAlign) / 2;
  // Without the room that lines leave above and below their letters.
  const float spare = shown.fontSize * SPARE_HEIGHT_IN_EMS / 2;
  // The sides start inside out, so that the first line sets both.
  fit.ink = {{UNLIMITED, top - shown.layout.size.y + spare}, {-UNLIMITED, top - spare}};
  for (size_t line = 0; line < shown.layout.lines.size(); ++line) {
    const float start = LineStart(rect, shown.layout, line).x;
    fit.ink.min.x = std::min(fit.ink.min.x, start - outline);
    fit.ink.max.x = std::max(fit.ink.max.x, start + shown.layout.lines[line].width + outline);
  }
  return fit;
}

Vector2 Text::LineStart(const Rect& rect, const TextLayout& layout, size_t line) const {
  const float across = static_cast<float>(align) / 2;
  const float down = static_cast<float>(verticalAlign) / 2;
  // Centered in a width of 200 with an outline of 2, a line of 96 starts at 2 + (200 - 4 - 96) / 2
  // = 52. The y axis points up, so the baseline is subtracted.
  return {rect.min.x + outline + (rect.Width() - 2 * outline - layout.lines[line].width) * across,
          rect.max.y - (rect.Height() - layout.size.y) * down - layout.lines[line].baseline};
}

void Text::Paint(Painter& painter, const Rect& rect) const {
  if (text.empty() || color.a <= 0) return;
  const Fitted& shown = FitInto(rect.Size());
  const auto eachRun = [&](const auto& paint) {
    for (size_t line = 0; line < shown.layout.lines.size(); ++line) {
      const Vector2 start = LineStart(rect, shown.layout, line);
      for (const auto& run : shown.layout.lines[line].runs) paint(run, start + Vector2{run.x, 0});
    }
  };
  // All outlines are painted before any letters; otherwise the rim of one run could cover its
  // neighbour. The rim scales with the text: 4 at size 28 becomes 2 at size 14.
  if (outline > 0) {
    eachRun([&](const TextRun& run, Vector2 at) {
      painter.DrawText(run, at, outline * shown.fontSize / fontSize, outlineColor.WithAlpha(outlineColor.a * color.a));
    });
  }
  eachRun([&](const TextRun& run, Vector2 at) {
    // A run's own color still fades with the label's alpha.
    const Color fill = run.format->color ? *run.format->color * Color::WHITE.WithAlpha(color.a) : color;
    painter.DrawText(run, at, 0, fill);
    const float thickness = run.size * UNDERLINE_IN_EMS;
    if (run.format->underline)
      painter.Fill({{at.x, at.y - 2.5f * thickness}, {at.x + run.width, at.y - 1.5f * thickness}}, fill);
  });
}

std::string Text::LinkAt(Vector2 screenPoint) const {
  const Rect rect = Object().LocalRect();
  const Vector2 point = Object().FromScreen(screenPoint);
  const TextLayout& layout = FitInto(rect.Size()).layout;
  for (size_t line = 0; line < layout.lines.size(); ++line) {
    const Vector2 start = LineStart(rect, layout, line);
    for (const auto& run : layout.lines[line].runs) {
      const Vector2 center = start + Vector2{run.x + run.width / 2, run.size * run.font->CapHeight() / 2};
      // The area is as high as the line and centered on the capitals. The first run that contains
      // the point decides, so one without a link answers "".
      if (Rect::Around(center, {run.width, layout.lines[line].height}).Contains(point)) return run.format->link;
    }
  }
  return {};
}

Vector2 Text::EndPosition() const {
  const Rect rect = Object().LocalRect();
  const Fitted& shown = FitInto(rect.Size());
  const float capHeight = GetEngine().GetFonts().Get(font).CapHeight() * shown.fontSize;
  // A layout has at least one line, even for an empty text, so the last one can be taken
  // unchecked. The height is that of the label's own font, whatever font the last run uses.
  return LineStart(rect, shown.layout, shown.layout.lines.size() - 1) +
         Vector2{shown.layout.lines.back().width, capHeight / 2};
}

}  // namespace velmora::engine
