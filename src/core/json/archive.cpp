/*
 * Runs the same visit function in both directions: with a writer it emits JSON, with a document it
 * fills the object from parsed nodes. The nodes lie in one flat sequence, where children follow
 * their parent and `end` is the index just past a node's subtree. `path` is the stack of nodes
 * entered while reading; each successful enter pushes a step that `Leave` must pop before a
 * sibling is entered. A mismatch throws out of the visit, and `Read` turns it into an error
 * result.
 */
#include "core/json/archive.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "core/json/json_document.h"
#include "core/json/json_tree.h"
#include "core/json/json_writer.h"
#include "core/text/format.h"

namespace velmora {
namespace {

using Kind = JsonDocument::Kind;

// `Read` catches only this type, so any other exception from a visit reaches the caller.
struct ReadError : std::runtime_error {
  using runtime_error::runtime_error;
};

// The number must use up the whole text and fit its type: "12" parses, "12x" gives nothing.
template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

}  // namespace

std::string Archive::Write(Visit visit, const void* object, JsonStyle style) {
  JsonWriter writer;
  Archive archive;
  archive.writer = &writer;
  visit(archive, const_cast<void*>(object));
  // The pretty form parses the finished text again; the ordered type keeps the keys as they were
  // written.
  return style == JsonStyle::Pretty ? nlohmann::ordered_json::parse(writer.Take()).dump(2) : writer.Take();
}

Expected<> Archive::Read(Visit visit, void* object, std::string_view json, JsonMode mode) {
  Expected<JsonDocument> document = JsonDocument::Parse(json, mode == JsonMode::Strict);
  if (!document) return Unexpected{document.Error()};
  Archive archive;
  archive.document = &*document;
  archive.mode = mode;
  archive.path.push_back({0, 1, 0});
  try {
    // The scalar readers take null as "keep the old value", so a null root could pass for a
    // successful read that changed nothing.
    if (archive.IsNull()) archive.Fail("expected a value, found null");
    visit(archive, object);
  } catch (const ReadError& error) {
    return Unexpected{error.what()};
  }
  return {};
}

// Builds the place from the root down, as in `$.items[2]`. `EnterChild` has already counted the
// current element, hence the index is the count less one.
void Archive::Fail(std::string_view problem) const {
  std::string place = "$";
  for (size_t depth = 1; depth < path.size(); ++depth) {
    const Step& parent = path[depth - 1];
    place += (*document)[parent.node].kind == Kind::List
                 ? Format("[{0}]", parent.visitedChildren - 1)
                 : Format(".{0}", document->View((*document)[path[depth].node].key));
  }
  throw ReadError(Format("{0}: {1}", place, problem));
}

// Looks ahead without marking the key as visited or moving the search position. A key whose value
// is null counts as absent.
bool Archive::Has(std::string_view key) const {
  if (IsWriting()) return false;
  JsonDocument& nodes = *document;
  const uint32_t record = path.back().node;
  for (uint32_t child = record + 1; child < nodes[record].end; child = nodes[child].end) {
    if (nodes.View(nodes[child].key) == key) return nodes[child].kind != Kind::Null;
  }
  return false;
}

bool Archive::IsText() const { return IsReading() && (*document)[path.back().node].kind == Kind::Text; }

// Valid only while reading, as it uses the document without checking the direction.
bool Archive::IsNull() const { return (*document)[path.back().node].kind == Kind::Null; }

std::string_view Archive::CurrentKey() const { return document->View((*document)[path.back().node].key); }

void Archive::Value(bool& value) {
  if (IsWriting()) return writer->Raw(value ? "true" : "false");
  const auto& node = (*document)[path.back().node];
  if (node.kind == Kind::Null) return;
  if (node.kind != Kind::Boolean) Fail("expected true or false");
  value = node.integer != 0;
}

void Archive::Value(float& value) { Floating(value); }

void Archive::Value(double& value) { Floating(value); }

void Archive::Value(int64_t& value) { value = Integer(value, INT64_MIN, INT64_MAX); }

void Archive::Value(uint64_t& value) {
  if (IsWriting()) return writer->Number(value);
  const auto& node = (*document)[path.back().node];
  if (node.kind == Kind::Null) return;
  // A large integer keeps its unsigned bits in the signed field, and the cast restores them. The
  // rest goes through `Integer`, whose minimum of 0 refuses negative numbers.
  value = static_cast<uint64_t>(node.kind == Kind::LargeInteger ? node.integer : Integer(0, 0, INT64_MAX));
}

void Archive::Value(std::string& value) {
  if (IsWriting()) return writer->Text(value);
  if (IsNull()) return;
  if (!IsText()) Fail("expected a text");
  value = document->View((*document)[path.back().node].Text());
}

void Archive::Value(nlohmann::json& value) { Tree(value); }

void Archive::Value(nlohmann::ordered_json& value) { Tree(value); }

template <class Json>
void Archive::Tree(Json& value) {
  // With the default handler, `dump` would throw on invalid UTF-8; this one substitutes a
  // replacement character.
  if (IsWriting()) return writer->Raw(value.dump(-1, ' ', false, Json::error_handler_t::replace));
  value = ToTree<Json>(*document, path.back().node);
}

// JSON has no numbers for NaN and the infinities, so they travel as texts.
template <class Float>
void Archive::Floating(Float& value) {
  if (IsWriting()) {
    if (std::isnan(value)) return writer->Text("NaN");
    if (std::isinf(value)) return writer->Text(value > 0 ? "Infinity" : "-Infinity");
    // An integer node can't hold the sign of a negative zero, so the text needs its decimal point.
    if (value == 0 && std::signbit(value)) return writer->Raw("-0.0");
    return writer->Number(value);
  }
  const auto& node = (*document)[path.back().node];
  const std::string_view text = document->View(node.Text());
  if (node.kind == Kind::Integer) {
    value = static_cast<Float>(node.integer);
  } else if (node.kind == Kind::LargeInteger) {
    value = static_cast<Float>(static_cast<uint64_t>(node.integer));
  } else if (node.kind == Kind::Decimal || text == "NaN" || text == "Infinity" || text == "-Infinity") {
    // `from_chars` reads the three names itself, and a decimal too large for the type fails here
    // instead of becoming infinity.
    const auto number = ParseWhole<Float>(text);
    if (!number) Fail("number out of range");
    value = *number;
  } else if (node.kind != Kind::Null) {
    Fail("expected a number");
  }
}

// Returns the value to store. Writing and a null node hand back the argument, and the range is
// checked only when reading.
int64_t Archive::Integer(int64_t value, int64_t min, int64_t max) {
  if (IsWriting()) {
    writer->Number(value);
    return value;
  }
  const auto& node = (*document)[path.back().node];
  if (node.kind == Kind::Null) return value;
  if (node.kind == Kind::Decimal) {
    // Up to this size a double holds each whole number exactly. So 1e3 is taken as 1000, 1.5 is
    // refused as not whole, and 1e17 is out of range.
    constexpr double LARGEST_EXACT = 9007199254740992.0;
    const double number = ParseWhole<double>(document->View(node.Text())).value_or(HUGE_VAL);
    if (std::abs(number) > LARGEST_EXACT) Fail("number out of range");
    if (number != std::trunc(number)) Fail("expected a whole number");
    value = static_cast<int64_t>(number);
  } else if (node.kind == Kind::Integer || node.kind == Kind::LargeInteger) {
    value = node.integer;
  } else {
    Fail("expected a whole number");
  }
  // The bits of a large integer can look negative and slip through the comparison, so it is
  // refused by its kind.
  if (node.kind == Kind::LargeInteger || value < min || value > max) Fail("number out of range");
  return value;
}

int32_t Archive::NamedValue(const EnumInfo& names) const {
  const std::string_view name = document->View((*document)[path.back().node].Text());
  const auto value = names.ValueOf(name);
  if (!value) Fail(Format("\"{0}\" is no {1}", name, names.TypeName()));
  return *value;
}

// A number is tried first, so the key "3" gives 3 without asking whether the enum has such a
// value.
int64_t Archive::NumericKey(const EnumInfo* names) const {
  if (const auto number = ParseWhole<int64_t>(CurrentKey())) return *number;
  if (!names) Fail("the key must be a whole number");
  const auto value = names->ValueOf(CurrentKey());
  if (!value) Fail(Format("the key is no {0}", names->TypeName()));
  return *value;
}

// False means the node is null and there are no fields to enter.
bool Archive::BeginRecord() {
  if (IsWriting()) {
    writer->Open('{');
    return true;
  }
  const Kind kind = (*document)[path.back().node].kind;
  if (kind != Kind::Record && kind != Kind::Null) Fail("expected an object");
  return kind == Kind::Record;
}

void Archive::EndRecord() {
  if (IsWriting()) return writer->Close('}');
  if (mode != JsonMode::Strict) return;
  JsonDocument& nodes = *document;
  const uint32_t record = path.back().node;
  // A key counts as known once it has been entered; asking `Has` about it is not enough.
  for (uint32_t child = record + 1; child < nodes[record].end; child = nodes[child].end) {
    if (!nodes[child].visited) Fail(Format("unknown key \"{0}\"", nodes.View(nodes[child].key)));
  }
}

bool Archive::BeginList() {
  if (IsWriting()) {
    writer->Open('[');
    return true;
  }
  const Kind kind = (*document)[path.back().node].kind;
  if (kind != Kind::List && kind != Kind::Null) Fail("expected a list");
  return kind == Kind::List;
}

// For writing only, since a reader has no writer to close; its list ends when `EnterChild` returns
// false.
void Archive::EndList() { writer->Close(']'); }

// Keys usually come in the order they are asked for, so the search starts after the last match and wraps around.
bool Archive::EnterField(std::string_view key) {
  if (IsWriting()) {
    writer->Key(key);
    return true;
  }
  JsonDocument& nodes = *document;
  Step& record = path.back();
  const auto search = [&](uint32_t from, uint32_t to) {
    for (uint32_t child = from; child < to; child = nodes[child].end) {
      if (nodes.View(nodes[child].key) != key) continue;
      record.nextChild = child;
      return true;
    }
    return false;
  };
  // With keys a, b, c and b just read, the first search covers c and the second a and b. A miss
  // leaves the position alone, so optional keys don't disturb the order.
  return (search(record.nextChild, nodes[record.node].end) || search(record.node + 1, record.nextChild)) &&
         EnterChild();
}

// Enters the node at `nextChild`: the match that `EnterField` just stored, or the next element of
// a list.
bool Archive::EnterChild() {
  Step& parent = path.back();
  const uint32_t child = parent.nextChild;
  if (child >= (*document)[parent.node].end) return false;
  (*document)[child].visited = true;
  parent.nextChild = (*document)[child].end;
  ++parent.visitedChildren;
  // The parent is updated before this, because `push_back` may move the steps and leave `parent`
  // dangling.
  path.push_back({child, child + 1, 0});
  return true;
}

// Call it only after an enter that returned true, or the parent's step is lost. Writing keeps no
// path.
void Archive::Leave() {
  if (IsReading()) path.pop_back();
}

}  // namespace velmora
