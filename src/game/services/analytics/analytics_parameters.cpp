#include "game/services/analytics/analytics_parameters.h"

#include <fmt/core.h>

#include "game/maps/overworld/overworld_location.h"

namespace velmora {

AnalyticsValue::AnalyticsValue(float value) : text(fmt::format("{}", value)) {}

AnalyticsValue::AnalyticsValue(double value) : text(fmt::format("{}", value)) {}

AnalyticsValue::AnalyticsValue(const OverworldLocation& value) : text(value.ToString()) {}

}  // namespace velmora
