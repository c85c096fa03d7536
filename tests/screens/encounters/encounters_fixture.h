#pragma once

#include "core/build_paths.h"
#include "core/di/container.h"
#include "engine/assets/assets.h"
#include "engine/driver/driver.h"
#include "engine/engine.h"
#include "engine/scene/scene_manager.h"
#include "engine/templates/component_registry.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"
#include "game/install_game.h"
#include "screens/battle_view/install_battle_view.h"
#include "screens/heroes/card/install_hero_card_widgets.h"
#include "screens/maps_view/encounters/install_encounter_views.h"
#include "screens/navigation/install_navigation.h"
#include "screens/tutorials/install_tutorial_screens.h"
#include "screens/ui/install_common_widgets.h"
#include "screens/ui/loading/install_loading_overlays.h"
#include "screens/ui/stack/install_screen_stack.h"
#include "support/fakes/fake_services.h"
#include "support/fakes/fake_session.h"
#include "support/test_game.h"

namespace velmora {

// The rules over the test content, the engine over the shipped theme and the views of encounters, under a driver. A
// new game is started.
class EncountersTest : public testing::Test, public Tracked {
 protected:
  static void Install(Container& project) {
    InstallGame(project, TestGame::ContentDir());
    engine::InstallEngine(project, BuildPaths::ContentDir());
    InstallFakeServices(project);
    FakeSession::Install(project);
    InstallCommonWidgets(project);
    InstallHeroCard(project);
    InstallScreenStack(project);
    InstallLoadingOverlays(project);
    InstallNavigation(project);
    InstallEncounterViews(project);
    InstallBattleView(project);       // the pre-battle dialog shows the armies as the battle does
    InstallTutorialScreens(project);  // and points lessons at its quick button
  }

  EncountersTest() {
    project.Resolve<IPlayerViewingContextManager>().PushContext(PlayerViewingContext::DEFAULT_HEAL,
                                                                PlayerViewingContextSource::HomeScene);
    project.Resolve<FakeSession>().StartNewGame();
  }

  void Run(double seconds = 0.2) { driver.Run(seconds); }

  engine::Driver driver{{.install = Install}};
  engine::Engine& engine = driver.GetEngine();
  engine::Assets& assets = engine.GetAssets();
  Container& project = driver.GetContainer();
};

}  // namespace velmora
