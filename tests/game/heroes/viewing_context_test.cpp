/*
 * Checks the stack of contexts that tells how heroes are being viewed. Each push names a source,
 * and a pop removes the entry of that source even if it is not on top. A lock keeps ordinary
 * pushes out until its own source releases it, and scoped contexts undo themselves at the end of
 * their block.
 */
#include "core/di/container.h"
#include "game/heroes/install_heroes.h"
#include "game/heroes/viewing/player_viewing_context_manager.h"
#include "game/heroes/viewing/scoped_viewing_context.h"
#include "support/fakes/fake_scene_navigation.h"
#include "support/hero_test.h"

namespace velmora {
namespace {

using ViewingContextTest = HeroTest;
using Source = PlayerViewingContextSource;

TEST_F(ViewingContextTest, PushesInheritAndPopsPairBySource) {
  PlayerViewingContextManager stack;
  stack.PushDefaultContextNoAllocs(Source::HomeScene);
  EXPECT_EQ(stack.CurrentContext(), PlayerViewingContext::DEFAULT_HEAL);

  stack.PushContext(PlayerViewingContext::DEFAULT_DONT_HEAL, Source::ExploreStateManager);
  // Only the location is given, so the health behaviour is taken from the context below. It stays
  // DontHeal even after that context has been popped from underneath.
  stack.PushContext({.location = {1, 2, 3}}, Source::PartyMgmtPanel);
  stack.PopContext(Source::ExploreStateManager);
  EXPECT_EQ(stack.CurrentContext(), PlayerViewingContext::Create({1, 2, 3}, ContextHealthBehaviour::DontHeal));

  // The source has no entry left, so this is reported and the stack stays as it was.
  stack.PopContext(Source::ExploreStateManager);
  EXPECT_EQ(Reports("nothing found"), 1);
  stack.PopContext(Source::PartyMgmtPanel);
  EXPECT_EQ(stack.CurrentContext(), PlayerViewingContext::DEFAULT_HEAL);
}

TEST_F(ViewingContextTest, OnlyTheLockingSourceUnlocks) {
  PlayerViewingContextManager stack;
  {
    const ScopedViewingContext battle(stack, PlayerViewingContext::DEFAULT_DONT_HEAL, Source::BattleManager,
                                      PushMode::Lock);
    {
      // The refused push comes from the same source as the lock. Its end must neither pop the
      // battle's context nor release the lock.
      const ScopedViewingContext refused(stack, PlayerViewingContext::DEFAULT_HEAL, Source::BattleManager,
                                         PushMode::Lock);
    }
    EXPECT_EQ(stack.CurrentContext(), PlayerViewingContext::DEFAULT_DONT_HEAL);
    EXPECT_TRUE(
        stack.PushContext(PlayerViewingContext::DEFAULT_HEAL, Source::ExpeditionManager, PushMode::PushIgnoringLock));
    // The context pushed past the lock is popped, but the attempt to unlock is refused because
    // another source holds the lock.
    stack.PopContext(Source::ExpeditionManager, true);
    EXPECT_TRUE(stack.IsLocked());
  }
  EXPECT_FALSE(stack.IsLocked());
  EXPECT_EQ(Reports("while locked") + Reports("wrong source"), 2);
}

TEST_F(ViewingContextTest, AScenesContextLastsUntilTheSceneIsUnloaded) {
  const auto navigation = MakeRef<FakeSceneNavigation>();
  navigation->loadedScenes = {"HomeScene"};
  container.BindInstance(navigation).As<ISceneNavigationService>();
  const ScopedViewingContext below(PlayerViewingContext::DEFAULT_DONT_HEAL, Source::ExploreStateManager);
  const auto& stack = Get<IPlayerViewingContextManager>();
  {
    // The scene's container is gone before any unload is announced, so the context must outlast it
    // and wait for the unloading of its own scene.
    Container scene(&container);
    InstallSceneViewingContext(scene, "HomeScene", Source::HomeScene, ContextHealthBehaviour::Heal);
    scene.Start();
  }

  navigation->OnSceneUnloaded("ArenaScene");
  EXPECT_EQ(stack.CurrentContext(), PlayerViewingContext::DEFAULT_HEAL);
  navigation->OnSceneUnloaded("HomeScene");
  EXPECT_EQ(stack.CurrentContext(), PlayerViewingContext::DEFAULT_DONT_HEAL);
  // The handler removes itself once its scene is unloaded, so none are left behind.
  EXPECT_FALSE(navigation->OnSceneUnloaded.HasHandlers());
}

}  // namespace

}  // namespace velmora
