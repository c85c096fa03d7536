/*
 * Declares the call that registers the explore scene's components by name.
 */
#pragma once

#include "screens/ui/installing.h"

namespace velmora {

void RegisterExploreViews(engine::ComponentRegistry& views);

}  // namespace velmora
