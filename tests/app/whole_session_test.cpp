/*
 * Plays several launches of the game one after another, each a Launch object whose constructor
 * loads the session and whose destructor saves and quits. What the player did reaches the next
 * launch through the save folder or the server, so one Launch has to be destroyed before the next
 * is made. The tests change the player in a first launch and look for the change in later ones.
 */
#include <gmock/gmock.h>

#include "app/game_setup.h"
#include "core/async/frame_loop.h"
#include "core/di/container.h"
#include "core/runtime/runtime.h"
#include "game/backend/i_firebase_manager.h"
#include "game/heroes/character.h"
#include "game/heroes/viewing/scoped_viewing_context.h"
#include "game/maps/overworld/overworld_location.h"
#include "game/player/player.h"
#include "game/progress/mines/mine.h"
#include "game/save/file/data_saver.h"
#include "game/save/file/save_files.h"
#include "game/session/game_flow.h"
#include "game/session/game_loader.h"
#include "game/session/saving/save_on_quit.h"
#include "platform/folders.h"
#include "support/fakes/fake_arena_screens.h"
#include "support/fakes/fake_shell.h"
#include "support/log_capture.h"

namespace velmora {
namespace {

constexpr int32_t STARTING_HERO = 278;
// The forest's gold mine.
constexpr OverworldLocation FOREST_MINE(11, 6, 2);

// One run of the shipped content with the real services and the real server, from launch to quit.
class Launch {
 public:
  explicit Launch(const std::filesystem::path& folder) {
    Folders::Use(folder);
    InstallApplication(container);
    // No scenes here: the session alone, with the screens' side faked.
    container.BindReference(shell).As<ISessionScreens, IResourcesLoader>();
    container.Bind<FakeArenaScreens>().As<IArenaScreens>();
    container.Start();

    // Loading is started but not yet awaited, because it may come to a sign-in choice that no
    // screen is here to offer. The loop runs for a second to get there, the choice is answered if
    // one is pending, and then the rest is awaited.
    const Task<> loading = container.Resolve<GameLoader>().StartLoading();
    runtime.Loop().RunFor(1);
    auto& backend = container.Resolve<IFirebaseManager>();
    if (backend.Status() == FirebaseStates::WaitingForAuthChoice) backend.AuthenticateAnonymously();
    runtime.Loop().Await(loading);
    container.Resolve<DataSaver>().SetEnabledSaving(true);
    home.emplace(PlayerViewingContext::DEFAULT_HEAL, PlayerViewingContextSource::HomeScene);
  }

  ~Launch() {
    // Losing focus comes before quitting, with time on the loop after it for work still under way.
    // The viewing context goes while the container is still whole.
    runtime.Loop().RunFor(2);
    container.Resolve<SaveOnQuit>().OnApplicationFocus(false);
    runtime.Loop().RunFor(1);
    container.Resolve<SaveOnQuit>().OnApplicationQuit();
    home.reset();
    runtime.Loop().Clear();
    container.Dispose();
    // Checked after the container is disposed, so that errors logged during the shutdown count
    // too.
    EXPECT_THAT(log.errors, testing::IsEmpty());
    EXPECT_THAT(log.reports, testing::IsEmpty());
    EXPECT_THAT(log.exceptions, testing::IsEmpty());
  }

  GameFlow& Flow() { return container.Resolve<GameFlow>(); }
  Player& Me() { return *Flow().LocalPlayer(); }

 private:
  // Members are destroyed in reverse order, so the runtime, the log capture and the shell, which
  // the container holds by reference, outlive the container.
  Runtime runtime;
  LogCapture log;
  FakeShell shell;
  Container container;
  std::optional<ScopedViewingContext> home;
};

TEST(WholeSession, ANewPlayerComesBackAfterARestartAndFromTheCloudWhenTheFileIsLost) {
  const std::filesystem::path folder = DataLoader::DataPath();
  int64_t gold = 0;
  {
    Launch first(folder);
    EXPECT_FALSE(first.Flow().DidGameBegin());
    first.Flow().SetSelectedHero(MakeRef<Character>(STARTING_HERO, 1));
    first.Me().AddGold(1234);
    // The whole balance is kept, not the 1234 added, so the test doesn't depend on what a new
    // player starts with.
    gold = first.Me().Gold();
  }
  // The first pass loads with the file in place, and its end leaves a file for the second pass to
  // remove. After that the hero and the gold can't come from the player's file.
  for (const bool losesFile : {false, true}) {
    if (losesFile) ASSERT_TRUE(std::filesystem::remove(folder / DataLoader::PLAYER_DATA_FILE_NAME));
    Launch later(folder);
    ASSERT_TRUE(later.Flow().DidGameBegin()) << losesFile;
    EXPECT_EQ(later.Me().AllCharacters().at(0)->BaseId(), STARTING_HERO);
    EXPECT_EQ(later.Me().Gold(), gold);
    EXPECT_NE(later.Me().userId, LOCAL_USER_ID);
  }
}

// A mine taken before any account signed in is held by the local player; the account that has signed in by the
// next launch, before the save is loaded, takes it on.
TEST(WholeSession, AMineTakenBeforeAnySignInIsTheAccountsAtTheNextLaunch) {
  const std::filesystem::path folder = DataLoader::DataPath();
  {
    Launch first(folder);
    first.Flow().SetSelectedHero(MakeRef<Character>(STARTING_HERO, 1));
    // The local id is set as the owner by hand, which gives the save a mine from before any
    // sign-in.
    first.Me().GetOrCreatePlayerMine(FOREST_MINE)->SetOwner(std::string(LOCAL_USER_ID), true);
  }
  Launch later(folder);
  const Ref<Mine> mine = later.Me().TryGetMine(FOREST_MINE);
  ASSERT_TRUE(mine);
  EXPECT_TRUE(mine->IsPlayerOwned());
  EXPECT_EQ(mine->MineData()->ownerUserId, later.Me().userId);
}

}  // namespace
}  // namespace velmora
