/*
 * Breaks text into lines in two stages. The constructor of MeasuredText cuts the spans into pieces
 * of letters, spaces and breaks and measures each in ems; Wrap can then lay them out at any size
 * by multiplying, and measures again only when a word must be cut. Wrapper places the runs along
 * the lines, after which Wrap gives the lines their heights and baselines. Pieces and runs point
 * to formats in `spans`, which must therefore stay unchanged and outlive every layout.
 */
#include "engine/text/text_layout.h"

#include <span>

#include "core/text/string_functions.h"
#include "engine/text/fonts.h"

namespace velmora::engine {
namespace {

constexpr float LINE_HEIGHT_IN_EMS = 1.2f;
// A text given exactly its own width must not wrap because of rounding.
constexpr float WIDTH_TOLERANCE = 0.05f;

}  // namespace

// Good for one layout, which Wrap moves out at the end.
class MeasuredText::Wrapper {
 public:
  Wrapper(float fontSize, float maxWidth) : fontSize(fontSize), maxWidth(maxWidth + WIDTH_TOLERANCE) {}

  TextLayout Wrap(std::span<const Piece> rest) {
    layout.lines.emplace_back();
    while (!rest.empty()) {
      const auto spaces = Take(rest, Kind::Space);
      const auto word = Take(rest, Kind::Letters);
      // With 60 of 100 used, a space of 8 and a word of 40 make 108, so the word starts a new line
      // and the space is dropped. On a line without runs a new line would gain nothing. Spaces
      // with no word after them stay, even past the edge.
      if (!word.empty() && !Line().runs.empty() && Line().width + WidthOf(spaces) + WidthOf(word) > maxWidth) {
        layout.lines.emplace_back();
      } else {
        for (const auto& space : spaces) Append(space, space.text, WidthOf({&space, 1}));
      }
      for (const auto& piece : word) AppendLetters(piece);
      // Each break adds a line, so two in a row leave an empty one between them.
      layout.lines.resize(layout.lines.size() + Take(rest, Kind::Break).size());
    }
    return std::move(layout);
  }

 private:
  // Returns the leading pieces of one kind, perhaps none, and moves the caller's span past them.
  static std::span<const Piece> Take(std::span<const Piece>& pieces, Kind kind) {
    size_t count = 0;
    while (count < pieces.size() && pieces[count].kind == kind) ++count;
    const auto taken = pieces.first(count);
    pieces = pieces.subspan(count);
    return taken;
  }

  TextLine& Line() { return layout.lines.back(); }
  float SizeOf(const Piece& piece) const { return fontSize * piece.format->sizeFactor; }

  float WidthOf(std::span<const Piece> some) const {
    float width = 0;
    for (const auto& piece : some) width += piece.ems * SizeOf(piece);
    return width;
  }

  void AppendLetters(const Piece& piece) {
    const float width = WidthOf({&piece, 1});
    if (Line().width + width <= maxWidth) return Append(piece, piece.text, width);
    layout.splitsWord = true;
    for (size_t offset = 0; offset < piece.text.size();) {
      const size_t start = offset;
      NextUtf8Character(piece.text, offset);
      const std::string letter = piece.text.substr(start, offset - start);
      const float letterWidth = piece.font->Width(letter) * SizeOf(piece);
      // A line without runs takes its letter even when that is too wide, so no empty lines pile up
      // in a box narrower than one letter.
      if (!Line().runs.empty() && Line().width + letterWidth > maxWidth) layout.lines.emplace_back();
      Append(piece, letter, letterWidth);
    }
  }

  void Append(const Piece& piece, const std::string& text, float width) {
    auto& runs = Line().runs;
    // Formats are compared by address, so neighbouring spans stay separate runs even when their
    // formats are equal.
    if (runs.empty() || runs.back().font != piece.font || runs.back().format != piece.format) {
      runs.push_back({{}, piece.font, piece.format, SizeOf(piece), Line().width, 0});
    }
    runs.back().text += text;
    runs.back().width += width;
    Line().width += width;
  }

  float fontSize;
  float maxWidth;
  TextLayout layout;
};

MeasuredText::MeasuredText(std::vector<TextSpan> parsed, const std::string& fontName, Fonts& fonts)
    : spans(std::move(parsed)), capHeight(fonts.Get(fontName).CapHeight()) {
  for (const auto& span : spans) {
    Font& preferred = fonts.Get(span.format.font.empty() ? fontName : span.format.font);
    for (size_t offset = 0; offset < span.text.size();) {
      const size_t start = offset;
      const char32_t character = NextUtf8Character(span.text, offset).value;
      // Skipped characters are neither measured nor drawn, though Plain still returns them.
      if (character == '\r' || IsInvisibleMark(character)) continue;
      // Tabs and other control characters count as spaces. A no-break space lies above ' ' and so
      // counts as a letter, which keeps its word together.
      const Kind kind = character == '\n' ? Kind::Break : character <= ' ' ? Kind::Space : Kind::Letters;
      Font* font = &fonts.For(character, preferred);
      // Letters join the piece before them while font and format stay the same. Spaces and breaks
      // each get their own piece, which lets Wrap count the breaks.
      const bool continues = kind == Kind::Letters && !pieces.empty() && pieces.back().kind == kind &&
                             pieces.back().font == font && pieces.back().format == &span.format;
      if (!continues) pieces.push_back({kind, {}, font, &span.format});
      pieces.back().text += kind == Kind::Letters ? span.text.substr(start, offset - start) : " ";
    }
  }
  // Measured only once the pieces are complete, so that the width is that of the joined letters.
  for (auto& piece : pieces) piece.ems = piece.font->Width(piece.text);
}

TextLayout MeasuredText::Wrap(float fontSize, float maxWidth, float lineSpacing) const {
  TextLayout layout = Wrapper(fontSize, maxWidth).Wrap(pieces);
  for (auto& line : layout.lines) {
    // An empty line takes the label's size, any other its largest run's. At size 20 with capitals
    // of 0.7 em, a line is 24 high and its baseline lies (24 + 14) / 2 = 19 below its top, leaving
    // 5 above and below the capitals.
    float size = line.runs.empty() ? fontSize : 0;
    for (const auto& run : line.runs) size = std::max(size, run.size);
    line.height = size * LINE_HEIGHT_IN_EMS * lineSpacing;
    // Capitals stand in the middle of the line, which centres a label on a button whatever the font's own metrics.
    line.baseline = layout.size.y + (line.height + capHeight * size) / 2;
    layout.size = {std::max(layout.size.x, line.width), layout.size.y + line.height};
  }
  return layout;
}

std::string MeasuredText::Plain() const {
  std::string plain;
  for (const auto& span : spans) plain += span.text;
  return plain;
}

}  // namespace velmora::engine
