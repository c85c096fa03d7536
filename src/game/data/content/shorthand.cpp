/*
 * Expands the shorthand in content files into plain JSON. Define stores the terms unexpanded, and
 * Expand parses a file, walks its values with a Scope and writes the result out as text. A Scope
 * holds the variables that are visible at one point: each use of a term gets a fresh one with only
 * its parameters, while each repeat works on a copy of the surrounding one. Errors leave as
 * std::invalid_argument, which ContentStore catches to add the file's name.
 */
#include "game/data/content/shorthand.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <cmath>
#include <set>
#include <span>
#include <stdexcept>

#include "core/text/format.h"
#include "core/text/string_functions.h"
#include "game/data/content/formula.h"

namespace velmora {
namespace {

using Json = Shorthand::Json;

constexpr char BASE_KEY[] = "@";
constexpr char REPEAT_KEY[] = "@for";
constexpr int32_t MAX_TERM_DEPTH = 32;
constexpr int32_t MAX_REPEATS = 10'000;

template <typename... Args>
[[noreturn]] void Fail(std::string_view format, const Args&... args) {
  throw std::invalid_argument(Format(format, args...));
}

Json Parse(std::string_view text) {
  // One set of keys for each record still open, innermost last, so a nested record may reuse a key
  // of the one around it. Without this check the parser would accept a repeated key and drop one
  // of the values.
  std::vector<std::set<std::string>> keysOfOpenRecords;
  const auto refuseRepeatedKeys = [&](int, Json::parse_event_t event, Json& parsed) {
    if (event == Json::parse_event_t::object_start) keysOfOpenRecords.emplace_back();
    if (event == Json::parse_event_t::object_end) keysOfOpenRecords.pop_back();
    if (event == Json::parse_event_t::key && !keysOfOpenRecords.back().insert(parsed.get<std::string>()).second)
      Fail("the key {0} is repeated", parsed.dump());
    // Returning false would make the parser discard the value.
    return true;
  };
  try {
    return Json::parse(text, refuseRepeatedKeys, /*allow_exceptions=*/true, /*ignore_comments=*/true);
  } catch (const Json::exception& error) {
    // The parser's exceptions are not std::invalid_argument, so they are rethrown as that. The
    // Fail in the callback is no Json::exception and passes this catch unchanged.
    Fail("{0}", error.what());
  }
}

std::vector<std::string> Pieces(std::string_view text, char separator) {
  std::vector<std::string> pieces = Split(text, separator);
  // Dropping empty pieces lets authors use several spaces between words.
  std::erase(pieces, "");
  return pieces;
}

Json Number(double value) {
  constexpr double PRECISION = 10'000;
  constexpr double LARGEST_EXACT_WHOLE = 9e15;
  // Values within 0.0001 of a whole number become integers, so 2.99999 is written as 3, while
  // 0.12345678 becomes 0.1235. The size limit keeps the cast within int64_t. Ranges in repeats
  // depend on this, as they accept only integers.
  const bool isWhole = std::abs(value - std::round(value)) < 1 / PRECISION && std::abs(value) < LARGEST_EXACT_WHOLE;
  return isWhole ? Json(static_cast<int64_t>(std::round(value))) : Json(std::round(value * PRECISION) / PRECISION);
}

// Records are merged key by key; anything else is replaced.
void LayOver(Json& under, Json over) {
  // Null counts as no record and is replaced, which is why callers can lay values over a fresh
  // field or an empty result. Laying {"a": {"y": 3}} over {"a": {"x": 1, "y": 2}} keeps x and
  // changes y, but a list is replaced whole.
  if (!under.is_object() || !over.is_object()) {
    under = std::move(over);
    return;
  }
  for (auto field = over.begin(); field != over.end(); ++field) LayOver(under[field.key()], std::move(*field));
}

// Expands values with the parameters of one use of a term, and the variables of the repeats around them.
class Scope {
 public:
  explicit Scope(const Shorthand::Terms& terms, int32_t depth = 0) : terms(terms), depth(depth) {}

  Json Expand(const Json& value) const {
    if (value.is_string()) return ExpandText(value.get_ref<const std::string&>());
    if (value.is_array()) return ExpandList(value);
    if (!value.is_object()) return value;
    return value.contains(REPEAT_KEY) ? Repeat(value) : ExpandRecord(value);
  }

 private:
  Json ExpandText(const std::string& text) const {
    // Text that is nothing but a variable yields the value itself, so numbers, lists and records
    // keep their type. Within longer text the variable is written in as text by Interpolate.
    if (const Json* value = text.starts_with('$') ? FindVariable(std::string_view(text).substr(1)) : nullptr)
      return *value;
    // The text is passed on without interpolation, so that Call can receive a list or record
    // argument whole.
    if (text.starts_with('@')) return Use(text.substr(1));
    if (text.starts_with('=')) return Calculate(Interpolate(text.substr(1)));
    return Interpolate(text);
  }

  // A term or repeat that gives a list adds its items, not the list.
  static void Append(Json& list, Json expanded, const Json& authored) {
    // A list that was written out as a list stays nested; one that came from a term or repeat is
    // spliced in.
    if (!expanded.is_array() || authored.is_array()) return list.push_back(std::move(expanded));
    for (Json& item : expanded) list.push_back(std::move(item));
  }

  Json ExpandList(const Json& items) const {
    Json list = Json::array();
    for (const Json& item : items) Append(list, Expand(item), item);
    return list;
  }

  Json ExpandRecord(const Json& fields) const {
    Json record = Json::object();
    // The base is expanded first, whatever its position in the record, so the record's own fields
    // win over it.
    if (const auto base = fields.find(BASE_KEY); base != fields.end()) record = ExpandBase(*base);
    for (auto field = fields.begin(); field != fields.end(); ++field) {
      if (field.key() == BASE_KEY || field.key() == REPEAT_KEY) continue;
      // A base may be a list or a number as long as no other field is added to it.
      if (!record.is_object()) Fail("\"{0}\" is added to {1}, which is no record", field.key(), record.dump());
      LayOver(record[field.key()], Expand(*field));
    }
    return record;
  }

  Json ExpandBase(const Json& base) const {
    // Plain text here names a term without the leading @, unlike text elsewhere.
    if (!base.is_string()) return Expand(base);
    const auto& text = base.get_ref<const std::string&>();
    return text.starts_with('=') || text.starts_with('$') ? ExpandText(text) : Use(text);
  }

  Json Repeat(const Json& row) const {
    const Json& header = row[REPEAT_KEY];
    // A header that is not text becomes empty and fails the count below.
    const std::vector<std::string> words = Pieces(header.is_string() ? header.get<std::string>() : "", ' ');
    if (words.size() < 2) Fail("{0} needs a name and its values", REPEAT_KEY);
    Json rows = Json::array();
    // The copy keeps the outer variables and the depth, and a repeat's own name hides an outer one
    // only inside its rows. The values themselves are worked out in the outer scope.
    Scope inner = *this;
    for (Json& value : ValuesToRepeat({words.begin() + 1, words.end()})) {
      inner.variables[words.front()] = std::move(value);
      Append(rows, inner.ExpandRecord(row), row);
    }
    return rows;
  }

  Json ValuesToRepeat(const std::vector<std::string>& words) const {
    Json values = Json::array();
    for (const std::string& word : words) {
      // "1..3" gives 1, 2 and 3, and "3..1" gives nothing. Either end may be a variable, as in
      // "1..$n".
      const size_t dots = word.find("..");
      if (dots == std::string::npos) {
        Append(values, Argument(word), Json());
        continue;
      }
      const Json first = Argument(word.substr(0, dots));
      const Json last = Argument(word.substr(dots + 2));
      if (!first.is_number_integer() || !last.is_number_integer() ||
          last.get<int64_t>() - first.get<int64_t>() > MAX_REPEATS) {
        Fail("\"{0}\" is no range", word);
      }
      for (auto number = first.get<int64_t>(); number <= last.get<int64_t>(); ++number) values.push_back(number);
    }
    return values;
  }

  // One or more terms with their arguments, joined by " + ". The later are laid over the earlier.
  Json Use(const std::string& text) const {
    Json result;
    const std::vector<std::string> words = Pieces(text, ' ');
    for (auto start = words.begin();;) {
      const auto end = std::find(start, words.end(), "+");
      // Catches an empty text as well as a "+" at the start, at the end or next to another.
      if (start == end) Fail("a term is missing in \"@{0}\"", text);
      // For "sword 3 + sharp", sword is called with 3 and then the fields of sharp are laid over
      // the result.
      LayOver(result, Call(Interpolate(*start), {start + 1, end}));
      if (end == words.end()) return result;
      start = end + 1;
    }
  }

  // "table.entry" is one field of a term that is a record.
  Json Call(std::string_view name, std::span<const std::string> arguments) const {
    const size_t dot = name.find('.');
    const auto found = terms.find(name.substr(0, dot));
    if (found == terms.end()) Fail("there is no term \"{0}\"", name);
    const auto& [parameters, body] = found->second;
    if (arguments.size() != parameters.size()) Fail("\"{0}\" takes {1} arguments", name, parameters.size());
    // Stops terms that lead back to themselves, directly or through others, before the recursion
    // exhausts the stack.
    if (depth == MAX_TERM_DEPTH) Fail("\"{0}\" is defined by itself", name);

    // The new scope does not inherit the caller's variables, so a term depends only on its
    // parameters. The arguments are evaluated in the caller's scope, where its variables are still
    // visible.
    Scope inner(terms, depth + 1);
    for (size_t index = 0; index < arguments.size(); ++index)
      inner.variables[parameters[index]] = Argument(arguments[index]);
    if (dot == std::string_view::npos) return inner.Expand(*body);
    // Only the chosen entry is expanded, though the arguments must still match the parameters of
    // the whole term.
    const auto entry = body->find(name.substr(dot + 1));
    if (entry == body->end()) Fail("there is no term \"{0}\"", name);
    return inner.Expand(*entry);
  }

  Json Argument(const std::string& word) const {
    // "1,2,3" becomes a list. A formula is left whole because its commas may separate the
    // arguments of min or max.
    if (!word.starts_with('=') && word.find(',') != std::string::npos) {
      Json list = Json::array();
      for (const std::string& item : Pieces(word, ',')) list.push_back(Argument(item));
      return list;
    }
    const auto number = ParseDouble(word);
    return number ? Number(*number) : ExpandText(word);
  }

  Json Calculate(std::string_view formula) const {
    // Variables were already written into the formula by Interpolate, so any name left in it must
    // be a term without parameters.
    return Number(EvaluateFormula(formula, [&](std::string_view name) {
      const Json value = Call(name, {});
      if (!value.is_number()) Fail("\"{0}\" is no number", name);
      return value.get<double>();
    }));
  }

  std::string Interpolate(std::string text) const {
    for (size_t sign = text.find('$'); sign != std::string::npos; sign = text.find('$', sign + 1)) {
      // A name ends at the first character that is no letter, so with n at 3 "map_$n_b" becomes
      // "map_3_b". An unknown name stays in the text as written.
      size_t end = sign + 1;
      while (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end]))) ++end;
      if (const Json* value = FindVariable(std::string_view(text).substr(sign + 1, end - sign - 1)))
        text.replace(sign, end - sign, value->is_string() ? value->get<std::string>() : value->dump());
    }
    return text;
  }

  const Json* FindVariable(std::string_view name) const {
    const auto found = variables.find(name);
    return found == variables.end() ? nullptr : &found->second;
  }

  const Shorthand::Terms& terms;
  int32_t depth;
  std::map<std::string, Json, std::less<>> variables;
};

}  // namespace

void Shorthand::Define(std::string_view json) {
  Json definitions = Parse(json);
  if (!definitions.is_object()) Fail("expected a record of terms");
  for (auto definition = definitions.begin(); definition != definitions.end(); ++definition) {
    const std::vector<std::string> words = Pieces(definition.key(), ' ');
    if (words.empty()) Fail("a term has no name");
    // The key "sword level" defines sword with the parameter level. Names must be unique across
    // all the files given to this object. Bodies are not expanded yet, so they may use terms that
    // are defined later.
    if (!terms
             .try_emplace(words.front(),
                          Term{{words.begin() + 1, words.end()}, std::make_shared<const Json>(std::move(*definition))})
             .second)
      Fail("the term \"{0}\" is defined twice", words.front());
  }
}

std::string Shorthand::Expand(std::string_view json) const { return Scope(terms).Expand(Parse(json)).dump(); }

}  // namespace velmora
