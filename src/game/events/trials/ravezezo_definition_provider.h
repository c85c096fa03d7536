/*
 * Holds the trial definitions given at construction and lends out the list by reference, which is
 * valid only while the provider lives.
 */
#pragma once

#include <vector>

#include "core/ownership/ref.h"
#include "game/events/trials/ravezezo_definition.h"

namespace velmora {

class RavezezoDefinitionProvider {
 public:
  explicit RavezezoDefinitionProvider(std::vector<Ref<RavezezoDefinition>> definitions)
      : definitions(std::move(definitions)) {}

  const std::vector<Ref<RavezezoDefinition>>& GetAll() const { return definitions; }

 private:
  std::vector<Ref<RavezezoDefinition>> definitions;
};

}  // namespace velmora
