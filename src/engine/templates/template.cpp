#include "engine/templates/template.h"

#include <algorithm>
#include <optional>
#include <span>

namespace velmora::engine {
namespace {

bool Carries(const NodeSpec& node, std::string_view id, std::optional<Scope> scope) {
  return std::ranges::any_of(node.ids, [&](const NodeSpec::Id& candidate) {
    return candidate.name == id && scope.value_or(candidate.scope) == candidate.scope;
  });
}

// The template's nodes that carry the id, in the order of a depth-first walk; null where the node was not linked into
// a template.
const std::vector<const NodeSpec*>* Carriers(const NodeSpec& node, std::string_view id) {
  static const std::vector<const NodeSpec*> none;
  if (!node.byId) return nullptr;
  const auto found = node.byId->find(id);
  return found == node.byId->end() ? &none : &found->second;
}

bool IsWithin(const NodeSpec& candidate, const NodeSpec& node) {
  return candidate.index >= node.index && candidate.index < node.end;
}

// Those of the carriers that are the node or its descendants.
std::span<const NodeSpec* const> Within(const std::vector<const NodeSpec*>& carriers, const NodeSpec& node) {
  const auto byIndex = [](const NodeSpec* each) { return each->index; };
  const auto first = std::ranges::lower_bound(carriers, node.index, {}, byIndex);
  const auto last = std::ranges::lower_bound(first, carriers.end(), node.end, {}, byIndex);
  return {first, last};
}

void Collect(const NodeSpec& node, std::string_view id, std::optional<Scope> scope,
             std::vector<const NodeSpec*>& found) {
  if (const auto* carriers = Carriers(node, id)) {
    for (const NodeSpec* candidate : Within(*carriers, node)) {
      if (Carries(*candidate, id, scope)) found.push_back(candidate);
    }
    return;
  }
  if (Carries(node, id, scope)) found.push_back(&node);
  for (const auto& child : node.children) Collect(child, id, scope, found);
}

// The first in a depth-first walk of the node and its descendants, leaving out the subtree of `searched`, which holds
// none.
const NodeSpec* First(const NodeSpec& node, std::string_view id, std::optional<Scope> scope,
                      const NodeSpec* searched = nullptr) {
  if (const auto* carriers = Carriers(node, id)) {
    for (const NodeSpec* candidate : Within(*carriers, node)) {
      if (!(searched && IsWithin(*candidate, *searched)) && Carries(*candidate, id, scope)) {
        return candidate;
      }
    }
    return nullptr;
  }
  if (Carries(node, id, scope)) return &node;
  for (const auto& child : node.children) {
    if (&child == searched) continue;
    if (const NodeSpec* found = First(child, id, scope)) return found;
  }
  return nullptr;
}

}  // namespace

const NodeSpec* NodeSpec::Resolve(std::string_view path, Scope from) const {
  const std::string_view id = path.substr(0, path.find('.'));
  const NodeSpec* found = nullptr;
  // Outward: each node around is searched but for the one searched before it.
  const NodeSpec* searched = nullptr;
  for (const NodeSpec* around = this; around && !found; searched = around, around = around->parent) {
    found = First(*around, id, from, searched);
  }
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
