/*
 * Keeps the throwing and the random draw of the enum tables out of their header templates.
 */
#include "game/data/tables/per_enum_data.h"

#include "core/random/game_random.h"
#include "game/data/enums/unhandled_value.h"

namespace velmora {

void ThrowUnknownTableKey(int32_t enumValue) { ThrowUnhandledValue("enumValue", enumValue); }

int32_t DrawTableWeight(int32_t total) { return GameRandom::GetRandom().Next(total); }

}  // namespace velmora
