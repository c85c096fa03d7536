/*
 * Sets up the shared ground for the dialog tests: a game with fake outside services, a new player
 * and a home scene with the screens that dialogs can lead to. The driver runs the install function
 * and starts the container, and the fixture's constructor then prepares the player and loads the
 * scene, so a test begins with everything in place. Helpers read the open screens, tap outside a
 * dialog and record its callbacks. Each test ends with a check that no error is left over.
 */
#pragma once

#include "core/build_paths.h"
#include "core/install_core.h"
#include "core/signals/signal_bus.h"
#include "core/text/number_text.h"
#include "engine/engine.h"
#include "engine/scene/scene_manager.h"
#include "engine/templates/component_registry.h"
#include "game/backend/connection/i_internet_connection_manager.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/heroes/characters_base_data.h"
#include "game/heroes/character.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"
#include "game/install_game.h"
#include "game/player/player.h"
#include "game/session/signals/general_signals.h"
#include "platform/device/rate_prompt.h"
#include "screens/heroes/card/install_hero_card_widgets.h"
#include "screens/maps_view/episode/episode_signals.h"
#include "screens/maps_view/explore/auto/auto_explore_manager.h"
#include "screens/rewards/install_reward_views.h"
#include "screens/ui/dialogs/character_alert_dialog.h"
#include "screens/ui/dialogs/character_story_dialog.h"
#include "screens/ui/dialogs/feature_unlocked_popup.h"
#include "screens/ui/dialogs/install_dialogs.h"
#include "screens/ui/install_common_widgets.h"
#include "screens/ui/loading/install_loading_overlays.h"
#include "screens/ui/loading/loading_overlay.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "screens/ui/motion/event_system_util.h"
#include "screens/ui/stack/install_screen_stack.h"
#include "screens/ui/stack/screens_stack_manager.h"
#include "screens/ui/top_bar/currency_group_click_handlers.h"
#include "screens/ui/top_bar/top_panel.h"
#include "support/engine_test.h"
#include "support/fakes/fake_auto_explore_manager.h"
#include "support/fakes/fake_services.h"
#include "support/fakes/fake_session.h"

namespace velmora {
// Each test file gets its own copy of these fakes: the folder's files are linked into one program.
namespace {

using AutoExplore = FakeAutoExploreManager;

// The device's connection, as the test sets it.
struct Connection : Tracked, IInternetConnectionManager {
  bool IsConnectedToInternet() const override { return isOnline; }
  // Counts the request and leaves the connection as it is, so a test decides alone when the device
  // is online.
  void RefreshConnectionStatusIfNeeded(bool) override { ++refreshes; }

  bool isOnline = true;
  int refreshes = 0;
};

// Gathers all the bindings and signals the dialogs need in one function, which the driver calls
// while it is being built, before the fixture's constructor body runs.
void InstallDialogTestGame(Container& container) {
  InstallCore(container);
  InstallEngine(container, BuildPaths::ContentDir());
  InstallGame(container, BuildPaths::ContentDir());
  InstallFakeServices(container);
  FakeSession::Install(container);
  InstallCommonWidgets(container);
  InstallHeroCard(container);
  InstallScreenStack(container);
  InstallStoryDialog(container);
  InstallLoadingOverlays(container);
  // Resolves the registry while installing is still going on, so it has to stay behind the call
  // that binds it.
  RegisterRewardViews(container.Resolve<engine::ComponentRegistry>());  // the hero joining
  // Bound under its own type as well as the interface: tests ask for the fake to steer it, while
  // the game asks for the interface.
  container.Bind<AutoExplore>().As<AutoExplore, IAutoExploreManager>();
  container.Bind<Connection>().As<Connection, IInternetConnectionManager>();
  container.Bind<LocalRatePrompt>().As<IRatePrompt>();
  container.Bind<SceneContextSignalBus>().As<ISceneContextSignalBus>();
  container.Bind<FeatureUnlockedPopupViewModelProvider>();
  container.Bind<CurrencyGroupClickHandlers>().As<ICurrencyGroupClickHandlers>();
  // Declared here so that the dialogs can use these signals without the screens that would
  // otherwise bring them in.
  container.DeclareSignal<FeaturesFinishedUnlockingSignal>();
  container.DeclareSignal<RequestOpenStagePopupInfoSignal>();
}

// The shipped game's rules and content with a new player, and a home scene with a shop, a tavern and a treasury.
class AlertDialogTest : public testing::Test {
 protected:
  AlertDialogTest() {
    // The viewing context and the new player come before the scene is loaded, as the scene's
    // widgets may ask for both as soon as they exist.
    container.Resolve<IPlayerViewingContextManager>().PushContext(PlayerViewingContext::DEFAULT_HEAL,
                                                                  PlayerViewingContextSource::HomeScene);
    player = &container.Resolve<FakeSession>().StartNewGame();
    // The "#" values refer to ids in this same markup, so a screen renamed here must be renamed in
    // both places. The shop, tavern, arena and treasury are plain popups with a title, enough to
    // see which of them opened.
    engine.GetAssets().Provide("scenes/home_test.xml", R"(<Scene>
      <Canvas component="BackButtonListener"><Backdrop/></Canvas>
      <Include id="topPanel" template="ui/top_bar/top_panel"/>
      <Include template="ui/dialogs/story_dialog"/>
      <Node component="MapScreensManager" ShopScreen="#shop" treasuryScreen="#treasury" topPanel="#topPanel"
            ArenaScreen="#arena" featureUnlockedScreen="#featureUnlocked" TavernScreen="#tavern"
            characterJoinedPrefab="@rewards/character_joined"/>
      <Popup id="arena" component="ModalPopup" title="Arena" onClose="Close"/>
      <Popup id="tavern" component="ModalPopup" title="Tavern" onClose="Close"/>
      <Include id="featureUnlocked" template="ui/dialogs/feature_unlocked_popup"/>
      <Popup id="shop" component="ModalPopup" title="Shop" onClose="Close"/>
      <Popup id="treasury" component="ModalPopup TopPanelController" title="Treasury" onClose="Close"
             rightToLeftCurrencies="Gold" leftToRightCurrencies="Gold Hero" isEnergyTypeDynamic="false"/>
    </Scene>)");
    // Loaded by the name HomeTest, which stands for the file home_test.xml provided above.
    engine.Scenes().Load("HomeTest");
  }

  // An error still waiting at the end fails the test, even if all its own expectations held.
  void TearDown() override { EXPECT_EQ(TakeErrors(), ""); }

  // Qualified with the namespace, since the plain name would find this method again and not the
  // free function.
  std::string TakeErrors() { return velmora::TakeErrors(driver); }

  ScreensStackManager& Stack() { return container.Resolve<ScreensStackManager>(); }
  std::vector<std::string> Open() { return Stack().ScreenNames(); }
  // Inner quotes look for shown text, whereas a name without them looks for a node. The title
  // "Shop" therefore shows that the popup is really on screen.
  bool ShopShows() { return driver.Sees("\"Shop\""); }
  // Below the dialog's frame.
  void TapShade() { driver.TapAt({375, 1300}); }

  // Records the callbacks of a dialog, in the order in which they run.
  std::string& Watch(const Weak<CharacterAlertDialog>& dialog) {
    dialog->onAccept.Add([this] { events += "accept "; });
    dialog->onReject.Add([this] { events += "reject "; });
    dialog->onDismiss.Add([this] { events += "dismiss "; });
    dialog->onShopOpened.Add([this] { events += "shop "; });
    return events;
  }

  // Must stay the first member: the two references below are taken from it, and members are built
  // in the order of their declaration.
  Driver driver{{.install = InstallDialogTestGame, .start = [](Container& started) { started.Start(); }}};
  Engine& engine = driver.GetEngine();
  Container& container = driver.GetContainer();
  // Points at the session's player and doesn't own it; it is set in the constructor once the new
  // game has started.
  Player* player = nullptr;
  std::string events;
};

}  // namespace
}  // namespace velmora
