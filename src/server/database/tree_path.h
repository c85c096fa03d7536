#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora::server {

// A place in the database, or a file's name. A bad key rejects the request, so a path is always well formed.
class TreePath {
 public:
  // Leaves room, within a message's bound on depth, for the envelope and for the records in a list.
  static constexpr size_t MAX_DEPTH = 32;
  static constexpr size_t MAX_KEY_BYTES = 256;

  // Keys joined by "/"; the root when empty.
  explicit TreePath(std::string_view text = "");

  static bool IsKey(std::string_view key);

  // The child with exactly that one key.
  TreePath operator/(std::string_view key) const;

  const std::string& Text() const { return text; }
  const std::vector<std::string>& Keys() const { return keys; }
  size_t Depth() const { return keys.size(); }
  // Whether this is at or below a pattern, in which "*" stands for any one key.
  bool IsWithin(std::string_view pattern) const;
  bool Matches(std::string_view pattern) const;

 private:
  void Append(std::string_view key);

  std::string text;
  std::vector<std::string> keys;
};

}  // namespace velmora::server
