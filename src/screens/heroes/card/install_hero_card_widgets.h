#pragma once

#include "screens/ui/installing.h"

namespace velmora {

// The hero card's controller, the services behind its training bar and the card's widgets, which other screens show
// too, in the project's container; after InstallCommonWidgets, whose widgets the card's are made of.
void InstallHeroCard(Container& container);
// The hero card and its widgets.
void RegisterHeroCardWidgets(engine::ComponentRegistry& views);

}  // namespace velmora
