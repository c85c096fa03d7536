#pragma once

#include <string>

namespace velmora {

enum class CharacterStats : int32_t;

// The shared picture of a hero stat: a sword, a shield, a heart and wings.
std::string StatIconSprite(CharacterStats stat);

}  // namespace velmora
