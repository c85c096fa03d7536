/*
 * Builds the shipped rules on a fixed clock and random seed, with the fakes installed after the
 * game's own bindings and before the container starts.
 */
#include "support/shipped_game.h"

#include "core/build_paths.h"
#include "core/random/game_random.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"
#include "game/install_game.h"
#include "support/fakes/fake_services.h"
#include "support/fakes/fake_session.h"

namespace velmora {

ShippedGame::ShippedGame() : clock(DateTime(2027, 1, 13, 12)) {
  GameRandom::Seed(1);
  container.BindReference(clock).As<ITimeProvider>();
  InstallGame(container, BuildPaths::ContentDir());
  InstallFakeServices(container);
  FakeSession::Install(container);
  Get<IPlayerViewingContextManager>().PushContext(PlayerViewingContext::DEFAULT_DONT_HEAL,
                                                  PlayerViewingContextSource::BattleManager);
  container.Start();
}

ShippedGame::~ShippedGame() {
  runtime.Loop().Clear();
  // Disposed before the log is checked, so that an error logged while the services shut down fails
  // the test too.
  container.Dispose();
  EXPECT_THAT(log.errors, testing::IsEmpty());
  EXPECT_THAT(log.reports, testing::IsEmpty());
}

Player& ShippedGame::StartNewGame() { return Get<FakeSession>().StartNewGame(); }

}  // namespace velmora
