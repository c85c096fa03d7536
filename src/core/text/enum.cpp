/*
 * Reads an enumeration's names and values out of the text of its declaration and answers lookups
 * in both directions. The constructor takes the items in order and evaluates each initializer
 * against the entries gathered so far, which is how one enumerator can refer to an earlier one.
 * Lookups scan the entries in that same order, so the first name wins where two share a value. The
 * names are views into the declaration's text, which must outlive the object.
 */
#include "core/text/enum.h"
#include "core/text/format.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <stdexcept>

namespace velmora {
namespace {

// Parentheses go along with the blanks, since splitting "(1 << 2)" at its operator leaves "(1 "
// and " 2)".
std::string_view WithoutPadding(std::string_view text) {
  const size_t first = text.find_first_not_of(" ()");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" ()") - first + 1);
}

bool SameLetter(unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); }

}  // namespace

EnumInfo::EnumInfo(std::string_view typeName, std::string_view declaration) : typeName(typeName) {
  int32_t next = 0;
  while (!declaration.empty()) {
    const std::string_view item = declaration.substr(0, declaration.find(','));
    declaration.remove_prefix(std::min(item.size() + 1, declaration.size()));
    const size_t equals = item.find('=');
    const std::string_view name = WithoutPadding(item.substr(0, equals));
    // A trailing comma can leave a blank item, which declares nothing.
    if (name.empty()) continue;
    if (equals != std::string_view::npos) next = Evaluate(item.substr(equals + 1));
    // `next` serves an item without an initializer: "A = 4, B" gives 4 and 5.
    entries.push_back({name, next++});
  }
}

int32_t EnumInfo::Evaluate(std::string_view expression) const {
  // The loosest operator is split first: "1 << 2 | 1" becomes 4 | 1, which is 5.
  if (const size_t bar = expression.find('|'); bar != std::string_view::npos) {
    return Evaluate(expression.substr(0, bar)) | Evaluate(expression.substr(bar + 1));
  }
  if (const size_t shift = expression.find("<<"); shift != std::string_view::npos) {
    return Evaluate(expression.substr(0, shift)) << Evaluate(expression.substr(shift + 2));
  }
  std::string term(WithoutPadding(expression));
  if (const auto earlier = ValueOf(term)) return *earlier;
  // `strtol` would stop at a digit separator, so "10'000" is read as "10000".
  std::erase(term, '\'');
  char* end = nullptr;
  const long number = std::strtol(term.c_str(), &end, 0);
  // Anything left unread is neither a number nor an earlier name.
  if (*end != '\0') throw std::logic_error(Format("{0}: cannot evaluate \"{1}\"", typeName, term));
  return static_cast<int32_t>(number);
}

std::string_view EnumInfo::NameOf(int32_t value) const {
  const auto found = std::ranges::find(entries, value, &Entry::value);
  return found == entries.end() ? std::string_view() : found->name;
}

std::string EnumInfo::NameOrNumber(int32_t value) const {
  const std::string_view name = NameOf(value);
  return name.empty() ? std::to_string(value) : std::string(name);
}

std::optional<int32_t> EnumInfo::ValueOf(std::string_view name, bool ignoreCase) const {
  for (const Entry& entry : entries) {
    if (ignoreCase ? std::ranges::equal(entry.name, name, SameLetter) : entry.name == name) return entry.value;
  }
  return std::nullopt;
}

}  // namespace velmora
