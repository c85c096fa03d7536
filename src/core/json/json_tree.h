#pragma once

#include <charconv>
#include <cstdint>
#include <string>

#include "core/json/json_document.h"

namespace velmora {

// The tree of a node of a document already read, and of all within it, as the general parser would have made it from
// the same text; `Json` is one of its trees. A large text is thus read once.
template <class Json>
Json ToTree(JsonDocument& document, uint32_t index = 0) {
  using Kind = JsonDocument::Kind;
  const JsonDocument::Node& node = document[index];
  switch (node.kind) {
    case Kind::Null:
      return nullptr;
    case Kind::Boolean:
      return node.integer != 0;
    case Kind::Integer:
      return node.integer;
    case Kind::LargeInteger:
      return static_cast<uint64_t>(node.integer);
    case Kind::Decimal: {
      // The document holds only those that are finite, in the general parser's form.
      const std::string_view digits = document.View(node.Text());
      double value = 0;
      std::from_chars(digits.data(), digits.data() + digits.size(), value);
      return value;
    }
    case Kind::Text:
      return std::string(document.View(node.Text()));
    case Kind::List:
    case Kind::Record:
      break;
  }
  Json tree = node.kind == Kind::List ? Json::array() : Json::object();
  for (uint32_t child = index + 1; child < node.end; child = document[child].end) {
    Json& slot = tree.is_array() ? tree.emplace_back() : tree[std::string(document.View(document[child].key))];
    slot = ToTree<Json>(document, child);
  }
  return tree;
}

}  // namespace velmora
