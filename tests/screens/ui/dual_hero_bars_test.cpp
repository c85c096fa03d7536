/*
 * Checks that hero bars pick their pictures by side and health, follow a hero while shown and
 * catch up after being hidden. The fixture loads a scene with two hero slots, "a" and "b", and a
 * test turns on the bars it needs and hands them a character. From then on it changes the
 * character, not the bars, and reads the slider, its sprites or the level text.
 */
#include "core/build_paths.h"
#include "engine/assets/assets.h"
#include "engine/controls/slider.h"
#include "engine/engine.h"
#include "engine/render/sprite_graphics.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/text.h"
#include "game/data/data_loader.h"
#include "game/data/enums/character_types.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/heroes/character_data.h"
#include "game/heroes/character.h"
#include "screens/ui/avatars/hero_bars.h"
#include "screens/ui/install_common_widgets.h"
#include "support/pictures.h"
#include "support/test_game.h"

namespace velmora {
namespace {

class DualHeroBarsTest : public TestGame {
 protected:
  DualHeroBarsTest() {
    InstallEngine(container, BuildPaths::ContentDir());
    InstallCommonWidgets(container);
    Get<engine::Assets>().Provide(
        "scenes/slots.xml",
        "<Scene><Canvas><Backdrop/><Row gap=\"40\"><HeroSlot id=\"a\"/><HeroSlot id=\"b\"/></Row>"
        "</Canvas></Scene>");
    scene = Get<SceneManager>().Load("Slots");
  }

  // The bars are switched on before they are handed out, because hidden ones don't follow their
  // hero.
  DualHeroBars& Bars(const std::string& slot) {
    auto& bars = *scene->Root().Find(slot + "/dualHeroBars");
    bars.SetActive(true);
    return *bars.Get<DualHeroBars>();
  }
  // The back is the picture on the slider's own node and the fill the one on its moving part, so
  // the two are read from different objects.
  static std::string Back(DualHeroBars& bars) { return bars.hpSlider->Get<Image>()->GetSprite()->Address(); }
  static std::string Fill(DualHeroBars& bars) { return bars.hpSlider->Fill()->Get<Image>()->GetSprite()->Address(); }

  // The type is written into the base data of that id before the character is made from it. The
  // two sides in one test therefore use different ids, or one would change the other's.
  static Ref<Character> Hero(int32_t id, CharacterTypes type) {
    DataLoader::GetCharactersBaseDataByID(id)->type = type;
    return Character::CreateWithBaseInitials(id);
  }

  // A weak handle: the fixture doesn't keep the scene alive, it only reaches into it.
  Weak<engine::Scene> scene;
};

TEST_F(DualHeroBarsTest, AnEnemyGetsTheEnemyBackAndOneFillWhileOursTurnsToTheLowFillAtThirtyPercent) {
  auto& ours = Bars("a");
  auto& theirs = Bars("b");
  const auto hero = Hero(1, CharacterTypes::CharacterTypeHero);
  const auto enemy = Hero(2, CharacterTypes::CharacterTypeEnemy);
  ours.LoadAvatar(hero, false);
  theirs.LoadAvatar(enemy, false);
  EXPECT_EQ(Back(ours), "ui/bar_track");
  EXPECT_EQ(Back(theirs), "ui/bar_track@ui_dark");
  EXPECT_EQ(Fill(ours), "ui/bar_fill@ui_green");
  EXPECT_EQ(Fill(theirs), "ui/bar_fill@ui_red");

  // The bars follow the heroes' health by themselves; exactly 30 % is low.
  hero->SetCurrHealth(hero->MaxHealth() * 3 / 10);
  enemy->SetCurrHealth(enemy->MaxHealth() * 3 / 10);
  EXPECT_FLOAT_EQ(ours.hpSlider->Value(), static_cast<float>(hero->CurrHealth()));
  // Ours changes to the low fill, while an enemy at the same share of its health stays red: the
  // low fill belongs to our side.
  EXPECT_EQ(Fill(ours), "ui/bar_fill@ui_gold");
  EXPECT_EQ(Fill(theirs), "ui/bar_fill@ui_red");

  // The same bars given to the other side take its looks.
  ours.LoadAvatar(enemy, false);
  // No trace of the old side may stay: the back is chosen anew as well as the fill, and the enemy
  // is red even at 30 %.
  EXPECT_EQ(Back(ours), "ui/bar_track@ui_dark");
  EXPECT_EQ(Fill(ours), "ui/bar_fill@ui_red");
  theirs.LoadAvatar(hero, false);
  // The hero still has 30 % of its health, so the low fill shows at once, without waiting for
  // another change.
  EXPECT_EQ(Fill(theirs), "ui/bar_fill@ui_gold");
  TakePicture(Get<engine::Engine>(), "dual_hero_bars");
}

TEST_F(DualHeroBarsTest, HiddenBarsStopFollowingTheHeroAndCatchUpWhenShownAgain) {
  auto& bars = Bars("a");
  const auto hero = Hero(1, CharacterTypes::CharacterTypeHero);
  bars.LoadAvatar(hero, false);
  bars.Object().SetActive(false);
  hero->SetCurrHealth(hero->MaxHealth() / 2);
  // The hero is at half health by now, but the hidden bar still shows the full value from when it
  // was loaded.
  EXPECT_FLOAT_EQ(bars.hpSlider->Value(), static_cast<float>(hero->MaxHealth()));
  bars.Object().SetActive(true);
  // Showing the bar is enough to bring it up to date; the hero isn't loaded a second time.
  EXPECT_FLOAT_EQ(bars.hpSlider->Value(), static_cast<float>(hero->MaxHealth() / 2));
  // Shown again, it follows the hero again.
  hero->SetCurrHealth(hero->MaxHealth() / 4);
  EXPECT_FLOAT_EQ(bars.hpSlider->Value(), static_cast<float>(hero->MaxHealth() / 4));
}

TEST_F(DualHeroBarsTest, AHiddenExperienceBarShowsTheLevelGainedMeanwhileWhenShownAgain) {
  auto& bar = *scene->Root().Find("a/heroStats");
  bar.SetActive(true);
  const auto hero = Hero(1, CharacterTypes::CharacterTypeHero);
  bar.Get<HeroBar>()->LoadAvatar(hero, false);
  // A reference to the label itself, so later reads give its current text and not a copy from this
  // point.
  const auto& level = *bar.Find("levelText")->Get<Text>();
  EXPECT_EQ(level.GetText(), std::to_string(hero->DisplayLevel()));
  bar.SetActive(false);
  // The level is raised directly in the data while the bar is hidden, so the new number must come
  // from the bar reading its hero again when enabled.
  hero->Data()->level += 4;
  bar.SetActive(true);
  // Compared with the display level and not the raw one, since that is what the label shows.
  EXPECT_EQ(level.GetText(), std::to_string(hero->DisplayLevel()));
}

}  // namespace
}  // namespace velmora
