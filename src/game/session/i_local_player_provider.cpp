/*
 * Looks up the local player through the project's services, and answers empty when no provider is
 * found.
 */
#include "game/session/i_local_player_provider.h"

#include "core/di/project_services_locator.h"

namespace velmora {

Ref<Player> FindLocalPlayer() {
  const auto* provider = ProjectServicesLocator::TryLocate<ILocalPlayerProvider>();
  return provider ? provider->LocalPlayer() : nullptr;
}

}  // namespace velmora
