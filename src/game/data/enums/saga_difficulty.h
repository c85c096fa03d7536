/*
 * Grades saga difficulty in four steps, from Normal to Nightmare.
 */
#pragma once

#include "core/text/enum.h"

namespace velmora {

VELMORA_ENUM(SagaDifficulty, Normal = 0, Hard = 1, Brutal = 2, Nightmare = 3);

}  // namespace velmora
