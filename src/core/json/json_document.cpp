#include "core/json/json_document.h"
#include "core/text/format.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <utility>
#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace velmora {
namespace {

constexpr uintptr_t HUGE_PAGE = uintptr_t{2} << 20;

// A large save's nodes take tens of megabytes, written once in order and then read through: in pages of 2 MB, where
// the system gives them, they are mapped in and found again at a fraction of the cost of pages of 4 KB, which a loaded
// machine's caches keep losing. Only the whole such pages inside the list are asked for; the rest stays as it is.
void AskForHugePages(const void* start, size_t bytes) {
#if defined(__linux__)
  const uintptr_t from = (reinterpret_cast<uintptr_t>(start) + HUGE_PAGE - 1) & ~(HUGE_PAGE - 1);
  const uintptr_t to = (reinterpret_cast<uintptr_t>(start) + bytes) & ~(HUGE_PAGE - 1);
  if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
#else
  (void)start;
  (void)bytes;
#endif
}

}  // namespace

// Receives the parser's events; the method names are the parser's.
class JsonDocument::Builder {
 public:
  JsonDocument document;
  std::string error;

  bool null() { return Add({.kind = Kind::Null}); }
  bool boolean(bool value) { return Add({.kind = Kind::Boolean, .integer = value}); }
  bool number_integer(int64_t value) { return Add({.kind = Kind::Integer, .integer = value}); }
  bool number_unsigned(uint64_t value) {
    const Kind kind = std::in_range<int64_t>(value) ? Kind::Integer : Kind::LargeInteger;
    return Add({.kind = kind, .integer = static_cast<int64_t>(value)});
  }
  bool number_float(double, const std::string& digits) { return Decimal(Store(digits)); }
  bool string(const std::string& text) { return Text(Store(text)); }
  bool binary(const nlohmann::json::binary_t&) { return false; }
  bool start_object(size_t) { return Open(Kind::Record); }
  bool start_array(size_t) { return Open(Kind::List); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool key(const std::string& text) { return Key(Store(text)); }

  // For characters already in the document's own.
  bool Decimal(Span digits) { return Add({.kind = Kind::Decimal, .integer = Node::Pack(digits)}); }
  bool Text(Span text) { return Add({.kind = Kind::Text, .integer = Node::Pack(text)}); }
  bool Key(Span text) {
    pendingKey = text;
    return true;
  }
  bool parse_error(size_t, const std::string&, const nlohmann::json::exception& problem) {
    const std::string_view message = problem.what();
    return Reject(message.substr(message.find("] ") + 2, MAX_MESSAGE_SIZE));
  }

 private:
  static constexpr size_t MAX_MESSAGE_SIZE = 240;

  Span Store(std::string_view text) {
    const Span span{static_cast<uint32_t>(document.source.size() + document.characters.size()),
                    static_cast<uint32_t>(text.size())};
    document.characters += text;
    return span;
  }

  uint32_t Count() const { return static_cast<uint32_t>(document.nodes.size()); }

  bool Add(Node node) {
    node.key = std::exchange(pendingKey, {});
    node.end = Count() + 1;
    document.nodes.push_back(node);
    return true;
  }

  bool Open(Kind kind) {
    if (open.size() == MAX_JSON_DEPTH) return Reject(Format("nested more than {0} deep", MAX_JSON_DEPTH));
    open.push_back(Count());
    return Add({.kind = kind});
  }

  bool Close() {
    document[open.back()].end = Count();
    open.pop_back();
    return true;
  }

  bool Reject(std::string_view problem) {
    error = "$";
    for (size_t depth = 1; depth < open.size(); ++depth) {
      if (document[open[depth - 1]].kind == Kind::Record) {
        error += Format(".{0}", document.View(document[open[depth]].key));
        continue;
      }
      int index = 0;
      for (uint32_t child = open[depth - 1] + 1; child != open[depth]; child = document[child].end) ++index;
      error += Format("[{0}]", index);
    }
    error += Format(": {0}", problem);
    return false;
  }

  std::vector<uint32_t> open;
  Span pendingKey;
};

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// What ends a text's run of plain characters: its closing quote, an escape, a control character or a byte of a wider
// character, which is checked on its own.
bool EndsPlainRun(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte >= 0x80 || c == '"' || c == '\\';
}

// The top bit of each of eight bytes that would end a run. The tests for a zero or a lower byte may also flag bytes
// above the first that they find, through a borrow, but never miss one and never flag one below it: the lowest flag is
// exact.
uint64_t RunEnds(uint64_t bytes) {
  constexpr uint64_t ONES = 0x0101010101010101;
  constexpr uint64_t HIGHS = 0x8080808080808080;
  const auto zeros = [](uint64_t word) { return (word - ONES) & ~word & HIGHS; };
  const uint64_t controls = (bytes - ONES * 0x20) & ~bytes & HIGHS;
  return zeros(bytes ^ (ONES * '"')) | zeros(bytes ^ (ONES * '\\')) | controls | (bytes & HIGHS);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void AppendUtf8(std::string& out, uint32_t point) {
  if (point < 0x80) {
    out += static_cast<char>(point);
  } else if (point < 0x800) {
    out += static_cast<char>(0xC0 | (point >> 6));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else if (point < 0x10000) {
    out += static_cast<char>(0xE0 | (point >> 12));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (point >> 18));
    out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  }
}

}  // namespace

// Reads a well-formed document a few times faster than the general parser, straight into the document's own
// characters. Whatever it does not read, the general parser reads again: what is accepted, and the message for what is
// not, stay the general parser's.
class JsonDocument::QuickReader {
 public:
  QuickReader(std::string_view json, bool allowComments, Builder& builder)
      : begin(json.data()),
        at(json.data()),
        end(json.data() + json.size()),
        allowComments(allowComments),
        builder(builder),
        characters(builder.document.characters) {
    builder.document.source = json;
  }

  bool Read() {
    // A byte order mark, which the general parser skips.
    if (at != end && static_cast<unsigned char>(*at) == 0xEF) return false;
    return SkipSpace() && Value() && SkipSpace() && at == end;
  }

 private:
  // Written documents have no space between their parts, so the usual case is a glance.
  bool SkipSpace() {
    if (at != end && static_cast<unsigned char>(*at) > ' ' && *at != '/') return true;
    return SkipSpaceAndComments();
  }

  bool SkipSpaceAndComments() {
    for (;;) {
      while (at != end && IsSpace(*at)) ++at;
      if (at == end || *at != '/') return true;
      if (!allowComments || end - at < 2) return false;
      if (at[1] == '/') {
        at += 2;
        while (at != end && *at != '\n' && *at != '\r') ++at;
      } else if (at[1] == '*') {
        const std::string_view rest(at + 2, static_cast<size_t>(end - at - 2));
        const size_t close = rest.find("*/");
        if (close == std::string_view::npos) return false;
        at += 2 + close + 2;
      } else {
        return false;
      }
    }
  }

  bool Literal(std::string_view word) {
    if (static_cast<size_t>(end - at) < word.size() || std::string_view(at, word.size()) != word) return false;
    at += word.size();
    return true;
  }

  bool Value() {
    if (at == end) return false;
    switch (*at) {
      case '{':
        return Record();
      case '[':
        return List();
      case '"': {
        Span text;
        return String(text) && builder.Text(text);
      }
      case 't':
        return Literal("true") && builder.boolean(true);
      case 'f':
        return Literal("false") && builder.boolean(false);
      case 'n':
        return Literal("null") && builder.null();
      default:
        return Number();
    }
  }

  bool Record() {
    ++at;
    if (!builder.start_object(0) || !SkipSpace()) return false;
    if (at != end && *at == '}') {
      ++at;
      return builder.end_object();
    }
    for (;;) {
      Span key;
      if (at == end || *at != '"' || !String(key) || !builder.Key(key) || !SkipSpace()) return false;
      if (at == end || *at != ':') return false;
      ++at;
      if (!SkipSpace() || !Value() || !SkipSpace() || at == end) return false;
      if (*at == '}') {
        ++at;
        return builder.end_object();
      }
      if (*at != ',') return false;
      ++at;
      if (!SkipSpace()) return false;
    }
  }

  bool List() {
    ++at;
    if (!builder.start_array(0) || !SkipSpace()) return false;
    if (at != end && *at == ']') {
      ++at;
      return builder.end_array();
    }
    for (;;) {
      if (!Value() || !SkipSpace() || at == end) return false;
      if (*at == ']') {
        ++at;
        return builder.end_array();
      }
      if (*at != ',') return false;
      ++at;
      if (!SkipSpace()) return false;
    }
  }

  bool Number() {
    const char* start = at;
    const bool isNegative = *at == '-';
    if (isNegative) ++at;
    if (at == end || !IsDigit(*at)) return false;
    // Read on the way; past nineteen digits it may have wrapped, and is read again below.
    const char* digits = at;
    uint64_t magnitude = 0;
    if (*at == '0') {
      ++at;
    } else {
      for (; at != end && IsDigit(*at); ++at) magnitude = magnitude * 10 + static_cast<uint64_t>(*at - '0');
    }
    bool isWhole = true;
    if (at != end && *at == '.') {
      ++at;
      if (at == end || !IsDigit(*at)) return false;
      while (at != end && IsDigit(*at)) ++at;
      isWhole = false;
    }
    if (at != end && (*at == 'e' || *at == 'E')) {
      ++at;
      if (at != end && (*at == '+' || *at == '-')) ++at;
      if (at == end || !IsDigit(*at)) return false;
      while (at != end && IsDigit(*at)) ++at;
      isWhole = false;
    }
    // Nineteen digits always fit; a twentieth may.
    constexpr ptrdiff_t ALWAYS_FIT = 19;
    if (isWhole && at - digits <= ALWAYS_FIT && !isNegative) return builder.number_unsigned(magnitude);
    if (isWhole && at - digits <= ALWAYS_FIT && magnitude <= uint64_t{1} << 63) {
      return builder.number_integer(static_cast<int64_t>(0 - magnitude));
    }
    if (isWhole) {
      const char* digit = digits;
      magnitude = 0;
      for (const char* safe = std::min(at, digit + ALWAYS_FIT); digit != safe; ++digit) {
        magnitude = magnitude * 10 + static_cast<uint64_t>(*digit - '0');
      }
      bool fits = true;
      for (; digit != at && fits; ++digit) {
        const auto value = static_cast<uint64_t>(*digit - '0');
        fits = magnitude <= (UINT64_MAX - value) / 10;
        magnitude = magnitude * 10 + value;
      }
      if (fits && !isNegative) return builder.number_unsigned(magnitude);
      if (fits && magnitude <= uint64_t{1} << 63) return builder.number_integer(static_cast<int64_t>(0 - magnitude));
      // Too large for a whole number: the general parser takes it as a decimal.
    }
    double value = 0;
    const auto [stop, problem] = std::from_chars(start, at, value);
    if (problem != std::errc() || stop != at || !std::isfinite(value)) return false;
    return builder.Decimal(InSource(start, at));
  }

  // Four hexadecimal digits after `\u`.
  bool CodeUnit(uint32_t& unit) {
    if (end - at < 4) return false;
    unit = 0;
    for (int i = 0; i < 4; ++i) {
      const int digit = HexValue(*at++);
      if (digit < 0) return false;
      unit = unit * 16 + static_cast<uint32_t>(digit);
    }
    return true;
  }

  bool Escape() {
    if (at == end) return false;
    const char kind = *at++;
    switch (kind) {
      case '"':
        characters += '"';
        return true;
      case '\\':
        characters += '\\';
        return true;
      case '/':
        characters += '/';
        return true;
      case 'b':
        characters += '\b';
        return true;
      case 'f':
        characters += '\f';
        return true;
      case 'n':
        characters += '\n';
        return true;
      case 'r':
        characters += '\r';
        return true;
      case 't':
        characters += '\t';
        return true;
      case 'u':
        break;
      default:
        return false;
    }
    uint32_t unit = 0;
    if (!CodeUnit(unit) || (unit >= 0xDC00 && unit <= 0xDFFF)) return false;
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      uint32_t low = 0;
      if (end - at < 2 || at[0] != '\\' || at[1] != 'u') return false;
      at += 2;
      if (!CodeUnit(low) || low < 0xDC00 || low > 0xDFFF) return false;
      unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
    }
    AppendUtf8(characters, unit);
    return true;
  }

  // The length of the character of two to four bytes that starts here, as the general parser allows them; 0 for none.
  int WideLength() const {
    const auto first = static_cast<unsigned char>(*at);
    const auto byte = [this](ptrdiff_t index) { return static_cast<unsigned char>(at[index]); };
    const auto within = [&](ptrdiff_t index, unsigned char low, unsigned char high) {
      return end - at > index && byte(index) >= low && byte(index) <= high;
    };
    int length = 0;
    if (first >= 0xC2 && first <= 0xDF) {
      length = within(1, 0x80, 0xBF) ? 2 : 0;
    } else if (first == 0xE0) {
      length = within(1, 0xA0, 0xBF) && within(2, 0x80, 0xBF) ? 3 : 0;
    } else if ((first >= 0xE1 && first <= 0xEC) || first == 0xEE || first == 0xEF) {
      length = within(1, 0x80, 0xBF) && within(2, 0x80, 0xBF) ? 3 : 0;
    } else if (first == 0xED) {
      length = within(1, 0x80, 0x9F) && within(2, 0x80, 0xBF) ? 3 : 0;
    } else if (first == 0xF0) {
      length = within(1, 0x90, 0xBF) && within(2, 0x80, 0xBF) && within(3, 0x80, 0xBF) ? 4 : 0;
    } else if (first >= 0xF1 && first <= 0xF3) {
      length = within(1, 0x80, 0xBF) && within(2, 0x80, 0xBF) && within(3, 0x80, 0xBF) ? 4 : 0;
    } else if (first == 0xF4) {
      length = within(1, 0x80, 0x8F) && within(2, 0x80, 0xBF) && within(3, 0x80, 0xBF) ? 4 : 0;
    }
    return length;
  }

  Span InSource(const char* from, const char* to) const {
    return {static_cast<uint32_t>(from - begin), static_cast<uint32_t>(to - from)};
  }

  void SkipPlainRun() {
    if constexpr (std::endian::native == std::endian::little) {
      for (uint64_t bytes = 0; end - at >= 8; at += 8) {
        std::memcpy(&bytes, at, sizeof(bytes));
        if (const uint64_t ends = RunEnds(bytes)) {
          at += std::countr_zero(ends) / 8;
          return;
        }
      }
    }
    while (at != end && !EndsPlainRun(*at)) ++at;
  }

  // A text without escapes stays where it is in the source; one with them is unescaped into the characters.
  bool String(Span& text) {
    const char* start = ++at;
    for (;;) {
      SkipPlainRun();
      if (at == end) return false;
      const auto c = static_cast<unsigned char>(*at);
      if (c == '"') {
        text = InSource(start, at++);
        return true;
      }
      if (c < 0x20) return false;
      if (c == '\\') break;
      const int length = WideLength();
      if (length == 0) return false;
      at += length;
    }
    const size_t first = characters.size();
    characters.append(start, at);
    for (;;) {
      const char* plain = at;
      SkipPlainRun();
      characters.append(plain, at);
      if (at == end) return false;
      const auto c = static_cast<unsigned char>(*at);
      if (c == '"') {
        ++at;
        break;
      }
      if (c < 0x20) return false;
      if (c == '\\') {
        ++at;
        if (!Escape()) return false;
        continue;
      }
      const int length = WideLength();
      if (length == 0) return false;
      characters.append(at, static_cast<size_t>(length));
      at += length;
    }
    text = {static_cast<uint32_t>(builder.document.source.size() + first),
            static_cast<uint32_t>(characters.size() - first)};
    return true;
  }

  const char* begin;
  const char* at;
  const char* end;
  bool allowComments;
  Builder& builder;
  std::string& characters;
};

Expected<JsonDocument> JsonDocument::Parse(std::string_view json, bool allowComments) {
  if (json.size() > MAX_JSON_BYTES) return Unexpected{Format("$: larger than {0} bytes", MAX_JSON_BYTES)};
  {
    Builder builder;
    std::vector<Node>& nodes = builder.document.nodes;
    nodes.reserve(json.size() / 12);
    AskForHugePages(nodes.data(), nodes.capacity() * sizeof(Node));
    if (QuickReader(json, allowComments, builder).Read()) return std::move(builder.document);
  }
  Builder builder;
  builder.document.nodes.reserve(json.size() / 16);
  builder.document.characters.reserve(json.size());
  if (!nlohmann::json::sax_parse(json, &builder, nlohmann::json::input_format_t::json, true, allowComments)) {
    return Unexpected{builder.error};
  }
  return std::move(builder.document);
}

}  // namespace velmora
