/*
 * Checks how rewards pass from a list into a player's holdings and back out, and how they are
 * named, merged, converted and scaled on the way. Tests on holdings act on Me(), the fixture's
 * current player, and then read balances, heroes or save data. Tests of the list helpers mostly
 * compare display names, so a wrong kind, amount or order shows up as readable text. Reward packs
 * need an order of calls: the definition has to be in the static data before a pack with its
 * serial id is created or collected. Pack timing depends on the fixture's clock, which a test
 * moves by hand.
 */
#include <filesystem>

#include "core/build_paths.h"
#include "core/json/archive.h"
#include "core/time/timestamps.h"
#include "game/data/artifacts/artifact_data.h"
#include "game/maps/overworld/overworld_dynamic_tile_data.h"
#include "game/player/chests/player_chest_levels_manager.h"
#include "game/player/chests/player_chest_provider.h"
#include "game/player/economy/gold_system.h"
#include "game/player/energy/i_player_energy_manager.h"
#include "game/progress/quests/side_quest_data.h"
#include "game/rewards/records/player_reward_lists.h"
#include "game/rewards/records/reward_utils.h"
#include "game/rewards/records/unadjusted_player_reward.h"
#include "game/save/chests/player_chest.h"
#include "game/save/shops/player_rewards_pack_data.h"
#include "support/scripted_random.h"
#include "tests/game/player/player_test.h"

namespace velmora {

namespace {

using enum RewardType;

class RewardsTest : public PlayerTest {
 protected:
  // Because the comparison is on DisplayName(), a change to the wording of names also breaks the
  // merging, conversion and bonus tests that use this.
  static std::vector<std::string> Names(const PlayerRewards& rewards) {
    return Select(rewards, [](const Ref<PlayerReward>& reward) { return reward->DisplayName(); });
  }

  // Defines a pack with one gold tier for each day.
  Ref<PlayerRewardsPackData> DefinePack(std::vector<int32_t> days) {
    // The returned Ref and the entry in the static data point to the same object. Tests rely on
    // this to edit a definition after it has been registered.
    const auto pack = StaticData().rewardsPacksData->packs.emplace_back(MakeRef<PlayerRewardsPackData>());
    pack->id = "supply";
    // A pack is reached by two keys: rewards and CreatePack() use the serial id 9, while
    // CollectRewardPack() and NextUnlock() use the string id.
    pack->serialId = 9;
    for (int32_t day : days) pack->tiers.push_back(MakeRef<PlayerRewardsTier>(PlayerRewards{Reward(gold, 10)}, day));
    return pack;
  }

  // The pack must still be held when this is called, since the lookup result is dereferenced. A
  // pack leaves the player once its last tier is taken, unless it is marked to be kept.
  DateTime NextUnlock() { return LocalTimeFromTimestamp(Me().GetRewardPack("supply")->nextUnlock); }
};

// Collecting and refunding are checked against the same six numbers, so a kind that one direction
// handles and the other forgets leaves a difference in the final comparison.
TEST_F(RewardsTest, EachKindIsCollectedAndCanBeTakenBack) {
  Recruit();
  IPlayerEnergyManager& world = Me().GetEnergyManagerProvider().GetEnergyManager(EnergyType::World);
  // Reads the live values on each call. The order here is the order of the expected numbers below:
  // gold, diamonds, item 21, Healer orbs, heroes in the reserves, World energy.
  const auto holdings = [&] {
    return std::vector<int64_t>{Me().Gold(),
                                Me().Diamonds(),
                                Me().ItemAmount(ItemType::XP, 21),
                                Me().GetEvoItemBalance(HEALER),
                                std::ssize(Me().GetCharactersByStatus(CharacterWorldStatus::Reserves)),
                                world.EnergyRemaining()};
  };
  const std::vector<int64_t> before = holdings();
  const PlayerRewards rewards{Reward(gold, 100),
                              Reward(diamond, 5),
                              Reward(item, 2, 21),
                              Reward(evoItem, 7, HEALER),
                              PlayerReward::PlayerRewardHero(ARCHER, 12, 2),
                              Reward(energy, 10, 800)};

  Me().CollectRewards(rewards, "Test");
  // Energy is the one balance that does not start at zero: 130 after a reward of 10 means 120
  // before. The archer is counted in the reserves although the party still has free places.
  EXPECT_THAT(holdings(), ElementsAre(100, 5, 2, 7, 1, 130));
  EXPECT_EQ(Me().GetCharactersByStatus(CharacterWorldStatus::Reserves)[0]->Rank(), 2);
  EXPECT_EQ(Analytics().Count("ReportRewardEarned"), 6);

  // The refund takes the hero back too, because the count of the reserves has to return to its
  // earlier value.
  Me().RefundRewards(rewards);
  EXPECT_EQ(holdings(), before);
}

TEST_F(RewardsTest, ARefundTakesNoMoreThanThePlayerHolds) {
  Me().AddGold(16'777'219);  // a float would round this up
  Me().RefundReward(*Reward(gold, 20'000'000));
  // A float holds whole numbers exactly only up to 16,777,216 and then moves in steps of two, so
  // 16,777,219 would become 16,777,220 and the two totals would differ by one. The requested
  // 20,000,000 has to be cut to exactly what is held.
  EXPECT_EQ(Me().Data().goldSpent, Me().Data().gold);
}

// The source string matters here: XP collected as "StageExplore" leaves the hero at zero, while
// the same kind of reward collected as "Battle" does reach a hero in the restart test below.
TEST_F(RewardsTest, WhatOtherFlowsOpenOrHaveGivenIsOnlyCounted) {
  const Ref<Character> swordsman = Recruit();
  // Taken after Recruit(), so that only the change made by CollectRewards() is measured: the XP
  // and the two chests give three.
  const int64_t actions = Me().Data().actionsCounter;
  Me().CollectRewards(
      {Reward(xp, 50), PlayerChestProvider::CreateMysteryChestReward(), Reward(chest, 1), Reward(energy, 5, 1)},
      "StageExplore");

  EXPECT_EQ(swordsman->TotalXp(), 0);
  EXPECT_THAT(Me().GetConsumableItems(), IsEmpty());
  EXPECT_EQ(Me().Data().actionsCounter, actions + 3) << "the energy of no kind is skipped";
}

TEST_F(RewardsTest, EarnedRewardsSurviveARestartAndAreCollectedOnce) {
  Recruit();
  // The second list holds the serial ids of the battle's survivors. The first recruit has id 1, so
  // the XP has someone to go to after the reload.
  Me().SaveEarnedRewards({Reward(gold, 70), Reward(xp, 30)}, {1});
  ASSERT_TRUE(Session().Reload().HasUncollectedRewards());

  // The list passed in is the player's own stored one. It has to be gone afterwards, or the next
  // start would offer the same 70 gold again.
  Me().CollectRewards(Me().Data().uncollectedRewards, "Battle", Me().Data().lastBattleSurvivorsSerialIds);
  EXPECT_EQ(Me().Gold(), 70);
  EXPECT_EQ(Me().Party()[0]->TotalXp(), 30);
  EXPECT_FALSE(Me().HasUncollectedRewards());
}

TEST_F(RewardsTest, APackUnlocksByMidnightsAndLeavesWhenEmpty) {
  DefinePack({PlayerRewardsTier::INSTANT, 1, 3});
  Me().CollectReward(*Reward(dailyPack, 1, 9), "Shop");

  // The second half of the result identifies the tier by its day: -1 for the instant tier here, 1
  // for the next one below.
  EXPECT_EQ(Me().CollectRewardPack("supply").second, -1);
  EXPECT_EQ(NextUnlock(), DateTime(2024, 3, 14));
  EXPECT_FALSE(Me().GetAvailableToCollectRewardPack());

  clock.Set(DateTime(2024, 3, 15, 9));
  EXPECT_TRUE(Me().GetAvailableToCollectRewardPack());
  EXPECT_EQ(Me().CollectRewardPack("supply").second, 1);
  // The wait runs from the day of collection, not from the start of the pack. Taken at 9:00 on 15
  // March, the step from day 1 to day 3 is two days, and the unlock falls on the midnight that
  // opens 17 March.
  EXPECT_EQ(NextUnlock(), DateTime(2024, 3, 17));

  // The clock still stands at 15 March, so CollectRewardPack() hands out the last tier before its
  // unlock time. Asking GetAvailableToCollectRewardPack() first is what respects the wait.
  Me().CollectRewardPack("supply");
  EXPECT_THAT(Me().Data().rewardPacks, IsEmpty());
}

TEST_F(RewardsTest, AKeptPackFollowsItsCalendarAndIsNotAddedTwice) {
  DefinePack({0, 0, 0})->shouldKeep = true;
  Me().AddRewardsPack(PlayerRewardsPackData::CreatePack(9, ToTimestamp(DateTime(2024, 3, 1, 8))));
  Me().CollectRewardPack("supply");
  // A kept pack counts from its own start and keeps the hour: 1 March 8:00 plus two days is 3
  // March 8:00, whatever the clock says at the moment of collection.
  EXPECT_EQ(NextUnlock(), DateTime(2024, 3, 3, 8));

  // Adding the same serial id again creates no second entry, but it moves the unlock to one second
  // before now, which makes the next tier ready at once.
  Me().AddRewardsPack(PlayerRewardsPackData::CreatePack(9, 0));
  EXPECT_EQ(Me().Data().rewardPacks.size(), 1u);
  EXPECT_EQ(NextUnlock(), clock.Now().AddSeconds(-1));
}

TEST_F(RewardsTest, HeldPacksTakeANewDefinitionButStayCollected) {
  const auto definition = DefinePack({1, 2});
  Me().AddRewardsPack(PlayerRewardsPackData::CreatePack(9, 0));
  Me().CollectRewardPack("supply");
  // The held pack does not see this edit until UpdateRewardPacksData() runs. The first tier is
  // already collected by then, so the next collection must give this new reward and not the first
  // tier's gold again.
  definition->tiers[1]->rewards = {Reward(diamond, 3)};
  definition->tiers.push_back(MakeRef<PlayerRewardsTier>());
  Me().UpdateRewardPacksData();

  EXPECT_EQ(Me().GetRewardPack(9)->tiers.size(), 3u);
  EXPECT_THAT(Names(Me().CollectRewardPack("supply").first->rewards), ElementsAre("3 diamonds"));
  // Collection is marked on the held pack's own tiers. If the mark reached the shared definition,
  // packs created from it later would start with that tier already taken.
  EXPECT_FALSE(definition->tiers[1]->didCollect);
}

TEST_F(RewardsTest, RewardsAreNamed) {
  const PlayerRewards rewards{
      Reward(diamond, 1), Reward(item, 2, 21), Reward(evoItem, 7, ARCHER), Reward(energy, 5, 800),
      PlayerChestProvider::CreateAsPlayerReward(ObjectRarity::Epic, 7, ChestFaction::GoldenVale)};
  EXPECT_THAT(Names(rewards), ElementsAre("1 diamond", "2 x XP Pouch", "7 x Archer orbs", "5 World Energy",
                                          "1 x Epic GoldenVale Chest"));
  // Analytics names carry neither the amount nor the id, so two XP Pouches are reported simply as
  // "Item".
  EXPECT_THAT(Select(rewards, [](const auto& reward) { return reward->AnalyticsName(); }),
              ElementsAre("Diamonds", "Item", "Orbs_Uncommon", "energy", "chest"));
  // The faction is written with a space here, while the reward's display name above keeps it as
  // one word. The two texts come from separate functions and are pinned separately.
  EXPECT_EQ(PlayerChestProvider::CreateChestName(ObjectRarity::Epic, ChestFaction::GoldenVale),
            "Epic Golden Vale Chest");
}

TEST_F(RewardsTest, ACopyLeavesThePresentationFlagsBehind) {
  const auto bonus = Reward(gold, 5);
  bonus->isBonus = true;
  // Equality has to ignore isBonus, since the copy and the original differ in that flag and still
  // compare equal.
  EXPECT_EQ(*bonus->GetCopy(), *bonus);
  EXPECT_FALSE(bonus->GetCopy()->isBonus);
}

TEST_F(RewardsTest, ServerCommandsAreChecked) {
  EXPECT_TRUE(Reward(chest, 10, 11)->IsSetChestLevelDataValid());
  // Each entry breaks one rule of a chest command: the amount is the level and may not be negative
  // or above 10, the second number is the faction and must lie from 1 to 11, and the kind must be
  // a chest.
  for (const auto& command :
       {Reward(chest, 11, 1), Reward(chest, -1, 1), Reward(chest, 1, 0), Reward(chest, 1, 12), Reward(gold, 1, 1)}) {
    EXPECT_FALSE(command->IsSetChestLevelDataValid());
  }
  EXPECT_FALSE(Reward(gold, -1)->IsCurrencyResetValueValid());
  // Five refused chest commands and one refused currency value give six errors. The valid command
  // at the top must log nothing.
  EXPECT_EQ(TakeErrors().size(), 6u);
}

TEST_F(RewardsTest, EveryIconExists) {
  PlayerRewards rewards{Reward(gold, 1),
                        Reward(xp, 1),
                        Reward(energy, 1, 807),
                        PlayerReward::PlayerRewardArtifact(3),
                        PlayerChestProvider::CreateAsPlayerReward(ObjectRarity::Rare, 1, ChestFaction::IronCity),
                        PlayerOrbSackProvider::CreateAsPlayerReward(2, ChestFaction::All)};
  // Takes in the whole consumables table, so a newly added item is checked for its icon without a
  // change here.
  for (const auto& known : DataLoader::GetConsumbaleItems()) rewards.push_back(Reward(item, 1, known->itemID));
  for (const auto& reward : rewards) {
    std::istringstream layers(RewardUtils::RewardToSprite(*reward));
    // An empty string would make the loop below run zero times and pass unnoticed, so it has to
    // stop the test here.
    ASSERT_NE(layers.str(), "") << reward->DisplayName();
    // A sprite is a list of layers joined by '+', each with an optional suffix after '@'. When
    // there is no '@', find() returns npos and substr() keeps the whole layer as the file name.
    for (std::string layer; std::getline(layers, layer, '+');) {
      const std::string file = layer.substr(0, layer.find('@')) + ".svg";
      EXPECT_TRUE(std::filesystem::exists(BuildPaths::SourceDir() / "content/art" / file)) << layer;
    }
  }
  DefinePack({1, 2})->tiers[1]->rewards = {Reward(diamond, 1)};
  EXPECT_EQ(RewardUtils::RewardToSprite(*Reward(dailyPack, 1, 9)), "icons/currencies/gold_and_diamonds");
}

TEST_F(RewardsTest, MergingSumsAmountsButNotHeroes) {
  const auto archer = [] { return PlayerReward::PlayerRewardHero(ARCHER, 1, 1); };
  // The sum takes the place of the first gold entry (100 + 50), the entry with amount zero
  // disappears, and two equal heroes stay two entries.
  EXPECT_THAT(Names(GoldSystem::GetMergedRewards(
                  {Reward(gold, 100), archer(), Reward(diamond, 0), Reward(gold, 50), archer()})),
              ElementsAre("150 gold", "Archer", "Archer"));
}

TEST_F(RewardsTest, ExperienceTurnsIntoItems) {
  // Both XP amounts and the item already in the list end up in the two result lines; no leftover
  // XP entry remains.
  EXPECT_THAT(Names(GoldSystem::TransformXpItems({Reward(xp, 700), Reward(item, 1, 20), Reward(xp, 50)}, 10)),
              ElementsAre("3 x XP Scroll", "1 x XP Pouch"));
  // A small amount is still worth one scroll and does not vanish.
  EXPECT_THAT(Names(GoldSystem::TransformXpItems({Reward(xp, 10)}, 10)), ElementsAre("1 x XP Scroll"));
  EXPECT_THAT(GoldSystem::TransformXpItems({Reward(xp, 100), PlayerReward::PlayerRewardArtifact(20)}, 10),
              testing::SizeIs(2))
      << "an artifact may share its id with an XP item";
}

TEST_F(RewardsTest, ListsAreTidied) {
  using namespace PlayerRewardExtensionMethods;
  PlayerRewards rewards{Reward(item, 1, 20), Reward(item, 1, 22), Reward(item, 1, 941), Reward(item, 1, 1),
                        PlayerReward::PlayerRewardHero(HEALER, 1, 5)};
  // These two calls return a list that has to be assigned, while the two Adjust calls below are
  // used for their effect on the rewards themselves. Item 20 is dropped because the larger XP item
  // 22 is present.
  rewards = GoldSystem::RemoveExploreOnlyRewards(FilterSmallerXpItems(rewards));
  AdjustTomeTypeToClass(rewards, TomeClass::Valor);
  AdjustHeroRewardsToMinimums(rewards);

  EXPECT_THAT(Names(rewards), ElementsAre("1 x XP Sack", "1 x Advanced Valor Tome", "Healer"));
  // A hero's amount is not a count of heroes: it reads 11002 here while the display name stays
  // plain "Healer".
  EXPECT_EQ(rewards.back()->amount, 11002);
}

TEST_F(RewardsTest, TheBestLivingCollectorAddsABonusToTreasure) {
  // Each percent is worn in the next slot, so that the later ones are walked after the first.
  const auto collector = [&](std::vector<float> percents) {
    const Ref<Character> wearer = Recruit();
    const auto& sword = *DataLoader::GetAnyInventoryItemData<ArtifactData>(ItemType::Artifact, 1);
    for (int32_t slot = 0; const float percent : percents) {
      const std::vector<StatModifier> effect{{StatModifierTypes::OverworldGoldCollect, percent, ModifyTypes::Mult}};
      // Builds a new artifact from the static sword with its own effect, so the shared item data
      // stays unchanged for the other wearers.
      wearer->SetArtifactToPosition(MakeRef<ArtifactData>(sword, std::nullopt, effect),
                                    static_cast<ArtifactPositions>(slot++));
    }
    return wearer;
  };
  collector({10});
  collector({20, 5});  // a weaker trinket does not hide the hero's best find
  collector({90})->Kill();
  OverworldDynamicTileData tile;
  tile.reward = Reward(gold, 100);

  // The candidates are 10, the better of 20 and 5, and a dead hero's 90. Only the 20 counts,
  // without adding the others, so 100 gold brings a separate entry of 20 marked as a bonus.
  const PlayerRewards rewards = GoldSystem::GetModifiedRewards(Me().Party(), tile);
  EXPECT_THAT(Names(rewards), ElementsAre("100 gold", "20 gold"));
  EXPECT_TRUE(rewards.back()->isBonus);
}

TEST_F(RewardsTest, SideQuestRewardsFollowTypeLevelAndHero) {
  const auto rewardFor = [](SideQuestType type, int32_t questId, int32_t level, int32_t heroId) {
    SideQuestData quest;
    quest.type = type;
    quest.questID = questId;
    // The result is dereferenced straight away, so a reward must come back for each combination,
    // including quest id 9999 with hero 0.
    return GoldSystem::RewardForSideQuest(quest, level, heroId)->DisplayName();
  };
  constexpr auto DAILY = SideQuestType::DailyTemplate;
  EXPECT_EQ(rewardFor(SideQuestType::Lifetime, 23, 2, ARCHER), "5 diamonds");
  EXPECT_EQ(rewardFor(DAILY, 17, 2, 0), "3 x XP Pouch");
  EXPECT_EQ(rewardFor(DAILY, 23, 0, 0), "500 gold");
  // The same quest gives gold without a hero and orbs with one, and the orbs fall from 16 to 8
  // when the level goes from 1 to 2.
  EXPECT_EQ(rewardFor(DAILY, 23, 1, ARCHER), "16 x Archer orbs");
  EXPECT_EQ(rewardFor(DAILY, 23, 2, ARCHER), "8 x Archer orbs");
  EXPECT_EQ(rewardFor(DAILY, 9999, 2, 0), "750 gold");
}

TEST_F(RewardsTest, ChestRangesGrowWithTheLevel) {
  using GoldSystem::Range;
  // Filled by XPRangeForPlayerChest() as a second result, so it may be read only after a call. The
  // next call has to replace it, here from item 22 to item 20.
  Ref<ConsumableItemData> xpItem;
  EXPECT_EQ(GoldSystem::GoldRangeForPlayerChest({ObjectRarity::Rare, 10, ChestFaction::All}), Range(6057, 9085));
  EXPECT_EQ(GoldSystem::XPRangeForPlayerChest({ObjectRarity::Epic, 9, ChestFaction::All}, xpItem), Range(5, 5));
  EXPECT_EQ(xpItem->itemID, 22);
  EXPECT_EQ(GoldSystem::XPRangeForPlayerChest({ObjectRarity::Common, 1, ChestFaction::All}, xpItem), Range(2, 4));
  EXPECT_EQ(xpItem->itemID, 20);
}

// A range is the amount with no spread, widened; an amount drawn with the spread lands inside it.
TEST_F(RewardsTest, AChestRangeDrawsNothingAndHoldsEveryAmountItsSpreadGives) {
  // The scripted draws are the two ends of the spread: 0 gives the lowest amount and 4000 the
  // highest, 40 percent higher in steps of a ten-thousandth.
  const auto random = ScriptedRandom::Install({0, 4000});
  EXPECT_EQ(GoldSystem::GetAdjustedRange(1200, 10, 0.8f, 0.2f), GoldSystem::Range(6057, 9085));
  EXPECT_TRUE(random->bounds.empty()) << "a preview moves no draw of the game";
  EXPECT_EQ(GoldSystem::GetAdjustedAmount(1200, 10, 0.8f, 0.2f), 6057);
  EXPECT_EQ(GoldSystem::GetAdjustedAmount(1200, 10, 0.8f, 0.2f), 9085);
  // The middle value matches 1200 times 10 to the power 0.8, about 7571.5. Twenty percent less or
  // more than 7571 gives 6057 and 9085 when rounded. With no spread nothing is drawn, which keeps
  // the count below at two.
  EXPECT_EQ(GoldSystem::GetAdjustedAmount(1200, 10, 0.8f, 0), 7571);
  EXPECT_EQ(random->bounds.size(), 2u);
}

TEST_F(RewardsTest, ChestLevelsRiseOneAtATimeAndReachAuthoredChests) {
  Economy().chestLevelXpForOpeningPerRarity.epic = 350;
  PlayerChestLevelsManager& levels = *Me().ChestLevelsManager();
  levels.AddChestXp(ChestFaction::Oasis, ObjectRarity::Epic);
  // Of the 350 XP, 250 remain next to level 2, so the rise used up 100.
  EXPECT_EQ(levels.ChestLevelAndTotalXp(ChestFaction::Oasis), std::pair(2, 250));
  EXPECT_EQ(levels.ChestLevelAndTotalXp(ChestFaction::All), std::pair(0, 0));

  for (int i = 0; i < 100; ++i) levels.AddChestXp(ChestFaction::Oasis, ObjectRarity::Epic);
  // At level 10 the XP is cleared and further chests add nothing, although 100 of them bring
  // 35,000.
  EXPECT_EQ(levels.ChestLevelAndTotalXp(ChestFaction::Oasis), std::pair(10, 0));

  const auto authored = MakeRef<UnAdjustedPlayerReward>(UnAdjustedPlayerReward{{chest, 1, 2, 80003}});
  // The authored number ends in level 3 and comes back ending in 10, the level Oasis has just
  // reached, so an authored chest follows the player's progress.
  EXPECT_EQ(PlayerRewardMapperExtensions::AdjustToPlayer(authored)->var1, 80010);
}

}  // namespace

}  // namespace velmora
