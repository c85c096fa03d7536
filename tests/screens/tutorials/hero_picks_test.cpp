#include <gtest/gtest.h>

#include "game/data/heroes/character_base_data.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "screens/tutorials/hero_selection_steps.h"
#include "support/fakes/fake_session.h"
#include "support/hero_builder.h"
#include "support/hero_test.h"

namespace velmora {
namespace {

// A hero-picking step that picks among this player's heroes, as it does once it has opened the army screen.
template <class Step>
struct Picking : Step {
  explicit Picking(Ref<Player> player) { this->localPlayer = std::move(player); }
};

class HeroPicksTest : public HeroTest {
 protected:
  void SetUp() override {
    HeroTest::SetUp();
    // Whatever the starting hero's class, they are out of the picks.
    for (const Ref<Character>& hero : LocalPlayer().AllCharacters()) hero->SetCurrHealth(0);
  }

  Ref<Character> Priest(int32_t level, CharacterWorldStatus status = CharacterWorldStatus::Reserves,
                        const char* className = "Priest01") {
    const Ref<Character> hero =
        Recruit(HeroBuilder().Kind([className](CharacterBaseData& kind) { kind.charClass = className; }).Level(level));
    hero->SetStatus(status);
    return hero;
  }
};

// The class is matched as written, the lowest of it is picked, and of two as low the first in the player's list.
TEST_F(HeroPicksTest, TheLowestHeroOfTheClassIsPickedAndTheFirstOfEquals) {
  Picking<SelectCharacterByIdTutorialStep> step(Get<FakeSession>().LocalPlayer());
  EXPECT_FALSE(step.PickHero());
  Priest(2, CharacterWorldStatus::Reserves, "priest01");
  const Ref<Character> seasoned = Priest(6);
  EXPECT_EQ(step.PickHero(), seasoned);
  const Ref<Character> first = Priest(4, CharacterWorldStatus::Party);
  Priest(4);
  EXPECT_EQ(step.PickHero(), first);
}

// Only a living hero in the party or the reserves is picked, unless the step looks beyond them.
TEST_F(HeroPicksTest, AHeroAtWorkIsPickedOnlyWhenTheStepLooksBeyondTheArmyAndADeadOneNever) {
  Picking<SelectCharacterByIdTutorialStep> step(Get<FakeSession>().LocalPlayer());
  const Ref<Character> training = Priest(1, CharacterWorldStatus::Training);
  const Ref<Character> dead = Priest(1, CharacterWorldStatus::Reserves);
  dead->SetCurrHealth(0);
  const Ref<Character> reserve = Priest(3);
  EXPECT_EQ(step.PickHero(), reserve);
  step.shouldIgnoreWorldStatus = true;
  EXPECT_EQ(step.PickHero(), training);
}

}  // namespace
}  // namespace velmora
