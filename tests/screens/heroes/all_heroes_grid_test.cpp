/*
 * Checks the hero grid and its filter bar at three depths: the sorter called directly with small
 * predicates, the grid opened through the army panel of the home scene, and the grid bound to a
 * fake data provider. The base fixture adds heroes numbered by recentTime, so an expected order
 * can be written as a short list of numbers. Tests of the bar call OpenArmy first, because it
 * fills the hero list and the filter pointer that Choose and the checks rely on. After a choice
 * the driver runs for a moment, and then the presented heroes, the passing count and the visible
 * objects are compared.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "core/di/container.h"
#include "core/text/format.h"
#include "core/text/text_order.h"
#include "engine/assets/assets.h"
#include "engine/controls/recycling_list.h"
#include "engine/controls/scroll_view.h"
#include "engine/render/sprite_graphics.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/battle/effects/battle_rule.h"
#include "game/data/data_loader.h"
#include "game/data/enums/character_faction.h"
#include "game/data/enums/character_world_status.h"
#include "game/data/enums/object_rarity.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/heroes/character_class_data.h"
#include "game/data/heroes/characters_base_data.h"
#include "game/heroes/character.h"
#include "game/maps/overworld/overworld_location.h"
#include "game/player/player.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/progress/saga/i_saga_progress_manager.h"
#include "game/progress/story/stage_progress.h"
#include "screens/party/i_party_mgmt_ui_controller.h"
#include "screens/ui/heroes_grid/all_heroes_cell.h"
#include "screens/ui/heroes_grid/all_heroes_filter.h"
#include "screens/ui/heroes_grid/all_heroes_filter_selection.h"
#include "screens/ui/heroes_grid/all_heroes_sorting.h"
#include "screens/ui/heroes_grid/all_heroes_visuals.h"
#include "screens/ui/heroes_grid/i_all_heroes_data_provider.h"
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
  // Runs before each test body, so each test starts from StartNewPlayer rather than from heroes
  // another test added.
  void SetUp() override { StartNewPlayer(); }

  // Heroes of the player of as many kinds, last used at times 1, 2, 3, ...
  std::vector<Ref<Character>> Heroes(int count) {
    // Walks the base data in its own order and stops as soon as enough heroes were added. The list
    // is shorter than count when the data runs out first, and empty when count is 0.
    std::vector<Ref<Character>> heroes;
    for (const auto& data : DataLoader::GetCharactersBaseData().InitializedCharactersBaseDatas()) {
      if (std::ssize(heroes) == count) break;
      if (data->type != CharacterTypes::CharacterTypeHero) continue;
      if (data->id == STARTING_HERO) continue;
      const Ref<Character> hero = Character::CreateWithBaseInitials(data->id);
      // A hero that is refused gets no time and does not count towards the total, so the times run
      // on without a gap.
      if (!Me().AddCharacterToPlayer(hero, -1, true, true)) continue;
      // The size is read before the push, so the first hero gets 0 + 1 = 1 and heroes[i] carries
      // time i + 1.
      hero->recentTime = std::ssize(heroes) + 1;
      heroes.push_back(hero);
    }
    return heroes;
  }

  // A three-way comparison: negative when a was used earlier, as 2 against 5 gives -3. The cast to
  // int is enough for the small times that Heroes hands out.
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
  // The empty third argument is the predicate for what the screen offers; left empty, it holds no
  // hero back. The filter comes next, then the comparison and the direction, where false means
  // descending.
  const int32_t count =
      sorter.SortHeroes(heroes, selected, {}, odd, ByTime, false, PrecalculateSortCriteria::None, result);
  EXPECT_EQ(count, 3);  // times 1, 3 and 5
  // Each part is sorted by itself: the chosen 1 and 4 become 4, 1, then the others that pass, 3
  // and 5, become 5, 3. Times 2 and 6 are neither chosen nor odd, so they are missing.
  EXPECT_EQ(Times(result), (std::vector<int64_t>{4, 1, 5, 3}));
  // Heroes the screen does not offer are neither listed nor counted; ascending turns both parts round.
  const auto notFive = [](const Character& hero) { return hero.recentTime != 5; };
  // Without time 5 only 1 and 3 are offered and odd, which gives 2. Time 4 is still listed because
  // it is chosen, and still not counted.
  EXPECT_EQ(sorter.SortHeroes(heroes, selected, notFive, odd, ByTime, true, PrecalculateSortCriteria::None, result), 2);
  EXPECT_EQ(Times(result), (std::vector<int64_t>{1, 4, 3}));
}

TEST_F(AllHeroesGridTest, ASortThatFailsShowsEveryHeroUnsortedAndSaysSo) {
  const auto heroes = Heroes(4);
  LogCapture log;
  AllHeroesVisualsSorter sorter;
  std::vector<Ref<Character>> result;
  // The comparison can only throw, so an order in the result cannot come from it.
  const auto failing = [](const Character&, const Character&) -> int { throw std::out_of_range("no class value"); };
  const auto none = [](const Character&) { return false; };
  // The returned count follows the filter and not the success of the sort: 0 when no hero passes,
  // 4 when all four do.
  EXPECT_EQ(sorter.SortHeroes(heroes, {}, {}, none, failing, false, PrecalculateSortCriteria::None, result), 0);
  const auto always = [](const Character&) { return true; };
  EXPECT_EQ(sorter.SortHeroes(heroes, {}, {}, always, failing, false, PrecalculateSortCriteria::None, result), 4);
  // The heroes stay in the order in which they were passed in, so a failed sort loses none of
  // them.
  EXPECT_EQ(result, heroes);
  // The report carries only the general message; the text of the exception itself is looked for in
  // the breadcrumbs.
  EXPECT_THAT(log.reports, Contains(HasSubstr("Exception while sorting, see breadcrumbs")));
  EXPECT_THAT(log.breadcrumbs, Contains(HasSubstr("no class value")));
  EXPECT_THAT(TakeErrors(), HasSubstr("Exception while sorting, see breadcrumbs"));
}

// Offers every hero, chooses the first two, and fixes a filter by its limit.
class FakeProvider : public IAllHeroesDataProvider {
 public:
  // The events are handed out by reference, so a test that calls provider.updateFilter() reaches
  // whoever subscribed through the interface.
  Event<>& OnUpdateFilterRequired() override { return updateFilter; }
  Event<>& OnResetFilterRequired() override { return resetFilter; }
  Event<>& OnUIRefreshRequired() override { return uiRefresh; }
  Event<>& OnResetSortingRequired() override { return resetSorting; }
  CharacterWorldStatus DefaultFilterStatus() const override { return CharacterWorldStatus::Init; }
  bool IsDefaultAscending() const override { return false; }
  std::optional<std::string> SortingMethod() const override { return sortingMethod; }
  std::vector<BattleRule> GetFilteredBattleRules(const std::vector<BattleRule>& rules) const override { return rules; }
  // The limit is read when it is asked for. Changing limitType or limitValue announces nothing, so
  // a test sets them first and raises updateFilter afterwards.
  std::optional<BattleRuleType> BattleRuleFilterType() const override { return limitType; }
  int32_t BattleRuleFilterValue() const override { return limitValue; }
  // Answers from the same list as SelectedCharacters, so the marks on the cells and the heroes
  // sorted to the front cannot disagree.
  bool IsCellSelected(const IAllHeroesCell& cell) const override {
    return std::ranges::find(selected, cell.GetCharacter()) != selected.end();
  }
  std::vector<Ref<Character>> SelectedCharacters() const override { return selected; }
  bool ShouldIncludeCharacter(const Character&) const override { return true; }
  std::optional<std::string> TitleText() const override { return std::nullopt; }
  std::optional<bool> IsClassFilterInteractable() const override { return std::nullopt; }
  // A definite false, unlike the empty answer for the class filter; the test of the provider's
  // limit expects the rank filter to be locked because of it.
  std::optional<bool> IsRankFilterInteractable() const override { return false; }
  int32_t NonHeroCellCount() const override { return 0; }
  IAllHeroesCell* CreateCellForIndex(int32_t cellIndex, AllHeroesRow& row, const std::vector<Ref<Character>>& heroes,
                                     const std::string&, bool) override {
    // NonHeroCellCount is 0, so a cell's index is also the index of its hero, with no offset for a
    // leading tile. An index outside the list makes at() throw.
    const auto cell = row.AddCell<AllHeroesCell>();
    cell->Init({}, heroes.at(static_cast<size_t>(cellIndex)), true);
    return cell.Get();
  }
  std::optional<PlayerViewingContext> ViewingContext() const override { return std::nullopt; }

  Event<> updateFilter, resetFilter, uiRefresh, resetSorting;
  std::optional<std::string> sortingMethod;
  std::optional<BattleRuleType> limitType;
  int32_t limitValue = 0;
  std::vector<Ref<Character>> selected;
};

class AllHeroesBarTest : public AllHeroesGridTest {
 protected:
  static constexpr CharacterWorldStatus TRAINING = CharacterWorldStatus::TrainingGrounds;
  // The army on the training grounds, where the first hero trains.
  Weak<AllHeroesVisuals> OpenArmy() {
    // The heroes must belong to the player before one of them is sent to train and before the
    // panel is opened. Tests index this list up to heroes[7], which is why eight are asked for.
    heroes = Heroes(8);
    auto& progress = GetContainer().Resolve<IGameProgressManager>();
    // The training grounds are unlocked by a stage, so that stage is marked as completed before
    // the hero is placed there and the panel is opened for the place.
    GetContainer()
        .Resolve<ISagaProgressManager>()
        .GetOrCreateMutableStageProgress(progress.TrainingGroundsUnlockStageId(), SagaDifficulty::Normal)
        ->MarkAsCompleted(StarsFlags::StageCompleted, {});
    Me().UpdateCharacterInfo(heroes[0], 0, TRAINING, {});
    heroes[0]->StartTrainingGrounds(false);
    ShowArmy(TRAINING);
    // Looked up only after ShowArmy, which loads the scene and opens the panel that holds the
    // grid.
    const auto visuals = driver.GetEngine().Scenes().FindFirst<AllHeroesVisuals>();
    filter = visuals->Filter().Get();
    return visuals;
  }
  void ShowArmy(std::optional<CharacterWorldStatus> status = std::nullopt) {
    LoadScene("HomeScene");
    // The panel's controller comes from the container of the loaded scene, so this has to follow
    // LoadScene.
    Container& home = driver.GetEngine().Scenes().Find("HomeScene")->GetContainer();
    if (status) {
      home.Resolve<IPartyMgmtUIController>().ShowFormation(*status);
    } else {
      home.Resolve<IPartyMgmtUIController>().ShowFormation();
    }
    driver.Wait("\"Heroes\"");
    driver.Run(1);
  }
  // Presses the choice on the filter itself, so no list has to be open. Status, type and order are
  // chosen by text, a rank by its id; -1 is the id that rank and class have when nothing is
  // chosen. The short run lets the grid follow before a test looks at it.
  void Choose(Kind kind, const std::string& text, int32_t id = -1) {
    filter->FilterSelectionButtonPressed(kind, text, id);
    driver.Run(0.3);
  }

  std::vector<Ref<Character>> heroes;
  // Null until OpenArmy sets it, and not owned: it points into the loaded scene, so it must not be
  // used after that scene is loaded anew.
  AllHeroesFilter* filter = nullptr;
};

TEST_F(AllHeroesBarTest, TheFilterLetsThroughByStatusPlaceAndRank) {
  ASSERT_TRUE(OpenArmy());
  // The heroes are changed directly and the grid is not refreshed, since ShouldShowCharacter is
  // asked about one hero at a time.
  heroes[1]->SetStatus(CharacterWorldStatus::Mining);
  heroes[1]->SetUniqueAssignmentLocation(OverworldLocation(1, 2, 7));
  heroes[2]->SetStatus(CharacterWorldStatus::Reserves);
  heroes[2]->SetRank(2);
  filter->ClearFiltersPressed();
  EXPECT_TRUE(filter->ShouldShowCharacter(*heroes[1])) << "the first entry lets every status through";
  Choose(Kind::HeroesStatusFilter, "Mining");
  EXPECT_TRUE(filter->ShouldShowCharacter(*heroes[1]));
  EXPECT_FALSE(filter->ShouldShowCharacter(*heroes[2]));
  // Back to all statuses, so that the rank alone decides: heroes[2] is in the reserves and was
  // just refused under Mining.
  Choose(Kind::HeroesStatusFilter, "All");
  Choose(Kind::HeroesRankFilter, "", 2);  // a rank is matched by its id, its button shows only stars
  EXPECT_FALSE(filter->ShouldShowCharacter(*heroes[1]));
  EXPECT_TRUE(filter->ShouldShowCharacter(*heroes[2]));
  EXPECT_EQ(filter->SelectedRank().id, 2);
}

TEST_F(AllHeroesBarTest, TheClearButtonCountsWhileAFilterIsSetAndClearsOnlyWhatThePlayerMayChange) {
  const auto visuals = OpenArmy();
  ASSERT_TRUE(visuals);
  // The training grounds' panel shows the reserves, its own heroes first.
  ASSERT_EQ(filter->SelectedStatusFilter()->status, CharacterWorldStatus::Reserves);
  // Counted from the player's characters instead of written as a number, because the player may
  // own heroes besides those added here.
  const auto inReserves = std::ranges::count_if(
      Me().AllCharacters(), [](const Ref<Character>& h) { return h->Status() == CharacterWorldStatus::Reserves; });
  // Makes sure that listed and counted differ; if they were equal, the next check could not tell
  // one from the other.
  EXPECT_LT(inReserves, std::ssize(visuals->PresentedCharacters()));
  EXPECT_EQ(visuals->PassingCount(), inReserves) << "the heroes training are listed but not counted";
  EXPECT_EQ(visuals->PresentedCharacters().size(), Me().AllCharacters().size());
  EXPECT_EQ(visuals->PresentedCharacters().front()->Status(), TRAINING);
  // The chosen hero's cell is marked, as a locked one is backed; the others are neither.
  const auto cells = driver.GetEngine().Scenes().FindAll<AllHeroesCell>();
  for (const auto& cell : cells) {
    // The tile for more heroes has no character, so reading a status from it would go through an
    // empty reference. Inactive cells say nothing about what is shown.
    if (!cell->IsActive() || cell->CellType() != AllHeroesCellType::Default) continue;
    const bool chosen = cell->GetCharacter()->Status() == TRAINING;
    EXPECT_EQ(cell->IsSelected(), chosen) << cell->GetCharacter()->DisplayName();
    EXPECT_EQ(cell->Object().Find("lockedBack")->IsActiveSelf(), chosen) << cell->GetCharacter()->DisplayName();
  }
  // The label puts the listed heroes before the counted ones: with nine characters of whom one
  // trains and the rest are in reserve, it reads 9/8.
  EXPECT_TRUE(driver.Sees(Format("\"{0}/{1}\"", visuals->PresentedCharacters().size(), inReserves)));
  TakePicture(driver, "army_grid_filtered");
  driver.Tap("clearFilterButton");
  driver.Run(0.3);
  EXPECT_EQ(filter->SelectedStatusFilter()->status, CharacterWorldStatus::Init);
  EXPECT_FALSE(driver.Sees("clearFilterButton")) << "nothing left to clear";
  Choose(Kind::HeroesRankFilter, "", 2);
  EXPECT_FALSE(driver.Sees("clearFilterButton")) << "the rank alone does not count";
  // Takes the rank away again, so that only class and status are in play below.
  Choose(Kind::HeroesRankFilter, "", -1);

  // A class that the screen fixed stays when the player clears the rest.
  const int32_t classId = heroes[3]->ClassId();
  filter->FilterByClass(classId);
  filter->SetIsFilterInteractable(Kind::HeroesClassFilter, false);
  // A status the player may change is set beside the fixed class, so one press on the button shows
  // both outcomes: the status falls back to Init and the class stays.
  Choose(Kind::HeroesStatusFilter, "Reserves");
  driver.Tap("clearFilterButton");
  driver.Run(0.3);
  EXPECT_EQ(filter->SelectedStatusFilter()->status, CharacterWorldStatus::Init);
  EXPECT_EQ(filter->SelectedClass().id, classId);
  EXPECT_TRUE(driver.Sees("clearFilterButton")) << "the fixed class still filters";
  // With the class unlocked the same clearing resets it to -1, which shows that the lock alone had
  // kept it.
  filter->SetIsFilterInteractable(Kind::HeroesClassFilter, true);
  filter->ClearFiltersPressed();
  driver.Run(0.3);
  EXPECT_EQ(filter->SelectedClass().id, -1);
  EXPECT_EQ(visuals->PresentedCharacters().size(), Me().AllCharacters().size());
}

TEST_F(AllHeroesBarTest, TheTypeListOffersOnlyOwnedKindsAndFiltersByTheOneChosen) {
  const auto visuals = OpenArmy();
  ASSERT_TRUE(visuals);
  filter->ClearFiltersPressed();
  const CharacterFaction faction = heroes[4]->Faction();
  // The faction is set before the list opens, because the kinds on offer are narrowed by it.
  filter->FilterByFaction(faction);
  driver.Tap("typesFilterButton");
  driver.Run(0.3);
  // The search is made after the tap, since by default it does not look among inactive objects and
  // the list is closed until then.
  const auto list = driver.GetEngine().Scenes().FindFirst<AllHeroesFilterSelection>();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->Type(), Kind::HeroesTypeFilter);
  std::vector<std::string> offered;
  for (const auto& tile : list->HeroButtons()) {
    // Tiles that are not active are left out; only those the player can see count as offered.
    if (tile->IsActive()) offered.push_back(tile->Type());
  }
  ASSERT_FALSE(offered.empty());
  EXPECT_EQ(offered.front(), AllHeroesFilter::FILTER_ALL_TYPES_DISPLAY);
  // The expected list starts with the entry for all kinds and gains each kind of the faction once,
  // however many heroes of that kind the player owns.
  std::vector<std::string> owned{AllHeroesFilter::FILTER_ALL_TYPES_DISPLAY};
  for (const auto& hero : Me().AllCharacters()) {
    if (hero->Faction() == faction && std::ranges::find(owned, hero->CharClass()) == owned.end()) {
      owned.push_back(hero->CharClass());
    }
  }
  EXPECT_THAT(offered, testing::UnorderedElementsAreArray(owned)) << "owned kinds of the faction, each once";
  // The kinds stand in the order in which a reader looks for their names.
  std::vector<std::string> names;
  // Starts at 1 to pass over the entry for all kinds, which has no hero and no name to sort by.
  for (size_t i = 1; i < offered.size(); ++i) {
    for (const auto& hero : Me().AllCharacters()) {
      if (hero->CharClass() == offered[i]) {
        names.push_back(hero->BaseData().displayName);
        // One hero is enough to name a kind; without the break a kind owned twice would put its
        // name in the list twice.
        break;
      }
    }
  }
  EXPECT_TRUE(std::ranges::is_sorted(names, ReadsBefore)) << testing::PrintToString(names);
  // A kind is shown by the head alone, on its tile and then on the button, where a cell shows the whole bust.
  engine::Assets& assets = driver.GetEngine().GetAssets();
  // Sprites are compared by identity, so the tile must show the very picture stored for the head
  // of that kind.
  const auto headOf = [&](const std::string& kind) { return assets.LoadSprite("heads/" + kind)->Identity(); };
  for (const auto& tile : list->HeroButtons()) {
    if (!tile->IsActive() || tile->Type() == AllHeroesFilter::FILTER_ALL_TYPES_DISPLAY) continue;
    const auto picture = tile->Object().Find("hero")->Get<engine::Image>()->GetSprite();
    ASSERT_TRUE(picture) << tile->Type();
    EXPECT_EQ(picture->Identity(), headOf(tile->Type()));
  }
  TakePicture(driver, "army_grid_types");
  list->ButtonPressed(heroes[4]->CharClass(), -1);
  driver.Run(0.3);
  EXPECT_FALSE(list->IsActive());
  EXPECT_EQ(filter->SelectedType().text, heroes[4]->CharClass());
  ASSERT_TRUE(filter->SelectedType().icon);
  EXPECT_EQ(filter->SelectedType().icon->Identity(), headOf(heroes[4]->CharClass()));
  // heroes[0] is let off because it trains here and is therefore chosen: it stays listed whatever
  // its kind.
  EXPECT_TRUE(std::ranges::all_of(visuals->PresentedCharacters(), [&](const Ref<Character>& hero) {
    return hero->CharClass() == heroes[4]->CharClass() || hero == heroes[0];
  }));
  // "All" brings every kind back.
  Choose(Kind::HeroesTypeFilter, AllHeroesFilter::FILTER_ALL_TYPES_DISPLAY);
  // The button sends the displayed text, while the selection keeps FILTER_ALL_TYPES, so the two
  // constants are not interchangeable here.
  EXPECT_EQ(filter->SelectedType().text, AllHeroesFilter::FILTER_ALL_TYPES);
}

TEST_F(AllHeroesBarTest, AFallenHerosCellIsLockedAndATapOnItOffersTheRevivalInstead) {
  const auto visuals = OpenArmy();
  ASSERT_TRUE(visuals);
  // Drops the reserves filter that the panel starts with, so that the fallen hero's place in the
  // grid does not hang on a status.
  filter->ClearFiltersPressed();
  driver.Run(0.3);
  const Ref<Character> fallen = heroes.back();
  fallen->Kill();
  visuals->RefreshData();
  driver.Run(0.3);
  // The cells are collected after the refresh, because they show the fallen hero as locked only
  // once the grid has read the data again.
  const auto cells = driver.GetEngine().Scenes().FindAll<AllHeroesCell>();
  const auto cell = std::ranges::find_if(cells, [&](const auto& c) { return c->GetCharacter() == fallen; });
  ASSERT_NE(cell, cells.end());
  EXPECT_TRUE((*cell)->IsLocked());
  for (const char* mark : {"lockMark", "deadMark", "lockedBack"}) {
    EXPECT_TRUE((*cell)->Object().Find(mark)->IsActiveSelf()) << mark;
  }
  EXPECT_FALSE((*cell)->InfoButton()->IsInteractable()) << "a fallen hero is not upgraded";
  // Taken after the kill and before the press, so a difference later could only come from the
  // press.
  const CharacterWorldStatus before = fallen->Status();
  (*cell)->CellPressed();
  driver.Run(0.5);
  EXPECT_EQ(fallen->Status(), before) << "a locked press is not a choice";
  EXPECT_FALSE((*cell)->IsSelected());
  driver.Wait("\"Heroes ready to fight\"");
  driver.Run(0.5);
  TakePicture(driver, "army_revive_from_grid");
}

TEST_F(AllHeroesBarTest, ACellsUpgradeButtonOpensTheHeroCardOfItsHero) {
  const auto visuals = OpenArmy();
  ASSERT_TRUE(visuals);
  std::vector<Ref<Character>> opened;
  visuals->onInfoPressed.Add([&](const Ref<Character>& hero, const std::vector<Ref<Character>>& shown) {
    opened.push_back(hero);
    // The listener receives the whole presented list in its order along with the hero whose button
    // was pressed.
    EXPECT_EQ(shown, visuals->PresentedCharacters());
  });
  // The first hero is the one in training, because chosen heroes lead the grid. That gives the
  // later check a status which a wrongly taken choice would change.
  const Ref<Character> first = visuals->PresentedCharacters().front();
  const auto cells = driver.GetEngine().Scenes().FindAll<AllHeroesCell>();
  const auto cell = std::ranges::find_if(cells, [&](const auto& c) { return c->GetCharacter() == first; });
  ASSERT_NE(cell, cells.end());
  (*cell)->InfoButton()->onClick();
  driver.Run(0.3);
  // Exactly one entry: a single press must raise the event once.
  EXPECT_EQ(opened, std::vector{first});
  EXPECT_EQ(first->Status(), TRAINING) << "the upgrade button is not a choice";
  driver.Wait("characterCard/window");
}

// The army's grid starts with the tile that leads to more heroes, before the heroes, and a tap on it or on its button
// goes to the summons.
TEST_F(AllHeroesBarTest, TheMoreHeroesTileHeadsTheGridAndLeadsToTheSummons) {
  const auto visuals = OpenArmy();
  ASSERT_TRUE(visuals);
  const auto& cells = visuals->VisibleCells();
  ASSERT_GE(cells.size(), 2u);
  EXPECT_EQ(cells[0]->CellType(), AllHeroesCellType::GetMoreHeroes);
  EXPECT_FALSE(cells[0]->GetCharacter());
  EXPECT_EQ(cells[1]->GetCharacter(), visuals->PresentedCharacters().front());
  // The last row holds the tile's place too.
  EXPECT_EQ(visuals->Grid()->Count(), (std::ssize(visuals->PresentedCharacters()) + 1 + 4) / 5);
  const SceneObject& tile = cells[0]->Transform();
  EXPECT_LT(tile.SiblingIndex(), cells[1]->Transform().SiblingIndex()) << "the tile stands first in its row";
  // The tile's object contains the parts of a hero's cell too, so those that make no sense without
  // a hero must be switched off.
  EXPECT_FALSE(tile.Find("heroRemoveButton")->IsActiveSelf());
  EXPECT_FALSE(tile.Find("stars")->IsActiveSelf());
  EXPECT_TRUE(driver.Sees("\"Get now\""));
  for (const char* target : {"\"More heroes\"", "\"Get now\""}) {
    driver.Tap(target);
    driver.Wait("summonsList/window/TitleRibbon/titleText");
    driver.Wait("\"Hero Summon\"");
    driver.Tap("summonsList/window/closeButton");
    // Waits until the window is gone, so that the second round cannot take the first round's
    // window for its own.
    driver.Gone("\"Hero Summon\"");
  }
  EXPECT_EQ(visuals->PresentedCharacters().size(), Me().AllCharacters().size()) << "nobody was chosen";
  // A row has no pool for a cell of another screen.
  const auto row = driver.GetEngine().Scenes().FindFirst<AllHeroesRow>();
  ASSERT_TRUE(row);
  EXPECT_THAT([&] { row->AddCell("AllHeroesSoulCell"); },
              testing::ThrowsMessage<std::logic_error>("No factory implementation exists for AllHeroesSoulCell"));
}

TEST_F(AllHeroesBarTest, TheGridSortsByTheChosenOrderAndDirectionAndFiltersByClassAndFaction) {
  const auto visuals = OpenArmy();
  ASSERT_TRUE(visuals);
  // The levels repeat, 1, 2, 3, 4, 1, 2, 3, 4, so the order is checked with ties, which is_sorted
  // accepts in either arrangement.
  for (int level = 0; level < std::ssize(heroes); ++level) heroes[level]->SetLevel(1 + level % 4);
  filter->ClearFiltersPressed();
  const auto shown = [&] { return visuals->PresentedCharacters(); };
  // The trainee comes first; the rest follow the order.
  const auto rest = [&] {
    auto all = shown();
    // The trainee leads the list whatever its level or class, so with it the checks for order and
    // for the filters could fail on a correct grid.
    std::erase_if(all, [](const Ref<Character>& h) { return h->Status() == TRAINING; });
    return all;
  };
  Choose(Kind::HeroesSort, "Level");
  EXPECT_TRUE(std::ranges::is_sorted(rest(), std::greater{}, [](const Ref<Character>& h) { return h->Level(); }));
  Choose(Kind::HeroesSort, "Rarity");
  // The grid was descending until now, as the check by level shows; one change turns it to
  // ascending.
  filter->ChangeOrder();
  driver.Run(0.3);
  EXPECT_TRUE(filter->isAscending());
  EXPECT_TRUE(
      std::ranges::is_sorted(rest(), std::less{}, [](const Ref<Character>& h) { return RarityIndex(h->Rarity()); }));
  const int32_t classId = heroes.back()->ClassId();
  filter->FilterByClass(classId);
  driver.Run(0.3);
  EXPECT_TRUE(std::ranges::all_of(rest(), [&](const Ref<Character>& h) { return h->ClassId() == classId; }));
  // all_of is true for an empty list, so the check above means something only when heroes are
  // left.
  EXPECT_FALSE(rest().empty());
  // The class is cleared before the faction is set, so that the faction filters alone.
  filter->ClearFiltersPressed();
  const CharacterFaction faction = heroes.front()->Faction();
  filter->FilterByFaction(faction);
  driver.Run(0.3);
  // heroes.front() is the trainee that rest() leaves out, so this needs at least one more hero of
  // the same faction.
  EXPECT_FALSE(rest().empty());
  EXPECT_TRUE(std::ranges::all_of(rest(), [&](const Ref<Character>& h) { return h->Faction() == faction; }));
}

// Each list opens at its top: the first time, before its buttons were ever laid out, and after the list before it,
// sharing its column or not, was scrolled to its end and closed.
TEST_F(AllHeroesBarTest, AListOfChoicesOpensAtItsTop) {
  ASSERT_TRUE(OpenArmy());
  Heroes(12);  // kinds enough for the type list to scroll too
  // The list has not been opened yet, so the search has to include inactive objects.
  const auto list = driver.GetEngine().Scenes().FindFirst<AllHeroesFilterSelection>(Search::IncludeInactive);
  ASSERT_TRUE(list);
  const auto scroll = list->Object().GetInChildren<engine::ScrollView>();
  // Sort and types come round a second time, each after another list was left at its end, so a
  // scroll position that is carried over would be noticed.
  for (const char* button :
       {"sortButton", "ranksFilterButton", "typesFilterButton", "sortButton", "typesFilterButton"}) {
    driver.Tap(button);
    driver.Run(0.3);
    ASSERT_TRUE(list->IsActive()) << button;
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 1) << button;
    // A position of 1 proves nothing for a list that fits its window, so the content must be
    // taller than the view. The scale runs from 1 at the top to 0 at the end.
    ASSERT_GT(scroll->Content().Size().y, scroll->Object().Size().y) << button << " has room to scroll";
    driver.Wheel("filterSelection/scroll", -20);
    driver.Run(0.5);
    ASSERT_FLOAT_EQ(scroll->NormalizedPosition().y, 0) << button << " scrolled to its end";
    driver.Tap(button);  // closed again
    driver.Run(0.3);
    ASSERT_FALSE(list->IsActive()) << button;
  }
}

TEST_F(AllHeroesBarTest, TheCellsShowTheValueTheGridIsSortedByInPlaceOfTheName) {
  const auto visuals = OpenArmy();
  ASSERT_TRUE(visuals);
  struct Case {
    const char* title;
    std::string seen;
    std::string hidden;
  };
  // Power and Level leave the name in place, the other orders use its room. The sequence matters:
  // Upgrades checks that the class shown just before is gone, and Level does the same for the
  // upgrades.
  const Case cases[] = {
      {"Power", "c0/nameText", "c0/sortText"},
      {"Health", "c0/sortText", "c0/nameText"},
      {"Class", "c0/sortClass/sortClassIcon", "c0/nameText"},
      {"Upgrades", "c0/sortUpgrade/heroPointsText", "c0/sortClass"},
      {"Level", "c0/nameText", "c0/sortUpgrade"},
  };
  for (const Case& c : cases) {
    Choose(Kind::HeroesSort, c.title);
    EXPECT_EQ(filter->GetSortingMethod(), c.title);
    EXPECT_TRUE(driver.Sees(c.seen)) << c.title;
    EXPECT_FALSE(driver.Sees(c.hidden)) << c.title;
  }
  Choose(Kind::HeroesSort, "Health");
  // The value is read from the first presented hero, so the text must be that hero's current
  // health and not just some number.
  EXPECT_TRUE(driver.Sees(Format("\"{0} HP\"", visuals->PresentedCharacters().front()->CurrHealth())));
  Choose(Kind::HeroesSort, "Class");
  EXPECT_TRUE(driver.Sees(Format("\"{0}\"", visuals->PresentedCharacters().front()->ClassInfo().name)));
  TakePicture(driver, "army_grid_by_class");
  filter->SetSortingMethod("Shoe size");  // not an order: kept as it was
  EXPECT_EQ(filter->GetSortingMethod(), "Class");
}

TEST_F(AllHeroesBarTest, AProvidersLimitFixesItsFilterAndItsChosenHeroesComeFirst) {
  const auto visuals = OpenArmy();
  ASSERT_TRUE(visuals);
  // The grid is given the address of this local, so it has to be unbound before the test ends.
  FakeProvider provider;
  provider.sortingMethod = AllHeroesFilter::SORT_TYPE_LEVEL;
  provider.selected = {heroes[5], heroes[6]};
  visuals->InitWithDataProvider(&provider);
  visuals->Ready();
  driver.Run(0.3);
  EXPECT_EQ(filter->GetSortingMethod(), "Level");
  EXPECT_FALSE(filter->IsFilterInteractive(Kind::HeroesRankFilter));
  ASSERT_GE(visuals->PresentedCharacters().size(), 2u);
  const std::vector<Ref<Character>> first(visuals->PresentedCharacters().begin(),
                                          visuals->PresentedCharacters().begin() + 2);
  // Compared without order: the two chosen heroes must lead, but nothing here sets which of them
  // comes first.
  EXPECT_THAT(first, testing::UnorderedElementsAre(heroes[5], heroes[6]));
  // Kept as a number before any limit applies, for comparison once the limit is set and again once
  // it is lifted.
  const size_t everyone = visuals->PresentedCharacters().size();

  const CharacterFaction faction = heroes[7]->Faction();
  provider.limitType = BattleRuleType::Faction;
  provider.limitValue = static_cast<int32_t>(faction);
  provider.updateFilter();
  driver.Run(0.3);
  EXPECT_EQ(filter->SelectedFaction().faction, faction);
  EXPECT_FALSE(filter->IsFilterInteractive(Kind::HeroesFactionFilter));
  // The passing count is compared and not the length of the list, because heroes 5 and 6 are
  // chosen and stay listed even if they fail the faction.
  EXPECT_LT(visuals->PassingCount(), static_cast<int32_t>(everyone));
  filter->ClearFiltersPressed();  // the player cannot clear what the place fixed
  EXPECT_EQ(filter->SelectedFaction().faction, faction);
  // No limit frees it, and a limit the grid cannot filter by is only logged.
  LogCapture log;
  provider.limitType = BattleRuleType::Party;
  provider.updateFilter();
  driver.Run(0.3);
  EXPECT_FALSE(filter->SelectedFaction().faction.has_value());
  EXPECT_TRUE(filter->IsFilterInteractive(Kind::HeroesFactionFilter));
  EXPECT_EQ(visuals->PresentedCharacters().size(), everyone);
  EXPECT_THAT(log.warnings, Contains(HasSubstr("Unsupported limit type to filter in All Heroes Visuals Party")));
  // Hidden, the grid no longer hears its provider until it is bound again.
  visuals->setVisible(false);
  // limitValue still holds the faction, so a grid that heard this event would set the filter
  // again; an empty faction shows that it did not.
  provider.limitType = BattleRuleType::Faction;
  provider.updateFilter();
  EXPECT_FALSE(filter->SelectedFaction().faction.has_value());
  // Unbinds the grid while the provider still exists; the scene outlives this function and would
  // otherwise keep the address of a destroyed local.
  visuals->InitWithDataProvider(nullptr);
}

TEST_F(AllHeroesBarTest, TheGridShownAgainStartsFromItsPanelsDefaults) {
  const auto visuals = OpenArmy();
  ASSERT_TRUE(visuals);
  Choose(Kind::HeroesStatusFilter, "Mining");
  Choose(Kind::HeroesRankFilter, "", 1);
  driver.Back();
  driver.Gone("\"Heroes\"");
  Container& home = driver.GetEngine().Scenes().Find("HomeScene")->GetContainer();
  // Opened again by hand and not through ShowArmy, which would load the scene anew. The test needs
  // the same grid, and the filter pointer is valid only as long as that scene stays.
  home.Resolve<IPartyMgmtUIController>().ShowFormation();
  driver.Wait("\"Heroes\"");
  driver.Run(0.3);
  // Neither Mining nor rank 1 survives the closing: the panel's own start value, the reserves, is
  // back, and no rank is chosen.
  EXPECT_EQ(filter->SelectedStatusFilter()->status, CharacterWorldStatus::Reserves);
  EXPECT_EQ(filter->SelectedRank().id, -1);
}

}  // namespace
}  // namespace velmora
