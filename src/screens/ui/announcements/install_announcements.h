#pragma once

#include <string>
#include "screens/ui/installing.h"

namespace velmora {

void RegisterAnnouncementViews(engine::ComponentRegistry& views);

// In a home-type scene: the popups offered in turn whenever no screen is open, and the announcement popups that the
// scene holds.
void InstallPopupCoordinator(Container& container, engine::Scene& scene, std::string sceneName);

}  // namespace velmora
