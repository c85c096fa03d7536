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
  const auto isForbidden = [](unsigned char c) { return c == '/' || c < ' ' || c == 0x7f; };
  return !key.empty() && key.size() <= MAX_KEY_BYTES && std::ranges::none_of(key, isForbidden);
}

TreePath TreePath::operator/(std::string_view key) const {
  TreePath child = *this;
  child.Append(key);
  return child;
}

bool TreePath::IsWithin(std::string_view pattern) const {
  const std::vector<std::string> steps = Split(pattern, '/');
  const auto fits = [](const std::string& step, const std::string& key) { return step == "*" || step == key; };
  return steps.size() <= Depth() && std::equal(steps.begin(), steps.end(), keys.begin(), fits);
}

bool TreePath::Matches(std::string_view pattern) const {
  return std::ssize(keys) == std::ranges::count(pattern, '/') + 1 && IsWithin(pattern);
}

void TreePath::Append(std::string_view key) {
  if (!IsKey(key) || Depth() == MAX_DEPTH) RejectRequest("The path is not valid.");
  if (!keys.empty()) text += '/';
  text += keys.emplace_back(key);
}

}  // namespace velmora::server
