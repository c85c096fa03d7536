/*
 * Checks the shop's offers at three levels: a single offer and its panel, the view model that
 * registers offers from the static data, and what a session puts before the player. Tests write
 * offer records into the static data or build an offer directly, then move the clock or the loop
 * and look at the result. The view model's Refresh registers, starts and queues authored offers,
 * so it has to run before one can be looked up by id. RecordingPresenter plays the scene's bubbles
 * and can be told to refuse. Records keep time in milliseconds, the loop in seconds.
 */
#include <optional>

#include "core/signals/signal_bus.h"
#include "core/time/timestamps.h"
#include "game/data/consts/system_consts.h"
#include "game/data/enums/object_rarity.h"
#include "game/data/game_static_data_container.h"
#include "game/data/offers/offer_data.h"
#include "game/data/offers/offer_layout_config.h"
#include "game/data/progression/character_progression_config.h"
#include "game/player/player_test.h"
#include "game/progress/quests/quest_data.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/progress/saga/i_saga_progress_manager.h"
#include "game/save/i_purchased_offers.h"
#include "game/services/notifications/i_player_notices.h"
#include "game/session/signals/general_signals.h"
#include "game/shop/forge/forge_configuration.h"
#include "game/shop/live_sale_data.h"
#include "game/shop/offers/hero_upgrade_offer_configuration.h"
#include "game/shop/offers/offer_layout_dto.h"
#include "game/shop/offers/offers_unlock_conditions.h"
#include "game/shop/offers/offers_view_model.h"
#include "game/shop/sales/player_sales_manager.h"
#include "game/tutorials/i_tutorial_service.h"
#include "support/fakes/fake_player_notices.h"

namespace velmora {
namespace {

using testing::Contains;

class OffersTest : public PlayerTest {
 protected:
  // A real-money offer of the test's own, which starts once its episode is reached.
  Ref<OfferData> Authored(std::string id, int32_t hours, bool promoted = false) {
    const auto data = MakeRef<OfferData>();
    data->id = std::move(id);
    data->displayName = "Pack";
    data->tier = 3;
    data->hours = hours;
    data->currency = PurchaseCurrency::Fiat;
    data->isPromoted = promoted;
    data->conditionType = OfferConditionType::EpisodeStart;
    data->rewards = {Reward(RewardType::gold, 100), Reward(RewardType::diamond, 10)};
    // The record goes into the static data and is also handed back, so a test can change it after
    // authoring and the next refresh works with the changed values.
    StaticData().offerDataList->offers.push_back(data);
    return data;
  }

  OffersViewModel& Offers() { return Get<OffersViewModel>(); }

  // A tenth of a second is enough for the game's own offers to be listed and queued, but not for a
  // refresh that waits for the backend to give up. Tests that need such a refresh finished run the
  // loop for longer themselves.
  void Refresh() {
    Offers().Refresh();
    Loop().RunFor(0.1);
  }
};

TEST_F(OffersTest, AnOfferLastsItsHoursAndIsNoLongerShownInItsLastHalfSecond) {
  const auto data = MakeRef<OfferData>();
  data->id = "timed";
  data->hours = 24;
  Offer offer(data, clock, nullptr);
  EXPECT_FALSE(offer.IsAvailableForPurchase());
  offer.StartOffer();
  EXPECT_EQ(offer.EndTime(), ToTimestamp(clock.Now()) + 86'400'000);
  // This leaves 400 ms of the 24 hours. The offer can still be bought, but being within its last
  // half second it is not put up any more.
  clock.Advance(TimeSpan::FromMilliseconds(86'400'000 - 400));
  EXPECT_TRUE(offer.IsAvailableForPurchase());
  EXPECT_FALSE(offer.IsRelevantForShowing());

  const auto windowless = MakeRef<OfferData>();
  Offer never(windowless, clock, nullptr);
  never.StartOffer();
  EXPECT_EQ(windowless->endTime, 0) << "no hours and no window: never on sale";
}

TEST_F(OffersTest, APurchaseRaisesTheTierOnlyUpwardsAndIsCountedByTheUniqueId) {
  const auto data = MakeRef<OfferData>();
  data->id = "bundle";
  data->uniqueId = "bundle-7";
  data->tier = 2;
  data->currency = PurchaseCurrency::Fiat;
  Offer offer(data, clock, &Get<IPurchasedOffers>());
  // The player's tier of 5 is above the offer's 2 and has to survive the purchase; a plain
  // assignment would lower it.
  Me().Data().offerTier = 5;
  offer.ActivateIAP(Me());
  EXPECT_EQ(Me().Data().offerTier, 5);
  EXPECT_TRUE(Me().Data().didUseFiat);
  EXPECT_EQ(Get<IPurchasedOffers>().GetCountPurchased("bundle-7"), 1);
  EXPECT_EQ(offer.AnalyticsIdWithFallback(), "") << "with a unique id, the analytics id is taken as it is";
}

TEST_F(OffersTest, TheDefaultLayoutPutsTheHeroBetweenTheGoldAndTheDiamonds) {
  const auto data = MakeRef<OfferData>();
  data->id = "hero";
  // The hero comes before the gold in the record, yet lands after it in the cells, which go by the
  // kind of reward and not by the order of the record.
  data->rewards = {Reward(RewardType::hero, 1001, SWORDSMAN), Reward(RewardType::gold, 500)};
  OfferPanelViewModel twoRewards(MakeRef<Offer>(data, clock, nullptr), &Get<IPurchasedOffers>());
  const OfferLayoutConfig config{.type = "default"};
  ASSERT_TRUE(twoRewards.Init(&config));
  const auto& cells = twoRewards.RewardCells();
  ASSERT_EQ(cells.size(), 5u);
  EXPECT_EQ(cells[1], data->rewards[1]);
  EXPECT_EQ(cells[2], data->rewards[0]);
  EXPECT_FALSE(cells[0] || cells[3] || cells[4]);

  // The panel shares the record, so the limit set now counts although Init has run. One purchase
  // leaves 3 - 1 = 2; three more make 4 of 3, where the difference of -1 is held at 0.
  data->maxPurchaseAmount = 3;
  Get<IPurchasedOffers>().IncrementPurchaseCount("hero");
  EXPECT_EQ(twoRewards.AmountInStock(), 2);
  for (int i = 0; i < 3; ++i) Get<IPurchasedOffers>().IncrementPurchaseCount("hero");
  EXPECT_EQ(twoRewards.AmountInStock(), 0) << "bought more often than it allows: none left, never fewer";
}

// An orb pack lays out its orbs by their number; one whose heroes were all missing, and so has no orbs, is not shown.
TEST_F(OffersTest, AnOrbPackPlacesItsOrbsByTheirNumberAndOneWithoutOrbsIsNotShown) {
  const auto data = MakeRef<OfferData>();
  data->id = "bundle.orb.1";
  data->rewards = {Reward(RewardType::evoItem, 10, SWORDSMAN), Reward(RewardType::evoItem, 10, SWORDSMAN + 1),
                   Reward(RewardType::evoItem, 10, SWORDSMAN + 2), Reward(RewardType::gold, 500),
                   Reward(RewardType::diamond, 50)};
  const OfferLayoutConfig config{.type = "default"};
  OfferPanelViewModel three(MakeRef<Offer>(data, clock, nullptr), &Get<IPurchasedOffers>());
  ASSERT_TRUE(three.Init(&config));
  // Three orbs fill the middle cells 1 to 3 in the order of the record, with the gold before them
  // in cell 0 and the diamonds after them in cell 4.
  const auto& cells = three.RewardCells();
  EXPECT_EQ(cells[0], data->rewards[3]);
  EXPECT_EQ(cells[4], data->rewards[4]);
  for (int cell = 1; cell <= 3; ++cell) EXPECT_EQ(cells[cell], data->rewards[cell - 1]) << cell;

  // Without an orb the count is 0, for which there is no arrangement, so Init reports an error and
  // returns false, and the panel is not to be shown.
  data->rewards = {Reward(RewardType::gold, 500), Reward(RewardType::item, 1, 1)};
  OfferPanelViewModel none(MakeRef<Offer>(data, clock, nullptr), &Get<IPurchasedOffers>());
  EXPECT_FALSE(none.Init(&config));
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("evoItemsCount out of range: 0")));
}

TEST_F(OffersTest, AnArtifactsOfferIsShownWithTheAnvilOfItsTierAndItsTwoRowsKeepGoldApart) {
  // Tier 3 asks for the epic anvil, which Init looks up in the item catalogue, so it has to be
  // defined first. The one that tier 5 asks for, item 602, is not defined, and that makes the
  // second panel below fail.
  DefineItem(ItemType::Anvil, ForgeConfiguration::EPIC_ANVIL_ID, 1);
  const auto layout = MakeRef<OfferLayoutDto>();
  layout->type = "artifacts";
  layout->characterId = ARCHER;
  const auto data = MakeRef<OfferData>();
  data->id = "artifacts.2";
  data->tier = 3;
  data->layout = {layout};
  data->rewards = {Reward(RewardType::gold, 500), Reward(RewardType::hero, 1001, SWORDSMAN),
                   Reward(RewardType::item, 1, 1)};
  OfferPanelViewModel viewModel(MakeRef<Offer>(data, clock, nullptr), &Get<IPurchasedOffers>());
  const OfferLayoutConfig config{.type = "artifacts"};
  ASSERT_TRUE(viewModel.Init(&config));
  // Reward 0 would go to cell 0 by its place, but gold is moved to cell 4, in the second row. The
  // hero and the item keep the cells of their places, 1 and 2, so the gap at 0 is not closed up.
  const auto& cells = viewModel.RewardCells();
  ASSERT_EQ(cells.size(), 6u);
  EXPECT_EQ(cells[4], data->rewards[0]) << "gold in its own cell";
  EXPECT_FALSE(cells[0]) << "where the gold was met again, the cell stays empty";
  EXPECT_EQ(cells[1], data->rewards[1]);
  EXPECT_EQ(cells[2], data->rewards[2]);
  EXPECT_FALSE(cells[3] || cells[5]);
  ASSERT_TRUE(viewModel.Item());
  EXPECT_EQ(viewModel.Item()->itemId, ForgeConfiguration::EPIC_ANVIL_ID);
  ASSERT_TRUE(viewModel.DisplayedCharacter());
  EXPECT_EQ(viewModel.DisplayedCharacter()->BaseId(), ARCHER);
  ASSERT_TRUE(viewModel.CharacterSettings());

  data->tier = 5;
  OfferPanelViewModel legendary(MakeRef<Offer>(data, clock, nullptr), &Get<IPurchasedOffers>());
  EXPECT_FALSE(legendary.Init(&config)) << "no such anvil in the catalogue";
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Invalid item data for item id: 602")));
}

TEST_F(OffersTest, AHeroUpgradeOfferShowsTheHeroAsItsOrbsAndBooksWouldLeaveIt) {
  // The cost of going from rank 1 to 2 and from 2 to 3. The offer holds one orb more than this, to
  // show that a remainder which does not pay for a whole rank is ignored.
  const int32_t twoRanks = CharacterProgressionConfig::GetRankConfig(1).OrbsToRankUp() +
                           CharacterProgressionConfig::GetRankConfig(2).OrbsToRankUp();
  const Ref<ConsumableItemData> book = DefineItem(ItemType::XP, 900, 40);
  const auto layout = MakeRef<OfferLayoutDto>();
  layout->type = "upgrade.hero";
  layout->text = "Stronger at once";
  const auto data = MakeRef<OfferData>();
  data->id = "upgrade.hero.1";
  data->layout = {layout};
  data->rewards = {Reward(RewardType::evoItem, twoRanks + 1, SWORDSMAN), Reward(RewardType::item, 3, 900)};
  OfferPanelViewModel viewModel(MakeRef<Offer>(data, clock, nullptr), &Get<IPurchasedOffers>());
  const OfferLayoutConfig config{.type = "upgrade.hero"};
  ASSERT_TRUE(viewModel.Init(&config));
  const Ref<Character> shown = viewModel.DisplayedCharacter();
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->BaseId(), SWORDSMAN) << "the hero of the first orbs";
  EXPECT_EQ(shown->Rank(), 3) << "two ranks paid, the orb left over pays for none";
  // A second hero goes through the same two rank-ups, so whatever experience those bring is part
  // of the expected total, and only the three books come on top.
  Character ranked(SWORDSMAN, 1);
  ranked.RankUpCharacter();
  ranked.RankUpCharacter();
  EXPECT_EQ(shown->TotalXp(), ranked.TotalXp() + 3 * book->value) << "and the experience of its books";
  EXPECT_EQ(viewModel.Text(), "Stronger at once");

  data->rewards = {Reward(RewardType::gold, 100)};
  OfferPanelViewModel noOrbs(MakeRef<Offer>(data, clock, nullptr), &Get<IPurchasedOffers>());
  EXPECT_FALSE(noOrbs.Init(&config));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No evo items found with a valid character id found!")));
}

TEST_F(OffersTest, ABoughtOfferLeavesItsBubbleAndTheSavedRecordIsTheOneBought) {
  Get<AllOfferLayoutConfigs>().configs.push_back(MakeRef<OfferLayoutConfig>(OfferLayoutConfig{.type = "default"}));
  Authored("offer.first", 24, true);
  Authored("offer.second", 48, true);
  Refresh();
  ASSERT_TRUE(Offers().Presentation().PromotedOffer());
  EXPECT_EQ(Offers().Presentation().PromotedOffer()->BundleId(), "offer.first");

  // Each refresh registers new objects for the same records.
  Refresh();
  // The two are compared as objects, not by id. A slot that kept the object of an earlier refresh
  // would carry the right id and still not be the offer that is bought through the registered one.
  const Ref<Offer> shown = Offers().Presentation().PromotedOffer();
  const Ref<Offer> registered = Offers().RegisteredOffer("offer.first");
  ASSERT_EQ(shown, registered) << "the slot follows the registered offer";
  const auto saved = std::ranges::find(Me().Data().allOffers, registered->DataRef());
  EXPECT_NE(saved, Me().Data().allOffers.end()) << "what is bought is what the save holds";

  registered->ActivateIAP(Me());
  Offers().Presentation().SelectFeaturedOffer(false);
  ASSERT_TRUE(Offers().Presentation().PromotedOffer());
  EXPECT_EQ(Offers().Presentation().PromotedOffer()->BundleId(), "offer.second") << "a bought offer gives up its slot";
}

// What an offer's bubble shows is the authored offer's, also for an offer saved as it started, before its picture or
// badge was authored or after either changed.
TEST_F(OffersTest, AStartedOffersBubbleShowsWhatItsAuthoredOfferNamesNow) {
  Get<AllOfferLayoutConfigs>().configs.push_back(MakeRef<OfferLayoutConfig>(OfferLayoutConfig{.type = "default"}));
  const Ref<OfferData> authored = Authored("offer.first", 24);
  // Without a backend each look waits for it until it gives up.
  constexpr double WAIT_FOR_BACKEND = 120;
  Offers().Refresh();
  Loop().RunFor(WAIT_FOR_BACKEND);
  const Ref<Offer> started = Offers().RegisteredOffer("offer.first");
  ASSERT_TRUE(started && started->Data().wasOfferedToPlayer);
  // Only the authored record is changed. The registered offer works on the saved one, so the badge
  // and the icon have to be brought over by the next refresh, while the end time set at its start
  // has to stay as it was.
  authored->featuredOfferBadge = "+50%";
  authored->bubbleIconId = 2;
  Offers().Refresh();
  Loop().RunFor(WAIT_FOR_BACKEND);
  const Ref<Offer> again = Offers().RegisteredOffer("offer.first");
  EXPECT_EQ(again->Data().endTime, started->Data().endTime) << "the saved record, started already";
  EXPECT_EQ(again->Data().featuredOfferBadge, "+50%");
  EXPECT_EQ(again->Data().bubbleIconId, 2);
}

// A quest started or claimed makes the offers look again at what the player has reached since their last look.
TEST_F(OffersTest, AQuestStartedOrClaimedStartsTheOfferThatTheStageWonMeanwhileAllows) {
  Get<AllOfferLayoutConfigs>().configs.push_back(MakeRef<OfferLayoutConfig>(OfferLayoutConfig{.type = "default"}));
  constexpr double WAIT_FOR_BACKEND = 120;
  const auto fire = [](Player& player, bool claimed, const QuestData& quest) {
    claimed ? player.onPlayerClaimedQuest(quest) : player.onPlayerStartedQuest(quest);
  };
  // Each pass has its own stage and offer, since a stage stays won and the offer started by the
  // first signal would say nothing about the second.
  for (const bool claimed : {false, true}) {
    const std::string stage = claimed ? "0-3" : "0-2";
    const Ref<OfferData> data = Authored("offer.after." + stage, 24);
    data->conditionType = OfferConditionType::StageCompleted;
    data->stageCondition = stage;
    // Without a backend each look waits for it until it gives up.
    Offers().Refresh();
    Loop().RunFor(WAIT_FOR_BACKEND);
    const std::string id = data->UniqueIdWithFallback();
    ASSERT_TRUE(Offers().RegisteredOffer(id));
    EXPECT_FALSE(Offers().RegisteredOffer(id)->Data().wasOfferedToPlayer);
    // The stage is won with no quest signal yet. The long wait after it leaves time for a refresh
    // set off by the win itself to finish, so an offer still not started means that none came.
    Get<IGameProgressManager>().CompleteStage({.stageID = stage, .starsFlags = StarsFlags::StageCompleted});
    Loop().RunFor(WAIT_FOR_BACKEND);
    EXPECT_FALSE(Offers().RegisteredOffer(id)->Data().wasOfferedToPlayer) << "nothing has looked yet";
    fire(Me(), claimed, QuestData{});
    Loop().RunFor(WAIT_FOR_BACKEND);
    EXPECT_TRUE(Offers().RegisteredOffer(id)->Data().wasOfferedToPlayer) << (claimed ? "claimed" : "started");
  }
}

// What a scene's bubbles were asked to do.
class RecordingPresenter : public IOfferPresenter {
 public:
  // The answer tells the view model whether the scene took the request. Only popups can be refused
  // here, and they are noted only if taken; hero upgrade popups and featured offers are noted and
  // accepted in any case.
  bool OnOfferReady(const OfferReadyEventArgs& args) override {
    if (args.action == OfferReadyAction::ShowHeroUpgradeOfferPopup) ++heroUpgradePopups;
    if (args.action == OfferReadyAction::InitFeatured)
      featured.push_back(args.offerPanelViewModel->GetOffer()->BundleId());
    if (args.action != OfferReadyAction::ShowOfferPopup) return true;
    if (!takesPopups) return false;
    shown.push_back(args.offerPanelViewModel->GetOffer()->BundleId());
    return true;
  }
  bool OnSaleReady(const Ref<LiveSaleData>& sale) override {
    sales.push_back(sale->id);
    return acceptsSale;
  }
  bool OnQueryPresentingOffer() override { return isPresenting; }
  void OnRequestHideOffer() override { ++hides; }
  void OnSaleEnded() override {}

  std::vector<std::string> shown, sales, featured;
  int hides = 0;
  int heroUpgradePopups = 0;
  bool acceptsSale = true;
  // A scene whose bubbles show no popups leaves them to the offer screen.
  bool takesPopups = true;
  bool isPresenting = false;
};

// The offers are unlocked by the sale stage won on Normal, whatever the offer bubbles' stage; every backend offer waits
// for the backend offers' stage.
TEST_F(OffersTest, TheOffersUnlockOnceTheSaleStageIsWonOnNormal) {
  // Wins carry over from one case to the next, so each case moves the sale stage to one not won so
  // far; otherwise the check before the win would fail. Stage 0-1, the one for the bubbles, is won
  // all along and must not unlock the offers.
  struct Case {
    const char* stage;
    std::optional<SagaDifficulty> wonOn;
    bool unlocked;
  } const cases[] = {{"0-2", std::nullopt, false},  // only the offer bubbles' stage is won
                     {"0-3", SagaDifficulty::Hard, false},
                     {"0-4", SagaDifficulty::Normal, true}};
  IOffersUnlockConditions& conditions = Get<IOffersUnlockConditions>();
  StaticData().milestones.offerBubbleUnlockStageId = "0-1";
  Get<IGameProgressManager>().CompleteStage({.stageID = "0-1", .starsFlags = StarsFlags::StageCompleted});
  for (const Case& c : cases) {
    StaticData().milestones.saleOfferUnlockStagesId = c.stage;
    EXPECT_FALSE(conditions.AreOffersUnlocked()) << c.stage << " before its win";
    if (c.wonOn) {
      Get<ISagaProgressManager>().HandleStageCompletion(EpisodeType::Story, c.stage, *c.wonOn,
                                                        StarsFlags::StageCompleted, {});
    }
    EXPECT_EQ(conditions.AreOffersUnlocked(), c.unlocked) << c.stage;
  }
  StaticData().milestones.backendOffersStageToUnlockId = "0-5";
  EXPECT_EQ(conditions.BackendOffersStageId(), "0-5");
}

// Adds the scene's bubbles and the default layout. Both have to be in place before the first
// refresh, because that one already puts a sale to the bubbles or fills the session's queue.
class SessionOffersTest : public OffersTest {
 protected:
  void SetUp() override {
    OffersTest::SetUp();
    Get<AllOfferLayoutConfigs>().configs.push_back(MakeRef<OfferLayoutConfig>(OfferLayoutConfig{.type = "default"}));
    Offers().SetPresenter(&presenter);
  }
  void TearDown() override {
    // The view model was given a pointer to the presenter, and the presenter, a member of this
    // class, is destroyed before the base class and its container, so it has to be taken back
    // here.
    Offers().ClearPresenter(&presenter);
    OffersTest::TearDown();
  }

  Ref<OfferData> Shown(std::string id, int32_t hours, bool promoted, OfferPopupType popupType = OfferPopupType::Both) {
    const Ref<OfferData> data = Authored(std::move(id), hours, promoted);
    data->popupType = popupType;
    return data;
  }

  std::vector<std::string> Queued() {
    std::vector<std::string> ids;
    for (const Ref<Offer>& offer : Offers().Presentation().OfferQueue()) ids.push_back(offer->BundleId());
    return ids;
  }

  // A sale of chests that runs for the hour around now, for a player who has reached the offers.
  void RunASale(const std::string& saleStage = "0-1") {
    StaticData().milestones.offerBubbleUnlockStageId = "0-1";
    StaticData().milestones.saleOfferUnlockStagesId = saleStage;
    IGameProgressManager& progress = Get<IGameProgressManager>();
    progress.CompleteStage({.stageID = "0-1", .starsFlags = StarsFlags::StageCompleted});
    // The sale starts 3'600'000 ms, one hour, before now and ends one hour after, so it is active
    // as soon as it is loaded. Call this before Refresh, which is when the session chooses between
    // a sale and the offers.
    const int64_t now = ToTimestamp(clock.Now());
    const auto chests =
        MakeRef<SaleData>(SaleData{"", PurchaseableItemTypes::Chest, SaleType::DoubleChests, 2, 0, 0, 0});
    Me().SalesManager().LoadLiveSales({MakeRef<LiveSaleData>(
        LiveSaleData{"fair", "Chest Fair", "", 0, false, now - 3'600'000, now + 3'600'000, {chests}})});
  }

  RecordingPresenter presenter;
};

TEST_F(SessionOffersTest, ASessionQueuesAtMostThreeOffersInItsOrderOnceAndShowsThemOneByOne) {
  // Each of the three places goes to one kind of offer. Of the two that are neither starter nor
  // promoted, the 48-hour one ends before the 96-hour one and gets the progression place, so
  // offer.latest stays out.
  Shown("offer.starter.pack", 72, false);
  Shown("offer.soon", 24, true);
  Shown("offer.later", 48, false);
  Shown("offer.latest", 96, false);
  Refresh();
  EXPECT_TRUE(Offers().Presentation().DidShowOfferToPlayerInCurrentSession());
  // The starter, the progression offer (the earliest of those not promoted), then the promoted one.
  EXPECT_EQ(Queued(), (std::vector<std::string>{"offer.starter.pack", "offer.later", "offer.soon"}));
  Refresh();
  EXPECT_EQ(Queued().size(), 3u) << "a second refresh in the session queues nothing";

  EXPECT_TRUE(Offers().ShowNextOffer());
  EXPECT_EQ(presenter.shown, (std::vector<std::string>{"offer.starter.pack"}));
  // One bought meanwhile is skipped for the next.
  Offers().RegisteredOffer("offer.later")->ActivateIAP(Me());
  // The bought offer is dropped and the one after it shown within the same call, so the call still
  // returns true. The next call finds nothing left to show and returns false.
  EXPECT_TRUE(Offers().ShowNextOffer());
  EXPECT_EQ(presenter.shown, (std::vector<std::string>{"offer.starter.pack", "offer.soon"}));
  EXPECT_FALSE(Offers().ShowNextOffer());
  EXPECT_TRUE(Queued().empty());
}

TEST_F(SessionOffersTest, AnOfferThatComesUpOnlyAsItStartsCountsAsShownWithoutAPopup) {
  // Both popup types are queued alike. The type matters when the turn comes: an offer meant for
  // its start only is taken off and counts as shown without a popup, which is why the second call
  // still returns true.
  Shown("offer.quiet", 24, true, OfferPopupType::OfferStart);
  Shown("offer.loud", 48, false, OfferPopupType::GameStart);
  Refresh();
  EXPECT_EQ(Queued(), (std::vector<std::string>{"offer.loud", "offer.quiet"}));
  EXPECT_TRUE(Offers().ShowNextOffer());
  EXPECT_TRUE(Offers().ShowNextOffer()) << "taken from the queue as shown";
  EXPECT_EQ(presenter.shown, (std::vector<std::string>{"offer.loud"}));
}

TEST_F(SessionOffersTest, TheKingdomsNewLevelQueuesTheOfferThatItStartsBeyondTheSessionsThree) {
  Shown("offer.starter.pack", 72, false);
  Shown("offer.soon", 24, true);
  Shown("offer.later", 48, false);
  Refresh();
  ASSERT_EQ(Queued().size(), 3u);
  // Two castle offers are authored and only level 6 is reached, so the one for level 7 has to stay
  // out of the queue. The session's three places are already taken, and the new offer is added
  // after them.
  for (const int32_t level : {6, 7}) {
    const Ref<OfferData> castle = Shown("offer.castle." + std::to_string(level), 48, false);
    castle->conditionType = OfferConditionType::KingdomLevelReached;
    castle->kingdomLevelCondition = level;
  }
  Me().Data().kingdomData.kingdomLevel = 6;
  Get<IProjectContextSignalBus>().Fire(KingdomLevelUpgradeAnimationsShownSignal{.upgradedLevel = 6});
  // The new level's refresh asks a backend that this player never signs in to, and waits until it gives up.
  Loop().RunFor(3 * GameConsts::System::SYSTEM_CLOUD_TIMEOUT_SEC);
  EXPECT_EQ(Queued(), (std::vector<std::string>{"offer.starter.pack", "offer.later", "offer.soon", "offer.castle.6"}));
  EXPECT_TRUE(Offers().RegisteredOffer("offer.castle.6")->IsAvailableForPurchase()) << "started by the new level";
}

// An offer that comes up as it starts is announced then, once, by its unique id: the castle's new level starts one
// that comes up only as it starts, whose turn in the queue then passes as shown without a second popup.
TEST_F(SessionOffersTest, TheKingdomsNewLevelAnnouncesTheOfferThatItStartsWhichComesUpOnceAtItsStart) {
  // The fake has to be in place before the first refresh, which already announces the starter
  // pack. The castle offer is not among the calls then, as its level is not reached.
  auto& notices = Replace<IPlayerNotices, FakePlayerNotices>();
  Shown("offer.starter.pack", 72, false);
  const Ref<OfferData> castle = Shown("offer.castle", 48, false, OfferPopupType::OfferStart);
  castle->conditionType = OfferConditionType::KingdomLevelReached;
  castle->kingdomLevelCondition = 3;
  Refresh();
  EXPECT_EQ(notices.calls, (std::vector<std::string>{"QueueOfferStart(offer.starter.pack)"}));
  Me().Data().kingdomData.kingdomLevel = 3;
  Get<IProjectContextSignalBus>().Fire(KingdomLevelUpgradeAnimationsShownSignal{.upgradedLevel = 3});
  // The new level's refresh asks a backend that this player never signs in to, and waits until it gives up.
  Loop().RunFor(3 * GameConsts::System::SYSTEM_CLOUD_TIMEOUT_SEC);
  EXPECT_THAT(notices.calls, Contains("QueueOfferStart(offer.castle)"));
  ASSERT_EQ(Queued(), (std::vector<std::string>{"offer.starter.pack", "offer.castle"}));

  EXPECT_TRUE(Offers().ShowOfferAtItsStart("offer.castle"));
  EXPECT_FALSE(Offers().ShowOfferAtItsStart("offer.castle")) << "once";
  // The queue holds the starter pack and the castle. The first call shows the starter; the second
  // takes the castle off and returns true though no popup is put up; the third finds the queue
  // empty.
  EXPECT_TRUE(Offers().ShowNextOffer());
  EXPECT_TRUE(Offers().ShowNextOffer()) << "the castle's turn, taken as shown";
  EXPECT_FALSE(Offers().ShowNextOffer());
  EXPECT_EQ(presenter.shown, (std::vector<std::string>{"offer.castle", "offer.starter.pack"}));
}

// An offer that both its start and the session's popups bring comes up once, whichever comes first; a hero's upgrade
// offer is left to its own popup in the queue; one bought or unknown is not shown.
TEST_F(SessionOffersTest, AnOfferThatItsStartAndTheSessionBothBringComesUpOnce) {
  Shown("offer.starter.pack", 72, false);
  Shown("offer.soon", 24, true);
  Shown("offer.later", 48, false);
  Refresh();
  ASSERT_EQ(Queued(), (std::vector<std::string>{"offer.starter.pack", "offer.later", "offer.soon"}));
  Offers().RegisteredOffer("offer.later")->ActivateIAP(Me());
  EXPECT_FALSE(Offers().ShowOfferAtItsStart("offer.later")) << "bought";
  EXPECT_FALSE(Offers().ShowOfferAtItsStart("offer.unknown"));
  EXPECT_TRUE(Offers().ShowOfferAtItsStart("offer.starter.pack"));
  // One call passes over two turns here: the starter pack, already shown at its start, and the
  // bought offer. Unlike an offer of the type OfferStart, whose turn counts as shown, these two
  // are skipped and the next one comes up in the same call.
  EXPECT_TRUE(Offers().ShowNextOffer());
  EXPECT_EQ(presenter.shown, (std::vector<std::string>{"offer.starter.pack", "offer.soon"}))
      << "the starter's turn and the bought one's go to the next";
  EXPECT_FALSE(Offers().ShowOfferAtItsStart("offer.soon")) << "the session put it up";
  EXPECT_EQ(presenter.shown.size(), 2u);
}

TEST_F(SessionOffersTest, ASaleTheBubblesTakeIsTheSessionsOnlyPopupAndOneTheyRefuseLeavesItToTheOffers) {
  Shown("offer.soon", 24, true);
  RunASale();
  ASSERT_TRUE(Me().SalesManager().ActiveSale());
  presenter.acceptsSale = false;
  Refresh();
  EXPECT_EQ(presenter.sales, std::vector<std::string>{"fair"});
  EXPECT_EQ(Queued(), std::vector<std::string>{"offer.soon"}) << "refused: the offers come instead";
}

TEST_F(SessionOffersTest, ASaleWaitsForItsOwnStageNotTheOfferBubbles) {
  Shown("offer.soon", 24, true);
  // The sales wait for 0-2 while only 0-1 is won, so the presenter is not even asked, which sets
  // this apart from a refusal.
  RunASale("0-2");
  Refresh();
  EXPECT_TRUE(presenter.sales.empty()) << "the bubbles' stage is won, the sales' is not";
  EXPECT_EQ(Queued(), std::vector<std::string>{"offer.soon"});
}

TEST_F(SessionOffersTest, AnAcceptedSaleKeepsTheOffersBackForTheRestOfTheSession) {
  Shown("offer.soon", 24, true);
  RunASale();
  // An accepted sale counts as what the session has shown, so the flag is set although no offer
  // was queued, and the second refresh adds neither a sale nor an offer.
  Refresh();
  EXPECT_TRUE(Offers().Presentation().DidShowOfferToPlayerInCurrentSession());
  EXPECT_TRUE(Queued().empty());
  Refresh();
  EXPECT_EQ(presenter.sales.size(), 1u) << "once a session";
  EXPECT_TRUE(Queued().empty());
}

// The featured bubble's offer that is bought, or that runs out, takes the bubbles down at the next frame, and the
// refresh that follows puts up the next offer in its place.
TEST_F(SessionOffersTest, TheFeaturedBubblesOfferThatIsBoughtOrRunsOutHidesTheBubblesForTheNextChoice) {
  Shown("offer.first", 24, false);
  Shown("offer.second", 48, false);
  Shown("offer.third", 72, false);
  // The refresh asks a backend that this player never signs in to, and waits until it gives up.
  const double untilTheBackendGivesUp = 3 * GameConsts::System::SYSTEM_CLOUD_TIMEOUT_SEC;
  Refresh();
  Loop().RunFor(untilTheBackendGivesUp);
  // The earliest is the progression bubble's; the featured one is the first of the others.
  ASSERT_FALSE(presenter.featured.empty());
  ASSERT_EQ(presenter.featured.back(), "offer.second");
  // Each offer hid the bubbles as it started.
  const int started = presenter.hides;
  Loop().RunFor(0.1);
  EXPECT_EQ(presenter.hides, started) << "nothing to hide while the featured offer can be bought";

  Offers().RegisteredOffer("offer.second")->ActivateIAP(Me());
  Loop().RunFor(untilTheBackendGivesUp);
  EXPECT_EQ(presenter.hides, started + 1);
  EXPECT_EQ(presenter.featured.back(), "offer.third");

  // 73 hours are past the end of the longest offer, 72 hours, so this time no offer is left to
  // take the place, and the short run afterwards must not hide the bubbles again.
  clock.Advance(TimeSpan::FromHours(73));
  Loop().RunFor(untilTheBackendGivesUp);
  EXPECT_EQ(presenter.hides, started + 2) << "run out";
  Loop().RunFor(0.1);
  EXPECT_EQ(presenter.hides, started + 2) << "once: nothing is featured any more";
}

// A get-more dialog shows its offer now, on the offer screen when the scene's bubbles do not take it, but never over a
// lesson or another offer.
TEST_F(SessionOffersTest, AnOfferAskedForByAGetMoreDialogIsShownUnlessALessonOrAnotherOfferIsOnScreen) {
  Shown("offer.soon", 24, true);
  Refresh();
  const Ref<Offer> offer = Offers().RegisteredOffer("offer.soon");
  ASSERT_TRUE(offer);
  std::vector<std::string> onScreen;
  const IOffersViewModel::OfferScreen screen = [&onScreen](const Ref<IOfferPanelViewModel>& viewModel) {
    onScreen.push_back(viewModel->GetOffer()->BundleId());
  };
  presenter.takesPopups = false;
  Offers().ForceShowOfferIfAllowed(offer, screen);
  EXPECT_EQ(onScreen, std::vector<std::string>{"offer.soon"});

  // The two obstacles are tried one at a time. The lesson is cleared before the other offer is put
  // on screen, so each call is held back by one cause alone, and the count staying at 1 covers
  // both.
  Get<ITutorialService>().SetIsWaitingForNextTutorial(true);
  Offers().ForceShowOfferIfAllowed(offer, screen);
  Get<ITutorialService>().SetIsWaitingForNextTutorial(false);
  presenter.isPresenting = true;
  Offers().ForceShowOfferIfAllowed(offer, screen);
  EXPECT_EQ(onScreen.size(), 1u) << "neither over a lesson nor over another offer";

  presenter.isPresenting = false;
  presenter.takesPopups = true;
  Offers().ForceShowOfferIfAllowed(offer, screen);
  EXPECT_EQ(presenter.shown, std::vector<std::string>{"offer.soon"}) << "the bubbles take it first";
  EXPECT_EQ(onScreen.size(), 1u);
}

// The basic configuration of the test's own: orbs and a Basic Wisdom tome for every rarity.
class HeroUpgradeOffersTest : public OffersTest {
 protected:
  // The configuration is swapped in the constructor so that it is already bound when SetUp runs.
  HeroUpgradeOffersTest() {
    const auto configuration = MakeRef<HeroUpgradeOfferConfiguration>();
    configuration->internalId = 1;
    configuration->subtitle = "A head start";
    // Each rarity gets a configuration, so a hero without an offer is held back by the rule about
    // rarity and not by a missing entry. Hero 0 and tome 940 are placeholders: the offer made from
    // them names the hero who joined and the tome of that hero's class, such as 946 for the
    // healer.
    for (const ObjectRarity rarity : OBJECT_RARITY_ORDER) {
      configuration->offerConfigurationsPerRarityMap[rarity] = {
          .ribbonValue = "x3", .rewards = {Reward(RewardType::evoItem, 40, 0), Reward(RewardType::item, 5, 940)}};
    }
    container.Unbind<HeroUpgradeOfferConfiguration>();
    container.BindInstance(configuration);
  }

  void SetUp() override {
    OffersTest::SetUp();
    Get<AllOfferLayoutConfigs>().configs.push_back(
        MakeRef<OfferLayoutConfig>(OfferLayoutConfig{.type = "upgrade.hero"}));
  }

  std::vector<Ref<OfferData>> SavedUpgradeOffers() {
    std::vector<Ref<OfferData>> saved;
    for (const Ref<OfferData>& record : Me().Data().allOffers) {
      if (record->IsHeroUpgrade()) saved.push_back(record);
    }
    return saved;
  }
};

TEST_F(HeroUpgradeOffersTest, AnEpicHeroWhoJoinsIsOfferedAnHourOfItsOwnOrbsAndTheTomesOfItsClass) {
  Refresh();
  Offers().AddHeroUpgradeOfferIfAllowed(Recruit(HEALER));
  const auto saved = SavedUpgradeOffers();
  ASSERT_EQ(saved.size(), 1u);
  const OfferData& offer = *saved.front();
  EXPECT_EQ(offer.id, "offer.upgrade.hero.epic.1");
  EXPECT_EQ(offer.uniqueId, "client-offer.upgrade.hero.epic.1-4");
  EXPECT_EQ(offer.tier, 3);
  EXPECT_EQ(offer.currency, PurchaseCurrency::Fiat);
  EXPECT_THAT(offer.displayName, HasSubstr("Healer</style> RECRUITED!"));
  ASSERT_EQ(offer.rewards.size(), 2u);
  EXPECT_EQ(offer.rewards[0]->itemId, HEALER) << "the orbs of the hero who joined";
  EXPECT_EQ(offer.rewards[1]->itemId, 946) << "the Basic tome of the hero's class, Faith";
  ASSERT_TRUE(offer.Layout());
  EXPECT_EQ(offer.Layout()->type, "upgrade.hero");
  EXPECT_EQ(offer.Layout()->characterId, HEALER);
  EXPECT_EQ(offer.Layout()->background, "Offer_BG_IslandSand") << "the Amazons' scenery";
  EXPECT_TRUE(offer.wasOfferedToPlayer);
  EXPECT_EQ(offer.endTime, ToTimestamp(clock.Now()) + 3'600'000) << "an hour from its start";
  EXPECT_TRUE(Offers().RegisteredOffer(offer.uniqueId));

  Offers().AddHeroUpgradeOfferIfAllowed(Recruit(HEALER));
  EXPECT_EQ(SavedUpgradeOffers().size(), 1u) << "the same hero again: the same offer, started again";
  // Two hours are past the offer's one. The expired record is gone once the next one is added,
  // which keeps the save at one upgrade offer and leaves room for the sorceress.
  clock.Advance(TimeSpan::FromHours(2));
  Offers().AddHeroUpgradeOfferIfAllowed(Recruit(SORCERESS));
  ASSERT_EQ(SavedUpgradeOffers().size(), 1u) << "the one that ran out makes room";
  EXPECT_EQ(SavedUpgradeOffers().front()->Layout()->characterId, SORCERESS);
}

// Beyond the session's popups, one hero's upgrade at a time waits for the next moment the game may show it.
TEST_F(HeroUpgradeOffersTest, AHeroUpgradeOfferIsQueuedForItsPopupUnlessAnotherAlreadyWaits) {
  RecordingPresenter presenter;
  Offers().SetPresenter(&presenter);
  Refresh();
  // The refresh may already have queued offers of the session, so the queue is measured against
  // this number and not against zero.
  const size_t sessionPopups = Offers().Presentation().OfferQueue().size();
  Offers().AddHeroUpgradeOfferIfAllowed(Recruit(HEALER));
  ASSERT_EQ(Offers().Presentation().OfferQueue().size(), sessionPopups + 1);
  EXPECT_TRUE(Offers().Presentation().OfferQueue().back()->Data().IsHeroUpgrade());
  EXPECT_FALSE(Offers().ShowOfferAtItsStart(Offers().Presentation().OfferQueue().back()->UniqueIdWithFallback()))
      << "the notice of its start leaves it to its own popup";
  // The healer's offer has run out by now, yet its turn is still in the queue, and that is enough
  // to keep the sorceress's from being queued as well.
  clock.Advance(TimeSpan::FromHours(2));
  Offers().AddHeroUpgradeOfferIfAllowed(Recruit(SORCERESS));
  EXPECT_EQ(Offers().Presentation().OfferQueue().size(), sessionPopups + 1) << "one waits already";

  // ShowNextOffer returns false when the queue has nothing more to show, which ends the loop. The
  // whole queue is gone through, so a second upgrade popup would be counted.
  while (Offers().ShowNextOffer()) {
  }
  EXPECT_EQ(presenter.heroUpgradePopups, 1) << "its own popup, which finds the offer itself";
  // The presenter is a local here, so it has to be taken back before the test body ends.
  Offers().ClearPresenter(&presenter);
}

TEST_F(HeroUpgradeOffersTest, ARareHeroIsOfferedAnUpgradeOnlyAsTheFirstOfItsKindAndAnUncommonOneNever) {
  Refresh();
  Offers().AddHeroUpgradeOfferIfAllowed(Recruit(SWORDSMAN));
  EXPECT_THAT(SavedUpgradeOffers(), IsEmpty()) << "uncommon";
  // The first sorceress joins without an offer being asked for, so when the second is put forward
  // there is one of the kind already, and no earlier upgrade offer in the save could blur the
  // result.
  Recruit(SORCERESS);
  Offers().AddHeroUpgradeOfferIfAllowed(Recruit(SORCERESS));
  EXPECT_THAT(SavedUpgradeOffers(), IsEmpty()) << "a second rare of the kind";
}

}  // namespace
}  // namespace velmora
