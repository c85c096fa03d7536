#include "core/di/container.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/data/enums/episode_type.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"
#include "game/maps/expeditions/expedition.h"
#include "game/maps/expeditions/expedition_manager.h"
#include "game/maps/explore/context_player_provider.h"
#include "game/player/player.h"
#include "game/progress/explore_results/explore_scene_output_handler_router.h"
#include "game/progress/explore_results/i_explore_result_screens.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/save/quests/unlockable_progress_data.h"
#include "game/session/i_local_player_provider.h"
#include "game/session/scenes/scene_names.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

class SceneInstallersTest : public ScreenTest {
 protected:
  Container& Scene() { return GetContainer().Resolve<engine::SceneManager>().ActiveScene()->GetContainer(); }
  const PlayerViewingContext& Viewing() {
    return GetContainer().Resolve<IPlayerViewingContextManager>().CurrentContext();
  }
};

TEST_F(SceneInstallersTest, TheHomeSceneShowsTheLocalPlayerHealed) {
  StartNewPlayer();
  LoadScene(HOME_SCENE);
  EXPECT_EQ(Scene().Resolve<EpisodeType>(), EpisodeType::Story);
  EXPECT_EQ(Scene().Resolve<IContextPlayerProvider>().ContextPlayer(),
            GetContainer().Resolve<ILocalPlayerProvider>().LocalPlayer());
  EXPECT_EQ(Viewing().healthBehaviour, ContextHealthBehaviour::Heal);
}

// A stage lost or won from any of these scenes comes back to it, so each must handle the run's result and show its
// screens, the defeat popup among them.
TEST_F(SceneInstallersTest, EveryHomeTypeSceneHandlesTheResultOfARun) {
  StartNewPlayer();
  // The arena is loaded bare here, without the arena and the league that its selection always gives it first.
  driver.Allow("Missing intra scene message for ArenaScene");
  driver.Allow("Trying to get online tiles but league is invalid");
  for (const char* scene : {HOME_SCENE, KINGDOM_SCENE, GUILD_SCENE, ARENA_SCENE}) {
    SCOPED_TRACE(scene);
    LoadScene(scene);
    EXPECT_TRUE(Scene().HasBinding<IExploreResultScreens>());
    EXPECT_TRUE(Scene().HasBinding<ExploreSceneOutputHandlerRouter>());
  }
}

// An expedition opened on an episode map is kept only as that map's unlockable, so a game that comes back straight
// to the kingdom must open it again there, as the home scene does.
TEST_F(SceneInstallersTest, TheKingdomOpensTheExpeditionsSavedAsUnlocked) {
  constexpr int32_t HAUNTED_WOODS = 6;
  StartNewPlayer();
  GetContainer().Resolve<IGameProgressManager>().SaveUnlockablesProgress(UnlockableType::Expedition, "0,0:6");
  const Ref<Player> player = GetContainer().Resolve<ILocalPlayerProvider>().LocalPlayer();
  const Ref<Expedition> woods = player->GetExpeditionManager().GetExpedition(HAUNTED_WOODS);
  ASSERT_TRUE(woods);
  ASSERT_FALSE(woods->IsExpeditionUnlocked());
  LoadScene(KINGDOM_SCENE);
  EXPECT_TRUE(woods->IsExpeditionUnlocked());
}

}  // namespace
}  // namespace velmora
