#include "support/test_game.h"

#include <fstream>

#include "core/log/vortisan_statistics_collector.h"
#include "game/arena/dedovo/battle_result.h"
#include "game/backend/sign_in/sign_in_preferences.h"
#include "game/data/enums/saga_difficulty.h"
#include "game/data/offers/offer_data.h"
#include "game/player/items/item_ids.h"
#include "game/player/player.h"
#include "game/player/rewards/player_reward.h"
#include "game/progress/story/stars_flags.h"
#include "game/progress/unlocks/unlock_item_type.h"
#include "game/services/analytics/analytics_manager.h"
#include "game/services/analytics/install_analytics.h"
#include "game/services/analytics/mix_panel_scratch_file.h"
#include "game/shop/offers/backend_offer_dto.h"
#include "game/shop/offers/offer_layout_dto.h"
#include "platform/cloud/accounts/platform_accounts.h"
#include "platform/cloud/transport/protocol.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/install_platform.h"
#include "platform/preferences.h"
#include "support/fakes/fake_scene_navigation.h"
#include "support/fakes/fake_session.h"

namespace velmora {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class AnalyticsTest : public TestGame {
 protected:
  AnalyticsTest() {
    InstallPlatform(container);
    InstallAnalytics(container);
  }

  IAnalyticsManager& Analytics() { return Get<IAnalyticsManager>(); }
  const std::string& LastEvent() const { return log.breadcrumbs.back(); }
  // What a service received since the last call.
  static std::string TakeReceived(const std::string& service) {
    const auto file = Folders::Data() / "logs" / ("analytics-" + service + ".jsonl");
    const std::string lines = Files::Read(file).ValueOr("");
    std::filesystem::remove(file);
    return lines;
  }
};

TEST_F(AnalyticsTest, AnEventReachesItsServicesWithoutItsMissingValues) {
  Analytics().ReportGenericEvent("X", {{"A", 1}, {"B", std::optional<int>()}, {"C", true}},
                                 {.product = false, .attribution = true});
  EXPECT_EQ(LastEvent(), "Reporting event 'X' A=1;C=True");
  EXPECT_THAT(TakeErrors(), ElementsAre("AnalyticsManager: Event X has a null value for key B"));
  EXPECT_THAT(TakeReceived("attribution"), HasSubstr(R"("event":"X","fields":{})"));
  EXPECT_THAT(TakeReceived("product"), Not(HasSubstr(R"("event":"X")")));
}

TEST_F(AnalyticsTest, OnlyASignedInUserIsIdentified) {
  EXPECT_NE(Preferences::GetString("APPSFLYER_USER_ID"), "");
  EXPECT_THAT(TakeReceived("product"), Not(HasSubstr("$user")));
  Preferences::SetString(SignInPreferences::USER_ID_KEY, "u1");
  Analytics().RefreshUserIDS();
  Analytics().ReportUserInvite();
  EXPECT_THAT(TakeReceived("product"), HasSubstr(R"("$user":"u1")"));
}

TEST_F(AnalyticsTest, AStageVictoryCountsItsStarsAndReachesTheSocialNetwork) {
  Analytics().ReportStageExploreWon("Stage 1-1", StarsFlags::StageCompleted | StarsFlags::AllHeroesSurvived, true,
                                    SagaDifficulty::Hard, {}, false);
  EXPECT_EQ(LastEvent(),
            "Reporting event 'StageExploreWon' "
            "FirstTime=True;stars=2;AllHeroesSurvived=True;AllEnemiesDefeated=False;FirstTimeWon=True;usedAutoExplore="
            "False;stageName=Stage 1-1;Difficulty=Hard");
  Loop().RunFor(1);
  EXPECT_THAT(TakeReceived("social"), HasSubstr("fb_mobile_level_achieved"));
}

TEST_F(AnalyticsTest, TheFirstStageIsTimedOnce) {
  for (const bool isTimed : {true, false}) {
    Analytics().ReportStageExploreStart("Stage 0-1", true, SagaDifficulty::Normal, {}, 0);
    EXPECT_EQ(TakeReceived("product").find("firstStageStartTime") != std::string::npos, isTimed);
  }
}

TEST_F(AnalyticsTest, RewardsAreRoutedAndBalancesGoWithLaterEvents) {
  Get<FakeSession>().StartNewGame();
  Analytics().ReportRewardEarned(PlayerReward(RewardType::gold, 50), "Mine", 1000);
  EXPECT_EQ(LastEvent(), "Reporting event 'GoldEarned' GameSource=Mine;Amount=50");
  Analytics().ReportRewardEarned(PlayerReward(RewardType::item, 2, 956), "Chest");
  EXPECT_EQ(LastEvent(), "Reporting event 'BrewEarned' Amount=2;Brew=Supreme;GameSource=Chest");
  EXPECT_THAT(TakeReceived("product"), HasSubstr(R"("currGold":"1000")"));
  Analytics().ReportRewardEarned(PlayerReward(RewardType::evoItem, 3, 1), "Tavern");
  EXPECT_THAT(LastEvent(), HasSubstr("'OrbsEarned' GameSource=Tavern;Amount=3;Rarity="));
}

TEST_F(AnalyticsTest, FeaturesAndArenaResultsAreNamed) {
  Analytics().ReportFeatureUnlocked(UnlockItemType::Forge, "1006");
  Analytics().ReportFeatureUnlocked(UnlockItemType::TrainingGrounds, "");
  EXPECT_EQ(LastEvent(), "Reporting event 'FeatureUnlocked' FeatureType=Blacksmith;FeatureName=Midland Blacksmith");
  Analytics().ReportDedovoAttack(BattleResult::Lose, false, -12, 1, 2, 3, 4, 5, nullptr);
  EXPECT_THAT(LastEvent(), HasSubstr("'ArenaAttackLost' TrophiesLost=12;"));
  // A win counts the medals of the tier's battle reward under their own kind.
  const PlayerReward silver(RewardType::item, 4, ConsumableItemSystem::ITEM_ID_PILLARS_CURRENCY_SILVER);
  Analytics().ReportDedovoAttack(BattleResult::Win, false, 20, 1, 2, 3, 4, 5, &silver);
  EXPECT_THAT(LastEvent(), HasSubstr("'ArenaAttackWon' TrophiesWon=20;"));
  EXPECT_THAT(LastEvent(), HasSubstr("BronzeMedalsEarned=0;SilverMedalsEarned=4;GoldMedalsEarned=0"));
  EXPECT_THROW(Analytics().ReportDedovoAttack(BattleResult::None, false, 0, 1, 2, 3, 4, 5, nullptr),
               std::invalid_argument);
}

TEST_F(AnalyticsTest, AnOfferIsReceivedOnceWhileItIsAmongTheLastEleven) {
  Get<FakeSession>().StartNewGame();
  const auto isReported = [this](int id) {
    BackendOfferDTO offer;
    offer.analyticsId = std::to_string(id);
    log.breadcrumbs.clear();
    Analytics().ReportOfferReceived(offer);
    return !log.breadcrumbs.empty();
  };
  for (int id = 1; id <= 11; ++id) EXPECT_TRUE(isReported(id));
  EXPECT_FALSE(isReported(1));
  EXPECT_TRUE(isReported(12));
  EXPECT_TRUE(isReported(1));
  EXPECT_EQ(LastEvent(), "Reporting event 'OfferReceived' OfferId=1;OfferLayout=default;OfferBackground=Woods");
}

// Only a received offer names its scenery as its background; the others name a layout's background alone.
TEST_F(AnalyticsTest, AnOfferSeenOrBoughtNamesTheBackgroundOfItsLayoutOnly) {
  OfferData offer;
  offer.id = "o1";
  offer.backgroundType = BattleScenery::Haunted;
  offer.groupName = "g";
  Analytics().ReportOfferOnScreen(offer);
  EXPECT_EQ(LastEvent(), "Reporting event 'OfferOnScreen' OfferId=o1;OfferLayout=default;offerGroup=g");
  Analytics().ReportIAPTransactionStarted("pack", &offer);
  EXPECT_EQ(LastEvent(), "Reporting event 'IAPStart' ItemID=pack;OfferLayout=default");
  const auto layout = MakeRef<OfferLayoutDto>();
  layout->type = "hero";
  layout->background = "Shore";
  offer.layout = {layout};
  Analytics().ReportOfferPurchased("o1", std::nullopt, &offer);
  EXPECT_EQ(LastEvent(),
            "Reporting event 'OfferPurchased' offerId=o1;OfferLayout=hero;OfferBackground=Shore;offerGroup=g");
}

TEST_F(AnalyticsTest, AMemoryWarningNamesTheSceneThatIsActiveThenAndTheSocialLogin) {
  FakeSceneNavigation& navigation = Replace<ISceneNavigationService, FakeSceneNavigation>();
  for (const char* scene : {"KingdomScene", "BattleScene"}) {
    navigation.mainSceneName = scene;
    Analytics().ReportMemoryWarning();
    EXPECT_THAT(LastEvent(), HasSubstr(std::string("addressablesOpRelease=0;")));
    EXPECT_THAT(LastEvent(), testing::EndsWith(std::string(";currentSceneName=") + scene));
  }
  EXPECT_THAT(LastEvent(), HasSubstr(";fbIsLoggedIn=False;"));
  ASSERT_TRUE(Loop().Await(Get<IPlatformAccounts>().SignIn(AuthProviderIds::SOCIAL)));
  Analytics().ReportMemoryWarning();
  EXPECT_THAT(LastEvent(), HasSubstr(";fbIsLoggedIn=True;"));
}

// The database was ready once, in a session that has since signed out; the warning tells how it is now.
TEST_F(AnalyticsTest, AMemoryWarningTellsWhetherTheDatabaseIsReadyNow) {
  Replace<ISceneNavigationService, FakeSceneNavigation>();
  VortisanStatisticsCollector::Current().firebase.isDBReady = true;
  Analytics().ReportMemoryWarning();
  EXPECT_THAT(LastEvent(), HasSubstr(";firebaseIsDBReady=False;"));
}

TEST_F(AnalyticsTest, TheScratchFileKeepsAllButStaleQueuedEntries) {
  const std::string longText(300, 'x');
  MixPanelScratchFile written;
  written.SetString("Other", longText);
  written.SetString("Event1", "old");
  clock.Advance(TimeSpan::FromDays(8));
  written.SetString("Event2", "replaced");
  written.SetInt("Event2", -7);
  written.Save();

  MixPanelScratchFile read;
  read.Load(TimeSpan::FromDays(7), {"People", "Event"});
  EXPECT_EQ(read.GetString("Other"), longText);
  EXPECT_FALSE(read.HasKey("Event1"));
  EXPECT_EQ(read.GetInt("Event2"), -7);
  EXPECT_EQ(read.GetString("Event2"), "");
}

TEST_F(AnalyticsTest, ACorruptScratchFileIsDeleted) {
  const auto file = Folders::Data() / "broken.dat";
  std::ofstream(file) << "no stream";
  MixPanelScratchFile().Load(TimeSpan(), {}, file);
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_THAT(log.breadcrumbs.back(), HasSubstr("Failed loading"));
}

}  // namespace

}  // namespace velmora
