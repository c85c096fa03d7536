/*
 * Sets up the forge's restocking timer in a scene's container and registers its views by name.
 */
#include "screens/shop/forge/install_forge.h"

#include "core/di/container.h"
#include "engine/templates/component_registry.h"
#include "screens/shop/forge/forge_manager.h"
#include "screens/ui/timers/hud_timers.h"

namespace velmora {

void InstallForge(Container& scene) {
  scene.DeclareSignal<TreasuryTickSignal>();
  // Created at once, without waiting for a ForgeManager to ask for it.
  scene.Bind<TreasuryTimerHandler>().NonLazy();
}

void RegisterForgeViews(engine::ComponentRegistry& views) {
  views.Add<ForgeManager>("ForgeManager");
  views.Add<ForgeScreenView>("ForgeScreenView");
}

}  // namespace velmora
