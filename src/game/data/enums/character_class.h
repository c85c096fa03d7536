#pragma once

#include "core/text/enum.h"

namespace velmora {

// The values are the class ids of the hero records.
VELMORA_ENUM(CharacterClass, Faith = 1, Valor = 3, Force = 4, Wisdom = 5);

}  // namespace velmora
