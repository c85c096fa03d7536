/*
 * Checks the rules behind the summon screens: the chance and mercy texts, the line-up score, the
 * order of the summon list, the clipping of its heroes and the choice of reveal scenery. Small
 * helpers build reward entries and summons in memory, and most tests hand these straight to a view
 * model and compare its text or rows. The fixture starts a new player in the home scene, because
 * the dialog, list and reveal objects are looked up there. The line-up score is a pure calculation
 * and runs without the fixture.
 */
#include <gmock/gmock.h>

#include "core/di/container.h"
#include "core/time/timestamps.h"
#include "engine/controls/scroll_view.h"
#include "engine/scene/scene_manager.h"
#include "game/data/consts/summon_consts.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/summons/summon_config_data.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/stages/reward_probability.h"
#include "game/save/summons/featured_hero_event_data.h"
#include "game/save/summons/featured_hero_event_dto.h"
#include "game/save/summons/summon_instance_data.h"
#include "game/shop/summons/summon_scenery.h"
#include "screens/shop/summons/summon_animation_manager.h"
#include "screens/shop/summons/summon_list.h"
#include "screens/shop/summons/summon_stats_dialog.h"
#include "screens/shop/summons/summon_stats_view_models.h"
#include "screens/shop/summons/tavern_view_model.h"
#include "screens/ui/avatars/load_character_avatar.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

using namespace GameConsts::Summon::StatsDialog;
using testing::ElementsAre;
using testing::Pair;

constexpr int32_t EPIC_HERO = 191;  // Alexa
constexpr int32_t RARE_HERO = 32;   // Kaleo
constexpr int32_t ELEMENTAL = 95;   // Cinder
constexpr int32_t CORRUPTED = 120;  // Hollow Squire

Ref<RewardProbability> Entry(RewardType type, int32_t amount, int32_t itemId, int32_t weight) {
  return MakeRef<RewardProbability>(MakeRef<PlayerReward>(type, amount, itemId), weight, 0);
}

// The default argument is evaluated at each call, so every summon made without a config gets a
// fresh one that a test may alter without touching another's.
Ref<SummonInstanceData> Summon(Ref<SummonConfigData> config = MakeRef<SummonConfigData>()) {
  auto summon = MakeRef<SummonInstanceData>();
  summon->config = std::move(config);
  return summon;
}

// The rows that the chances tab shows: those above nothing.
std::vector<std::pair<std::string, float>> Shown(const SummonStatsDialogViewModel& model) {
  std::vector<std::pair<std::string, float>> rows;
  for (const auto& row : *model.ItemViewModels()) {
    if (row.chance > 0) rows.emplace_back(row.description, row.chance);
  }
  return rows;
}

class SummonRulesTest : public ScreenTest {
 protected:
  void SetUp() override {
    StartNewPlayer();
    LoadScene("HomeScene");
  }
  // Resolves from the active scene's own container, so a scene must be loaded before this is
  // called.
  Container& Scene() const { return driver.GetEngine().Scenes().ActiveScene()->GetContainer(); }
};

TEST_F(SummonRulesTest, TheChancesGroupHeroesAndOrbsByRarityThenListTheRest) {
  const auto summon = Summon();
  const SummonStatsDialogViewModel model(
      {Entry(RewardType::hero, 1001, EPIC_HERO, 10), Entry(RewardType::evoItem, 5, RARE_HERO, 30),
       Entry(RewardType::gold, 100, 0, 60)},
      *summon);
  // The weights add up to 100, so 30 becomes 0.3, 10 becomes 0.1 and 60 becomes 0.6. The hero
  // entry is passed in first, yet its row comes second: the rarer group follows the more common
  // one, and the gold comes after both.
  const auto rows = Shown(model);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_THAT(rows[0], Pair("Rare Orbs x5", testing::FloatEq(0.3f)));
  EXPECT_THAT(rows[1], Pair("Epic Hero", testing::FloatEq(0.1f)));
  EXPECT_THAT(rows[2].first, testing::EndsWith(" x100"));
  EXPECT_FLOAT_EQ(rows[2].second, 0.6f);
  EXPECT_EQ(model.TextComponentText(), std::nullopt) << "no featured hero";

  // Two orb entries of one rarity are one row, with the amount of the last.
  const SummonStatsDialogViewModel merged(
      {Entry(RewardType::evoItem, 3, RARE_HERO, 10), Entry(RewardType::evoItem, 5, RARE_HERO, 20),
       Entry(RewardType::hero, 1001, EPIC_HERO, 70)},
      *summon);
  // The weights of the two orb entries are summed, (10 + 20) / 100 = 0.3, but their amounts are
  // not: the row says x5, not x8.
  EXPECT_THAT(Shown(merged),
              ElementsAre(Pair("Rare Orbs x5", testing::FloatEq(0.3f)), Pair("Epic Hero", testing::FloatEq(0.7f))));
}

TEST_F(SummonRulesTest, TheMercyTabListsEachGuaranteeInRarityOrder) {
  const auto summon = Summon();
  EXPECT_EQ(SummonStatsMercyDialogViewModel(*summon).TextComponentText(), MERCY_NO_MERCY);
  // Legendary is put in before Epic, so the expected text shows that the order comes from the
  // rarity and not from the order of insertion.
  summon->config->guaranteedHeroEveryPerRarityMap[ObjectRarity::Legendary] = 100;
  summon->config->guaranteedHeroEveryPerRarityMap[ObjectRarity::Epic] = 30;
  EXPECT_EQ(SummonStatsMercyDialogViewModel(*summon).TextComponentText(),
            MERCY_TEXT_FOR_RARITY(ObjectRarity::Epic, 30) + "\n\n" +
                MERCY_TEXT_FOR_RARITY(ObjectRarity::Legendary, 100) + "\n\n" + MERCY_COUNTER_RESETS);
}

// While a hero is featured, the chances say how much likelier it is and the mercy rules when it is sure to come; a
// seasonal summon's chances, which list its seasonal heroes one by one, leave the first out.
TEST_F(SummonRulesTest, AFeaturedHeroIsNamedWithItsChanceAndItsGuarantee) {
  const auto summon = Summon();
  summon->config->guaranteedHeroEveryPerRarityMap[ObjectRarity::Legendary] = 100;
  // The Epic guarantee is set for featured heroes only, so the mercy text has no ordinary Epic
  // line and its 40 appears just in the featured one.
  summon->config->guaranteedFeaturedHeroEveryPerRarityMap[ObjectRarity::Epic] = 40;
  summon->featuredHeroEventData = MakeRef<FeaturedHeroEventData>();
  FeaturedHeroEventData& event = *summon->featuredHeroEventData;
  event.isInitialized = true;
  event.selectedHeroId = EPIC_HERO;
  // The window from 1 to 4'000'000'000'000 spans the present, so the event counts as running; the
  // end of this test closes it by moving the end time alone.
  event.eventDto->startTime = 1;
  event.eventDto->endTime = 4'000'000'000'000;
  event.eventDto->featured.weightMultiplier = 3;
  // A lambda rather than one shared vector, so that each model is given entries of its own.
  const auto entries = [] {
    return std::vector{Entry(RewardType::hero, 1001, EPIC_HERO, 10), Entry(RewardType::gold, 100, 0, 90)};
  };
  const std::string chance = "<style=\"RedTitle\">Featured Hero</style>\nAlexa get x3 chance to be summoned!";
  const std::string guarantee = "<style=\"RedTitle\">Featured Hero</style>\nAlexa is guaranteed after x40 summons";
  const auto chances = MakeRef<SummonStatsDialogViewModel>(entries(), *summon);
  const auto mercy = MakeRef<SummonStatsMercyDialogViewModel>(*summon);
  EXPECT_EQ(chances->TextComponentText(), chance);
  // The order is fixed: guarantees by rarity, then the note on counter resets, then the featured
  // hero.
  EXPECT_EQ(mercy->TextComponentText(),
            MERCY_TEXT_FOR_RARITY(ObjectRarity::Legendary, 100) + "\n\n" + MERCY_COUNTER_RESETS + "\n\n" + guarantee);

  // The dialog shows the line under its heading, over the rows.
  const auto dialog =
      driver.GetEngine().Scenes().ActiveScene()->Root().GetInChildren<SummonStatsDialog>(Search::IncludeInactive);
  ASSERT_TRUE(dialog);
  // The last argument picks the tab: true shows the chances and false the mercy rules, from the
  // same pair of models.
  dialog->LoadDialog(chances, mercy, true);
  driver.Run(0.5);
  EXPECT_TRUE(driver.Sees("\"*Alexa get x3 chance to be summoned!\""));
  TakePicture(driver, "summon_stats_featured");
  dialog->LoadDialog(chances, mercy, false);
  driver.Run(0.5);
  EXPECT_TRUE(driver.Sees("\"*Alexa is guaranteed after x40 summons\""));
  TakePicture(driver, "summon_mercy_featured");

  summon->config->isSeasonalSummon = true;
  EXPECT_EQ(SummonStatsDialogViewModel(entries(), *summon).TextComponentText(), std::nullopt);
  // Only the chances drop the featured line for a seasonal summon; the mercy text still ends with
  // it.
  EXPECT_THAT(*SummonStatsMercyDialogViewModel(*summon).TextComponentText(), testing::EndsWith(guarantee));

  // The event stays initialized with its hero selected, so its end time alone must silence both
  // texts, even with the seasonal flag off again.
  event.eventDto->endTime = 2;  // over
  summon->config->isSeasonalSummon = false;
  EXPECT_EQ(SummonStatsDialogViewModel(entries(), *summon).TextComponentText(), std::nullopt);
  EXPECT_THAT(*SummonStatsMercyDialogViewModel(*summon).TextComponentText(),
              testing::Not(testing::HasSubstr("Featured Hero")));
}

TEST(TavernLineUp, TheRarestComeFirstAndTheirFirstOrbAreaBreaksTies) {
  const auto summon = Summon();
  const auto score = [&](ObjectRarity rarity, std::vector<OrbAreas> orbs, CharacterFaction faction = {}) {
    CharacterBaseData hero;
    hero.id = 500;
    hero.charValue = rarity;
    hero.orbs = std::move(orbs);
    hero.faction = faction;
    return TavernViewModel::LineUpSortScore(hero, *summon);
  };
  // Rarity counts in hundreds and the first orb area is added to it: Legendary gives 400 and Oasis
  // 1, hence 401, while QuestHero adds nothing. In the Epic case RudodororTavern brings 10 to the
  // 300, and IronCity, being second, does not count. The seasonal faction adds 10000, which
  // outweighs any of the rarities tried here.
  EXPECT_EQ(score(ObjectRarity::Legendary, {OrbAreas::Oasis}), 401);
  EXPECT_EQ(score(ObjectRarity::Legendary, {OrbAreas::QuestHero}), 400);
  EXPECT_EQ(score(ObjectRarity::Epic, {OrbAreas::RudodororTavern, OrbAreas::IronCity}), 310);
  EXPECT_EQ(score(ObjectRarity::Common, {}), 0);
  EXPECT_EQ(score(ObjectRarity::Common, {}, CharacterFaction::Seasonal), 10000) << "seasonal heroes lead";
}

TEST_F(SummonRulesTest, TheListPutsTimedSummonsFirstAndDropsThoseRunOut) {
  const auto make = [](int32_t sortingOrder, int32_t limitSeconds, int32_t secondsLeft, std::string name) {
    auto config = MakeRef<SummonConfigData>();
    config->sortingOrder = sortingOrder;
    config->timeLimitSeconds = limitSeconds;
    config->displayName = std::move(name);
    config->predefinedDisplayCharacters = {1};
    auto summon = Summon(config);
    // Sets the start back by the time already used, in milliseconds: a limit of 100 with 10
    // seconds left means a start 90 seconds ago. The difference is widened to 64 bits before the
    // multiplication.
    summon->startTime = ToTimestamp(DateTime::Now()) - int64_t{limitSeconds - secondsLeft} * 1000;
    return summon;
  };
  SummonListViewModel& list = Scene().Resolve<SummonListViewModel>();
  list.Init(
      {make(2, 0, 0, "A"), make(1, 0, 0, "B"), make(0, 100, 50, "C"), make(0, 100, 10, "D"), make(0, 100, 0, "E")});
  std::vector<std::string> names;
  for (const auto& summon : list.SummonListItemsData()) names.push_back(summon->config->displayName);
  // D and C share a sorting order, so the time left decides: 10 seconds come before 50. The
  // untimed B and A follow by sorting order, 1 before 2, and E, with no time left, is gone.
  EXPECT_THAT(names, ElementsAre("D", "C", "B", "A"));
}

// The heroes of a summon stand in front of its scenery and may reach past its frame, but the list's scroll area cuts
// them off where it ends, however far the list is scrolled.
TEST_F(SummonRulesTest, TheListsScrollAreaCutsOffTheHeroesOfItsSummons) {
  MapScreensManager::Instance()->ShowSummonsList(false);
  driver.Wait("\"Tavern\"");
  driver.Run(0.5);
  const SceneObject& root = MapScreensManager::Instance()->Object().GetScene().Root();
  const Weak<ScrollView> scroll = root.GetInChildren<SummonListView>()->Object().GetInChildren<ScrollView>();
  ASSERT_TRUE(scroll);
  const auto heroes = scroll->Object().GetAllInChildren<LoadCharacterAvatar>(Search::ActiveOnly);
  // Without this the loop below would pass on an empty list and prove nothing.
  ASSERT_FALSE(heroes.empty());
  for (const auto& hero : heroes) {
    // Climbs to the nearest ancestor that clips. It has to be the scroll area itself: a nearer one
    // would cut the heroes at their own summon's frame, and if none is found the pointer ends up
    // null and the comparison fails.
    Weak<SceneObject> clipping = hero->Object().Parent();
    while (clipping && !clipping->IsClipping()) clipping = clipping->Parent();
    EXPECT_EQ(clipping.Get(), &scroll->Object()) << hero->Object().Name();
  }
  TakePicture(driver, "summon_list");
}

TEST_F(SummonRulesTest, EveryFactionHasASceneryToBeRevealedIn) {
  struct Case {
    CharacterFaction faction;
    BattleScenery scenery;
  };
  for (const Case& c :
       {Case{CharacterFaction::Elementals, BattleScenery::Woods},
        Case{CharacterFaction::Corrupted, BattleScenery::Woods}, Case{CharacterFaction::Pirates, BattleScenery::Ship},
        Case{CharacterFaction::Tainted, BattleScenery::Haunted},
        Case{CharacterFaction::SanitySprings, BattleScenery::IronTourneyMine}}) {
    EXPECT_EQ(SummonScenery::ForFaction(c.faction, nullptr), c.scenery) << ToString(c.faction);
  }
  // The heroes of the two factions without a scenery of their own are revealed like any other.
  auto& reveal = *MapScreensManager::Instance()->Object().GetScene().Root().GetInChildren<SummonAnimationManager>();
  const SummonConfigData config;
  for (const int32_t hero : {ELEMENTAL, CORRUPTED}) {
    reveal.PrepareSummonAnimation(config, MakeRef<PlayerReward>(RewardType::hero, 1001, hero), 2, true);
    // The kind of reward decides the animation, not the hero's faction: a hero reward gives Hero,
    // and orbs of the same hero give Orbs.
    EXPECT_EQ(reveal.CurrentAnimationType(), SummonAnimationType::Hero);
    reveal.PrepareSummonAnimation(config, MakeRef<PlayerReward>(RewardType::evoItem, 4, hero), 3, false);
    EXPECT_EQ(reveal.CurrentAnimationType(), SummonAnimationType::Orbs);
  }
}

}  // namespace
}  // namespace velmora
