/*
 * Opens the army screen in its different guises. Nearly every way in follows the same path:
 * LoadScreen brings the scene and finds its manager, the manager is told what to show, and
 * ShowOrReshow puts it on the screens' stack. The order matters, because what is to be shown has
 * to be set before the screen is presented. The manager is held weakly and may be missing, so the
 * calls that do not load the scene check it first, and those that do stop when the load yields
 * none.
 */
#include "screens/party/party_mgmt_ui_controller.h"

#include <stdexcept>

#include "core/di/container.h"
#include "engine/scene/scene.h"
#include "engine/templates/component_registry.h"
#include "game/arena/arena_types.h"
#include "game/battle/effects/battle_rule.h"
#include "game/data/consts/party_consts.h"
#include "game/session/i_scene_navigation_service.h"
#include "screens/party/army_column_fit.h"
#include "screens/party/collect_all_button_controller.h"
#include "screens/party/party_hero_drag.h"
#include "screens/party/party_mgmt_arena_lesson.h"
#include "screens/party/party_mgmt_bottom_panel.h"
#include "screens/party/party_mgmt_buildings.h"
#include "screens/party/party_mgmt_challenge.h"
#include "screens/party/party_mgmt_filters.h"
#include "screens/party/party_mgmt_hero_card.h"
#include "screens/party/party_mgmt_inventory_strip.h"
#include "screens/party/party_mgmt_manager.h"
#include "screens/party/party_mgmt_panel.h"
#include "screens/party/party_mgmt_placement.h"
#include "screens/party/party_mgmt_rule_chips.h"
#include "screens/party/party_mgmt_selected_panel.h"
#include "screens/party/party_mgmt_tabs.h"
#include "screens/party/party_mgmt_top_bar.h"
#include "screens/party/party_mgmt_widgets.h"
#include "screens/party/party_upgrade_badges.h"
#include "screens/party/xp_slider_timer.h"
#include "screens/ui/avatars/hero_stage.h"
#include "screens/ui/heroes_grid/all_heroes_visuals.h"
#include "screens/ui/stack/i_screens_stack_manager.h"

namespace velmora {

// Asks about the scene itself, not about the manager found in it.
bool PartyMgmtUIController::IsLoaded() const { return sceneNavigationService->IsSceneLoaded(SCENE_ID); }

// False until a manager has been found, as well as while the screen is not in assign mode.
bool PartyMgmtUIController::IsAssigningHeroes() const { return manager && manager->IsAssignMode(); }

Weak<IPartyChooser> PartyMgmtUIController::GetPartyChooser() const { return manager; }

Task<Weak<IPartyChooser>> PartyMgmtUIController::Load(LoadingScreenMode mode) { co_return co_await LoadScreen(mode); }

Task<Weak<PartyMgmtManager>> PartyMgmtUIController::LoadScreen(LoadingScreenMode mode) {
  // The first callback adds nothing to the scene's container; the second takes the manager out of
  // it.
  co_await LoadUIScene(
      mode, [](Container&) {},
      [this](Container& container) {
        manager = container.TryResolve<PartyMgmtManager>();
        // A scene whose container does not offer the manager is searched from its root down.
        if (!manager) manager = container.Resolve<engine::Scene>().Root().GetInChildren<PartyMgmtManager>();
        screen = manager;
      });
  // Read after the load has been awaited, so it is the manager found just above, or an empty
  // reference that callers must check.
  co_return manager;
}

Task<Weak<engine::SceneObject>> PartyMgmtUIController::RevealPlaceOf(Ref<Character> hero) {
  // Does not load the screen: without one there is no place to reveal, and the answer is empty.
  if (!manager) co_return Weak<engine::SceneObject>{};
  co_return co_await manager->Tabs()->RevealPlaceOf(std::move(hero));
}

// The task is not awaited, so the caller does not learn when the book is open. The other void
// methods that start a task work the same way.
void PartyMgmtUIController::ShowBookOfHeroes() { ShowBook(); }

// The book opens over the army screen, as from the army's own inventory, so that closing it leads back there.
Task<> PartyMgmtUIController::ShowBook() {
  const Weak<PartyMgmtManager> loaded = co_await LoadScreen(LoadingScreenMode::OverlayAutoHide);
  if (!loaded) co_return;
  ShowOrReshow(*loaded);
  loaded->InventoryStrip()->ShowBookOfHeroes();
}

void PartyMgmtUIController::ShowBackpack(std::optional<BackpackTabs> tab) { ShowWithBackpack(tab); }

Task<> PartyMgmtUIController::ShowWithBackpack(std::optional<BackpackTabs> tab) {
  const Weak<PartyMgmtManager> loaded = co_await LoadScreen(LoadingScreenMode::OverlayAutoHide);
  if (!loaded) co_return;
  // The screen is presented before its backpack is opened, the same order as for the book.
  ShowOrReshow(*loaded);
  loaded->InventoryStrip()->ShowBackpack(tab);
}

void PartyMgmtUIController::Hide() {
  // Closing is asked for only while the screen is active, so hiding twice or before any load does
  // nothing.
  if (manager && manager->IsActive()) screensStackManager->CloseScreen(*manager);
}

void PartyMgmtUIController::Refresh() {
  // A hidden screen is left alone.
  if (manager && manager->IsActive()) manager->Refresh();
}

// A screen already open is closed and presented again, so that it starts over with whatever was
// loaded into it.
void PartyMgmtUIController::ShowOrReshow(PartyMgmtManager& shown) {
  MarkUsed();
  // The flag is up only around the close, which marks it as part of a reshow, and must be down
  // again before the screen is presented.
  shown.isReloadingScreenHackInProgress = true;
  if (shown.IsActive()) screensStackManager->CloseScreen(shown);
  shown.isReloadingScreenHackInProgress = false;
  screensStackManager->PresentScreen(shown);
}

Task<> PartyMgmtUIController::ShowFormation(bool shouldClear) {
  const Weak<PartyMgmtManager> loaded = co_await LoadScreen(LoadingScreenMode::OverlayAutoHide);
  if (!loaded) co_return;
  // Callers that have just told the manager what to show pass false, since clearing here would
  // come after their setup. For them LoadScreen runs a second time above.
  if (shouldClear) loaded->ClearStatus(true);
  ShowOrReshow(*loaded);
}

void PartyMgmtUIController::ShowFormation() { ShowFormation(true); }

void PartyMgmtUIController::ShowFormation(CharacterWorldStatus status) { ShowWithStatus(status); }

void PartyMgmtUIController::ShowFormation(CharacterWorldStatus status, OverworldLocation location) {
  ShowWithStatus(status, location);
}

void PartyMgmtUIController::ShowFormation(CharacterWorldStatus status, OverworldLocation location,
                                          bool isSingleWindowPopupMode) {
  ShowWithStatus(status, location, isSingleWindowPopupMode);
}

Task<> PartyMgmtUIController::ShowWithStatus(CharacterWorldStatus status, std::optional<OverworldLocation> location,
                                             bool isSingleWindowPopupMode) {
  const Weak<PartyMgmtManager> loaded = co_await LoadScreen(LoadingScreenMode::OverlayAutoHide);
  if (!loaded) co_return;
  // Presence decides, not value: a zero location that was passed still goes through
  // LoadWithLocation, and only a call without one uses LoadWithStatus.
  if (location) {
    loaded->LoadWithLocation(status, *location,
                             {.showHerePanel = true, .isSingleWindowPopupMode = isSingleWindowPopupMode});
  } else {
    loaded->LoadWithStatus(status, {.showHerePanel = true, .isSingleWindowPopupMode = isSingleWindowPopupMode});
  }
  // False keeps the status just loaded.
  co_await ShowFormation(false);
}

Task<> PartyMgmtUIController::ShowDedOvoDefenseFormation() {
  const Weak<PartyMgmtManager> loaded = co_await LoadScreen(LoadingScreenMode::OverlayAutoHide);
  if (!loaded) co_return;
  // The arena's defence is a status like the others, but always opens as a single window with its
  // own title and button text.
  loaded->LoadWithStatus(CharacterWorldStatus::DedOvoArena,
                         {.showHerePanel = true,
                          .isSingleWindowPopupMode = true,
                          .titleOverride = GameConsts::PartyManagement::SELECT_YOUR_TEAM,
                          .buttonTextOverride = DEFENSE_DONE});
  co_await ShowFormation(false);
}

void PartyMgmtUIController::ShowFormation(Ref<Character> hero, bool shouldClear) { ShowWithHero(hero, shouldClear); }

Task<> PartyMgmtUIController::ShowWithHero(Ref<Character> hero, bool shouldClear) {
  const Weak<PartyMgmtManager> loaded = co_await LoadScreen(LoadingScreenMode::OverlayAutoHide);
  if (!loaded) co_return;
  loaded->LoadWithHero(hero);
  // Here the caller decides about clearing, which comes after the hero has been loaded.
  co_await ShowFormation(shouldClear);
}

void PartyMgmtUIController::ShowFormation(std::vector<BattleRule> rules) { ShowWithRules(std::move(rules)); }

Task<> PartyMgmtUIController::ShowWithRules(std::vector<BattleRule> rules) {
  const Weak<PartyMgmtManager> loaded = co_await LoadScreen(LoadingScreenMode::OverlayAutoHide);
  if (!loaded) co_return;
  // The rules are moved along from the caller's vector to the manager, so they must not be read
  // here afterwards.
  loaded->LoadWithRules(std::move(rules));
  co_await ShowFormation(false);
}

Task<> PartyMgmtUIController::ShowFormation(ArenaTypes league) {
  // Only a starting value: each league listed below sets its own tab, and any other throws.
  PartyMgmtTab tab = PartyMgmtTab::Main;
  switch (league) {
    case ArenaTypes::GoldenVale:
      tab = PartyMgmtTab::Vale;
      break;
    case ArenaTypes::ForestArena:
      tab = PartyMgmtTab::ForestArena;
      break;
    case ArenaTypes::MidlandPits:
      tab = PartyMgmtTab::Pits;
      break;
    case ArenaTypes::Oasis:
      tab = PartyMgmtTab::Oasis;
      break;
    case ArenaTypes::IronTourney:
      tab = PartyMgmtTab::IronTourney;
      break;
    default:
      // Thrown before the scene is asked for, so an unknown league leaves the screen as it was.
      throw std::out_of_range("playerActiveLeague");
  }
  const Weak<PartyMgmtManager> loaded = co_await LoadScreen(LoadingScreenMode::OverlayAutoHide);
  if (!loaded) co_return;
  // Chosen before the screen is presented, because the tabs remember it for the next showing.
  // ArenaTypes::Oasis, for example, selects PartyMgmtTab::Oasis; if that tab cannot be clicked,
  // the tabs fall back to their default filter.
  loaded->Tabs()->ForceToggleTab(tab);
  ShowOrReshow(*loaded);
}

Task<> PartyMgmtUIController::ShowFormation(InventoryCategory category, bool shouldExpand, bool shouldShowHerePanel) {
  const Weak<PartyMgmtManager> loaded = co_await LoadScreen(LoadingScreenMode::OverlayAutoHide);
  if (!loaded) co_return;
  loaded->LoadWithInventorySelection(category, shouldExpand, shouldShowHerePanel);
  // Goes straight to ShowOrReshow, so the status is not cleared after the inventory selection is
  // loaded.
  ShowOrReshow(*loaded);
}

Task<> PartyMgmtUIController::Show(VoidPayload /*payload*/, ShowOptions options) {
  // Loading alone uses the caller's loading screen mode and presents nothing. Showing goes through
  // ShowFormation, which clears the status and uses OverlayAutoHide whatever mode the options
  // name.
  if (options.shouldOnlyLoad) {
    co_await LoadScreen(options.loadingScreenMode);
    co_return;
  }
  co_await ShowFormation(true);
}

// Bound under the interface, so users of the screen need not know the controller's class.
void InstallPartyMgmt(Container& container) { container.Bind<PartyMgmtUIController>().As<IPartyMgmtUIController>(); }

// Each view is registered under a string key. The key is separate from the class name, so renaming
// a class does not change it, and whatever looks a view up by name depends on the key staying the
// same.
void RegisterPartyViews(engine::ComponentRegistry& views) {
  views.Add<PartyMgmtManager>("PartyMgmtManager");
  views.Add<PartyHeroDrag>("PartyHeroDrag");
  views.Add<PartyMgmtCell>("PartyMgmtCell");
  views.Add<XpSliderTimer>("XpSliderTimer");
  views.Add<PartyMgmtPanel>("PartyMgmtPanel");
  views.Add<PartyMgmtPanelStatus>("PartyMgmtPanelStatus");
  views.Add<PartyMgmtBottomPanel>("PartyMgmtBottomPanel");
  views.Add<PanelProgressBar>("PanelProgressBar");
  views.Add<RequiredPowerPanel>("RequiredPowerPanel");
  views.Add<CollectAllButtonController>("CollectAllButtonController");
  views.Add<ArmyColumnFit>("ArmyColumnFit");
  views.Add<PartyMgmtBuildings>("PartyMgmtBuildings");
  views.Add<PartyMgmtInventoryStrip>("PartyMgmtInventoryStrip");
  views.Add<PartyMgmtRuleChips>("PartyMgmtRuleChips");
  views.Add<PartyMgmtHeroCard>("PartyMgmtHeroCard");
  views.Add<PartyMgmtTopBar>("PartyMgmtTopBar");
  views.Add<PartyMgmtChallenge>("PartyMgmtChallenge");
  views.Add<PartyMgmtTabs>("PartyMgmtTabs");
  views.Add<PartyMgmtPlacement>("PartyMgmtPlacement");
  views.Add<PartyMgmtArenaLesson>("PartyMgmtArenaLesson");
  views.Add<HeroStage>("HeroStage");
  views.Add<PartyMgmtSelectedPanel>("PartyMgmtSelectedPanel");
  views.Add<CharacterUpgradeNotification>("CharacterUpgradeNotification");
  views.Add<PartyMgmtFilterUpgradeNotification>("PartyMgmtFilterUpgradeNotification");
  views.Add<ReservesPageUpgradeNotification>("ReservesPageUpgradeNotification");
  views.Add<ArmyButtonUpgradeNotification>("ArmyButtonUpgradeNotification");
  views.Add<PartyMgmtFilterButton>("PartyMgmtFilterButton");
  views.Add<PartyMgmtFilterPanel>("PartyMgmtFilterPanel");
  views.Add<PartyMgmtPages>("PartyMgmtPages");
  views.Add<PartyMgmtPageToggle>("PartyMgmtPageToggle");
  views.Add<BattleRuleVisuals>("BattleRuleVisuals");
  // The heroes grid registers its own views, into the same registry.
  RegisterHeroesGridViews(views);
}

}  // namespace velmora
