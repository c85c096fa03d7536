#pragma once

#include <string>

namespace velmora {

class Container;
namespace engine {
class ComponentRegistry;
class Scene;
}  // namespace engine

void RegisterAnnouncementViews(engine::ComponentRegistry& views);

// In a home-type scene: the popups offered in turn whenever no screen is open, and the announcement popups that the
// scene holds.
void InstallPopupCoordinator(Container& container, engine::Scene& scene, std::string sceneName);

}  // namespace velmora
