#include "game/tutorials/character_selection_strategy.h"

#include "game/heroes/abilities/ability.h"
#include "game/heroes/character.h"
#include "game/heroes/progression/progression_system.h"
#include "support/hero_test.h"

namespace velmora {
namespace {

class CharacterSelectionStrategyTest : public HeroTest {};

// The training lesson opens the hero's first skill and has the player buy a level of it: a hero is for the lesson
// only when their points buy one there, not merely when they have a point to spend.
TEST_F(CharacterSelectionStrategyTest, AHeroCanTrainForTheLessonOnlyWhenTheirPointsBuyALevelOfTheFirstSkill) {
  struct Case {
    const char* what;
    int32_t points;
    int32_t levelsHeld;  // of damage and of cooldown, whose next level costs one point more
    int32_t rank;
    bool forTheLesson;
  };
  for (const Case& c : {
           Case{"no points", 0, 0, 1, false},
           Case{"a point for a first level", 1, 0, 1, true},
           Case{"a point short of a second level", 1, 1, 1, false},
           Case{"enough for a second level", 2, 1, 1, true},
           Case{"as far as the rank allows", 9, 2, 1, false},
           Case{"a rank later", 9, 2, 2, true},
       }) {
    SCOPED_TRACE(c.what);
    const auto hero =
        HeroBuilder()
            .Kind([](CharacterBaseData& kind) { kind.abilities = {DefineAbility(Upgradable(AbilityType::Ranged))}; })
            .WithAbility(Upgradable(AbilityType::Ranged))
            .Level(10, c.rank)
            .Build();
    Ability& first = *hero->Abilities().front();
    first.Data().damageLevel = first.Data().cooldownLevel = c.levelsHeld;
    hero->SetUpgradePoints(c.points);
    EXPECT_EQ(CharacterSelectionStrategy::CanTrainCharacter(*hero), c.forTheLesson);
  }
}

// A later skill that the points would buy does not make up for a first skill they cannot.
TEST_F(CharacterSelectionStrategyTest, PointsThatOnlyBuyALaterSkillDoNotCount) {
  const auto hero = HeroBuilder().WithAbility(Upgradable(AbilityType::Ranged)).Level(10).Build();
  hero->SetUpgradePoints(5);
  ASSERT_TRUE(ProgressionSystem::CanUpgradeAbility(*hero, *hero->Abilities()[1]));
  EXPECT_FALSE(CharacterSelectionStrategy::CanTrainCharacter(*hero));
}

}  // namespace
}  // namespace velmora
