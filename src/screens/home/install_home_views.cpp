/*
 * Tells the dependency container how to build the home screens' objects and the template system
 * which component each name stands for. Each Install function fills the container it is given, so
 * a scene gets just the bindings its own HUD or screens need. RegisterHomeViews works on the
 * component registry instead and covers the views of all these scenes together.
 */
#include "screens/home/install_home_views.h"

#include "core/di/container.h"
#include "engine/templates/component_registry.h"
#include "game/events/info/quest_id_sprite_provider.h"
#include "screens/home/calendar/daily_calendar_ui_controller.h"
#include "screens/home/calendar/daily_calendar_view.h"
#include "screens/home/guild/guild_screen_hud.h"
#include "screens/home/hud/episode_screen_hud_view_model.h"
#include "screens/home/hud/home_action_buttons.h"
#include "screens/home/hud/home_bubbles.h"
#include "screens/home/hud/home_scene_input_handler.h"
#include "screens/home/hud/toggled_notifications.h"
#include "screens/home/quests/side_quests_visuals.h"
#include "screens/home/settings/player_settings_cells.h"
#include "screens/home/settings/settings.h"
#include "screens/ui/timers/hud_timers.h"

namespace velmora {

// The treasury timer and the HUD's view model are NonLazy, so they are built with the scene even
// if nothing asks for them. The other bindings wait until something injects them.
void InstallHomeHud(Container& scene) {
  scene.Bind<HomeActionButtonsViewModel>().As<IHomeActionButtonsViewModel>();
  scene.DeclareSignal<RewardTickSignal>();
  scene.DeclareSignal<TreasuryTickSignal>();
  scene.Bind<HUDRewardsTimerHandler>();
  scene.Bind<TreasuryTimerHandler>().NonLazy();
  scene.Bind<HomeSceneInputHandler>();
  scene.Bind<EpisodeScreenHUDViewModel>().NonLazy();
}

// A smaller set than the home HUD's: it has the reward tick but no treasury tick or timer, and no
// handler for scene input.
void InstallGuildHud(Container& scene) {
  scene.DeclareSignal<RewardTickSignal>();
  scene.Bind<HUDRewardsTimerHandler>();
  scene.Bind<GuildScreenHudViewModel>().NonLazy();
  scene.Bind<HomeActionButtonsViewModel>().As<IHomeActionButtonsViewModel>();
}

void InstallHomeKingdomScreens(Container& scene) {
  InstallDailyCalendar(scene);
  // The kingdom's guild story row goes where the home's guild button goes.
  scene.Bind<HomeActionButtonsViewModel>().As<IHomeActionButtonsViewModel>();
}

void InstallHomeServices(Container& project) { project.Bind<QuestIdSpriteProvider>().As<IQuestIdSpriteProvider>(); }

// The strings are the keys by which components are looked up, so renaming one here breaks whatever
// still uses the old name. The settings screen is registered as plain "Settings", without its
// namespace.
void RegisterHomeViews(engine::ComponentRegistry& views) {
  views.Add<HomeActionButtons>("HomeActionButtons");
  views.Add<EpisodeScreenHUDView>("EpisodeScreenHUDView");
  views.Add<GuildScreenHudView>("GuildScreenHudView");
  views.Add<GuildBubble>("GuildBubble");
  views.Add<ChatBubble>("ChatBubble");
  views.Add<RecruitBubble>("RecruitBubble");
  views.Add<ToggledNotifications>("ToggledNotifications");
  views.Add<SimpleHideUnlockableHudElementView>("SimpleHideUnlockableHudElementView");
  views.Add<ActionButtonUnlockableHudElementView>("ActionButtonUnlockableHudElementView");
  views.Add<GuildButtonUnlockableHudElementView>("GuildButtonUnlockableHudElementView");
  views.Add<UnlockableHudElementController>("UnlockableHudElementController");
  views.Add<home::Settings>("Settings");
  views.Add<SideQuestListItem>("SideQuestListItem");
  views.Add<SideQuestsVisuals>("SideQuestsVisuals");
  views.Add<QuestLogManager>("QuestLogManager");
  views.Add<DailyCalendarInstaller>("DailyCalendarInstaller");
  views.Add<DailyCalendarView>("DailyCalendarView");
  views.Add<DailyCalendarRow>("DailyCalendarRow");
  views.Add<DailyCalendarItem>("DailyCalendarItem");
  views.Add<PlayerSettingsCell>("PlayerSettingsCell");
  views.Add<PlayerMusicSettingsCell>("PlayerMusicSettingsCell");
  views.Add<FPSSettingsCell>("FPSSettingsCell");
  views.Add<PlayerSettingsSprite>("PlayerSettingsSprite");
}

}  // namespace velmora
