#pragma once

#include <string>
#include <vector>

#include "core/collections/list_functions.h"
#include "game/data/stages/stage_state.h"

namespace velmora {

// The labels of the states, in their order.
inline std::vector<std::string> GetNames(const std::vector<Ref<StageState>>& states) {
  return Select(states, [](const Ref<StageState>& state) { return state->label; });
}

}  // namespace velmora
