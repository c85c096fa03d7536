/*
 * Checks how heroes gain experience in the training grounds while time passes on a clock that the
 * tests move. Giving a hero the training status starts a stint, and the experience is worked out
 * from the time since its start. It is added to the hero when the stint ends or the player claims
 * the level. The building's level sets the rate, the number of slots and the price of the next
 * upgrade.
 */
#include <limits>

#include "core/collections/list_functions.h"
#include "core/time/timestamps.h"
#include "game/heroes/character.h"
#include "game/party/training_grounds/i_training_grounds_controller.h"
#include "game/party/training_grounds/training_grounds_data.h"
#include "game/progress/kingdom/i_kingdom_structure_upgrade_manager.h"
#include "support/fakes/fake_analytics_manager.h"
#include "support/fakes/fake_device_notifications_helper.h"
#include "support/hero_test.h"

namespace velmora {
namespace {

class TrainingGroundsTest : public HeroTest {
 protected:
  // At the first level a hero gains one point of experience a second.
  TrainingGroundsTest() {
    // Each row holds the price, the experience per minute and the slots of one level; 60 a minute
    // is the one point a second.
    Get<TrainingGroundsDataObject>().data = {{0, 60, 1}, {10, 120, 2}, {20, 180, 3}, {30, 240, 5}};
  }

  // The hero is recruited first, and the change of status then begins the training.
  Ref<Character> Trainee(int32_t level) {
    const auto hero = Recruit(HeroBuilder().Level(level));
    hero->SetStatus(CharacterWorldStatus::TrainingGrounds);
    return hero;
  }

  ITrainingGroundsController& Grounds() { return Get<ITrainingGroundsController>(); }
  size_t Notifications() { return Get<FakeDeviceNotificationsHelper>().scheduled.count({"ln_training_grounds", "1"}); }
};

TEST_F(TrainingGroundsTest, AStintFillsOneLevelAndWaitsForThePlayer) {
  const auto hero = Trainee(1);
  // Level 1 needs 100 points, which at one a second takes 100 seconds.
  EXPECT_EQ(hero->SecondsToLevelUp(), 100);
  EXPECT_EQ(Notifications(), 1u);
  Wait(30);
  EXPECT_EQ(hero->ExperienceTowardsNextLevel(), 30);
  EXPECT_FALSE(hero->TrainingLevelUpIfApplicable());

  Wait(500);
  EXPECT_TRUE(Grounds().IsAnyTrainingCharacterReadyForLevelUp());
  EXPECT_TRUE(hero->TrainingLevelUpIfApplicable());
  // After 530 seconds only the 100 points of one level count; the surplus is lost and the new
  // level starts at 0.
  EXPECT_EQ(std::pair(hero->Level(), hero->ExperienceTowardsNextLevel()), std::pair(2, 0));
  EXPECT_TRUE(hero->IsInTraining());
  // The next stint begins by itself after the level-up and is not reported as another assignment.
  EXPECT_EQ(Get<FakeAnalyticsManager>().Count("ReportTrainingGroundsAssign"), 1);
  EXPECT_EQ(Get<FakeAnalyticsManager>().Count("ReportTrainingGroundsLevelUp"), 1);
}

TEST_F(TrainingGroundsTest, AnEarlyStopBanksTheExperienceOnce) {
  const auto hero = Trainee(1);
  Wait(30);
  hero->StopTrainingGrounds();
  EXPECT_EQ(hero->TotalXp(), 30);

  hero->StartTrainingGrounds(false);
  Wait(20);
  hero->SetStatus(CharacterWorldStatus::Reserves);
  // 30 points from the first stint and 20 from the second: the first must not be added again.
  // Leaving by a change of status banks them just as an explicit stop does.
  EXPECT_EQ(hero->TotalXp(), 50);
  EXPECT_EQ(hero->SecondsToLevelUp(), -1);
  EXPECT_EQ(Notifications(), 0u);
}

TEST_F(TrainingGroundsTest, AClockSetBackTakesNothingAway) {
  const auto hero = Trainee(1);
  hero->GainExperience(40, ExperienceSource::ConsumedXpItem);
  // An hour back would make the stint's time negative; it counts as zero, so the 40 points from
  // the item remain.
  Wait(-3600);
  hero->SetStatus(CharacterWorldStatus::Reserves);
  EXPECT_EQ(hero->TotalXp(), 40);
}

TEST_F(TrainingGroundsTest, TheExperienceOfAStintIsNeverBelowNothingNorBeyondWhatAHeroCanHold) {
  StartNewGame();
  const int64_t now = ToTimestamp(clock.Now());
  EXPECT_EQ(Grounds().XpGainedForTime(now - 30'000), 30);
  EXPECT_EQ(Grounds().XpGainedForTime(now + 3'600'000), 0) << "a start in the future";

  Get<TrainingGroundsDataObject>().data[0].xpPerMinute = 6'000'000;
  // The LL keeps the product in 64 bits, as a year in milliseconds exceeds 32. At 100,000 points a
  // second that year would yield over three trillion, so the result is held at the largest
  // int32_t.
  const int64_t longAgo = now - 1000LL * 3600 * 24 * 365;
  EXPECT_EQ(Grounds().XpGainedForTime(longAgo), std::numeric_limits<int32_t>::max());
}

TEST_F(TrainingGroundsTest, AHeroAtItsCapTrainsAgainAfterARankUp) {
  const auto hero = Trainee(10);
  // Level 10 is the cap at this hero's rank: it keeps its slot, but the slot counts as inactive.
  EXPECT_EQ(hero->CurrentTrainingGroundsState(), Character::TrainingState::MaxReached);
  EXPECT_TRUE(Grounds().AreAnySlotsInactive());
  EXPECT_EQ(Notifications(), 0u);

  hero->RankUpCharacter();
  EXPECT_TRUE(hero->IsInTraining());
  EXPECT_FALSE(Grounds().AreAnySlotsInactive());
}

TEST_F(TrainingGroundsTest, UpgradesRaiseRateSlotsAndPrice) {
  const auto hero = Trainee(1);
  Wait(10);
  EXPECT_EQ(Grounds().CostToUpgrade(), 10);

  Get<IKingdomStructureUpgradeManager>().SetKingdomStructureLevel(KingdomStructureType::TrainingGrounds, 3);
  // Level 3 selects the last row, counting from 0. Its 240 a minute apply to the whole running
  // stint: 10 seconds x 4 = 40.
  EXPECT_EQ(hero->ExperienceBonus(), 40);
  EXPECT_FALSE(Grounds().AllowUpgrade());
  EXPECT_EQ(Grounds().SlotsAvailableAtLevel(99), 5);
  // These levels count from 1. The slots go 1, 2, 3, 5, so the last two positions open together at
  // level 4.
  for (const auto& [position, level] : {std::pair{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 4}})
    EXPECT_EQ(Grounds().GetLevelRequiredForPositionUnlock(position), level);
}

}  // namespace

}  // namespace velmora
