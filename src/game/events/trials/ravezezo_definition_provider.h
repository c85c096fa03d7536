#pragma once

#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "game/player/items/item_kinds.h"

namespace velmora {

/// A ladder of fixed boss battles that pays in the tomes of one class.
struct RavezezoDefinition {
  std::string id;  ///< The key of its saved progress.
  TomeClass tomeClass{};
};

class RavezezoDefinitionProvider {
 public:
  explicit RavezezoDefinitionProvider(std::vector<Ref<RavezezoDefinition>> definitions)
      : definitions(std::move(definitions)) {}

  const std::vector<Ref<RavezezoDefinition>>& GetAll() const { return definitions; }

 private:
  std::vector<Ref<RavezezoDefinition>> definitions;
};

}  // namespace velmora
