/*
 * Opens the map's popups through their manager and checks which are open, what they say and which
 * signals they send. The fixture listens on the scene's signal bus and keeps what it hears, while
 * faked connection and session objects let a test choose the online state and count quest checks.
 * Openings and closings need frames to run, so most tests wait half a second before they look at
 * the open popups.
 */
#include "dialog_fixture.h"
#include "game/data/consts/unlock_consts.h"
#include "game/data/stages/light_stage_data.h"
#include "game/heroes/character.h"
#include "game/progress/saga/i_episode_map_lookup_service.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/progress/saga/i_saga_difficulty_holder.h"
#include "game/progress/story/stage_progress.h"
#include "screens/ui/avatars/hero_overlays.h"
#include "support/pictures.h"

namespace velmora {
namespace {

class MapScreensTest : public AlertDialogTest {
 protected:
  MapScreensTest() {
    // The map gets half a second to come up before the listeners are added, so signals sent during
    // that time are not counted.
    driver.Run(0.5);
    auto& bus = container.Resolve<ISceneContextSignalBus>();
    bus.Subscribe<FeaturesFinishedUnlockingSignal>(&listener, [this] { ++finished; });
    bus.Subscribe<RequestOpenStagePopupInfoSignal>(
        &listener, [this](const RequestOpenStagePopupInfoSignal& signal) { opened.push_back(signal.stageId); });
  }

  MapScreensManager& Screens() { return *MapScreensManager::NullableInstance(); }
  bool Sees(const std::string& text) { return driver.Sees("\"" + text + "\""); }

  Tracked listener;
  int finished = 0;
  // The stage ids from the requests to open a stage, in the order they came.
  std::vector<std::string> opened;
};

TEST_F(MapScreensTest, UnlockedFeaturesShowOneATapAndTheLastTapSaysUnlockingIsOver) {
  Screens().ShowFeatureUnlockedPopup({});
  EXPECT_EQ(finished, 1) << "nothing to show is finished at once";
  EXPECT_TRUE(Open().empty());

  Screens().ShowShop(ShopPanelTypes::Items);
  Screens().ShowFeatureUnlockedPopup({UnlockItemType::Campaigns, UnlockItemType::Forge});
  driver.Run(0.5);
  EXPECT_THAT(Open(), testing::ElementsAre("shop", "featureUnlocked")) << "the shop stays below";
  EXPECT_TRUE(Sees(std::string(GameConsts::FeatureUnlockedPopup::GetPopupConfig(UnlockItemType::Campaigns)->title)));
  driver.Tap("\"Great!\"");
  EXPECT_TRUE(Sees(std::string(GameConsts::FeatureUnlockedPopup::GetPopupConfig(UnlockItemType::Forge)->title)));
  // Still the 1 from the empty list: the first tap only led on to the second feature.
  EXPECT_EQ(finished, 1);
  TakePicture(driver, "feature_unlocked");
  driver.Tap("\"Great!\"");
  driver.Run(0.5);
  EXPECT_EQ(finished, 2);
  EXPECT_THAT(Open(), testing::ElementsAre("shop"));
}

TEST_F(MapScreensTest, APopupDismissedByItsShadeChecksTheQuestsAndOneClosedByItsCrossDoesNot) {
  auto& session = container.Resolve<FakeSession>();
  const auto showTreasury = [&] {
    Screens().ShowTreasury();
    driver.Run(0.5);
    // A failed assertion leaves only this lambda, not the test that called it.
    ASSERT_THAT(Open(), testing::ElementsAre("treasury"));
  };
  showTreasury();
  // Read after the popup has opened, so that only what its closing does is measured.
  const int before = session.questChecks;
  TapShade();
  driver.Run(0.5);
  EXPECT_TRUE(Open().empty());
  EXPECT_EQ(session.questChecks, before + 1);

  showTreasury();
  driver.Tap("treasury/window/closeButton");
  driver.Run(0.5);
  EXPECT_TRUE(Open().empty());
  // Still one more than at the start: neither opening the popup again nor its cross added a check.
  EXPECT_EQ(session.questChecks, before + 1);
}

TEST_F(MapScreensTest, TheFirstStageStillToPlayOpensAtTheFirstDifficultyThatHasOne) {
  auto& lookup = container.Resolve<IEpisodeMapLookupService>();
  auto& progress = container.Resolve<IGameProgressManager>();
  // Set to Hard first, so that the step down to Normal can be seen at the end.
  container.Resolve<ISagaDifficultyHolder>().SetDifficulty(SagaDifficulty::Hard);
  EXPECT_TRUE(Screens().TryOpenAvailableStage(EpisodeType::Story));
  ASSERT_EQ(opened.size(), 1u);
  const auto stage = lookup.GetDescriptorByStageId(opened[0]);
  ASSERT_TRUE(stage);
  EXPECT_FALSE(stage->lightStageData->IsSideStage());
  // Open but not completed at Normal is what makes the stage one still to play there.
  const auto state = progress.GetOrCreateStageProgress(opened[0], SagaDifficulty::Normal);
  EXPECT_TRUE(state->unlocked);
  EXPECT_FALSE(state->DidComplete());
  EXPECT_EQ(container.Resolve<ISagaDifficultyHolder>().Difficulty(), SagaDifficulty::Normal);

  // Nothing is open at Nightmare for a new player, and the story's last stage is not played there.
  EXPECT_FALSE(Screens().TryOpenAvailableStage(EpisodeType::Story, SagaDifficulty::Nightmare));
  // A try that finds nothing sends no request and leaves the difficulty where it was.
  EXPECT_EQ(opened.size(), 1u);
  EXPECT_EQ(container.Resolve<ISagaDifficultyHolder>().Difficulty(), SagaDifficulty::Normal);
}

TEST_F(MapScreensTest, TheArenaOpensOnlyOnlineAndForAPlayerWhoMayPlayWithOthers) {
  auto& connection = container.Resolve<Connection>();
  auto& session = container.Resolve<FakeSession>();
  // The connection and the session each have their own online state. Here only the connection is
  // down, so the message must come from its test.
  connection.isOnline = false;
  session.isOnline = true;
  Screens().ShowArena();
  EXPECT_GT(connection.refreshes, 0) << "the connection is tested first";
  EXPECT_TRUE(Sees("You must be connected to the internet to fight in the Tournaments"));
  ASSERT_TRUE(Screens().Dialog());
  TapShade();
  EXPECT_FALSE(Screens().Dialog());
  EXPECT_TRUE(Open().empty());

  // Now the other way round: the connection is up and only the session refuses, which brings a
  // different dialog with a way to support.
  connection.isOnline = true;
  session.isOnline = false;
  Screens().ShowArena();
  EXPECT_TRUE(Sees("Offline"));
  EXPECT_TRUE(Sees("Support"));
  driver.Tap("\"Cancel\"");
  EXPECT_TRUE(Open().empty()) << "refused, the arena stays shut";

  // Only with both online does the arena open, and no dialog is needed.
  session.isOnline = true;
  Screens().ShowArena();
  EXPECT_THAT(Open(), testing::ElementsAre("arena"));
}

// A hero who joins while the shop or the tavern is open is shown joining; one who joins while another is shown is not
// shown after it, and a join that the summons show themselves is not shown twice.
TEST_F(MapScreensTest, AHeroJoiningInTheShopOrTheTavernIsShownJoiningOneAtATime) {
  // The extra tenth of a second gives an overlay time to appear, so the counts below can be read
  // right after a join.
  const auto join = [&](int32_t heroId, bool muted = false) {
    player->AddCharacterToPlayer(MakeRef<Character>(heroId, 1), -1, muted, true);
    driver.Run(0.1);
  };
  const auto overlays = [&] {
    // Inactive ones are counted too, so an overlay made early and kept hidden for later would be
    // noticed.
    return engine.Scenes().ActiveScene()->Root().GetAllInChildren<CharacterJoined>(Search::IncludeInactive).size();
  };
  join(61);
  EXPECT_EQ(overlays(), 0u) << "nothing open to show it over";

  Screens().ShowShop(ShopPanelTypes::Items);
  driver.Run(0.5);
  join(62, true);
  EXPECT_EQ(overlays(), 0u) << "a muted join";
  join(110);
  ASSERT_EQ(overlays(), 1u);
  EXPECT_TRUE(Screens().IsShowingJoinedAnimation());
  EXPECT_TRUE(Sees("A hero joins you!"));
  TakePicture(driver, "hero_joined");
  join(112);
  EXPECT_EQ(overlays(), 1u) << "the second is skipped, not queued";
  // Longer than the joining takes, so the first overlay has ended by itself.
  driver.Run(4);
  EXPECT_EQ(overlays(), 0u);
  EXPECT_FALSE(Screens().IsShowingJoinedAnimation());
  // As long again, in which a hero that had been queued would have had to appear.
  driver.Run(4);
  EXPECT_EQ(overlays(), 0u) << "nor shown after the first";

  // The shop is closed first, so that the next overlay can only be due to the tavern.
  driver.Tap("shop/window/closeButton");
  Screens().ShowTavern(nullptr);
  driver.Run(0.5);
  join(113);
  EXPECT_EQ(overlays(), 1u) << "the tavern shows it too";
  driver.TapAt({375, 1300});  // a tap cuts it short
  driver.Run(0.5);
  EXPECT_EQ(overlays(), 0u);

  Screens().ShowCharacterJoined(nullptr, false);
  // A null hero is reported as an error and not met with a crash; TakeErrors hands that report to
  // the check.
  EXPECT_THAT(TakeErrors(), testing::HasSubstr("Trying to show a null character"));
}

}  // namespace
}  // namespace velmora
