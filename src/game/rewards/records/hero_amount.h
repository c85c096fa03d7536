#pragma once

#include <cstdint>

// A hero reward carries the hero's rank and level in its amount.
namespace velmora::HeroAmountExtensionMethods {

constexpr int32_t CharacterRankAndLevelToAmount(int32_t rank, int32_t level) { return rank + level * 1000; }
constexpr int32_t AmountToCharacterRank(int32_t amount) { return amount % 100; }
constexpr int32_t AmountToCharacterLevel(int32_t amount) { return amount / 1000; }

}  // namespace velmora::HeroAmountExtensionMethods
