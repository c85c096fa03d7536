#include "engine/templates/template.h"

#include <optional>

namespace velmora::engine {
namespace {

void Collect(const NodeSpec& node, std::string_view id, std::optional<Scope> scope,
             std::vector<const NodeSpec*>& found) {
  for (const auto& candidate : node.ids) {
    if (candidate.name == id && scope.value_or(candidate.scope) == candidate.scope) {
      found.push_back(&node);
      break;
    }
  }
  for (const auto& child : node.children) Collect(child, id, scope, found);
}

const NodeSpec* First(const NodeSpec& node, std::string_view id, std::optional<Scope> scope) {
  std::vector<const NodeSpec*> found;
  Collect(node, id, scope, found);
  return found.empty() ? nullptr : found.front();
}

}  // namespace

const NodeSpec* NodeSpec::Resolve(std::string_view path, Scope from) const {
  const std::string_view id = path.substr(0, path.find('.'));
  const NodeSpec* found = nullptr;
  for (const NodeSpec* around = this; around && !found; around = around->parent) found = First(*around, id, from);
  if (!found) found = First(*this, id, std::nullopt);
  for (path.remove_prefix(id.size()); found && !path.empty();) {
    const std::string_view inner = path.substr(1, path.find('.', 1) - 1);
    found = First(*found, inner, std::nullopt);
    path.remove_prefix(inner.size() + 1);
  }
  return found;
}

std::vector<const NodeSpec*> NodeSpec::FindAll(std::string_view id, Scope preferred) const {
  std::vector<const NodeSpec*> found;
  Collect(*this, id, preferred, found);
  if (found.empty()) Collect(*this, id, std::nullopt, found);
  return found;
}

}  // namespace velmora::engine
