/*
 * Reads the shipped game data as an economy and checks that it pays out: chests and boxes hold
 * gifts, heroes can be summoned, artifacts and quests exist, listed items have a price. Each test
 * gets a newly started game from the fixture, then takes tables through Get or DataLoader and
 * hands their entries to the same reward code the game uses. The tests walk whole tables and enums
 * where they can, so a new entry is covered without a change here. Names streamed into the
 * expectations tell which entry failed.
 */
#include <set>

#include "core/build_paths.h"
#include "core/collections/list_functions.h"
#include "game/arena/leagues/hero_orb_rewards.h"
#include "game/arena/leagues/league_system.h"
#include "game/campaigns/records/campaign_reward_box_distribution_object.h"
#include "game/data/artifacts/artifact_data.h"
#include "game/data/data_loader.h"
#include "game/data/game_static_data_container.h"
#include "game/data/heroes/characters_base_data.h"
#include "game/maps/areas/expedition_data.h"
#include "game/player/economy/gold_system.h"
#include "game/player/player.h"
#include "game/progress/kingdom/i_kingdom_level_mission.h"
#include "game/progress/kingdom/i_player_kingdom_level_manager.h"
#include "game/progress/quests/player_side_quest_manager.h"
#include "game/progress/quests/quests_data.h"
#include "game/progress/quests/side_quest.h"
#include "game/progress/seasons/i_season_manager.h"
#include "game/progress/seasons/season.h"
#include "game/progress/seasons/season_config.h"
#include "game/progress/story/saga_progress_data.h"
#include "game/progress/story/stage_progress.h"
#include "game/rewards/chance/chance_reward.h"
#include "game/save/chests/player_chest.h"
#include "game/save/player_data.h"
#include "game/shop/summons/summon_definitions.h"
#include "server/content/server_content.h"
#include "support/shipped_game.h"

namespace velmora {
namespace {

class EconomyTest : public ShippedGame {
 protected:
  std::vector<Ref<SummonConfigData>> AllSummons() {
    const auto& definitions = Get<SummonDefinitions>();
    // Plain `auto` makes a copy, so the summons appended below do not end up in the definitions
    // that the game holds.
    auto summons = definitions.fixedSummons;
    AddRange(summons, definitions.unlockableSummons);
    AddRange(summons, definitions.timeLimitedSummons);
    // A season keeps its summon in its own config, outside the definitions. Without this loop a
    // hero offered only by a season would count as one that cannot be summoned.
    for (const SeasonConfigObject& season : Get<LocalSeasons>().seasons)
      summons.push_back(season.seasonConfig->summonConfig);
    return summons;
  }

  // The initializer runs while the fixture is built, so the new game exists before any test body,
  // even in tests that do not name `player`.
  Player& player = StartNewGame();
};

TEST_F(EconomyTest, EveryChestSackBoxAndAnvilGivesSomething) {
  // Takes a minimum count as well as checking the amounts, because an empty list of rewards would
  // pass the loop below unnoticed.
  const auto expectGifts = [](const PlayerRewards& rewards, size_t atLeast) {
    EXPECT_GE(rewards.size(), atLeast);
    for (const Ref<PlayerReward>& reward : rewards) EXPECT_GT(reward->amount, 0) << reward->DisplayName();
  };
  for (ObjectRarity rarity : OBJECT_RARITY_ORDER) {
    for (ChestFaction faction : AbstractPlayerChest::ALL_FACTIONS) {
      SCOPED_TRACE(ToString(rarity) + " " + ToString(faction));
      PlayerChest chest(rarity, 10, faction);
      expectGifts(GoldSystem::RewardsForPlayerChest(nullptr, chest), 3);
    }
    // Stands outside the faction loop because a forge's rewards are asked for by rarity alone.
    expectGifts(GoldSystem::RewardsForCollectForge(*player.Data().forgeData, rarity), 2);
  }
  for (int32_t level = 1; level <= 4; ++level) {
    PlayerOrbSack sack(level, ChestFaction::All);
    expectGifts(GoldSystem::RewardsForPlayerChest(nullptr, sack), 2);
  }
  for (SagaDifficulty difficulty : EnumValues<SagaDifficulty>()) {
    // The distribution may name a level many times. Distinct leaves one of each, so a list of 1,
    // 1, 2 has its boxes opened for levels 1 and 2 only.
    for (int32_t level : Distinct(Get<CampaignRewardBoxDistributionObject>().ForDifficulty(difficulty))) {
      for (ChanceRewardType type : EnumValues<ChanceRewardType>())
        expectGifts(ConvertToChanceReward(*PlayerReward::PlayerChanceBoxReward(type, level))->DrawRewards(), 1);
    }
  }
}

TEST_F(EconomyTest, EveryHeroCanBeSummonedAndEveryGuaranteeCanBeKept) {
  // Gathers heroes over all the summons, while `rarities` below starts empty for each summon,
  // since a guarantee must be met from that summon's own pool.
  std::set<int32_t> summonable;
  std::set<int32_t> fixedIds;
  for (const Ref<SummonConfigData>& summon : AllSummons()) {
    // `second` is false when the id was already in the set, so two fixed summons that share an id
    // fail. Summons that are not fixed stop at the first operand and stay out of the set.
    EXPECT_TRUE(!summon->IsFixed() || fixedIds.insert(summon->fixedId).second) << summon->displayName;
    std::set<ObjectRarity> rarities;
    for (const auto& entry : summon->possibleRewards.rewardProbabilities) {
      const auto hero = DataLoader::GetCharactersBaseDataByID(entry->playerReward->itemId);
      summonable.insert(hero->id);
      // A story character counts as summonable but does not back a guarantee, so a summon needs
      // another hero of that rarity in its pool.
      if (!hero->isStoryCharacter) rarities.insert(hero->charValue);
    }
    // A result of 0 means no guarantee for the rarity, and the pool then need not hold it.
    for (ObjectRarity rarity : OBJECT_RARITY_ORDER)
      EXPECT_TRUE(summon->SafeGuaranteeHeroEveryPerRarity(rarity) == 0 || rarities.contains(rarity))
          << summon->displayName;
  }
  // The comparison works both ways: a hero missing from all the pools fails, and so does a
  // character of another type that turns up in one.
  for (const auto& kind : DataLoader::GetCharactersBaseData().charactersBase)
    EXPECT_EQ(summonable.contains(kind->id), kind->type == CharacterTypes::CharacterTypeHero) << kind->displayName;
}

TEST_F(EconomyTest, ArtifactsComeInEveryTypeAndRarityAndFromEveryExpedition) {
  const auto artifacts = DataLoader::GetPurchaseableArtifactsData();
  for (ObjectRarity rarity : OBJECT_RARITY_ORDER) {
    // Filtered once for each rarity, so that the types and the expeditions below must both be
    // served within that rarity, not merely somewhere in the list.
    const auto ofRarity = Where(artifacts, [&](const auto& artifact) { return artifact->rarity == rarity; });
    for (ArtifactTypes type : EnumValues<ArtifactTypes>()) {
      if (!IsContainedIn(type, ArtifactTypes::None, ArtifactTypes::Skin))
        EXPECT_THAT(Select(ofRarity, &ArtifactData::artifactType), testing::Contains(type));
    }
    // One artifact from any of the expedition's series is enough, but it is needed again at each
    // rarity.
    for (const Ref<ExpeditionData>& expedition : DataLoader::GetExpeditionData())
      EXPECT_TRUE(Exists(ofRarity,
                         [&](const auto& artifact) { return Contains(expedition->artifactSeries, artifact->series); }));
  }
}

TEST_F(EconomyTest, WhateverTheShopListsHasAPrice) {
  // Only an item hidden from the shop may go without a price.
  for (const Ref<ConsumableItemData>& item : DataLoader::GetConsumbaleItems())
    EXPECT_TRUE(item->hideInShop || item->Price() > 0) << item->itemName;
}

// A league that lets the player choose a hero pays at each place some of the orbs of that hero's first rank-up, and
// never the whole of it: its tiers name the orbs in rank-ups, where a tier's 30 orbs read as 12,000.
TEST_F(EconomyTest, ALeaguesHeroOrbsAreAPartOfTheHerosFirstRankUp) {
  const auto content = server::ServerContent::Load(BuildPaths::ContentDir() / "server");
  for (const server::LeagueSchedule& league : content.leagues) {
    // A cycle without a league system has no heroes to choose from.
    if (!league.cycle.leagueSystem) continue;
    for (const int32_t heroId : league.cycle.leagueSystem->chooseHeroReward.options) {
      const Ref<CharacterBaseData> hero = DataLoader::GetCharactersBaseDataByID(heroId);
      // Stops the test instead of going on, since the hero is dereferenced on the next line.
      ASSERT_TRUE(hero) << league.league << " offers " << heroId;
      const int32_t rankUp = GoldSystem::DeprecatedEvoItemsPerRankup(*hero, 0);
      // The tier is a copy, so what PayOrbsOfHero does to its rewards for one hero does not carry
      // over to the next option.
      for (RewardTier tier : league.cycle.rewardTiers) {
        PayOrbsOfHero(tier.rewards, heroId);
        for (const Ref<PlayerReward>& reward : tier.PlayerRewards()) {
          if (reward->rewardType != RewardType::evoItem) continue;
          // Both ends are checked: if the first rank-up took 50 orbs, 1 to 49 would pass and 50
          // would fail.
          EXPECT_GE(reward->amount, 1) << league.league << " " << tier.ranks << " " << hero->charClass;
          EXPECT_LT(reward->amount, rankUp) << league.league << " " << tier.ranks << " " << hero->charClass;
        }
      }
    }
  }
}

TEST_F(EconomyTest, ThereAreQuestsOfEveryPeriodAndTheyAllPay) {
  const auto seasonsOpened = MakeRef<StageProgress>("a stage that opens the seasons");
  // Makes a stage of the test's own the one that opens the seasons, so the test does not depend on
  // which shipped stage does. It must be completed and stored in the player's progress before the
  // quests and seasons are set up below.
  Get<GameStaticDataContainer>().milestones.seasonsUnlockStageId = seasonsOpened->stageID;
  seasonsOpened->MarkAsCompleted(StarsFlags::StageCompleted, {});
  player.Data().GetSagaProgressData(SagaDifficulty::Normal)->CreateOrUpdateStageProgress(seasonsOpened);
  player.SideQuestManager().Init();
  // The refresh is asynchronous, so it is awaited before the quest list is rebuilt from the season
  // it brings.
  runtime.Loop().Await(Get<ISeasonManager>().Refresh());
  player.SideQuestManager().RefreshQuestListIfNeeded();
  using enum SideQuestType;
  for (SideQuestType type : {Lifetime, DailyTemplate, WeeklyTemplate, MonthlyTemplate, Seasonal, SeasonalDaily}) {
    const auto quests = player.SideQuestManager().GetActiveSideQuests(type);
    EXPECT_FALSE(quests.empty()) << ToString(type);
    for (const Ref<SideQuest>& quest : quests) {
      EXPECT_GT(quest->TargetValue(), 0) << quest->FormattedDescription();
      EXPECT_GT(quest->Reward()->amount, 0) << quest->FormattedDescription();
    }
  }
  // The gold of a quest is rounded to thousands.
  for (const Ref<SideQuestData>& quest : DataLoader::GetSideQuestsData().sideQuests) {
    // Goes through the whole quest table, not just the quests that happen to be active for this
    // player.
    const Ref<PlayerReward> reward = GoldSystem::RewardForSideQuest(*quest, 0, 0);
    if (IsContainedIn(quest->type, DailyTemplate, WeeklyTemplate, MonthlyTemplate) &&
        reward->rewardType == RewardType::gold)
      EXPECT_GE(reward->amount, 500) << quest->name;
  }
}

TEST_F(EconomyTest, NoCastleLevelIsAlreadyEarnedAtTheStart) {
  auto& castle = Get<IPlayerKingdomLevelManager>();
  // A floor on the number of levels, without which the loop could pass by having next to nothing
  // to look at.
  EXPECT_GE(castle.HighestKingdomLevel(), 8);
  for (int32_t level = 2; level <= castle.HighestKingdomLevel(); ++level) {
    for (const auto& mission : castle.GetMissionsForLevel(level))
      EXPECT_FALSE(mission->IsCompleted()) << mission->GetDescription();
  }
}

}  // namespace
}  // namespace velmora
