/*
 * Checks what the analytics reports send, under which event name, with which fields and to which
 * services. A report leaves a breadcrumb in the log holding the event and its fields in order, and
 * a line in a file for a service that receives it. LastEvent reads the newest breadcrumb, while
 * TakeReceived reads a service's file and removes it, so successive calls see separate stretches
 * of output. The last tests cover the memory warning, which reads its state at the moment of the
 * report, and the scratch file that stores queued entries.
 */
#include "support/test_game.h"

#include <fstream>
#include <functional>

#include "core/log/vortisan_statistics_collector.h"
#include "game/arena/arena_types.h"
#include "game/arena/dedovo/battle_result.h"
#include "game/backend/sign_in/sign_in_preferences.h"
#include "game/data/enums/chest_faction.h"
#include "game/data/enums/episode_type.h"
#include "game/data/enums/object_rarity.h"
#include "game/data/enums/saga_difficulty.h"
#include "game/data/offers/offer_data.h"
#include "game/player/energy/energy_data.h"
#include "game/player/items/item_ids.h"
#include "game/player/player.h"
#include "game/progress/kingdom/kingdom_structure_type.h"
#include "game/progress/missions/mission_type.h"
#include "game/progress/story/stars_flags.h"
#include "game/progress/unlocks/unlock_item_type.h"
#include "game/rewards/records/player_reward.h"
#include "game/services/analytics/analytics_manager.h"
#include "game/services/analytics/install_analytics.h"
#include "game/services/analytics/mix_panel_scratch_file.h"
#include "game/shop/live_sale_data.h"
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
using testing::StartsWith;

class AnalyticsTest : public TestGame {
 protected:
  // The container belongs to the base class, so it is already built when the platform and then the
  // analytics are installed into it.
  AnalyticsTest() {
    InstallPlatform(container);
    InstallAnalytics(container);
  }

  IAnalyticsManager& Analytics() { return Get<IAnalyticsManager>(); }
  // Needs at least one breadcrumb, since back() on an empty list is undefined. The reference
  // points into the log, so it should be used before the log changes again.
  const std::string& LastEvent() const { return log.breadcrumbs.back(); }
  // What a service received since the last call.
  static std::string TakeReceived(const std::string& service) {
    const auto file = Folders::Data() / "logs" / ("analytics-" + service + ".jsonl");
    // A service that has received nothing has no file. That reads as an empty text, and removing a
    // file that is not there is not an error.
    const std::string lines = Files::Read(file).ValueOr("");
    std::filesystem::remove(file);
    return lines;
  }
};

TEST_F(AnalyticsTest, AnEventReachesItsServicesWithoutItsMissingValues) {
  // The designated options switch the product service off and the attribution service on for this
  // one event.
  Analytics().ReportGenericEvent("X", {{"A", 1}, {"B", std::optional<int>()}, {"C", true}},
                                 {.product = false, .attribution = true});
  // The null B is left out and logged as an error, while the rest of the event still goes out.
  // Booleans are written as True and False.
  EXPECT_EQ(LastEvent(), "Reporting event 'X' A=1;C=True");
  EXPECT_THAT(TakeErrors(), ElementsAre("AnalyticsManager: Event X has a null value for key B"));
  // The attribution service gets the bare event, without even the valid fields A and C.
  EXPECT_THAT(TakeReceived("attribution"), HasSubstr(R"("event":"X","fields":{})"));
  EXPECT_THAT(TakeReceived("product"), Not(HasSubstr(R"("event":"X")")));
}

TEST_F(AnalyticsTest, OnlyASignedInUserIsIdentified) {
  EXPECT_NE(Preferences::GetString("APPSFLYER_USER_ID"), "");
  // This also removes what was written during installation, so the user id looked for below can
  // only come from a later event.
  EXPECT_THAT(TakeReceived("product"), Not(HasSubstr("$user")));
  Preferences::SetString(SignInPreferences::USER_ID_KEY, "u1");
  // Called after the preference is stored, so that the next event goes out under the new user.
  Analytics().RefreshUserIDS();
  Analytics().ReportUserInvite();
  EXPECT_THAT(TakeReceived("product"), HasSubstr(R"("$user":"u1")"));
}

TEST_F(AnalyticsTest, AStageVictoryCountsItsStarsAndReachesTheSocialNetwork) {
  // Two flags are set, which gives stars=2, and the event also lists flags by name, including
  // AllEnemiesDefeated=False for the one that is missing.
  Analytics().ReportStageExploreWon("Stage 1-1", StarsFlags::StageCompleted | StarsFlags::AllHeroesSurvived, true,
                                    SagaDifficulty::Hard, {}, false);
  EXPECT_EQ(LastEvent(),
            "Reporting event 'StageExploreWon' "
            "FirstTime=True;stars=2;AllHeroesSurvived=True;AllEnemiesDefeated=False;FirstTimeWon=True;usedAutoExplore="
            "False;stageName=Stage 1-1;Difficulty=Hard");
  // The loop runs before the social file is read. That service gets the victory under a name of
  // its own, not as StageExploreWon.
  Loop().RunFor(1);
  EXPECT_THAT(TakeReceived("social"), HasSubstr("fb_mobile_level_achieved"));
}

TEST_F(AnalyticsTest, TheFirstStageIsTimedOnce) {
  // The values are the expected outcomes in order: the first start of the stage carries the start
  // time and an identical second one does not. Taking the output in each pass keeps the first line
  // out of the second check.
  for (const bool isTimed : {true, false}) {
    Analytics().ReportStageExploreStart("Stage 0-1", true, SagaDifficulty::Normal, {}, 0);
    EXPECT_EQ(TakeReceived("product").find("firstStageStartTime") != std::string::npos, isTimed);
  }
}

TEST_F(AnalyticsTest, RewardsAreRoutedAndBalancesGoWithLaterEvents) {
  Get<FakeSession>().StartNewGame();
  // The third argument is the balance, not the amount earned. It is missing from this event's
  // breadcrumb and turns up as currGold in the product output.
  Analytics().ReportRewardEarned(PlayerReward(RewardType::gold, 50), "Mine", 1000);
  EXPECT_EQ(LastEvent(), "Reporting event 'GoldEarned' GameSource=Mine;Amount=50");
  // The item id decides the event: 956 goes out as a brew with its name, not as a plain item.
  Analytics().ReportRewardEarned(PlayerReward(RewardType::item, 2, 956), "Chest");
  EXPECT_EQ(LastEvent(), "Reporting event 'BrewEarned' Amount=2;Brew=Supreme;GameSource=Chest");
  EXPECT_THAT(TakeReceived("product"), HasSubstr(R"("currGold":"1000")"));
  Analytics().ReportRewardEarned(PlayerReward(RewardType::evoItem, 3, 1), "Tavern");
  EXPECT_THAT(LastEvent(), HasSubstr("'OrbsEarned' GameSource=Tavern;Amount=3;Rarity="));
}

TEST_F(AnalyticsTest, FeaturesAndArenaResultsAreNamed) {
  Analytics().ReportFeatureUnlocked(UnlockItemType::Forge, "1006");
  Analytics().ReportFeatureUnlocked(UnlockItemType::TrainingGrounds, "");
  // The unlock of the training grounds sent nothing, so the last event is still that of the forge,
  // which is reported as a Blacksmith with the name belonging to id 1006.
  EXPECT_EQ(LastEvent(), "Reporting event 'FeatureUnlocked' FeatureType=Blacksmith;FeatureName=Midland Blacksmith");
  // The sign goes into the event's name and key: a change of -12 is reported as ArenaAttackLost
  // with TrophiesLost=12.
  Analytics().ReportDedovoAttack(BattleResult::Lose, false, -12, 1, 2, 3, 4, 5, nullptr);
  EXPECT_THAT(LastEvent(), HasSubstr("'ArenaAttackLost' TrophiesLost=12;"));
  // A win counts the medals of the tier's battle reward under their own kind.
  const PlayerReward silver(RewardType::item, 4, ConsumableItemSystem::ITEM_ID_PILLARS_CURRENCY_SILVER);
  // The reward is passed as a pointer because it is optional, and a null one leaves all three
  // medal counts at 0.
  Analytics().ReportDedovoAttack(BattleResult::Win, false, 20, 1, 2, 3, 4, 5, &silver);
  EXPECT_THAT(LastEvent(), HasSubstr("'ArenaAttackWon' TrophiesWon=20;"));
  EXPECT_THAT(LastEvent(), HasSubstr("BronzeMedalsEarned=0;SilverMedalsEarned=4;GoldMedalsEarned=0"));
  // A result of None is accepted only for an abandoned attack, where the second argument is true.
  // Here it is false, so the report throws.
  EXPECT_THROW(Analytics().ReportDedovoAttack(BattleResult::None, false, 0, 1, 2, 3, 4, 5, nullptr),
               std::invalid_argument);
}

TEST_F(AnalyticsTest, AnOfferIsReceivedOnceWhileItIsAmongTheLastEleven) {
  Get<FakeSession>().StartNewGame();
  // Tells whether a report went out by clearing the breadcrumbs and looking for a new one. After a
  // false result the log is empty, so LastEvent must not be called.
  const auto isReported = [this](int id) {
    BackendOfferDTO offer;
    offer.analyticsId = std::to_string(id);
    log.breadcrumbs.clear();
    Analytics().ReportOfferReceived(offer);
    return !log.breadcrumbs.empty();
  };
  // Offers 1 to 11 fill the memory, so 1 is refused. Offer 12 then pushes out the oldest, which is
  // 1, and 1 is reported again. The refused repeat therefore did not make 1 count as recent.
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
  // Set so that the scenery could appear in the event, yet without a layout the events below name
  // no background.
  offer.backgroundType = BattleScenery::Haunted;
  offer.groupName = "g";
  Analytics().ReportOfferOnScreen(offer);
  EXPECT_EQ(LastEvent(), "Reporting event 'OfferOnScreen' OfferId=o1;OfferLayout=default;offerGroup=g");
  Analytics().ReportIAPTransactionStarted("pack", &offer);
  // The start of a purchase leaves out the group, although the offer has one.
  EXPECT_EQ(LastEvent(), "Reporting event 'IAPStart' ItemID=pack;OfferLayout=default");
  const auto layout = MakeRef<OfferLayoutDto>();
  layout->type = "hero";
  layout->background = "Shore";
  offer.layout = {layout};
  // The type and the background now come from the layout in the list. The missing optional value
  // adds no key to the event.
  Analytics().ReportOfferPurchased("o1", std::nullopt, &offer);
  EXPECT_EQ(LastEvent(),
            "Reporting event 'OfferPurchased' offerId=o1;OfferLayout=hero;OfferBackground=Shore;offerGroup=g");
}

// Each report sends its one event under its name, with its keys in their order and its values as they are named, and
// reaches the install-attribution service only where it is asked to.
TEST_F(AnalyticsTest, EachReportSendsItsEventWithItsKeysInOrder) {
  // One report and what it must send. The values are not always the arguments as passed: raising
  // the army cap from 50 to 60 goes out as CapExpansion=10, and a purchase with a price of 0 has
  // no usdPrice.
  struct Row {
    std::function<void(IAnalyticsManager&)> report;
    // Holds the breadcrumb from the event's name on, including the quote that closes the name and
    // the space after it. The space is there even when no fields follow, as for AdComplete.
    std::string event;
    // False by default, so a row has to say true to expect delivery, and an unexpected delivery
    // fails the test as well.
    bool reachesAttribution = false;
  };
  // A timed event sends the whole time between its two moments, so two seconds from this start
  // give seconds=2.
  const DateTime start(2027, 1, 1, 10);
  const Row rows[] = {
      {[](auto& a) { a.ReportStageExploreLost("Stage 2-3", SagaDifficulty::Brutal, {}, true); },
       "StageExploreLost' usedAutoExplore=True;stageName=Stage 2-3;Difficulty=Brutal"},
      {[](auto& a) { a.ReportStageQuick("Stage 2-3", SagaDifficulty::Normal, {}); },
       "StageQuick' stageName=Stage 2-3;Difficulty=Normal"},
      {[](auto& a) { a.ReportStageAbandon("Stage 2-3", SagaDifficulty::Nightmare, {}, false); },
       "StageAbandon' usedAutoExplore=False;stageName=Stage 2-3;Difficulty=Nightmare"},
      {[](auto& a) { a.ReportStageStateComplete("Stage 2-3", "boss", SagaDifficulty::Hard); },
       "StageStateCompleted' stageName=Stage 2-3;stateLabel=boss;Difficulty=Hard"},
      {[](auto& a) { a.ReportCutsceneSkip("Intro", 12); }, "CutsceneSkip' SceneName=Intro;skipTime=12"},
      {[](auto& a) {
         // The -1 for heroes died and the empty optional for auto explore leave their keys out,
         // while the optional set to true becomes clickAutoExploreFaster. The extra fields go
         // before that key. The defeat in the next row passes 5 and false instead, and there both
         // keys appear.
         a.ReportCampaignHexAction(CampaignHexAction::Abandon, "Woods", 7, 2, 3, 1, 4, -1, std::nullopt, true,
                                   {{"extra", "x"}});
       },
       "HexAbandon' campaignName=Woods;campaignLevel=2;stageLevel=3;diffLevel=1;heroesLeft=4;mapId=7;extra=x;"
       "clickAutoExploreFaster=True"},
      {[](auto& a) { a.ReportCampaignHexAction(CampaignHexAction::Defeat, "Woods", 7, 2, 3, 1, 0, 5, false, {}, {}); },
       "HexLose' campaignName=Woods;campaignLevel=2;stageLevel=3;diffLevel=1;heroesLeft=0;mapId=7;heroesDied=5;"
       "usedAutoExplore=False"},
      {[](auto& a) { a.ReportCampaignMapLevelComplete("Woods", 7, 2, 1, 5, 9); },
       "CampaignLevelComplete' campaignName=Woods;mapId=7;campaignLevel=2;diffLevel=1;stagesCompleted=5;"
       "totalNumOfStages=9"},
      {[](auto& a) { a.ReportCampaignReviveHeroes("Map", 3, 2, 40, 15); },
       "CampaignReviveHeroes' GameSource=Map;NumOfHeroesRevived=3;NumOfRevives=2;DiamondsUsed=40;MinutesLeft=15"},
      {[](auto& a) { a.ReportGoToEpisode(1, 2, "Map"); }, "GoToEpisode' FromEpisode=1;ToEpisode=2;GameSource=Map"},
      {[](auto& a) { a.ReportStarsCompletionRewardCollected(EpisodeType::Story, 3, SagaDifficulty::Hard, 2); },
       "StarsCompletionRewardCollected' EpisodeType=Story;Episode=Episode 3;Difficulty=Hard;Milestone=2"},
      {[](auto& a) { a.ReportStructureUpgrade(KingdomStructureType::TrainingGrounds, 3); },
       "StructureUpgrade' Structure=Training Grounds;ToLevel=3"},
      {[](auto& a) { a.ReportLiveEventPointsEarned("e1", 5, 20, "g"); },
       "EventPointsEarned' EventId=e1;Amount=5;AccumulatedPoints=20;GroupName=g"},
      {[](auto& a) { a.ReportPushNotificationDialogResponse(false); }, "AskPushDialog' Accepted=False"},
      {[](auto& a) { a.ReportRatingResult(2); }, "AskToRateResponse' response=2"},
      {[=](auto& a) { a.ReportTimedEvent("LoadingComplete", start, start.AddSeconds(2)); },
       "LoadingComplete' seconds=2"},
      {[](auto& a) { a.ReportSavedDataValidationError(SaveDataValidationErrorKind::CharacterWithBaseId0); },
       "SavedDataValidationError' kind=CharacterWithBaseId0"},
      {[](auto& a) { a.ReportTutorialCompleted("Campaign", 4); },
       "fb_mobile_tutorial_completion' fb_content=Campaign;fb_content_id=4;fb_success=1"},
      {[](auto& a) { a.ReportStatBonusUpgrade("Knight", "Attack", 3, 2.5f, {4}); },
       "StatBonusUpgrade' Class=Knight;Stat=Attack;UpgradeToLevel=3;BonusPercent=2.5;BronzeMedalsUsed=4;"
       "SilverMedalsUsed=0;GoldMedalsUsed=0"},
      {[](auto& a) {
         // The description is sent in capitals, so "Recruit 5 heroes" becomes RECRUIT 5 HEROES,
         // while the mission type keeps its spelling.
         a.ReportKingdomLevelMissionComplete(3, KingdomLevelMissionType::RecruitHeroes, "Recruit 5 heroes", 4, 4, true,
                                             6);
       },
       "CastleLevelMissionCompleted' MissionType=RecruitHeroes;CastleLevel=3;MissionDescription=RECRUIT 5 HEROES;"
       "TotalMissions=4;TotalMissionsCompleted=4;AllMissionsCompleted=True;DaysToComplete=6"},
      {[](auto& a) { a.ReportPlayerInitialGameMessage("Ok", "7.1", "7.2", "7.0", "6.9"); },
       "PlayerInitialGameMessage' state=Ok;currentVersion=7.1;recommendedVersion=7.2;minSupportedVersion=7.0;"
       "minSupportedVersionAdvancedPlayers=6.9"},
      {[](auto& a) { a.ReportEnergyGained(5, EnergyType::World, "Inn", 30); },
       "EnergyGained' Source=Inn;EnergyType=World;EnergyGained=5"},
      {[](auto& a) { a.ReportLeagueJoinFailed(ArenaTypes::Oasis, ""); },
       "joinLeagueFailed' leagueType=Oasis;errorMsg=empty"},
      {[](auto& a) { a.ReportLeagueJoined(ArenaTypes::Oasis); }, "joinLeague' leagueType=Oasis"},
      {[](auto& a) { a.ReportAdStarted("Shop"); }, "AdClick' GameSource=Shop;ad_type=rewarded_video"},
      {[](auto& a) { a.ReportAdComplete({}); }, "AdComplete' ", true},
      {[](auto& a) { a.ReportAdRevenue("Shop", 1200); }, "AdRevenue' GameSource=Shop;usdMicros=1200"},
      {[](auto& a) { a.ReportItemClicked("Potion"); }, "ItemClicked' ItemName=Potion"},
      {[](auto& a) { a.ReportItemAcquired("Potion", 9, 2); }, "ItemAcquired' ItemName=Potion;ItemAmount=2;Balance=9"},
      {[](auto& a) { a.ReportDiamondsUsage("Revive", 40, 100); }, "DiamondsUsed' Sink=Revive;Amount=40"},
      {[](auto& a) { a.ReportGoldsUsage("Training", 400, 100); }, "GoldUsed' Sink=Training;Amount=400"},
      {[](auto& a) { a.ReportIAPTransactionFailed("pack", 3, "Shop"); }, "IAPError' itemId=pack;error=3;source=Shop"},
      {[](auto& a) { a.ReportIAPTransactionSuccessful("pack", 0); }, "IAPSuccess' productId=pack"},
      {[](auto& a) { a.ReportIAPTransactionSuccessful("pack", 4.99); }, "IAPSuccess' productId=pack;usdPrice=4.99"},
      {[](auto& a) { a.ReportDailyRewardCollect("daily.diamonds.1", 3); },
       "DailyRewardCollect' name=daily.diamonds.1;day=3"},
      {[](auto& a) { a.ReportFullTreasuryDialog("Open", "Map", "Chest"); },
       "FullTreasuryDialog' PlayerChoice=Open;GameSource=Map;OpenedBy=Chest"},
      {[](auto& a) { a.ReportLockedChestRewardedAction(ObjectRarity::Epic, ChestFaction::Forest, 4, true, "Skip"); },
       "LockedChestRewardedAction' Rarity=Epic;Faction=Forest;Level=4;TreasuryFull=True;Action=Skip"},
      {[](auto& a) {
         // An amount of 12 belongs to the means named just before it, here Diamonds, and the 600
         // are the seconds that were left on the chest.
         a.ReportLockedChestSkipped(ObjectRarity::Rare, ChestFaction::All, 2, 600, "Diamonds", 12, "Treasury", false);
       },
       "LockedChestSkipped' Rarity=Rare;Faction=All;Level=2;SecondsLeft=600;SkippedUsing=Diamonds;Amount=12;"
       "GameSource=Treasury;TreasuryFull=False"},
      {[](auto& a) { a.ReportChestOpen(ObjectRarity::Common, ChestFaction::All, 1, "Instant", "rewardedAd"); },
       "OpenChest' Rarity=Common;Faction=All;Level=1;ChestType=Instant;GameSource=rewardedAd", true},
      {[](auto& a) { a.ReportSummonedWithDiamonds("King's Summon", 10, 2700, "Axe", "Hero"); },
       "SummonWithDiamonds' SummonName=King's Summon;NumOfSummons=10;DiamondsUsed=2700;FeaturedHero=Axe;"
       "FeaturedHeroType=Hero",
       true},
      {[](auto& a) { a.ReportGetMoreSuggestionClicked("Shop", "XP", 3, "HeroCard"); },
       "GetMoreSuggestionClicked' SuggestionClicked=Shop;Type=XP;NumOfCurrentItems=3;GameSource=HeroCard"},
      {[](auto& a) { a.ReportDailyCalendarCollected("Monthly", 5, "Gold", 500); },
       "CalendarRewardCollected' Calendar=Monthly;Day=5;RewardName=Gold;RewardAmount=500"},
      {[](auto& a) { a.ReportSaleShown(SaleType::DoubleOrbs); }, "SaleShown' sale=DoubleOrbs"},
      {[](auto& a) { a.ReportDedovoRefresh("Free", 30, 4); },
       "ArenaRefresh' RefreshCost=Free;TimeLeft=30;EnemiesLeft=4"},
      {[](auto& a) { a.ReportDedovoAttackStart(100, 90, 1500, 1400); },
       "ArenaAttackStart' PlayerTeamPower=100;EnemyTeamPower=90;PlayerTrophies=1500;EnemyTrophies=1400"},
      {[](auto& a) { a.ReportDedovoAttack(BattleResult::None, true, 0, 1, 2, 3, 4, 5, nullptr); },
       "ArenaAttackAbandon' TrophiesLost=0;PlayerTeamPower=1;EnemyTeamPower=2;PlayerTrophies=3;EnemyTrophies=4;"
       "NumOfActions=5;BronzeMedalsEarned=0;SilverMedalsEarned=0;GoldMedalsEarned=0"},
      {[](auto& a) { a.ReportDedOvoError("DedOvoRefreshError", 7); }, "DedOvoRefreshError' ErrorCode=7"},
      {[](auto& a) { a.ReportArmyCapIncrease(50, 60, true, 100); },
       "ExpandArmySizeCap' CapExpansion=10;Currency=Diamonds;Cost=100"},
  };
  for (const Row& row : rows) {
    // Names the row in a failure message, since the checks below are the same lines for the whole
    // table.
    SCOPED_TRACE(row.event);
    // Throws away earlier output, so that a delivery found below belongs to this row's report.
    TakeReceived("attribution");
    row.report(Analytics());
    // The whole text is compared, so an additional key or a changed order fails too.
    EXPECT_EQ(LastEvent(), "Reporting event '" + row.event);
    // Cuts the name off at its closing quote: "StageQuick' stageName=..." gives StageQuick.
    const std::string name = row.event.substr(0, row.event.find('\''));
    // The quotes around the name make the search match a complete event name, not the beginning of
    // a longer one.
    EXPECT_EQ(TakeReceived("attribution").find("\"event\":\"" + name + "\"") != std::string::npos,
              row.reachesAttribution);
  }
}

// A report without its source or sink, and a timed event that never began, send nothing.
TEST_F(AnalyticsTest, AReportWithoutWhatItNamesSendsNothing) {
  // Drops breadcrumbs from the setup, so that the emptiness check below speaks for these four
  // reports alone.
  log.breadcrumbs.clear();
  Analytics().ReportConfirmPurchaseShown("");
  Analytics().ReportGoldsUsage("", 10, 20);
  Analytics().ReportRewardEarned(PlayerReward(RewardType::gold, 50), "");
  // A start at MinValue stands for a timer that did not begin. The report is dropped without an
  // error, which is why four calls leave three messages.
  Analytics().ReportTimedEvent("LoadingComplete", DateTime::MinValue(), DateTime(2027, 1, 1));
  EXPECT_THAT(log.breadcrumbs, testing::IsEmpty());
  // The messages come in the order of the first three calls, and each is matched by its beginning
  // only.
  EXPECT_THAT(TakeErrors(),
              ElementsAre(StartsWith("No analytics name for item!"),
                          StartsWith("ReportUsage: Sink is empty, it will result in a crash in production"),
                          StartsWith("ReportEarn: source is empty, it will result in a crash in production")));
}

TEST_F(AnalyticsTest, AMemoryWarningNamesTheSceneThatIsActiveThenAndTheSocialLogin) {
  // Installed before the first warning, because the report asks this service for the scene.
  FakeSceneNavigation& navigation = Replace<ISceneNavigationService, FakeSceneNavigation>();
  for (const char* scene : {"KingdomScene", "BattleScene"}) {
    // Changed between two reports on the same manager, so a scene name remembered from the first
    // one would fail the second pass.
    navigation.mainSceneName = scene;
    Analytics().ReportMemoryWarning();
    EXPECT_THAT(LastEvent(), HasSubstr(std::string("addressablesOpRelease=0;")));
    EXPECT_THAT(LastEvent(), testing::EndsWith(std::string(";currentSceneName=") + scene));
  }
  EXPECT_THAT(LastEvent(), HasSubstr(";fbIsLoggedIn=False;"));
  // Signing in is asynchronous, so the loop runs until it has finished, and the test stops here if
  // it fails. Only then can the next warning show the login as True.
  ASSERT_TRUE(Loop().Await(Get<IPlatformAccounts>().SignIn(AuthProviderIds::SOCIAL)));
  Analytics().ReportMemoryWarning();
  EXPECT_THAT(LastEvent(), HasSubstr(";fbIsLoggedIn=True;"));
}

// The database was ready once, in a session that has since signed out; the warning tells how it is now.
TEST_F(AnalyticsTest, AMemoryWarningTellsWhetherTheDatabaseIsReadyNow) {
  Replace<ISceneNavigationService, FakeSceneNavigation>();
  // Sets the remembered state to the opposite of what the warning must say, so reading it from the
  // collector would fail the check.
  VortisanStatisticsCollector::Current().firebase.isDBReady = true;
  Analytics().ReportMemoryWarning();
  EXPECT_THAT(LastEvent(), HasSubstr(";firebaseIsDBReady=False;"));
}

TEST_F(AnalyticsTest, TheScratchFileKeepsAllButStaleQueuedEntries) {
  // With 300 characters the text is longer than a single length byte could count, and it has to
  // come back whole.
  const std::string longText(300, 'x');
  MixPanelScratchFile written;
  written.SetString("Other", longText);
  // Written before the clock moves, so this entry and Other are both 8 days old when the file is
  // loaded.
  written.SetString("Event1", "old");
  clock.Advance(TimeSpan::FromDays(8));
  written.SetString("Event2", "replaced");
  // A key holds one value, so the number takes the place of the text. Reading the key as a string
  // afterwards gives an empty text, not "replaced".
  written.SetInt("Event2", -7);
  written.Save();

  MixPanelScratchFile read;
  // The age limit of 7 days applies to keys that begin with one of the given prefixes. Event1 is
  // too old and goes, Event2 is new and stays, and Other is just as old as Event1 but matches no
  // prefix.
  read.Load(TimeSpan::FromDays(7), {"People", "Event"});
  EXPECT_EQ(read.GetString("Other"), longText);
  EXPECT_FALSE(read.HasKey("Event1"));
  EXPECT_EQ(read.GetInt("Event2"), -7);
  EXPECT_EQ(read.GetString("Event2"), "");
}

TEST_F(AnalyticsTest, ACorruptScratchFileIsDeleted) {
  const auto file = Folders::Data() / "broken.dat";
  // The temporary stream closes at the end of this statement, so the text is on disk before Load
  // opens the file.
  std::ofstream(file) << "no stream";
  // The third argument replaces the default path. Content that cannot be read does not reach the
  // caller as an exception: the file is deleted and a breadcrumb tells of the failure.
  MixPanelScratchFile().Load(TimeSpan(), {}, file);
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_THAT(log.breadcrumbs.back(), HasSubstr("Failed loading"));
}

}  // namespace

}  // namespace velmora
