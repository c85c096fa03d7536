/*
 * Keeps a path twice, as joined text and as a list of keys. The constructor and operator/ both add
 * keys through Append, which checks each one and extends both members together, so they agree. The
 * pattern checks then compare the keys alone.
 */
#include "server/database/tree_path.h"

#include <algorithm>

#include "core/text/string_functions.h"
#include "server/requests/arguments.h"

namespace velmora::server {

TreePath::TreePath(std::string_view joined) {
  if (joined.empty()) return;
  for (const std::string& key : Split(joined, '/')) Append(key);
}

bool TreePath::IsKey(std::string_view key) {
  // Taken as unsigned, so the bytes of UTF-8 text from 0x80 up do not count as negative and fall
  // below the space.
  const auto isForbidden = [](unsigned char c) { return c == '/' || c < ' ' || c == 0x7f; };
  return !key.empty() && key.size() <= MAX_KEY_BYTES && std::ranges::none_of(key, isForbidden);
}

TreePath TreePath::operator/(std::string_view key) const {
  TreePath child = *this;
  child.Append(key);
  return child;
}

// Step by step, with nothing to allocate: the access rules ask it for every read.
bool TreePath::IsWithin(std::string_view pattern) const {
  size_t depth = 0;
  for (size_t start = 0; start <= pattern.size(); ++depth) {
    const size_t end = std::min(pattern.find('/', start), pattern.size());
    const std::string_view step = pattern.substr(start, end - start);
    if (depth == keys.size() || (step != "*" && step != keys[depth])) return false;
    start = end + 1;
  }
  return true;
}

bool TreePath::Matches(std::string_view pattern) const {
  // A pattern has one step more than it has slashes, so equal depth rules out the places below it.
  return std::ssize(keys) == std::ranges::count(pattern, '/') + 1 && IsWithin(pattern);
}

void TreePath::Append(std::string_view key) {
  if (!IsKey(key) || Depth() == MAX_DEPTH) RejectRequest("The path is not valid.");
  if (!keys.empty()) text += '/';
  text += keys.emplace_back(key);
}

}  // namespace velmora::server
