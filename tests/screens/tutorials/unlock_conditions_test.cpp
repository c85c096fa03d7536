/*
 * Checks two unlock conditions against a live player: one compares the kingdom's level with a
 * target, the other looks for a hurt hero. Each test changes the player's state and then asks
 * through one helper, which initializes the condition with the active scene's container before
 * every reading, so one condition object serves many cases.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/di/container.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "game/save/player_data.h"
#include "screens/tutorials/tutorial_unlock_conditions.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

// The conditions that lessons wait for, read in the story map's scene as a scenario there reads them.
class UnlockConditionsTest : public ScreenTest {
 protected:
  void SetUp() override {
    StartNewPlayer();
    LoadScene("HomeScene");
  }

  bool Holds(TutorialUnlockCondition& condition) const {
    condition.Initialize(driver.GetEngine().Scenes().ActiveScene()->GetContainer());
    return condition.IsUnlocked();
  }
};

TEST_F(UnlockConditionsTest, TheKingdomsLevelIsComparedByTheConditionsModeAndInclusiveness) {
  using Mode = KingdomLevelUnlockCondition::Mode;
  struct Case {
    Mode mode;
    bool isInclusive;
    int32_t level;
    bool holds;
  };
  // The target stays at 5, so level 5 is the boundary: LessThan holds there when inclusive and
  // fails when not. EqualTo pays no heed to the flag, holding at 5 without it and failing at 6
  // with it.
  const std::vector<Case> cases = {
      {Mode::LessThan, true, 5, true},    {Mode::LessThan, false, 5, false},    {Mode::LessThan, false, 4, true},
      {Mode::GreaterThan, true, 5, true}, {Mode::GreaterThan, false, 5, false}, {Mode::GreaterThan, false, 6, true},
      {Mode::EqualTo, false, 5, true},    {Mode::EqualTo, true, 6, false},
  };
  KingdomLevelUnlockCondition condition;
  condition.targetKingdomLevel = 5;
  for (const Case& each : cases) {
    SCOPED_TRACE(ToString(each.mode) + (each.isInclusive ? " inclusive at " : " at ") + std::to_string(each.level));
    Me().Data().kingdomData.kingdomLevel = each.level;
    condition.mode = each.mode;
    condition.isInclusive = each.isInclusive;
    EXPECT_EQ(Holds(condition), each.holds);
  }
  // A value that is none of the modes makes the condition throw instead of quietly answering
  // false.
  condition.mode = static_cast<Mode>(3);
  EXPECT_THROW(Holds(condition), std::out_of_range);
}

// A hero is hurt for the lesson of the inn once below 97 % of their health.
TEST_F(UnlockConditionsTest, LowHealthIsAHeroUnder97PercentOfTheirHealth) {
  TutorialHpGettingLowCondition condition;
  // Everyone starts at full health, so the first hero's health alone decides the later readings.
  for (const Ref<Character>& hero : Me().AllCharacters()) hero->FullHeal("Campaigns");
  EXPECT_FALSE(Holds(condition));
  Character& hero = *Me().AllCharacters().front();
  const int32_t full = hero.MaxHealth();
  // Rounding up keeps the health at or above the limit, and rounding down below keeps it under:
  // with 130 at full, 126.1 becomes 127, while 96 % gives 124.8 and so 124.
  hero.SetHealth("Campaigns", static_cast<int32_t>(std::ceil(full * 0.97)));
  EXPECT_FALSE(Holds(condition));
  hero.SetHealth("Campaigns", static_cast<int32_t>(std::floor(full * 0.96)));
  EXPECT_TRUE(Holds(condition));
}

}  // namespace
}  // namespace velmora
