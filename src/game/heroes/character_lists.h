#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/ownership/ref.h"

namespace velmora {

class Character;

int32_t GetHeroesDeadCount(std::span<const Ref<Character>> heroes);
int32_t GetHeroesAliveCount(std::span<const Ref<Character>> heroes);
int32_t GetPartyPower(std::span<const Ref<Character>> heroes);
// Strongest first. It also stores each hero's precalculatedPower.
void SortByPower(std::vector<Ref<Character>>& heroes);

}  // namespace velmora
