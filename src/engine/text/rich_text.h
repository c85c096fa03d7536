#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/theme.h"

namespace velmora::engine {

// What tags change about a stretch of text. Whatever is unset comes from the label.
struct TextFormat {
  std::string font;
  float sizeFactor = 1;
  std::optional<Color> color;
  bool italic = false;
  bool underline = false;
  std::string link;
};

struct TextSpan {
  std::string text;
  TextFormat format;
};

// Understands <color=..>, <style=..>, <size=..>, <link=..>, <b>, <i>, <u> and <br>; anything else stays as text.
std::vector<TextSpan> ParseRichText(std::string_view text, const Theme& theme, float fontSize);

// The text, to be set among tags, that a rich label draws letter for letter: a player's words in the game's own
// sentence, whose signs must open no tag.
std::string LiteralRichText(std::string_view text);

}  // namespace velmora::engine
