#include "screens/home/install_home_views.h"

#include "core/di/container.h"
#include "engine/templates/component_registry.h"
#include "screens/home/hud/home_action_buttons.h"
#include "screens/home/settings/player_settings_cells.h"
#include "screens/home/settings/settings.h"

namespace velmora {

void InstallHomeHud(Container& scene) { scene.Bind<HomeActionButtonsViewModel>().As<IHomeActionButtonsViewModel>(); }

void RegisterHomeViews(engine::ComponentRegistry& views) {
  views.Add<HomeActionButtons>("HomeActionButtons");
  views.Add<SimpleHideUnlockableHudElementView>("SimpleHideUnlockableHudElementView");
  views.Add<ActionButtonUnlockableHudElementView>("ActionButtonUnlockableHudElementView");
  views.Add<GuildButtonUnlockableHudElementView>("GuildButtonUnlockableHudElementView");
  views.Add<UnlockableHudElementController>("UnlockableHudElementController");
  views.Add<home::Settings>("Settings");
  views.Add<PlayerSettingsCell>("PlayerSettingsCell");
  views.Add<PlayerMusicSettingsCell>("PlayerMusicSettingsCell");
  views.Add<FPSSettingsCell>("FPSSettingsCell");
  views.Add<PlayerSettingsSprite>("PlayerSettingsSprite");
}

}  // namespace velmora
