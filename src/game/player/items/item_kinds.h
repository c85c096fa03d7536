/*
 * Declares enums whose values serve as offsets in item id arithmetic, so they must stay
 * consecutive from 0.
 */
#pragma once

#include "core/text/enum.h"

namespace velmora {

VELMORA_ENUM(TomeType, Basic = 0, Advanced = 1, Expert = 2);
VELMORA_ENUM(TomeClass, Wisdom = 0, Force = 1, Faith = 2, Valor = 3);
VELMORA_ENUM(PillarsCurrencyType, Bronze = 0, Silver = 1, Gold = 2);

}  // namespace velmora
