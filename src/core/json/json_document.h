#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/results/expected.h"

namespace velmora {

inline constexpr size_t MAX_JSON_DEPTH = 64;
inline constexpr size_t MAX_JSON_BYTES = size_t{64} << 20;

// Parsed JSON as one flat list in document order: a node's children follow it, up to its `end`.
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
    // A text, or a decimal's digits: these are converted straight to the field's type, so they round only once.
    Span text;
    // A `LargeInteger`, which is above the signed range, is held as its bit pattern.
    int64_t integer = 0;
  };

  static Expected<JsonDocument> Parse(std::string_view json, bool allowComments);

  Node& operator[](uint32_t index) { return nodes[index]; }
  std::string_view View(Span span) const { return {characters.data() + span.offset, span.size}; }

 private:
  class Builder;
  class QuickReader;

  std::vector<Node> nodes;
  std::string characters;
};

}  // namespace velmora
