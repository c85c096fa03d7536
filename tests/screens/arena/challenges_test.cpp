/*
 * Checks the rows, tier texts and hero requirements that the standard challenge list gives,
 * without any screen. The fixture swaps the game's challenges for an empty set, the tests fill it
 * through Define and log wins through Complete, and the view model is then asked for its rows.
 * Rows come from ReloadData, so a test reloads after a change to see a new list. Completion ids
 * carry their tier: the first tier uses the bare id, the second adds 10000.
 */
#include <gmock/gmock.h>

#include "core/di/container.h"
#include "game/arena/challenges/arena_challenge_data.h"
#include "game/arena/challenges/i_completed_challenges_state_provider.h"
#include "game/data/game_static_data_container.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "game/rewards/records/player_reward.h"
#include "screens/arena/challenges/challenges_view_models.h"
#include "screens/arena/install_arena_screens.h"
#include "support/hero_builder.h"
#include "support/hero_test.h"

namespace velmora {
namespace {

using ::testing::ElementsAre;

class ChallengesViewModelTest : public HeroTest {
 protected:
  ChallengesViewModelTest() {
    StartNewGame();
    InstallChallenges(container);
    // Starts from no challenges, so the counts and names in a test come only from its own Define
    // calls, which need this object to push into.
    StaticData().arenaChallenges = MakeRef<ArenaChallenges>();
  }

  // The name carries the base id, not the order, so a test can tell which challenge a row shows
  // even when orders repeat.
  Ref<ArenaChallengeData> Define(int32_t baseId, int32_t orderId, std::vector<int32_t> required = {},
                                 int32_t partySize = 2) {
    const auto data = MakeRef<ArenaChallengeData>();
    data->challengeName = "Trial " + std::to_string(baseId);
    data->baseChallengeId = baseId;
    data->orderId = orderId;
    data->partySize = partySize;
    data->requiredCharacterIds = std::move(required);
    data->enemyIDs = {hero.BaseId(), hero.BaseId(), hero.BaseId()};
    data->playerReward = MakeRef<PlayerReward>(RewardType::gold, 10);
    StaticData().arenaChallenges->allChallenges.push_back(data);
    return data;
  }

  // Takes the id with its tier in it: 2 is challenge 2 of the first tier, 10001 is challenge 1 of
  // the second.
  void Complete(int32_t id) {
    Get<ICompletedChallengesStateProvider>().LogChallengeCompletion(id, ChallengeType::Standard);
  }

  static std::vector<std::string> Names(const ChallengesViewModelData& data) {
    std::vector<std::string> names;
    for (const auto& row : data.currentChallengeVMs) names.push_back(row->ChallengeNameText());
    return names;
  }

  HeroBuilder hero;
};

TEST_F(ChallengesViewModelTest, TheStandardListShowsTheFiveLowestOpenChallengesOfItsTier) {
  // Written out of order, so the expected rows can come only from sorting by orderId. With eight
  // defined and five shown, completing 2 lets 6 move up.
  for (const int32_t order : {8, 3, 6, 1, 7, 2, 5, 4}) Define(order, order);
  auto& list = Get<StandardChallengesViewModel>();
  EXPECT_THAT(Names(list.ReloadData()), ElementsAre("Trial 1", "Trial 2", "Trial 3", "Trial 4", "Trial 5"));
  Complete(2);
  EXPECT_THAT(Names(list.ReloadData()), ElementsAre("Trial 1", "Trial 3", "Trial 4", "Trial 5", "Trial 6"));
  EXPECT_EQ(list.GetTiersCompletedText(0), "1/8");
  EXPECT_EQ(list.GetTiersCompletedText(1), "0/8");
  // The second tier lists its own ids.
  Complete(10000 + 1);
  list.SetActiveTier(1);
  // Trial 2 is back although it was completed in the first tier, and Trial 1 is gone because of
  // 10001.
  EXPECT_THAT(Names(list.ReloadData()), ElementsAre("Trial 2", "Trial 3", "Trial 4", "Trial 5", "Trial 6"));
  EXPECT_TRUE(list.HasIncompleteChallenges());
}

// Challenges of one order keep the order they were written in, however many there are.
TEST_F(ChallengesViewModelTest, ChallengesOfOneOrderKeepTheirWrittenOrder) {
  // Integer division pairs the ids: 40 gets order 0, 39 and 38 get 1, 37 and 36 get 2. Within a
  // pair the lower id was written first, so 38 comes before 39. A short list could pass by luck
  // with a sort that is not stable.
  for (int32_t id = 1; id <= 40; ++id) Define(id, (41 - id) / 2);
  EXPECT_THAT(Names(Get<StandardChallengesViewModel>().ReloadData()),
              ElementsAre("Trial 40", "Trial 38", "Trial 39", "Trial 36", "Trial 37"));
}

TEST_F(ChallengesViewModelTest, ALockedTierSaysWhatOpensItAndOpeningMovesToTheFirstOpenTier) {
  for (int32_t id = 1; id <= 10; ++id) Define(id, id);
  auto& list = Get<StandardChallengesViewModel>();
  std::vector<int32_t> raised;
  list.OnRefreshTiers().Add([&raised](int32_t tier) { raised.push_back(tier); });
  // A new game has fewer than five heroes: nothing is open, and the tier stays.
  ASSERT_LT(LocalPlayer().AllCharacters().size(), 5u);
  list.SetActiveTier(1);
  list.HandleOnEnable();
  EXPECT_EQ(list.ActiveTier(), 1);
  EXPECT_TRUE(raised.empty());
  list.SetActiveTier(0);
  EXPECT_FALSE(list.IsChallengesUnlocked());
  EXPECT_EQ(list.TierLockedText(), "Recruit 5 heroes to unlock");

  while (LocalPlayer().AllCharacters().size() < 5) Recruit(hero);
  list.SetActiveTier(2);
  // Five heroes open the first tier only, so enabling the list falls back from tier 2 to 0.
  // SetActiveTier adds nothing to raised, which is why a single 0 is expected.
  list.HandleOnEnable();
  EXPECT_EQ(list.ActiveTier(), 0);
  EXPECT_THAT(raised, ElementsAre(0));
  // Seven of the second tier's ten challenges are done, which leaves the 3 named in the third
  // tier's text.
  for (int32_t id = 1; id <= 7; ++id) Complete(10000 + id);
  list.SetActiveTier(2);
  EXPECT_EQ(list.TierLockedText(), "Complete 3 more challenges in the previous tier to unlock");
  list.SetActiveTier(-1);
  EXPECT_EQ(list.TierLockedText(), "");
}

TEST_F(ChallengesViewModelTest, NamedHeroesTakeTheFirstSlotsAndOpenSlotsAreMarkedWhileQualifyingHeroesRemain) {
  HeroBuilder first;
  HeroBuilder second;
  HeroBuilder absent;
  Recruit(first);
  Recruit(second);
  while (LocalPlayer().AllCharacters().size() < 4) Recruit(hero);
  // The statuses below depend on exactly four heroes, and the loop above can only add, not remove.
  ASSERT_EQ(LocalPlayer().AllCharacters().size(), 4u);
  // Five slots for four heroes: two named, two open ones that can be filled, and one left missing.
  Define(1, 1, {first.BaseId(), second.BaseId()}, 5);
  Define(2, 2, {absent.BaseId()}, 2);
  const ChallengesViewModelData data = Get<StandardChallengesViewModel>().ReloadData();
  ASSERT_EQ(data.currentChallengeVMs.size(), 2u);
  const auto requirements = data.currentChallengeVMs[0]->RequirementsViewModel();
  std::vector<RequirementStatus> statuses;
  for (const auto& [slotHero, status] : requirements->HeroRequirementsStatus()) statuses.push_back(status);
  // Four heroes qualify and both named rules are met: the open slots take the two heroes left over.
  EXPECT_THAT(statuses, ElementsAre(RequirementStatus::OK, RequirementStatus::OK, RequirementStatus::OK,
                                    RequirementStatus::OK, RequirementStatus::MissingCharacter));
  EXPECT_EQ(requirements->HeroRequirementsStatus()[1].first->BaseId(), second.BaseId());
  // An open slot carries no hero even when its status is OK; only the named slots point to one.
  EXPECT_FALSE(requirements->HeroRequirementsStatus()[2].first);
  EXPECT_EQ(requirements->Enemies().size(), 3u);
  EXPECT_EQ(requirements->MinLevelText(), "Min Rank 1");
  EXPECT_EQ(data.currentChallengeVMs[0]->EnemyRankText(), "Enemy Rank 1");
  // A hero that the player lacks keeps the row shut, with the reason instead of the call to start.
  const auto& shut = data.currentChallengeVMs[1];
  EXPECT_EQ(shut->RequirementsViewModel()->HeroRequirementsStatus()[0].second, RequirementStatus::MissingCharacter);
  EXPECT_FALSE(shut->IsPlayable());
  EXPECT_NE(shut->LockedReasonText(), "Tap to start!");
  EXPECT_FALSE(shut->LockedReasonText().empty());
}

TEST_F(ChallengesViewModelTest, APlayableRowSaysSoAndAWonChallengeIsNoLongerPlayable) {
  while (LocalPlayer().AllCharacters().size() < 5) Recruit(hero);
  Define(1, 1);
  auto& list = Get<StandardChallengesViewModel>();
  ChallengesViewModelData data = list.ReloadData();
  ASSERT_EQ(data.currentChallengeVMs.size(), 1u);
  EXPECT_TRUE(data.currentChallengeVMs[0]->IsPlayable());
  EXPECT_EQ(data.currentChallengeVMs[0]->LockedReasonText(), "Tap to start!");
  EXPECT_EQ(data.playableChallenges, 1);
  Complete(1);
  // The row was built before the win, yet it answers from the current state; the list itself drops
  // the challenge at the next reload.
  EXPECT_FALSE(data.currentChallengeVMs[0]->IsPlayable());
  EXPECT_TRUE(list.ReloadData().currentChallengeVMs.empty());
}

}  // namespace
}  // namespace velmora
