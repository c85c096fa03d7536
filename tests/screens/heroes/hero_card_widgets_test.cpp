/*
 * Shows hero card widgets in a running scene and checks the active flags, sprites and texts they
 * end up with. The tests set up a hero, a hand-built status or an orb balance, hand it to the
 * widget through Init, LoadStatus or a similar call, and then read the result back from the scene
 * objects. The status tests load several statuses into one container in turn, so they also check
 * what an earlier load leaves behind. The slider tests build on the same fixture and work on the
 * new player's own orbs, which are counted per hero kind and not per copy.
 */
#include <gmock/gmock.h>

#include "core/di/container.h"
#include "core/text/format.h"
#include "engine/controls/slider.h"
#include "engine/view.h"
#include "game/battle/effects/character_battle_status.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/heroes/character_class_data.h"
#include "game/data/heroes/characters_base_data.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "game/rewards/records/player_reward.h"
#include "game/session/game_flow.h"
#include "screens/heroes/card/character_description_dialog.h"
#include "screens/ui/avatars/character_stars.h"
#include "screens/ui/dialogs/status_params.h"
#include "screens/ui/rewards/reward_cell.h"
#include "screens/ui/sliders/hero_orbs_slider.h"
#include "screens/ui/tables/prefabe_store_manager.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

using testing::ElementsAre;

// Gives each test a new player, so that heroes and orbs gained in one test don't reach the next.
// The helpers build statuses in code and look up rows by their type, which keeps the tests
// independent of the rows' order in the prefab.
class HeroCardWidgetsTest : public ScreenTest {
 protected:
  void SetUp() override { StartNewPlayer(); }

  // Statuses of the game's own, whose icons exist.
  static std::vector<int32_t> KnownStatusIds(size_t count) {
    std::vector<int32_t> ids;
    for (const auto& status : DataLoader::LoadBattleStatusesData().allStatuses) {
      // The result is shorter than asked when the data holds fewer statuses. MakeStatus takes the
      // front of it, so at least one must exist.
      if (ids.size() < count) ids.push_back(status->id);
    }
    return ids;
  }

  static Ref<CharacterBattleStatus> MakeStatus(int32_t duration, int32_t chance, size_t effects,
                                               std::vector<int32_t> negates = {},
                                               StatusOriginTypes origin = StatusOriginTypes::Default) {
    auto data = MakeRef<CharacterBattleStatusData>();
    // A real id is borrowed so that an icon can be found; the other fields set here are the test's
    // own.
    data->id = KnownStatusIds(1).front();
    data->name = "Stone Skin";
    data->origin = origin;
    data->negatesStatuses = std::move(negates);
    CharacterBattleStatusLevelData level{.duration = duration, .chance = chance};
    for (size_t i = 0; i < effects; ++i) {
      // The powers differ from effect to effect: three effects get 5, 10 and 15.
      level.effects.push_back(StatModifier{.type = StatModifierTypes::Hero,
                                           .power = 5.0f * static_cast<float>(i + 1),
                                           .calc = ModifyTypes::Add,
                                           .characterStat = CharacterStats::Strength});
    }
    data->levels = {level};
    return MakeRef<CharacterBattleStatus>(data, 1);
  }

  static std::vector<bool> Shown(const std::vector<Weak<SceneObject>>& objects) {
    std::vector<bool> shown;
    // Order and length are kept, so an ElementsAre on the result also checks how many objects
    // there are, hidden ones included.
    for (const auto& object : objects) shown.push_back(object->IsActiveSelf());
    return shown;
  }

  static StatusParam& Row(SceneObject& container, CharacterBattleStatus::ParamTypes type) {
    // The search has to reach hidden rows as well, because tests fetch a row and then expect it to
    // be inactive.
    for (const auto& row : container.GetAllInChildren<StatusParam>()) {
      if (row->Type() == type) return *row;
    }
    // The method returns a reference and has no null to give back. The exception fails the running
    // test instead.
    throw std::logic_error("no such row");
  }

  static std::string TextOf(StatusParam& row, const std::string& id) {
    return row.Object().Find(id)->Get<Text>()->GetText();
  }
};

TEST_F(HeroCardWidgetsTest, StarsLightTheRankAndMarkTheAscendedOnes) {
  const Weak<SceneObject> shown = driver.Show("theme/hero_stars");
  auto& stars = *shown->Get<CharacterStars>();
  const auto images = shown->Children();
  const auto& sprites = PrefabeStoreManager::Instance().starSprites;
  // Rank 4 with 2 ascended: four of the six images are lit, the first two with the ascended
  // sprite, and the third is the first to carry the plain one.
  stars.Init(4, 2);
  EXPECT_THAT(Shown(images), ElementsAre(true, true, true, true, false, false));
  EXPECT_EQ(images[0]->Get<Image>()->GetSprite(), sprites.ascendedSprite);
  EXPECT_EQ(images[2]->Get<Image>()->GetSprite(), sprites.StarsByRank().first);

  // Following a hero redraws at its rank-ups, and only the latest hero's.
  const auto first = MakeRef<Character>(278, 1);
  const auto second = MakeRef<Character>(279, 1);
  stars.Init(first);
  EXPECT_THAT(Shown(images), ElementsAre(true, false, false, false, false, false));
  stars.Init(second);
  // The signals are raised by hand and no rank is changed, so a redraw must still give the single
  // star of the second hero.
  first->onRankUp();
  second->onRankUp();
  EXPECT_THAT(Shown(images), ElementsAre(true, false, false, false, false, false));
  // An empty hero hides the whole widget, not just its stars.
  stars.Init(Ref<Character>());
  EXPECT_FALSE(shown->IsActiveSelf());
}

TEST_F(HeroCardWidgetsTest, EffectRowsGrowWithTheStatusAndHideWhenNotNeeded) {
  SceneObject& container = *driver.Show("heroes/card/status_params");
  auto& params = *container.Get<StatusParamsContainer>();
  const auto hero = MakeRef<Character>(278, 1);
  // Two turns, a chance of 100 and three effects: this makes three effect rows, the plural word,
  // and no chance row, since a certain status has nothing to tell there.
  params.LoadStatus(hero, MakeStatus(2, 100, 3));
  ASSERT_EQ(params.EffectRows().size(), 3u);
  for (const auto& row : params.EffectRows()) EXPECT_TRUE(row->IsActiveSelf());
  EXPECT_EQ(TextOf(Row(container, StatusParamTypes::Duration), "valueText"), "2");
  EXPECT_EQ(TextOf(Row(container, StatusParamTypes::Duration), "valueDescription"), "TURNS");
  EXPECT_FALSE(Row(container, StatusParamTypes::SuccessChance).IsActiveSelf()) << "a sure status";

  params.LoadStatus(hero, MakeStatus(1, 60, 1));
  std::vector<Weak<SceneObject>> rows;
  // Shown works on scene objects, so each row component is replaced by the object it sits on.
  for (const auto& row : params.EffectRows()) rows.push_back(&row->Object());
  // Rows are kept for reuse: after three effects and then one, EffectRows still holds three
  // entries, of which the last two are hidden.
  EXPECT_THAT(Shown(rows), ElementsAre(true, false, false));
  EXPECT_EQ(TextOf(Row(container, StatusParamTypes::Duration), "valueDescription"), "TURN");
  EXPECT_TRUE(Row(container, StatusParamTypes::SuccessChance).IsActiveSelf());
  EXPECT_EQ(TextOf(Row(container, StatusParamTypes::SuccessChance), "valueText"), "60");

  // For a status that comes from a location, words take the place of the number of turns, here
  // with a duration of 0 and no effects.
  params.LoadStatus(hero, MakeStatus(0, 100, 0, {}, StatusOriginTypes::Location));
  EXPECT_EQ(TextOf(Row(container, StatusParamTypes::Duration), "valueText"), "POSITION BASED");
}

// The icons that a shorter list hid were once never shown again.
TEST_F(HeroCardWidgetsTest, NegatedStatusIconsComeBackForALongerList) {
  SceneObject& container = *driver.Show("heroes/card/status_params");
  auto& params = *container.Get<StatusParamsContainer>();
  const auto hero = MakeRef<Character>(278, 1);
  const std::vector<int32_t> ids = KnownStatusIds(3);
  // Looked up afresh at each call, so that icons added by a later load are seen too.
  const auto icons = [&] { return Row(container, StatusParamTypes::Negates).Object().Find("statuses")->Children(); };

  params.LoadStatus(hero, MakeStatus(2, 100, 1, ids));
  EXPECT_THAT(Shown(icons()), ElementsAre(true, true, true));
  params.LoadStatus(hero, MakeStatus(2, 100, 1, {ids[0]}));
  EXPECT_THAT(Shown(icons()), ElementsAre(true, false, false));
  // The lists run 3, 1, 2 entries long. The second icon was hidden by the middle load and has to
  // come back now, while the third stays hidden.
  params.LoadStatus(hero, MakeStatus(2, 100, 1, {ids[1], ids[2]}));
  EXPECT_THAT(Shown(icons()), ElementsAre(true, true, false));
  const auto& sprites = PrefabeStoreManager::Instance().abilitySprites;
  // Showing the icon again is not enough: its place in the list now belongs to ids[2], where the
  // first load had ids[1], so the sprite must be set anew.
  EXPECT_EQ(icons()[1]->Get<Image>()->GetSprite(), sprites.SpriteForStatus(ids[2]));

  // With nothing negated the whole row goes, not only its icons.
  params.LoadStatus(hero, MakeStatus(2, 100, 1));
  EXPECT_FALSE(Row(container, StatusParamTypes::Negates).IsActiveSelf());
}

TEST_F(HeroCardWidgetsTest, TheDescriptionNamesTheClassesTheHeroFaresWellAndBadlyAgainst) {
  const Weak<SceneObject> shown = driver.Show("heroes/card/description_dialog");
  auto& dialog = *shown->Get<CharacterDescriptionDialog>();
  const auto hero = MakeRef<Character>(278, 1);
  dialog.InitWithCharacter(*hero);
  driver.Run(1);
  EXPECT_TRUE(driver.Sees("\"" + hero->BaseData().displayName + "\""));
  const CharacterClassData* own = nullptr;
  // The expected values are worked out from the class data, so the test holds when the strengths
  // and weaknesses of a class are changed there.
  for (const auto& classData : DataLoader::GetCharactersClassData()) {
    if (classData->id == hero->ClassId()) own = classData.Get();
  }
  ASSERT_TRUE(own);
  const auto count = [&](CharacterClassEffectTypes type) {
    return std::ranges::count_if(own->effects, [&](const CharacterClassEffect& e) { return e.type == type; });
  };
  // The "none" object and the first entry exclude each other: with no strong effect strongNone
  // shows and strong1 doesn't, and with one or more it is the other way round.
  EXPECT_EQ(shown->Find("strongNone")->IsActiveSelf(), count(CharacterClassEffectTypes::Strong) == 0);
  EXPECT_EQ(shown->Find("weakNone")->IsActiveSelf(), count(CharacterClassEffectTypes::Weak) == 0);
  EXPECT_EQ(shown->Find("strong1")->IsActiveSelf(), count(CharacterClassEffectTypes::Strong) > 0);
}

// Adds the orbs slider, taken from the reward cell it lives in, to the fixture's new player.
class HeroOrbsSliderTest : public HeroCardWidgetsTest {
 protected:
  HeroOrbsSlider& Slider() {
    SceneObject& cell = *driver.Show("rewards/reward_orbs_cell");
    // The slider may be inactive in a freshly shown cell, so the search includes inactive objects
    // and the next step turns it on. Each call shows another cell, so a test should keep the
    // reference it got.
    const auto slider = cell.GetInChildren<HeroOrbsSlider>(Search::IncludeInactive);
    slider->Object().SetActive(true);
    return *slider;
  }
  Ref<Player> LocalPlayer() { return GetContainer().Resolve<GameFlow>().LocalPlayer(); }
  // This hides the two-argument TextOf of the base class; a test of this fixture that needs the
  // other one must qualify it.
  static std::string TextOf(HeroOrbsSlider& slider) { return slider.Object().GetInChildren<Text>()->GetText(); }
  // A hero kind the player has none of.
  static Ref<CharacterBaseData> UnownedKind(const Player& player) {
    for (const auto& data : DataLoader::GetCharactersBaseData().InitializedCharactersBaseDatas()) {
      // Kinds that orbs can recruit are passed over, so the caller starts from a kind without a
      // recruit cost. The result is empty if no kind fits, which the caller has to check.
      if (data->type != CharacterTypes::CharacterTypeHero || data->fractionCost > 0) continue;
      if (std::ranges::none_of(player.AllCharacters(),
                               [&](const Ref<Character>& h) { return h->BaseId() == data->id; }))
        return data;
    }
    return {};
  }
};

TEST_F(HeroOrbsSliderTest, CountsTowardsTheNextRankOfTheBestCopyBelowTheTop) {
  const Ref<Character> hero = Me().AllCharacters().front();
  const Ref<Character> second = Character::CreateWithBaseInitials(hero->BaseId());
  ASSERT_TRUE(Me().AddCharacterToPlayer(second, -1, true, true));
  // Rank 6 is the top, so this copy has nothing left to count towards and the slider must choose
  // the other, at rank 3, although it joined later.
  hero->SetRank(6);
  second->SetRank(3);
  Me().AddEvoItem(hero->BaseId(), 12, "test");
  HeroOrbsSlider& slider = Slider();
  slider.Init(LocalPlayer(), hero->BaseId());
  EXPECT_EQ(slider.GetCharacter().Get(), second.Get());
  // The wide form has spaces around the slash, while the small cell's form below has none.
  EXPECT_EQ(TextOf(slider), Format("12 / {0}", second->EvoItemsToRankup()));
  // Orbs gained while it is shown redraw it.
  Me().AddEvoItem(hero->BaseId(), 3, "test");
  EXPECT_EQ(TextOf(slider), Format("15 / {0}", second->EvoItemsToRankup()));
  // A reward cell counts what it shows, in a small cell.
  slider.UpdateSliderValues(20, false);
  // The 20 is for display alone. The player still holds 12 + 3 = 15, which the last check shows
  // again.
  EXPECT_EQ(TextOf(slider), Format("20/{0}", second->EvoItemsToRankup()));
  // A copy at the top rank alone has only its orbs to count.
  slider.Init(LocalPlayer(), hero);
  // Given a hero instead of a kind, the slider stays with that copy, even though one of lower rank
  // is owned.
  EXPECT_TRUE(slider.IsCharacterMaxRank());
  EXPECT_EQ(TextOf(slider), "15");
}

TEST_F(HeroOrbsSliderTest, AnOrbRewardShowsWhereTheOrbsWonTakeTheHero) {
  const Ref<Character> hero = Me().AllCharacters().front();
  Me().AddEvoItem(hero->BaseId(), 5, "test");
  SceneObject& cell = *driver.Show("rewards/reward_orbs_cell");
  cell.Get<RewardEvoItemCell>()->LoadReward(LocalPlayer(),
                                            MakeRef<PlayerReward>(RewardType::evoItem, 7, hero->BaseId()), false);
  // The search leaves out inactive objects, so finding the slider also shows that the cell turned
  // it on.
  const auto slider = cell.GetInChildren<HeroOrbsSlider>();
  ASSERT_TRUE(slider) << "shown for a player";
  // The 5 orbs held and the 7 of the reward are shown as one sum of 12, in the small cell's form.
  EXPECT_EQ(TextOf(*slider), Format("12/{0}", hero->EvoItemsToRankup()));
  TakePicture(driver, "orb_reward");
}

TEST_F(HeroOrbsSliderTest, AKindRecruitedFromOrbsCountsTowardsItsRecruitUntilOwned) {
  const Ref<CharacterBaseData> kind = UnownedKind(Me());
  ASSERT_TRUE(kind);
  Me().AddEvoItem(kind->id, 12, "test");
  HeroOrbsSlider& slider = Slider();
  slider.Init(LocalPlayer(), kind->id);
  EXPECT_EQ(TextOf(slider), "12") << "a kind that no orbs recruit only counts them";
  // The slider is given just the id and reads the cost from the shared data, so the change is made
  // there and the old cost kept for later.
  const int32_t cost = std::exchange(kind->fractionCost, 30);
  slider.Init(LocalPlayer(), kind->id);
  EXPECT_TRUE(slider.IsFractionedAndUnowned());
  EXPECT_EQ(TextOf(slider), "12 / 30");
  // The data outlives the test, so the cost must be put back. The checks in between are EXPECTs,
  // which carry on after a failure; an ASSERT there could return before this line.
  kind->fractionCost = cost;
}

// A slider made ready while hidden, as a dialog's cells are before it opens, shows its count once shown, and follows
// the orbs again after being hidden and shown.
TEST_F(HeroOrbsSliderTest, ASliderMadeReadyWhileHiddenCountsOnceShown) {
  const Ref<Character> hero = Me().AllCharacters().front();
  Me().AddEvoItem(hero->BaseId(), 4, "test");
  HeroOrbsSlider& slider = Slider();
  slider.Object().SetActive(false);
  slider.Init(LocalPlayer(), hero->BaseId());
  slider.Object().SetActive(true);
  const std::string toRank = Format(" / {0}", hero->EvoItemsToRankup());
  EXPECT_EQ(TextOf(slider), "4" + toRank);
  slider.Object().SetActive(false);
  slider.Object().SetActive(true);
  // This gain comes after the slider was hidden and shown again, so 4 + 2 = 6 appears only if it
  // listens to the orbs once more.
  Me().AddEvoItem(hero->BaseId(), 2, "test");
  EXPECT_EQ(TextOf(slider), "6" + toRank);
}

TEST_F(HeroOrbsSliderTest, AGainCountsUpFromTheOldBalanceInAboutASecond) {
  const Ref<Character> hero = Me().AllCharacters().front();
  Me().AddEvoItem(hero->BaseId(), 10, "test");
  HeroOrbsSlider& slider = Slider();
  slider.Object().SetActive(false);
  // The last argument is the gain: a balance of 10 less a gain of 10 starts the count at 0. The
  // slider is hidden during Init, so the count begins when it is shown.
  slider.Init(LocalPlayer(), hero->BaseId(), {}, 10);
  slider.Object().SetActive(true);
  const std::string toRank = Format(" / {0}", hero->EvoItemsToRankup());
  EXPECT_EQ(TextOf(slider), "0" + toRank);
  // Half a second in, the number must have left 0 and not yet reached 10. The further 0.7 seconds
  // bring the total to 1.2, past the end of the count.
  driver.Run(0.5);
  EXPECT_NE(TextOf(slider), "0" + toRank);
  EXPECT_NE(TextOf(slider), "10" + toRank);
  driver.Run(0.7);
  EXPECT_EQ(TextOf(slider), "10" + toRank);
}

}  // namespace
}  // namespace velmora
