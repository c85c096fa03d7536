#pragma once

#include <string>
#include <vector>

#include "engine/geometry/rect.h"
#include "engine/text/rich_text.h"

namespace velmora::engine {

class Font;
class Fonts;

// A stretch of one line in one font and format.
struct TextRun {
  std::string text;
  Font* font = nullptr;
  const TextFormat* format = nullptr;
  float size = 0;
  // From the start of its line.
  float x = 0;
  float width = 0;
};

struct TextLine {
  std::vector<TextRun> runs;
  float width = 0;
  float height = 0;
  // From the top of the text.
  float baseline = 0;
};

struct TextLayout {
  std::vector<TextLine> lines;
  Vector2 size;
  // A word was too long for a line and had to be cut.
  bool splitsWord = false;
};

// A text measured once, which can then be broken into lines at any size and width.
class MeasuredText {
 public:
  MeasuredText(std::vector<TextSpan> spans, const std::string& fontName, Fonts& fonts);
  MeasuredText(const MeasuredText&) = delete;

  // The result points into this object.
  TextLayout Wrap(float fontSize, float maxWidth, float lineSpacing) const;
  // Without its tags.
  std::string Plain() const;

 private:
  enum class Kind { Letters, Space, Break };
  struct Piece {
    Kind kind;
    std::string text;
    Font* font;
    const TextFormat* format;
    float ems = 0;
  };
  class Wrapper;

  std::vector<TextSpan> spans;
  std::vector<Piece> pieces;
  float capHeight;
};

}  // namespace velmora::engine
