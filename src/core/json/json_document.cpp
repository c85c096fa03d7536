#include "core/json/json_document.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <utility>

namespace velmora {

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
  bool number_float(double, const std::string& digits) { return Add({.kind = Kind::Decimal, .text = Store(digits)}); }
  bool string(const std::string& text) { return Add({.kind = Kind::Text, .text = Store(text)}); }
  bool binary(const nlohmann::json::binary_t&) { return false; }
  bool start_object(size_t) { return Open(Kind::Record); }
  bool start_array(size_t) { return Open(Kind::List); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool key(const std::string& text) {
    pendingKey = Store(text);
    return true;
  }
  bool parse_error(size_t, const std::string&, const nlohmann::json::exception& problem) {
    const std::string_view message = problem.what();
    return Reject(message.substr(message.find("] ") + 2, MAX_MESSAGE_SIZE));
  }

 private:
  static constexpr size_t MAX_MESSAGE_SIZE = 240;

  Span Store(const std::string& text) {
    const Span span{static_cast<uint32_t>(document.characters.size()), static_cast<uint32_t>(text.size())};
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
    if (open.size() == MAX_JSON_DEPTH) return Reject(fmt::format("nested more than {} deep", MAX_JSON_DEPTH));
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
        error += fmt::format(".{}", document.View(document[open[depth]].key));
        continue;
      }
      int index = 0;
      for (uint32_t child = open[depth - 1] + 1; child != open[depth]; child = document[child].end) ++index;
      error += fmt::format("[{}]", index);
    }
    error += fmt::format(": {}", problem);
    return false;
  }

  std::vector<uint32_t> open;
  Span pendingKey;
};

Expected<JsonDocument> JsonDocument::Parse(std::string_view json, bool allowComments) {
  if (json.size() > MAX_JSON_BYTES) return Unexpected{fmt::format("$: larger than {} bytes", MAX_JSON_BYTES)};
  Builder builder;
  builder.document.nodes.reserve(json.size() / 16);
  builder.document.characters.reserve(json.size());
  if (!nlohmann::json::sax_parse(json, &builder, nlohmann::json::input_format_t::json, true, allowComments)) {
    return Unexpected{builder.error};
  }
  return std::move(builder.document);
}

}  // namespace velmora
