/*
 * Checks how the mapper turns authored rewards that carry a selection strategy into concrete
 * rewards for one player. Tests build such a reward with Ask, map it and read the item id. Two
 * records in the player's personalizedRewardsData steer the outcome: the cache holds the choice
 * made for each group, and the queues hold recent choices that new picks avoid. Group names
 * therefore matter: a repeated name returns the kept choice, and a new name forces a fresh pick.
 * The second fixture sends the shipped server content through the same mapping.
 */
#include "core/build_paths.h"
#include "core/time/timestamps.h"
#include "game/data/artifacts/artifact_data.h"
#include "game/data/consts/character_consts.h"
#include "game/data/data_loader.h"
#include "game/data/enums/tavern_type.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/heroes/characters_base_data.h"
#include "game/party/i_most_recently_used_characters_manager.h"
#include "game/player/chests/chest_xp_per_faction.h"
#include "game/player/items/item_ids.h"
#include "game/player/player_test.h"
#include "game/rewards/generation/personalized_rewards_data.h"
#include "game/rewards/generation/selection_strategy_config.h"
#include "game/rewards/generation/selection_strategy_filters.h"
#include "game/rewards/mapping/reward_mappers.h"
#include "server/content/server_content.h"

namespace velmora {
namespace {

using namespace ConsumableItemSystem;
using Strategy = SelectionStrategy;
using Filters = std::vector<StrategySelectionFilterConfig>;

class PersonalizedRewardsTest : public PlayerTest {
 protected:
  // The item id passed here is what the reward keeps when the strategy finds nothing to pick, so
  // tests choose one they can recognize.
  static Ref<UnadjustedPlayerRewardDTO> Ask(RewardType type, int32_t itemId, int32_t var1, Strategy strategy,
                                            std::string group = "", Filters filters = {}) {
    const auto config = MakeRef<SelectionStrategyConfig>(SelectionStrategyConfig{strategy, filters, group});
    return MakeRef<UnadjustedPlayerRewardDTO>(UnadjustedPlayerRewardDTO{type, 1, itemId, var1, config});
  }

  static Ref<UnadjustedPlayerRewardDTO> AskTome(int32_t itemId, Strategy strategy, std::string group) {
    return Ask(RewardType::item, itemId, static_cast<int32_t>(ItemType::Tome), strategy, group);
  }

  static Filters Among(std::vector<int32_t> ids) { return {{SelectionStrategyFilter::HeroId, {.ids = ids}}}; }

  PlayerRewards Map(const UnadjustedRewardDTOs& dtos) {
    return Get<ModelMapper>().MapTo<UnadjustedRewardDTOs, PlayerRewards>(dtos);
  }

  // The authored id is -5, so a result of -5 means that no hero could be picked.
  int32_t Hero(Strategy strategy, std::string group, Filters filters = {}) {
    return Map({Ask(RewardType::evoItem, -5, 0, strategy, group, filters)})[0]->itemId;
  }
};

TEST_F(PersonalizedRewardsTest, AGroupKeepsItsChoiceUntilALoadAfterItExpires) {
  const Filters pair = Among({SWORDSMAN, ARCHER});
  const int32_t first = Hero(Strategy::RandomHero, "a", pair);
  // Taking the first id from the sum of both leaves the other one, whichever hero was drawn first.
  EXPECT_EQ(Hero(Strategy::RandomHero, "b", pair), SWORDSMAN + ARCHER - first);
  EXPECT_EQ(Hero(Strategy::RandomHero, "c", pair), -5) << "both were chosen lately";

  // This load comes while the choice is fresh and must carry it over. The 31 days that follow
  // outlast the choice, but time alone doesn't drop it.
  Session().Reload();
  clock.Advance(TimeSpan::FromDays(31));
  // The filter now allows HEALER alone, yet the old choice comes back, because a kept choice is
  // returned without looking at the filters.
  EXPECT_EQ(Hero(Strategy::RandomHero, "a", Among({HEALER})), first);
  // Expired choices are dropped while loading, so from here the group picks again under its new
  // filter.
  Session().Reload();
  EXPECT_EQ(Hero(Strategy::RandomHero, "a", Among({HEALER})), HEALER);
  // A new game drops even a fresh choice, so the same group picks once more.
  Session().StartNewGame();
  EXPECT_EQ(Hero(Strategy::RandomHero, "a", Among({SORCERESS})), SORCERESS);
}

TEST_F(PersonalizedRewardsTest, ASaveWithNullQueuesAndCacheStartsThemEmpty) {
  // Both records are null, as a save may hold them; the first pick has to create them, and the
  // second shows that the new cache is in use.
  Me().Data().personalizedRewardsData->queues = nullptr;
  Me().Data().personalizedRewardsData->cache = nullptr;
  EXPECT_EQ(Hero(Strategy::RandomHero, "a", Among({HEALER})), HEALER);
  EXPECT_EQ(Hero(Strategy::RandomHero, "a", Among({ARCHER})), HEALER) << "the group keeps its choice";
}

TEST_F(PersonalizedRewardsTest, HeroStrategiesLookAtTheArmyAndFallBackToAnyHero) {
  Recruit(SWORDSMAN);
  Recruit(HEALER, 9);
  // This pick also puts HEALER among the recent heroes, which the RandomOwnedHero check for group
  // c relies on.
  EXPECT_EQ(Hero(Strategy::OwnedStrongestHero, "a"), HEALER);
  EXPECT_EQ(Hero(Strategy::RandomMissingHero, "b", Among({SWORDSMAN, ARCHER})), ARCHER);
  // The army holds SWORDSMAN and HEALER, but HEALER was just chosen for group a, so SWORDSMAN is
  // the only outcome.
  EXPECT_EQ(Hero(Strategy::RandomOwnedHero, "c"), SWORDSMAN);
  // No owned hero passes the filter, so the strategy falls back to any hero that does, owned or
  // not.
  EXPECT_EQ(Hero(Strategy::RandomOwnedHero, "d", Among({SORCERESS})), SORCERESS);
  // The fallback doesn't offer SKELETON either, so the authored id stays.
  EXPECT_EQ(Hero(Strategy::RandomHero, "e", Among({SKELETON})), -5);
}

TEST_F(PersonalizedRewardsTest, EachRarityForgetsItsOldestHeroOnlyWhenItsOwnQueueMoves) {
  const ObjectRarity rarity = DataLoader::GetCharactersBaseDataByID(SWORDSMAN)->charValue;
  // Finds a hero other than SWORDSMAN, of the same or of another rarity, that the unfiltered
  // whitelist lets through. The result is dereferenced at once, so the game data must hold one of
  // each kind.
  const auto offered = [&](bool sameRarity) {
    return Find(DataLoader::GetCharactersBaseData().InitializedCharactersBaseDatas(),
                [&](const auto& kind) {
                  return kind->id != SWORDSMAN && (kind->charValue == rarity) == sameRarity &&
                         SelectionStrategyFiltersProvider::IsHeroWhitelisted(*kind, {});
                })
        ->id;
  };
  const int32_t sameRarity = offered(true), otherRarity = offered(false);
  std::vector<int32_t>& recent = Me().Data().personalizedRewardsData->queues->heroesIdsPerRarity[rarity];
  // Five entries fill this rarity's queue, with SWORDSMAN as the oldest. The other four ids are
  // only there to take up places.
  recent = {SWORDSMAN, 9001, 9002, 9003, 9004};

  // Every pick in this test uses a new group, because a failed pick is kept for its group too and
  // would hide a later success.
  EXPECT_EQ(Hero(Strategy::RandomHero, "a", Among({SWORDSMAN})), -5);
  EXPECT_EQ(Hero(Strategy::RandomHero, "b", Among({otherRarity})), otherRarity);
  EXPECT_EQ(Hero(Strategy::RandomHero, "c", Among({SWORDSMAN})), -5) << "another rarity's pick left the queue";
  // A pick of the same rarity is added at the end and pushes out the oldest entry, SWORDSMAN,
  // which keeps the queue at five and makes SWORDSMAN available again.
  EXPECT_EQ(Hero(Strategy::RandomHero, "d", Among({sameRarity})), sameRarity);
  EXPECT_THAT(recent, ElementsAre(9001, 9002, 9003, 9004, sameRarity));
  EXPECT_EQ(Hero(Strategy::RandomHero, "e", Among({SWORDSMAN})), SWORDSMAN);
}

TEST_F(PersonalizedRewardsTest, TheMostUsedHeroSkipsHeroesAtTheCapAndFallsBackToAnyHero) {
  auto& recentlyUsed = Get<IMostRecentlyUsedCharactersManager>();
  recentlyUsed.UseCharacterBaseData(Recruit(ARCHER)->BaseData());
  // SWORDSMAN is used last but stands at the level cap, so the most used hero that counts is
  // ARCHER.
  recentlyUsed.UseCharacterBaseData(Recruit(SWORDSMAN, GameConsts::Characters::PLAYER_MAX_LEVEL)->BaseData());
  EXPECT_EQ(Hero(Strategy::OwnedMostUsedHero, "a", Among({SWORDSMAN, ARCHER})), ARCHER);
  EXPECT_EQ(Hero(Strategy::OwnedMostUsedHero, "b", Among({SWORDSMAN})), SWORDSMAN)
      << "no used hero is left below the cap, so any hero will do";
}

TEST_F(PersonalizedRewardsTest, AFailedPickKeepsTheAuthoredValueForItsGroupAndAWrongKindLeavesNoTrace) {
  auto& data = *Me().Data().personalizedRewardsData;
  // With every artifact type in the recent queue no artifact is left to pick. Types already queued
  // are skipped, so each is listed once.
  for (const Ref<ArtifactData>& artifact : DataLoader::GetAllArtifactsData()) {
    if (!Contains(data.queues->artifactTypesQueue, artifact->artifactType))
      data.queues->artifactTypesQueue.push_back(artifact->artifactType);
  }
  const auto artifact = [&] {
    return Map({Ask(RewardType::item, 0, static_cast<int32_t>(ItemType::Artifact), Strategy::RandomArtifact, "a")})[0];
  };
  EXPECT_EQ(artifact()->itemId, 0);
  data.queues->artifactTypesQueue.clear();
  // The emptied queue would now allow a pick, but the cache still holds the authored 0 for group
  // a.
  EXPECT_EQ(artifact()->itemId, 0) << "the failure stays the group's answer";

  // The cache is emptied first so that any entry found afterwards could only come from the
  // mismatched request.
  data.cache->items.clear();
  Map({Ask(RewardType::item, 7, static_cast<int32_t>(ItemType::Artifact), Strategy::RandomChestFaction, "b")});
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Unexpected reward type 'item' for strategy 'RandomChestFaction'")));
  EXPECT_TRUE(data.cache->items.empty());
}

TEST_F(PersonalizedRewardsTest, ATomeFollowsTheHeroOfItsGroupWhereverItIsListed) {
  // The tome is listed before the hero whose class it must match, so the hero of a group has to be
  // settled first, while the rewards still come back in the listed order. HEALER turns the Wisdom
  // tome into a Faith tome, and it stays an expert one.
  const PlayerRewards rewards = Map({AskTome(ITEM_ID_EXPERT_WISDOM_TOME, Strategy::TomeHeroClassMatch, "g"),
                                     Ask(RewardType::evoItem, 0, 0, Strategy::RandomHero, "g", Among({HEALER}))});
  EXPECT_EQ(rewards[0]->itemId, ITEM_ID_EXPERT_FAITH_TOME);
  EXPECT_EQ(rewards[1]->itemId, HEALER);
}

TEST_F(PersonalizedRewardsTest, TomesAvoidRecentClassesAndKeepTheirType) {
  auto& recent = Me().Data().personalizedRewardsData->queues->tomeClasses;
  // Three recent classes leave Valor as the pick.
  recent = {TomeClass::Wisdom, TomeClass::Force, TomeClass::Faith};
  const PlayerRewards tomes = Map({AskTome(ITEM_ID_BASIC_WISDOM_TOME, Strategy::RandomTomeClass, "g"),
                                   AskTome(ITEM_ID_EXPERT_WISDOM_TOME, Strategy::RandomTomeClass, "g")});
  EXPECT_EQ(tomes[0]->itemId, ITEM_ID_BASIC_VALOR_TOME);
  // Both tomes share group g and so one class, but each keeps its own type, basic or expert.
  EXPECT_EQ(tomes[1]->itemId, ITEM_ID_EXPERT_VALOR_TOME);
  // The two tomes made one choice, so Valor was added once and only the oldest class, Wisdom, fell
  // out.
  EXPECT_THAT(recent, ElementsAre(TomeClass::Force, TomeClass::Faith, TomeClass::Valor));

  // The strongest hero, HEALER, belongs to Faith, which is still in the recent queue, so the pick
  // moves on to Wisdom, the class that just left it.
  Recruit(HEALER, 9);
  Recruit(SORCERESS);
  EXPECT_EQ(Map({AskTome(ITEM_ID_BASIC_FORCE_TOME, Strategy::TomeClassByStrongestHero, "h")})[0]->itemId,
            ITEM_ID_BASIC_WISDOM_TOME);
}

TEST_F(PersonalizedRewardsTest, ChestsTakeThePlayersLevelAndAFactionThatThePlayerKnows) {
  // Called for its effect alone: the next statement looks up the Midlands entry and dereferences
  // it, so the entry must exist by then.
  Me().ChestLevelsManager();
  Find(Me().Data().chestXpLevels, [](const auto& entry) { return entry->faction == ChestFaction::Midlands; })->level =
      4;
  Me().AddVisitedTavern(TavernType::GoldRock);
  // The chest's var1 joins faction and level: 20007 asks for a level 7 chest, and the player's
  // Midlands level of 4 makes it 20004.
  EXPECT_EQ(Map({Ask(RewardType::chest, 1, 20007, Strategy::None)})[0]->var1, 20004);
  // The authored 7 doesn't survive here either: the chosen faction gives 30000 and its level adds
  // 0.
  EXPECT_EQ(Map({Ask(RewardType::chest, 1, 7, Strategy::RandomChestFaction, "a")})[0]->var1, 30000);

  // An artifact strategy doesn't fit a chest, so the authored id 1 is kept and the mismatch is
  // reported.
  EXPECT_EQ(Map({Ask(RewardType::chest, 1, 0, Strategy::RandomArtifact, "b")})[0]->itemId, 1);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Unexpected reward type 'chest' for strategy 'RandomArtifact'")));
}

TEST_F(PersonalizedRewardsTest, AnArtifactPassesItsFilters) {
  const Filters threeStars = {{SelectionStrategyFilter::ArtifactStars, {.artifactStars = {3}}}};
  const auto dto =
      Ask(RewardType::item, 0, static_cast<int32_t>(ItemType::Artifact), Strategy::RandomArtifact, "a", threeStars);
  EXPECT_EQ(Map({dto})[0]->GetArtifactData()->Stars(), 3);
  // Mapping must leave the authored reward as it was, so that the same object can be mapped again.
  EXPECT_EQ(dto->itemId, 0);
}

class ShippedPersonalRewardsTest : public PersonalizedRewardsTest {
 protected:
  const server::ServerContent content = server::ServerContent::Load(BuildPaths::ContentDir() / "server");

  // What the personal rewards of the event pay that are of `type`, in some round of the coming week.
  std::vector<int32_t> EventPays(std::string_view eventId, RewardType type) {
    // Steps through seven days from now and answers from the first event whose id starts with the
    // given text, even when that event pays nothing of the type.
    for (int32_t day = 0; day < 7; ++day) {
      for (const LiveEventDataDto& event : content.EventsAt(ToTimestamp(clock.Now() + TimeSpan::FromDays(day)))) {
        if (!event.id.starts_with(eventId)) continue;
        std::vector<int32_t> paid;
        for (const ArenaReward& reward :
             Get<ModelMapper>().MapTo<UnadjustedRewardDTOs, std::vector<ArenaReward>>(event.personalRewards)) {
          if (reward.rewardType == type) paid.push_back(reward.itemId);
        }
        return paid;
      }
    }
    // The failure is recorded without stopping the test, so an empty list is returned for the
    // caller to compare.
    ADD_FAILURE() << "no " << eventId << " this week";
    return {};
  }

  // What completing a guild campaign of the kind pays.
  Ref<PlayerReward> CampaignPays(std::string_view kindId) {
    for (const server::GuildCampaignKind& kind : content.guildCampaigns) {
      if (kind.id == kindId) {
        // Only the first completion reward is mapped; at() throws if the kind has none.
        return Get<ModelMapper>().MapTo<Ref<UnadjustedPlayerRewardDTO>, Ref<PlayerReward>>(
            kind.completionRewards.at(0));
      }
    }
    ADD_FAILURE() << "no guild campaign " << kindId;
    return MakeRef<PlayerReward>();
  }
};

// The server's summoning festival pays the orbs of the player's strongest hero, and the Monster Hunt's last tomes are
// of that hero's class, of their own type; each keeps to its choice while it is kept, whoever joins later.
TEST_F(ShippedPersonalRewardsTest, TheEventsPayTheStrongestHerosOrbsAndTomesOfItsClass) {
  Recruit(SWORDSMAN);
  Recruit(HEALER, 9);
  // A level 30 SORCERESS joins after the first round and is then the strongest, so the second
  // round passes only if the kept choices are used.
  for (int32_t round = 0; round < 2; ++round) {
    EXPECT_THAT(EventPays("summoning-", RewardType::evoItem), ElementsAre(HEALER));
    EXPECT_THAT(EventPays("monster-hunt", RewardType::item), ElementsAre(ITEM_ID_ADVANCED_FAITH_TOME));
    Recruit(SORCERESS, 30);
  }
}

// The Haunted Woods pay the orbs of a hero that the member owns and can still grow; the Pirates' Cove a tome of a
// class that the member's last tomes were not.
TEST_F(ShippedPersonalRewardsTest, TheGuildCampaignsPayAnOwnedHerosOrbsAndATomeOfAClassNotLatelyPaid) {
  Recruit(SWORDSMAN);
  const Ref<PlayerReward> orbs = CampaignPays("HauntedWoods");
  EXPECT_EQ(orbs->rewardType, RewardType::evoItem);
  EXPECT_EQ(orbs->itemId, SWORDSMAN);

  auto& recent = Me().Data().personalizedRewardsData->queues->tomeClasses;
  recent = {TomeClass::Wisdom, TomeClass::Force, TomeClass::Faith};
  EXPECT_EQ(CampaignPays("PiratesCove")->itemId, ITEM_ID_ADVANCED_VALOR_TOME);
  // Valor is now recent and Wisdom free, so a fresh pick would avoid Valor; the same answer shows
  // that the choice was kept.
  recent = {TomeClass::Force, TomeClass::Faith, TomeClass::Valor};
  EXPECT_EQ(CampaignPays("PiratesCove")->itemId, ITEM_ID_ADVANCED_VALOR_TOME) << "the cove's choice is kept";
}

}  // namespace
}  // namespace velmora
