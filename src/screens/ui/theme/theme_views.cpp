/*
 * Registers the star rating component under the name "StarRating" for templates.
 */
#include "screens/ui/theme/theme_views.h"

#include "engine/templates/component_registry.h"
#include "screens/ui/theme/star_rating.h"

namespace velmora {

void RegisterThemeViews(engine::ComponentRegistry& views) { views.Add<StarRating>("StarRating"); }

}  // namespace velmora
