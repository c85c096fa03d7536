#pragma once

#include <cstdint>

namespace velmora {

class Character;

// The experience that defeating a hero grants.
namespace ExperienceConfig {

namespace XP {
inline constexpr float POWER_INDICATION_MULTIPLIER = 40.0f;
inline constexpr float RANK_EXP = 1.3f;
inline constexpr float LEVEL_EXP = 1.01f;
inline constexpr float ASCEND_EXP = 1.25f;
inline constexpr float XP_MULT = 26.0f;
inline constexpr float XP_EXP = 0.41f;
}  // namespace XP

// A measure of strength that, unlike the power shown to the player, ignores skill and stat upgrades. At least 1.
float ExpPower(const Character& character);
int32_t ExpFromCharacter(const Character& character);

}  // namespace ExperienceConfig

}  // namespace velmora
