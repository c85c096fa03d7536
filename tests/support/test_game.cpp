/*
 * Wires the game's container to a fixed clock and fake services for one test, starts it once a
 * viewing context is in place, and on teardown turns whatever the log still holds into test
 * failures.
 */
#include "support/test_game.h"

#include "core/build_paths.h"
#include "core/collections/list_functions.h"
#include "core/random/game_random.h"
#include "core/time/device_clock.h"
#include "game/data/game_static_data_container.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"
#include "game/install_game.h"
#include "support/fakes/fake_services.h"
#include "support/fakes/fake_session.h"

namespace velmora {
namespace {

constexpr int64_t RANDOM_SEED = 1;

// Runs in the member initializer, so the zero UTC offset is in force before the clock is
// constructed.
DateTime StartInUtc() {
  DeviceClock::SetFixedUtcOffset(TimeSpan());
  return DateTime(2024, 3, 13, 12);
}

}  // namespace

std::filesystem::path TestGame::ContentDir() { return BuildPaths::TestsDir() / "support" / "content"; }

TestGame::TestGame() : clock(StartInUtc()) {
  GameRandom::Seed(RANDOM_SEED);
  // Bound by reference: the clock is declared before the container and so outlives it.
  container.BindReference(clock).As<ITimeProvider>();
  InstallGame(container, ContentDir());
  InstallFakeServices(container);
  FakeSession::Install(container);
}

TestGame::~TestGame() {
  runtime.Loop().Clear();
  container.Dispose();
  // Checked after Dispose, so errors logged while the services shut down count too; exceptions are
  // a separate list that TakeErrors never empties.
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  EXPECT_THAT(log.exceptions, testing::IsEmpty());
}

void TestGame::SetUp() {
  // Heroes are always looked at from some scene.
  Get<IPlayerViewingContextManager>().PushContext(PlayerViewingContext::DEFAULT_HEAL,
                                                  PlayerViewingContextSource::HomeScene);
  container.Start();
}

GameStaticDataContainer& TestGame::StaticData() { return Get<GameStaticDataContainer>(); }

std::vector<std::string> TestGame::TakeErrors() {
  // Exchanging empties both lists, so a second call in a row gives nothing.
  std::vector<std::string> errors = std::exchange(log.errors, {});
  AddRange(errors, std::exchange(log.reports, {}));
  return errors;
}

}  // namespace velmora
