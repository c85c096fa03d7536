#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/results/expected.h"

namespace velmora {

inline constexpr size_t MAX_JSON_DEPTH = 64;
inline constexpr size_t MAX_JSON_BYTES = size_t{64} << 20;

// Parsed JSON as one flat list in document order: a node's children follow it, up to its `end`. Texts without escapes
// and decimals' digits are read where they stand, so the document refers to the text it was parsed from, which must
// outlive it.
class JsonDocument {
 public:
  enum class Kind : uint8_t { Null, Boolean, Integer, LargeInteger, Decimal, Text, List, Record };

  struct Span {
    uint32_t offset = 0;
    uint32_t size = 0;
  };

  struct Node {
    Kind kind;
    bool visited = false;
    uint32_t end = 0;
    Span key;
    // A whole number or a boolean; a `LargeInteger`, which is above the signed range, is held as its bit pattern. A
    // text's or a decimal's node holds its `Text` here instead.
    int64_t integer = 0;

    // A text, or a decimal's digits: these are converted straight to the field's type, so they round only once.
    // Empty for the other kinds.
    Span Text() const {
      if (kind != Kind::Text && kind != Kind::Decimal) return {};
      const auto bits = static_cast<uint64_t>(integer);
      return {static_cast<uint32_t>(bits), static_cast<uint32_t>(bits >> 32)};
    }
    static int64_t Pack(Span text) { return static_cast<int64_t>(uint64_t{text.size} << 32 | text.offset); }
  };

  static Expected<JsonDocument> Parse(std::string_view json, bool allowComments);

  Node& operator[](uint32_t index) { return nodes[index]; }
  // Offsets below the source's size are in the source; the rest are in the characters unescaped on the way.
  std::string_view View(Span span) const {
    return span.offset < source.size() ? std::string_view(source.data() + span.offset, span.size)
                                       : std::string_view(characters.data() + (span.offset - source.size()), span.size);
  }

 private:
  class Builder;
  class QuickReader;

  std::vector<Node> nodes;
  std::string_view source;
  std::string characters;
};

}  // namespace velmora
