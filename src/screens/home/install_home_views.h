#pragma once

#include "screens/ui/installing.h"

namespace velmora {

// The HUD over the episode map, and the settings screen, in a home-type scene.
void InstallHomeHud(Container& scene);
// The guild map's HUD, in the guild scene.
void InstallGuildHud(Container& scene);
// What the home lends the kingdom: the daily calendar, and what its guild button opens.
void InstallHomeKingdomScreens(Container& scene);
// The project's own services of the home screens.
void InstallHomeServices(Container& project);
void RegisterHomeViews(engine::ComponentRegistry& views);

}  // namespace velmora
