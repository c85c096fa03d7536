/*
 * Turns a tagged string into a flat list of spans that each carry their complete format, and
 * prepares plain strings so that they pass through unchanged. The parser always writes to the last
 * span: text is appended to it, while a tag that opens or closes pushes a new span with another
 * format. A stack of open tags remembers the format to return to.
 */
#include "engine/text/rich_text.h"

#include <algorithm>
#include <array>

#include "engine/templates/values.h"

namespace velmora::engine {
namespace {

// Opened compares with exactly these spellings and treats whatever its other branches leave as
// "u", so a new name here needs a branch there.
constexpr std::array<std::string_view, 7> PAIRED_TAGS{"color", "style", "size", "link", "b", "i", "u"};

std::string_view Unquoted(std::string_view value) {
  const bool quoted = value.size() >= 2 && (value.front() == '"' || value.front() == '\'');
  return quoted ? value.substr(1, value.size() - 2) : value;
}

class Parser {
 public:
  Parser(const Theme& theme, float fontSize) : theme(theme), fontSize(fontSize) {}

  std::vector<TextSpan> Parse(std::string_view text) {
    while (!text.empty()) {
      const size_t close = text.front() == '<' ? text.find('>') : text.npos;
      if (close != text.npos && ApplyTag(text.substr(1, close - 1))) {
        text.remove_prefix(close + 1);
        continue;
      }
      // The search starts at 1, so a sign that opened no tag is itself taken as text and each turn
      // consumes something. In "1 < 2 <b>x", the tag tried first is " 2 <b"; it fails, "< 2 "
      // becomes text, and <b> is then found on its own.
      const std::string_view plain = text.substr(0, text.find('<', 1));
      spans.back().text += plain;
      text.remove_prefix(plain.size());
    }
    std::erase_if(spans, [](const TextSpan& span) { return span.text.empty(); });
    return std::move(spans);
  }

 private:
  struct OpenTag {
    std::string_view name;
    TextFormat before;
  };

  // False leaves the text as written. A known name is consumed even when its value is unknown or,
  // for a closing tag, when nothing is open.
  bool ApplyTag(std::string_view tag) {
    if (SameName(tag, "br") || SameName(tag, "br/")) {
      spans.back().text += '\n';
      return true;
    }
    const bool closes = tag.starts_with('/');
    const size_t equals = tag.find('=');
    const std::string_view written = tag.substr(0, equals).substr(closes ? 1 : 0);
    const auto name = std::ranges::find_if(PAIRED_TAGS, [written](auto known) { return SameName(known, written); });
    if (name == PAIRED_TAGS.end()) return false;
    if (closes) {
      Close(*name);
    } else {
      open.push_back({*name, spans.back().format});
      spans.push_back({{}, Opened(*name, equals == tag.npos ? "" : Unquoted(tag.substr(equals + 1)))});
    }
    return true;
  }

  void Close(std::string_view name) {
    const auto found = std::ranges::find(open.rbegin(), open.rend(), name, &OpenTag::name);
    if (found == open.rend()) return;
    spans.push_back({{}, found->before});
    // Tags opened inside the closed one end with it: in "<b><i>x</b>y" the y is neither bold nor
    // italic, and a later </i> finds nothing to close.
    open.erase(std::prev(found.base()), open.end());
  }

  TextFormat Opened(std::string_view name, std::string_view value) const {
    TextFormat format = spans.back().format;
    if (name == "color") {
      if (const auto color = theme.FindColor(value)) format.color = color;
    } else if (name == "style") {
      // A style inside a text gives only its font and color; its size and outline do not apply
      // here.
      if (const TextStyle* style = theme.FindStyle(value)) {
        format.font = style->font;
        format.color = style->color;
      }
    } else if (name == "size") {
      format.sizeFactor = SizeFactor(value);
    } else if (name == "link") {
      format.link = value;
    } else if (name == "b") {
      format.font = "bold";
    } else {
      (name == "i" ? format.italic : format.underline) = true;
    }
    return format;
  }

  // "40" is a size, "150%" a share of the label's size.
  float SizeFactor(std::string_view value) const {
    const bool percent = value.ends_with('%');
    float number = 0;
    // In a label of size 32, "40" gives 1.25 and "150%" gives 1.5. Text that is no number, zero
    // and negative sizes leave the label's size. The factor is always relative to the label, so
    // nested sizes replace each other instead of multiplying.
    if (!ParseValue(value.substr(0, value.size() - (percent ? 1 : 0)), number) || !(number > 0)) return 1;
    return std::clamp(number / (percent ? 100 : fontSize), 0.25f, 4.0f);
  }

  const Theme& theme;
  float fontSize;
  // Starts with one empty span, so that back() is valid before the first tag.
  std::vector<TextSpan> spans{1};
  std::vector<OpenTag> open;
};

}  // namespace

std::vector<TextSpan> ParseRichText(std::string_view text, const Theme& theme, float fontSize) {
  return Parser(theme, fontSize).Parse(text);
}

std::string LiteralRichText(std::string_view text) {
  // A sign that opens no tag stays as text, and one followed at once by another sign opens none; the empty pair
  // after it shows nothing and keeps what comes next from closing into a tag with it.
  std::string literal;
  literal.reserve(text.size());
  // "<b>" becomes "<<u></u>b>": the parser tries "<u" as a tag, fails, keeps the first sign as
  // text, consumes the empty pair and reads "b>" as plain text.
  for (const char sign : text) {
    literal += sign;
    if (sign == '<') literal += "<u></u>";
  }
  return literal;
}

}  // namespace velmora::engine
