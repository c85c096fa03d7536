#include <fmt/format.h>
#include <gmock/gmock.h>

#include <stdexcept>

#include "core/di/container.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/battle/effects/battle_rule.h"
#include "game/data/data_loader.h"
#include "game/data/enums/character_faction.h"
#include "game/data/enums/character_world_status.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/heroes/character_class_data.h"
#include "game/data/heroes/characters_base_data.h"
#include "game/heroes/character.h"
#include "game/maps/overworld/overworld_location.h"
#include "game/player/player.h"
#include "screens/heroes/list/all_heroes_cell.h"
#include "screens/heroes/list/all_heroes_sorting.h"
#include "screens/heroes/list/all_heroes_visuals.h"
#include "screens/heroes/selection/all_heroes_filter_selection.h"
#include "screens/party/i_party_mgmt_ui_controller.h"
#include "support/log_capture.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

using testing::Contains;
using testing::HasSubstr;
using Kind = AllHeroesFilterSelectionTypes;

class AllHeroesGridTest : public ScreenTest {
 protected:
  void SetUp() override { StartNewPlayer(); }

  // Heroes of the player of as many kinds, last used at times 1, 2, 3, ...
  std::vector<Ref<Character>> Heroes(int count) {
    std::vector<Ref<Character>> heroes;
    for (const auto& data : DataLoader::GetCharactersBaseData().InitializedCharactersBaseDatas()) {
      if (std::ssize(heroes) == count) break;
      if (data->type != CharacterTypes::CharacterTypeHero) continue;
      if (data->id == STARTING_HERO) continue;
      const Ref<Character> hero = Character::CreateWithBaseInitials(data->id);
      if (!Me().AddCharacterToPlayer(hero, -1, true, true)) continue;
      hero->recentTime = std::ssize(heroes) + 1;
      heroes.push_back(hero);
    }
    return heroes;
  }

  static int ByTime(const Character& a, const Character& b) { return static_cast<int>(a.recentTime - b.recentTime); }
  static std::vector<int64_t> Times(const std::vector<Ref<Character>>& heroes) {
    std::vector<int64_t> times;
    for (const auto& hero : heroes) times.push_back(hero->recentTime);
    return times;
  }
};

TEST_F(AllHeroesGridTest, TheChosenHeroesComeFirstAndAreNotCountedWhenTheyFailTheFilter) {
  const auto heroes = Heroes(6);
  AllHeroesVisualsSorter sorter;
  std::vector<Ref<Character>> result{heroes[0]};  // cleared, not appended to
  // Times 1 and 4 are chosen; the filter lets only odd times through, so time 4 fails it but is listed.
  const std::vector<Ref<Character>> selected{heroes[0], heroes[3]};
  const auto odd = [](const Character& hero) { return hero.recentTime % 2 == 1; };
  const int32_t count =
      sorter.SortHeroes(heroes, selected, {}, odd, ByTime, false, PrecalculateSortCriteria::None, result);
  EXPECT_EQ(count, 3);  // times 1, 3 and 5
  EXPECT_EQ(Times(result), (std::vector<int64_t>{4, 1, 5, 3}));
  // Heroes the screen does not offer are neither listed nor counted; ascending turns both parts round.
  const auto notFive = [](const Character& hero) { return hero.recentTime != 5; };
  EXPECT_EQ(sorter.SortHeroes(heroes, selected, notFive, odd, ByTime, true, PrecalculateSortCriteria::None, result), 2);
  EXPECT_EQ(Times(result), (std::vector<int64_t>{1, 4, 3}));
}

TEST_F(AllHeroesGridTest, ASortThatFailsShowsEveryHeroUnsortedAndSaysSo) {
  const auto heroes = Heroes(4);
  LogCapture log;
  AllHeroesVisualsSorter sorter;
  std::vector<Ref<Character>> result;
  const auto failing = [](const Character&, const Character&) -> int { throw std::out_of_range("no class value"); };
  const auto none = [](const Character&) { return false; };
  EXPECT_EQ(sorter.SortHeroes(heroes, {}, {}, none, failing, false, PrecalculateSortCriteria::None, result), 0);
  const auto always = [](const Character&) { return true; };
  EXPECT_EQ(sorter.SortHeroes(heroes, {}, {}, always, failing, false, PrecalculateSortCriteria::None, result), 4);
  EXPECT_EQ(result, heroes);
  EXPECT_THAT(log.reports, Contains(HasSubstr("Exception while sorting, see breadcrumbs")));
  EXPECT_THAT(log.breadcrumbs, Contains(HasSubstr("no class value")));
  EXPECT_THAT(TakeErrors(), HasSubstr("Exception while sorting, see breadcrumbs"));
}

TEST_F(AllHeroesGridTest, TheFilterLetsThroughByStatusPlaceAndRank) {
  const auto heroes = Heroes(3);
  heroes[0]->SetStatus(CharacterWorldStatus::Mining);
  heroes[0]->SetUniqueAssignmentLocation(OverworldLocation(1, 2, 7));
  heroes[1]->SetStatus(CharacterWorldStatus::Mining);
  heroes[1]->SetUniqueAssignmentLocation(OverworldLocation(1, 2, 9));
  heroes[2]->SetStatus(CharacterWorldStatus::Reserves);
  heroes[2]->SetRank(2);
  struct Case {
    AllHeroesSorting::Filter filter;
    std::vector<bool> shown;
  };
  const Case cases[] = {
      {{}, {true, true, true}},
      {{.status = CharacterWorldStatus::Mining}, {true, true, false}},
      {{.status = CharacterWorldStatus::Mining, .mapIds = {9, 11}}, {false, true, false}},
      {{.rank = 2}, {false, false, true}},
      // Map ids mean nothing to the entry that lets every status through.
      {{.status = CharacterWorldStatus::Init, .mapIds = {9}}, {true, true, true}},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    for (size_t h = 0; h < heroes.size(); ++h) {
      EXPECT_EQ(cases[i].filter.ShouldShowCharacter(*heroes[h]), cases[i].shown[h]) << "case " << i << " hero " << h;
    }
  }
}

class AllHeroesBarTest : public AllHeroesGridTest {
 protected:
  Weak<AllHeroesVisuals> OpenArmy() {
    const auto heroes = Heroes(8);
    Me().UpdateCharacterInfo(heroes[0], 0, CharacterWorldStatus::Party, {});
    LoadScene("HomeScene");
    Container& home = driver.GetEngine().Scenes().Find("HomeScene")->GetContainer();
    home.Resolve<IPartyMgmtUIController>().ShowFormation();
    driver.Wait("\"Heroes\"");
    driver.Run(1);
    return driver.GetEngine().Scenes().FindFirst<AllHeroesVisuals>();
  }
};

TEST_F(AllHeroesBarTest, TheClearButtonCountsWhileAFilterIsSetAndClearsOnlyWhatThePlayerMayChange) {
  const auto visuals = OpenArmy();
  ASSERT_TRUE(visuals);
  const size_t everyone = visuals->ShownHeroes().size();
  EXPECT_FALSE(driver.Sees("clearFilterButton")) << "nothing to clear yet";
  visuals->SetRank(2);  // the rank alone does not count
  EXPECT_FALSE(driver.Sees("clearFilterButton"));
  visuals->SetRank(-1);

  // The status filter, through its list of choices.
  driver.Tap("statusButton");
  driver.Run(0.3);
  const auto list = driver.GetEngine().Scenes().FindFirst<AllHeroesFilterSelection>();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->Type(), Kind::HeroesStatusFilter);
  const auto& statuses = AllHeroesSorting::StatusFilterList();
  const auto reserves =
      std::ranges::find(statuses, CharacterWorldStatus::Reserves, &AllHeroesSorting::StatusFilterData::status);
  list->ButtonPressed(reserves->title, static_cast<int32_t>(reserves - statuses.begin()));
  driver.Run(0.3);
  EXPECT_EQ(visuals->Status().status, CharacterWorldStatus::Reserves);
  ASSERT_FALSE(visuals->ShownHeroes().empty());
  const auto passing = std::ranges::count_if(
      Me().AllCharacters(), [](const Ref<Character>& h) { return h->Status() == CharacterWorldStatus::Reserves; });
  EXPECT_EQ(visuals->PassingCount(), passing);
  EXPECT_LT(passing, static_cast<int32_t>(everyone)) << "the hero of the party is not in the reserves";
  EXPECT_TRUE(driver.Sees(fmt::format("\"{0}/{1}\"", visuals->ShownHeroes().size(), passing)));
  TakePicture(driver, "army_grid_filtered");

  // A class that the screen fixed stays when the player clears the rest.
  const int32_t classId = Me().AllCharacters().front()->ClassId();
  visuals->SetClass(classId);
  visuals->SetIsFilterInteractable(Kind::HeroesClassFilter, false);
  driver.Tap("clearFilterButton");
  driver.Run(0.3);
  EXPECT_EQ(visuals->Status().status, CharacterWorldStatus::Init);
  EXPECT_EQ(visuals->ClassFilter(), classId);
  EXPECT_TRUE(driver.Sees("clearFilterButton")) << "the fixed class still filters";
  visuals->SetIsFilterInteractable(Kind::HeroesClassFilter, true);
  visuals->ClearFiltersPressed();
  driver.Run(0.3);
  EXPECT_EQ(visuals->ClassFilter(), -1);
  EXPECT_EQ(visuals->ShownHeroes().size(), everyone);
  EXPECT_FALSE(driver.Sees("clearFilterButton"));
}

TEST_F(AllHeroesBarTest, AFallenHerosCellIsLockedAndATapOnItOffersTheRevivalInstead) {
  const auto visuals = OpenArmy();
  ASSERT_TRUE(visuals);
  const Ref<Character> fallen = Me().AllCharacters().back();
  fallen->Kill();
  visuals->RefreshCells();
  driver.Run(0.3);
  const auto cells = driver.GetEngine().Scenes().FindAll<AllHeroesCell>();
  const auto cell = std::ranges::find_if(cells, [&](const auto& c) { return c->GetCharacter() == fallen; });
  ASSERT_NE(cell, cells.end());
  EXPECT_TRUE((*cell)->IsLocked());
  const CharacterWorldStatus before = fallen->Status();
  (*cell)->Pressed();
  driver.Run(0.5);
  EXPECT_EQ(fallen->Status(), before) << "a locked press is not a choice";
  EXPECT_FALSE((*cell)->IsSelected());
  driver.Wait("\"Heroes ready to fight\"");
  driver.Run(0.5);
  TakePicture(driver, "army_revive_from_grid");
}

TEST_F(AllHeroesBarTest, TheCellsShowTheValueTheGridIsSortedByInPlaceOfTheName) {
  const auto visuals = OpenArmy();
  ASSERT_TRUE(visuals);
  const Ref<Character> first = visuals->ShownHeroes().front();
  struct Case {
    const char* title;
    std::string seen;
    std::string hidden;
  };
  const Case cases[] = {
      {"Power", fmt::format("\"{0}\"", first->DisplayName()), "sortText"},
      {"Health", "sortText", "nameText"},
      {"Class", "sortClass/sortClassIcon", "nameText"},
      {"Upgrades", "sortUpgrade/heroPointsText", "sortClass"},
      {"Level", "nameText", "sortUpgrade"},
  };
  for (const Case& c : cases) {
    visuals->SetSortingMethod(c.title);
    driver.Run(0.3);
    EXPECT_EQ(AllHeroesSorting::SortTitles().at(static_cast<size_t>(visuals->SortingIndex())), c.title);
    EXPECT_TRUE(driver.Sees(c.seen)) << c.title;
    EXPECT_FALSE(driver.Sees(c.hidden)) << c.title;
  }
  visuals->SetSortingMethod("Health");
  driver.Run(0.3);
  const Ref<Character> top = visuals->ShownHeroes().front();
  EXPECT_TRUE(driver.Sees(fmt::format("\"{0} HP\"", top->CurrHealth())));
  visuals->SetSortingMethod("Class");
  driver.Run(0.3);
  EXPECT_TRUE(driver.Sees(fmt::format("\"{0}\"", visuals->ShownHeroes().front()->ClassInfo().name)));
  TakePicture(driver, "army_grid_by_class");
  visuals->SetSortingMethod("Shoe size");  // not an order: kept as it was
  EXPECT_EQ(visuals->SortingIndex(), AllHeroesSorting::SORT_BY_CLASS_INDEX);
}

TEST_F(AllHeroesBarTest, APlaceForOneFactionFixesTheFactionFilterUntilAnotherPlaceIsChosen) {
  const auto visuals = OpenArmy();
  ASSERT_TRUE(visuals);
  const size_t everyone = visuals->ShownHeroes().size();
  const CharacterFaction faction = Me().AllCharacters().back()->Faction();
  visuals->UpdateFilterIfNeeded(BattleRuleType::Faction, static_cast<int32_t>(faction));
  driver.Run(0.3);
  EXPECT_EQ(visuals->Faction(), faction);
  EXPECT_FALSE(visuals->IsFilterInteractive(Kind::HeroesFactionFilter));
  EXPECT_LT(visuals->PassingCount(), static_cast<int32_t>(everyone));
  visuals->ClearFiltersPressed();  // the player cannot clear what the place fixed
  EXPECT_EQ(visuals->Faction(), faction);
  // A place without a limit frees it, and a limit the grid cannot filter by is only logged.
  LogCapture log;
  visuals->UpdateFilterIfNeeded(BattleRuleType::Party, 3);
  EXPECT_FALSE(visuals->Faction().has_value());
  EXPECT_TRUE(visuals->IsFilterInteractive(Kind::HeroesFactionFilter));
  EXPECT_EQ(visuals->ShownHeroes().size(), everyone);
  EXPECT_THAT(log.warnings, Contains(HasSubstr("Unsupported limit type to filter in All Heroes Visuals Party")));
}

TEST_F(AllHeroesBarTest, TheGridShownAgainStartsFromEveryHero) {
  const auto visuals = OpenArmy();
  ASSERT_TRUE(visuals);
  visuals->SetStatus(1);
  visuals->SetRank(1);
  ASSERT_NE(visuals->Status().status, CharacterWorldStatus::Init);
  driver.Back();
  driver.Gone("\"Heroes\"");
  Container& home = driver.GetEngine().Scenes().Find("HomeScene")->GetContainer();
  home.Resolve<IPartyMgmtUIController>().ShowFormation();
  driver.Wait("\"Heroes\"");
  EXPECT_EQ(visuals->Status().status, CharacterWorldStatus::Init);
  EXPECT_EQ(visuals->Rank(), -1);
  EXPECT_EQ(visuals->PassingCount(), std::ssize(Me().AllCharacters()));
}

}  // namespace
}  // namespace velmora
