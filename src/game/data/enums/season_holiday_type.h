/*
 * Names the holiday a season belongs to, with None as zero.
 */
#pragma once

#include "core/text/enum.h"

namespace velmora {

VELMORA_ENUM(SeasonHolidayType, None = 0, Christmas = 1, Halloween = 2, Thanksgiving = 3);

}  // namespace velmora
