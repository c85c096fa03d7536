/*
 * Supplies the AnalyticsValue constructors that need Format or the full OverworldLocation, which
 * the header only forward-declares; each stores finished text.
 */
#include "game/services/analytics/analytics_parameters.h"

#include "core/text/format.h"
#include "game/maps/overworld/overworld_location.h"

namespace velmora {

AnalyticsValue::AnalyticsValue(float value) : text(Format("{0}", value)) {}

AnalyticsValue::AnalyticsValue(double value) : text(Format("{0}", value)) {}

AnalyticsValue::AnalyticsValue(const OverworldLocation& value) : text(value.ToString()) {}

}  // namespace velmora
