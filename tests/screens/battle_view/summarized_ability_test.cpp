/*
 * Checks the row that sums up a hero's power or one ability, and the arrows that tell how a chosen
 * artifact would change it. The fixture starts a new player, loads a tiny scene holding just this
 * row, and keeps the player's first hero. Each test fills the row with Load, then passes an
 * artifact to Refresh and looks at which parts are switched on.
 */
#include "screens/ui/avatars/summarized_ability.h"
#include "core/di/container.h"
#include "core/text/number_text.h"
#include "engine/assets/assets.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/text.h"
#include "game/battle/effects/stat_modifier.h"
#include "game/data/artifacts/artifact_data.h"
#include "game/heroes/abilities/ability.h"
#include "game/heroes/character.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"
#include "game/player/player.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

class SummarizedAbilityTest : public ScreenTest {
 protected:
  void SetUp() override {
    StartNewPlayer();
    GetContainer().Resolve<IPlayerViewingContextManager>().PushContext(PlayerViewingContext::DEFAULT_HEAL,
                                                                       PlayerViewingContextSource::HomeScene);
    // The scene's text must be provided before Load asks for it by name; the driver then runs
    // briefly before the row is looked up.
    driver.GetEngine().GetAssets().Provide(
        "scenes/summary_test.xml",
        R"(<Scene><Canvas><Include template="battle_view/summarized_ability"/></Canvas></Scene>)");
    GetContainer().Resolve<engine::SceneManager>().Load("SummaryTest");
    driver.Run(0.1);
    row = GetContainer().Resolve<engine::SceneManager>().ActiveScene()->Root().GetInChildren<SummarizedAbility>();
    hero = Me().AllCharacters().at(0);
  }

  // Reads the part's own switch, whatever its parents' state, so an arrow can be off while the
  // "arrows" object around it is on.
  bool Shown(const char* part) { return row->Object().Find(part)->IsActiveSelf(); }
  std::string TextOf(const char* part) { return row->Object().Find(part)->Get<Text>()->PlainText(); }

  static StatModifier HeroStat(float power) {
    StatModifier modifier;
    modifier.type = StatModifierTypes::Hero;
    modifier.calc = ModifyTypes::Add;
    modifier.power = power;
    return modifier;
  }

  Weak<SummarizedAbility> row;
  Ref<Character> hero;
};

TEST_F(SummarizedAbilityTest, TheHeroRowShowsItsPowerAndAnArtifactThatBothRaisesAndLowersItShowsBothArrows) {
  row->Load({.type = SummarizedAbility::Types::Hero, .player = RefTo(&Me()), .hero = hero, .showUpgrades = true});
  EXPECT_EQ(TextOf("value"), ToGameString(hero->Power(), GameStringShortenFormatCondition::From100K));
  EXPECT_EQ(TextOf("description"), "PWR");
  EXPECT_TRUE(Shown("arrows"));
  EXPECT_FALSE(Shown("arrowUp"));
  EXPECT_FALSE(Shown("arrowDown"));

  auto artifact = MakeRef<ArtifactData>();
  // The two modifiers add up to 0, yet both arrows are expected: each modifier counts by its own
  // sign, not by the sum.
  artifact->modifiers = {HeroStat(10), HeroStat(-10)};
  row->Refresh(artifact);
  driver.Run(0.2);
  TakePicture(driver, "summarized_ability");
  EXPECT_TRUE(Shown("arrowUp"));
  EXPECT_TRUE(Shown("arrowDown"));
  EXPECT_FALSE(Shown("upgrades")) << "no badge while an artifact is chosen";

  // An artifact that touches no stat of the hero moves neither arrow.
  StatModifier other;
  other.type = StatModifierTypes::Ability;
  other.abilityTypes = {};
  // The same artifact object is reused with new modifiers, so Refresh has to work the arrows out
  // again and clear both that were on.
  artifact->modifiers = {other};
  row->Refresh(artifact);
  EXPECT_FALSE(Shown("arrowUp"));
  EXPECT_FALSE(Shown("arrowDown"));
}

TEST_F(SummarizedAbilityTest, AnAbilityRowShowsItsTextsAndWithoutAPlayerNoBadgeAndNoArrows) {
  const Ref<Ability> ability = hero->Abilities().at(0);
  // No player is given here, while showUpgrades is still on, so a missing badge comes from the
  // missing player and not from the flag.
  row->Load({.type = SummarizedAbility::Types::Ability,
             .hero = hero,
             .ability = ability,
             .originalAbility = ability,
             .showUpgrades = true});
  const Ability::Strings strings = ability->GetAbilityStrings();
  EXPECT_EQ(TextOf("value"), strings.value);
  EXPECT_EQ(TextOf("description"), strings.desc);
  EXPECT_FALSE(Shown("upgrades"));
  EXPECT_TRUE(Shown("arrows"));
  auto artifact = MakeRef<ArtifactData>();
  artifact->modifiers = {HeroStat(10)};
  row->Refresh(artifact);
  EXPECT_FALSE(Shown("arrowUp")) << "an artifact is shown only to its owner";
}

}  // namespace
}  // namespace velmora
