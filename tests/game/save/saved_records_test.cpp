/*
 * Checks the rules that single saved records keep in memory, from shop slots and summons to mines,
 * counters and reward packs. Most tests build a record by hand, change it through its own methods
 * and read the result back, with the save file left out of it. Times come from the fixture's
 * clock, which stands still unless a test sets it, so waits can be compared to the second. Where a
 * lookup is meant to fail, the log is checked together with the returned value.
 */
#include "core/json/archive.h"
#include "core/time/timestamps.h"
#include "game/campaigns/map/campaign_map_data.h"
#include "game/data/artifacts/artifact_data.h"
#include "game/data/economy/mines_static_data.h"
#include "game/data/heroes/character_data.h"
#include "game/data/summons/summon_config_data.h"
#include "game/rewards/records/player_reward.h"
#include "game/save/chests/player_chest.h"
#include "game/save/chests/player_chest_usage_data.h"
#include "game/save/collection/known_artifact_data.h"
#include "game/save/collection/player_consumable_item.h"
#include "game/save/places/player_campaign_progress.h"
#include "game/save/places/player_mine_data.h"
#include "game/save/places/player_random_area_progress.h"
#include "game/save/player_health_refresh_data.h"
#include "game/save/quests/player_action_counters.h"
#include "game/save/save_fixture.h"
#include "game/save/shops/player_fort_data.h"
#include "game/save/shops/player_fort_item_data.h"
#include "game/save/shops/player_rewards_pack_data.h"
#include "game/save/shops/player_tavern_data.h"
#include "game/save/summons/featured_hero_event_data.h"
#include "game/save/summons/summon_instance_data.h"

namespace velmora {

namespace {

using testing::ElementsAre;
using testing::SizeIs;
using Records = SaveFixture;

// Makes a shop slot whose price list follows the order of the arguments. Each cost sets its amount
// alone and leaves its other fields at their defaults, and limit is the number of purchases
// allowed.
Ref<PlayerFortItemData> Slot(std::initializer_list<int32_t> prices, int32_t limit) {
  std::vector<PlayerFortItemData::Cost> costs;
  for (const int32_t price : prices) costs.push_back({.amount = price});
  return MakeRef<PlayerFortItemData>(1, PurchaseableItemTypes::Chest, costs, limit);
}

TEST_F(Records, AFortItemClimbsItsPriceListToItsLimit) {
  const auto item = Slot({0, 50, 100}, 4);
  std::vector<int32_t> paid;
  // The loop ends when the limit of 4 is reached. There are three prices, so the fourth purchase
  // repeats the last one, 100.
  for (; item->CanPurchase(false); item->OnItemPurchased()) paid.push_back(item->Price());
  EXPECT_THAT(paid, ElementsAre(0, 50, 100, 100));
}

TEST_F(Records, TheForgesFreeItemNeedsABlacksmithAndThenAnAdvert) {
  PlayerForgeData forge;
  forge.ResetNextUpdateTime({Slot({10}, 1), Slot({0}, 2)}, false, "", false);
  EXPECT_EQ(forge.LastRefreshTimestamp(), clock.Now().ToFileTime());
  EXPECT_FALSE(forge.AvailableItemToCollect());

  forge.blacksmithIds = {1005};
  // The paid slot at index 0 is passed over, and the slot priced 0 at index 1 is the one offered.
  ASSERT_EQ(forge.AvailableItemToCollect(), forge.GetItemByIndex(1));
  forge.AvailableItemToCollect()->OnItemPurchased();
  // One of the two purchases is used up. The second is still there, but only when the argument is
  // true.
  EXPECT_FALSE(forge.IsFreeItemCollectAvailable(false));
  EXPECT_TRUE(forge.IsFreeItemCollectAvailable(true));

  // An index out of range gives null and a report instead of an exception.
  EXPECT_FALSE(forge.GetItemByIndex(-1));
  EXPECT_THAT(log.reports, ElementsAre("Invalid index out of range for item in fort: -1"));
}

TEST_F(Records, ARestockCanKeepTheFreeSlot) {
  const PlayerBaseFortData::Items stock = {Slot({0}, 2), Slot({10}, 2)};
  PlayerTreasuryData treasury;
  treasury.ResetNextUpdateTime(stock, false, "", true);
  for (const int32_t slot : {0, 1}) treasury.GetItemByIndex(slot)->OnItemPurchased();

  // The faction is changed between two restocks to show that the slot which keeps its purchase
  // count still takes the new faction.
  treasury.SetActiveFaction(ChestFaction::Hive);
  treasury.ResetNextUpdateTime(stock, false, "", true);
  EXPECT_EQ(treasury.GetItemByIndex(0)->TimesPurchased(), 1);
  EXPECT_EQ(treasury.GetItemByIndex(1)->TimesPurchased(), 0);
  EXPECT_EQ(treasury.GetItemByIndex(0)->GetChestFaction(), ChestFaction::Hive);

  // The stock now has one slot where it had two, and the free slot starts again at 0 purchases
  // although the last argument is still true.
  treasury.ResetNextUpdateTime({stock[0]}, false, "", true);
  EXPECT_EQ(treasury.GetItemByIndex(0)->TimesPurchased(), 0);
}

TEST_F(Records, TheTavernRefreshesOnAnEightHourGrid) {
  PlayerTavernData tavern;
  tavern.ResetNextUpdateTime();
  EXPECT_EQ(tavern.SecondsToRefresh(), 8 * 3600);

  // An overdue time moves on in steps of 8 hours until it lies ahead: from -20 through -12 and -4
  // to 4. A time at -8 would land on the present moment, which does not count as ahead, so it goes
  // on to 8. Times still to come, 3 and 8, stay as they are.
  for (const auto [hoursAway, expected] : {std::pair{-20, 4}, {-8, 8}, {3, 3}, {8, 8}}) {
    tavern.nextUpdateTime = ToTimestamp(clock.Now().AddHours(hoursAway));
    tavern.ResetNextUpdateTime();
    EXPECT_EQ(tavern.SecondsToRefresh(), expected * 3600) << hoursAway;
  }

  const DateTime now = clock.Now();
  // The nearest time after now wins, and now itself does not qualify. With nothing ahead, the next
  // check gets the time one hour ago, not the one nine hours ago.
  EXPECT_EQ(PlayerTavernData::GetNextUpdateTime({now.AddHours(9), now, now.AddHours(1)}), now.AddHours(1));
  EXPECT_EQ(PlayerTavernData::GetNextUpdateTime({now.AddHours(-1), now.AddHours(-9)}), now.AddHours(-1));
}

TEST_F(Records, ASummonCountsTowardsItsGuaranteesAndItsFreeDraw) {
  SummonInstanceData summon;
  summon.config = MakeRef<SummonConfigData>();
  summon.summonsSinceLastHero = 9;
  EXPECT_FALSE(summon.ShouldGuaranteeHero());
  EXPECT_FALSE(summon.HasFreeSummonReady());
  // Nine summons have passed without a hero, so the next is the tenth. A guarantee at every 11 is
  // not due yet, while one at every 10 is.
  summon.config->guaranteedHeroEvery = 11;
  EXPECT_FALSE(summon.ShouldGuaranteeHero());
  summon.config->guaranteedHeroEvery = 10;
  EXPECT_TRUE(summon.ShouldGuaranteeHero());

  summon.config->guaranteedHeroEveryPerRarityMap.epic = 2;
  // With a guarantee at every 2, a single counted summon makes the next one the guaranteed one,
  // and the reset starts the count again.
  summon.SafeIncreaseSummonsSinceLastHeroPerRarity(ObjectRarity::Epic);
  EXPECT_TRUE(summon.ShouldGuaranteeHeroOfRarity(ObjectRarity::Epic));
  summon.SafeResetSummonsSinceLastHeroPerRarity(ObjectRarity::Epic);
  EXPECT_FALSE(summon.ShouldGuaranteeHeroOfRarity(ObjectRarity::Epic));

  const DateTime noon = clock.Now();
  summon.config->timeBetweenFreeSummonSeconds = 86400;
  // The free summon is used 0.7 seconds after noon but is ready again at exactly noon the next
  // day, so the fraction of the second is dropped. Half a second before that, the timer shows 1,
  // because what is left is rounded up and does not read 0 too early.
  clock.Set(noon.AddMilliseconds(700));
  summon.UseFreeSummon();
  clock.Set(noon.AddSeconds(86399.5));
  EXPECT_FALSE(summon.HasFreeSummonReady());
  EXPECT_EQ(summon.TimerUntilFreeSummonIsReady(), 1);
  clock.Set(noon.AddDays(1));
  EXPECT_TRUE(summon.HasFreeSummonReady());
}

TEST_F(Records, AFeaturedEventReplacesTheRewardsWhileItIsActive) {
  const auto event = MakeRef<FeaturedHeroEventData>();
  event->isInitialized = true;
  event->possibleRewards.label = "featured";
  // The 10.4 seconds left are reported as 11, rounded up like the summon timer.
  event->eventDto->endTime = ToTimestamp(clock.Now().AddSeconds(10.4));
  SummonInstanceData summon;
  summon.config = MakeRef<SummonConfigData>();
  summon.featuredHeroEventData = event;

  EXPECT_EQ(event->TimeUntilExpires(), 11);
  EXPECT_EQ(summon.PossibleRewards().label, "featured");
  // Ending the event does not detach it from the summon, which goes back to the rewards of its own
  // config.
  event->ForceFinish();
  EXPECT_EQ(summon.PossibleRewards().label, "");

  for (const auto& [version, isRelevant] : {std::pair{"1.0", true}, {"999.0", false}, {"", false}}) {
    event->eventDto->minAppVersion = version;
    EXPECT_EQ(event->eventDto->IsRelevant(), isRelevant) << version;
  }
}

TEST_F(Records, AResetCampaignWaitsForItsMapAndKeepsItsBestLevel) {
  PlayerCampaignProgress campaign(2);
  campaign.historicInfiniteMapLevelProgress = 7;
  campaign.hexMap = MakeRef<CampaignMapData>();
  EXPECT_FALSE(campaign.IsDataValid());
  // A map without hexes does not count as loaded, and one hex is enough to make the data valid.
  campaign.hexMap->hexes = {MakeRef<CampaignMapHexData>()};
  EXPECT_TRUE(campaign.IsDataValid());
  EXPECT_TRUE(campaign.ShouldRefresh());

  // Reset drops the map, so the data is invalid again, but the refresh time an hour ahead keeps
  // ShouldRefresh false. The best level of 7 is not part of what is reset.
  campaign.Reset(clock.Now().AddHours(1));
  EXPECT_FALSE(campaign.IsDataValid());
  EXPECT_FALSE(campaign.ShouldRefresh());
  EXPECT_EQ(campaign.historicInfiniteMapLevelProgress, 7);
}

TEST_F(Records, AResetMineKeepsNothingOfItsHolderAndTakesTheMapsLevel) {
  PlayerMineData mine;
  mine.level = 9;
  mine.status = MineStatus::Working;
  // The fields are filled with values a new mine would not have, so one that survives the reset
  // shows up in the comparison below.
  mine.ownerUserId = mine.lockedByUserId = mine.onlineCycleId = "someone";
  mine.characters = {MakeRef<CharacterData>()};
  mine.guardStartedTime = mine.lastCollectedTime = mine.shieldEndTime = 1234;
  mine.savedCurrencyToCollect = mine.protectionItemCount = 5;
  mine.ResetMineData(MineStaticData{{1, 2, 3}, 2, OverworldObject::MineDiamonds});

  // Comparing the JSON with that of a newly built mine covers the serialized fields together,
  // including ones this test does not name.
  EXPECT_EQ(ToJson(mine), ToJson(PlayerMineData(MineStaticData{{1, 2, 3}, 2, OverworldObject::MineDiamonds})));
  EXPECT_EQ(mine.status, MineStatus::Init);
  EXPECT_EQ(mine.level, 2);
}

TEST_F(Records, KnownArtifactsShareTheirStarVariantsAndStacksIgnoreEndlessness) {
  ArtifactData twoStars, threeStars;
  twoStars.itemID = 10025;
  threeStars.itemID = 20025;
  // The ids 10025 and 20025 both lead to the known id 25, so star variants share one entry.
  EXPECT_EQ(KnownArtifactData(twoStars).id, 25);
  EXPECT_EQ(KnownArtifactData(threeStars).id, 25);

  const PlayerConsumableItem stack(PurchaseableItemTypes::Tome, 940, 3);
  // Type, id and amount decide whether stacks are equal. The endless flag is left out, while 3
  // against 4 makes a difference.
  EXPECT_EQ(stack, PlayerConsumableItem(PurchaseableItemTypes::Tome, 940, 3, /*isEndless=*/true));
  EXPECT_NE(stack, PlayerConsumableItem(PurchaseableItemTypes::Tome, 940, 4));
}

TEST_F(Records, AnAreaSavedAsVisitedUnderItsOldKeyIsStillVisited) {
  // Both keys fill the same field when read, and JSON with neither leaves it false.
  for (const auto& [json, visited] :
       {std::pair{R"({"visited": true})", true}, {R"({"wasVisited": true})", true}, {R"({"baseMapId": 4})", false}}) {
    EXPECT_EQ(FromJson<PlayerRandomAreaProgress>(json)->wasVisited, visited) << json;
  }
}

TEST_F(Records, ACounterWithoutASubdivisionIsTheQuestsFirst) {
  PlayerActionCounters counters;
  counters.SetCounter(7, 3, "A");
  counters.SetCounter(7, 5, "B");
  // Without a subdivision the amount goes to the first entry, A, which rises from 3 to 5. The next
  // call names an unknown C and creates it with 1.
  counters.AddCounter(7, 2);
  counters.AddCounter(7, 1, "C");

  EXPECT_EQ(counters.GetActionCount(7), 5);
  EXPECT_EQ(counters.GetActionCount(7, "B"), 5);
  EXPECT_EQ(counters.GetActionCount(7, "C"), 1);
  EXPECT_EQ(counters.GetActionCount(8), 0);
}

TEST_F(Records, AHealthLabelKeepsItsCountAndScheduleAcrossRefreshes) {
  PlayerHealthRefreshData health;
  EXPECT_EQ(health.GetReviveCount("Story"), -1);
  EXPECT_EQ(health.GetHealthLabelLastRefreshTime("Story"), DateTime::MinValue());
  // Raising the count of an unknown label logs an error and does not create the label.
  health.IncreaseRevivalTime("Story");
  EXPECT_THAT(log.errors, ElementsAre(testing::HasSubstr("Health label Story not found")));

  const DateTime now = clock.Now();
  health.AddRefreshOnDateForHealthLabel("Story", now.AddDays(1).ToFileTime());
  // A label that exists but has not been refreshed gives the start of 1970, which sets it apart
  // from the MinValue of an unknown one.
  EXPECT_EQ(health.GetHealthLabelLastRefreshTime("Story"), DateTime(1970, 1, 1));
  EXPECT_GT(health.healthRefreshData[0].removalTime, ToTimestamp(DateTime::MaxValue()));

  health.IncreaseRevivalTime("Story");
  // The label is there already, so its entry is updated in place: the last refresh changes, while
  // the revive count of 1 and the schedule a day ahead stay.
  health.AddOrSetHealthLabelData("Story", now.ToFileTime(), 0);
  EXPECT_EQ(health.GetReviveCount("Story"), 1);
  EXPECT_EQ(health.GetHealthLabelLastRefreshTime("Story"), now);
  EXPECT_EQ(health.GetHealthLabelRefreshOnTime("Story"), now.AddDays(1));
  ASSERT_THAT(health.healthRefreshData, SizeIs(1)) << "one entry a label";
  EXPECT_EQ(health.healthRefreshData[0].label, "Story");
}

TEST_F(Records, APacksTiersAreNumberedByTheirDaysOrTheirPlace) {
  PlayerRewardsPackData definition;
  for (const int32_t days : {PlayerRewardsTier::INSTANT, 0, 7})
    definition.tiers.push_back(MakeRef<PlayerRewardsTier>(PlayerRewards(), days));
  // The copy has its own tiers. Collecting from it leaves the definition uncollected, which the
  // last check of the test confirms.
  const PlayerRewardsPackData pack = definition;
  EXPECT_EQ(pack.GetTiersCountWithoutInstant(), 2);
  EXPECT_FALSE(pack.GetLastCollectedTier().tier);

  std::vector<int32_t> days;
  for (auto next = pack.GetNextRewardTier(); next.tier; next = pack.GetNextRewardTier()) {
    // Marking the tier is what moves GetNextRewardTier on, and without it the loop would not end.
    next.tier->didCollect = true;
    days.push_back(pack.GetLastCollectedTier().day);
  }
  // The instant tier reports -1, the tier with 0 days takes its place in the list, 2, and the tier
  // with 7 days keeps its number.
  EXPECT_THAT(days, ElementsAre(-1, 2, 7));
  EXPECT_FALSE(definition.GetLastCollectedTier().tier);
}

}  // namespace

}  // namespace velmora
