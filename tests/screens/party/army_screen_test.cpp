
#include <algorithm>
#include <map>
#include <ranges>

#include "core/di/container.h"
#include "core/ownership/tracked.h"
#include "core/signals/signal_bus.h"
#include "core/text/format.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "engine/animation/animator.h"
#include "engine/controls/recycling_list.h"
#include "engine/controls/slider.h"
#include "engine/controls/toggle.h"
#include "engine/driver/screen_reader.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/arena/arena_manager.h"
#include "game/arena/arena_player.h"
#include "game/backend/contract/server_contract.h"
#include "game/battle/effects/battle_rule.h"
#include "game/data/consts/battle_consts.h"
#include "game/data/consts/tile_consts.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_data.h"
#include "game/data/heroes/characters_base_data.h"
#include "game/data/stages/episode_data.h"
#include "game/data/stages/light_stage_data.h"
#include "game/data/stages/stage_data.h"
#include "game/heroes/character.h"
#include "game/heroes/health/health_revive_timer_handler.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"
#include "game/maps/areas/expedition_data.h"
#include "game/maps/expeditions/expedition.h"
#include "game/maps/expeditions/expedition_manager.h"
#include "game/maps/overworld/map_ids.h"
#include "game/party/challenge_party_selection.h"
#include "game/player/energy/i_player_energy_manager.h"
#include "game/player/player.h"
#include "game/progress/mines/mine.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/progress/saga/i_saga_progress_manager.h"
#include "game/progress/saga/player_party_key_provider.h"
#include "game/progress/story/stage_progress.h"
#include "game/save/places/player_expedition_progress.h"
#include "game/save/places/player_mine_data.h"
#include "game/save/player_data.h"
#include "game/session/game_flow.h"
#include "game/session/i_game_flow.h"
#include "journeys/saved_game.h"
#include "screens/party/army_test.h"
#include "screens/party/collect_all_button_controller.h"
#include "screens/party/i_party_mgmt_ui_controller.h"
#include "screens/party/party_mgmt_bottom_panel.h"
#include "screens/party/party_mgmt_filters.h"
#include "screens/party/party_mgmt_hero_card.h"
#include "screens/party/party_mgmt_manager.h"
#include "screens/party/party_mgmt_panel.h"
#include "screens/party/party_mgmt_selected_panel.h"
#include "screens/party/party_mgmt_tabs.h"
#include "screens/party/party_mgmt_widgets.h"
#include "screens/party/party_upgrade_badges.h"
#include "screens/tutorials/tutorial_unlock_conditions.h"
#include "screens/ui/avatars/load_character_avatar.h"
#include "screens/ui/backgrounds/panel_backgrounds.h"
#include "screens/ui/controllers/i_character_card_ui_controller.h"
#include "screens/ui/heroes_grid/all_heroes_cell.h"
#include "screens/ui/heroes_grid/all_heroes_filter.h"
#include "screens/ui/heroes_grid/all_heroes_filter_selection.h"
#include "screens/ui/heroes_grid/all_heroes_sorting.h"
#include "screens/ui/heroes_grid/all_heroes_visuals.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "screens/ui/tables/prefabe_store_manager.h"
#include "screens/ui/top_bar/top_panel.h"
#include "server/wire_test.h"
#include "support/log_capture.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

using testing::HasSubstr;
using testing::Not;

class ArmyScreenTest : public ArmyTest {
 protected:
  using ArmyTest::ArmyTest;

  void SetFirstStageRules(std::vector<BattleRule> rules) {
    const Ref<LightStageData> first = GetContainer().Resolve<AllEpisodesData>().storyEpisodes[0]->stages[0];
    first->GetStageObject()->stageData->startRules = std::move(rules);
  }

  void OpenArmyScreen() {
    LoadScene("HomeScene");
    driver.Tap("stage1/button");
    driver.Tap("\"Explore\"");
    driver.Wait("\"Choose heroes\"");
  }

  IPlayerEnergyManager& Energy() { return Me().GetEnergyManagerProvider().GetEnergyManager(EnergyType::World); }
};

// From the suggested party of three, one change and a press of the done button. A party that still meets the stage's
// rules sets out and pays the energy; one left short is told the rule it breaks and pays nothing.
struct StagePartyCase {
  const char* name;
  std::vector<std::string> taps;
  std::string press;
  // Empty when the party sets out.
  std::string refusal;
  friend void PrintTo(const StagePartyCase& c, std::ostream* os) { *os << c.name; }
};

class ArmyScreenStagePartyTest : public ArmyScreenTest, public testing::WithParamInterface<StagePartyCase> {};

TEST_P(ArmyScreenStagePartyTest, StartsOnlyAPartyThatMeetsTheStagesRules) {
  const StagePartyCase& c = GetParam();
  StartNewPlayer();
  Recruit(5);
  SetFirstStageRules({BattleRule::CreatePartyRequirement(3)});
  const int32_t energy = Energy().EnergyRemaining();
  OpenArmyScreen();
  driver.Wait("\"Start!\"");  // the strongest three are suggested
  for (const std::string& tap : c.taps) driver.Tap(tap);
  driver.Wait(c.press);
  driver.Tap(c.press);
  if (c.refusal.empty()) {
    driver.Gone("\"Choose heroes\"");
    driver.Run(3);
    EXPECT_THAT(driver.Look(), HasSubstr("ExploreScene"));
    EXPECT_LT(Energy().EnergyRemaining(), energy);
    return;
  }
  driver.Wait(c.refusal);
  driver.Tap("\"Ok\"");
  driver.Run(1);
  EXPECT_TRUE(driver.Sees("\"Choose heroes\""));
  EXPECT_EQ(Energy().EnergyRemaining(), energy);
}

TEST_F(ArmyScreenTest, HeroesBelowTheStagesLevelAreMarkedAndCannotStart) {
  StartNewPlayer();
  Recruit(5);
  SetFirstStageRules({BattleRule::CreatePartyRequirement(3, 5)});
  const int32_t energy = Energy().EnergyRemaining();
  OpenArmyScreen();
  driver.Wait("slot0/infoText");
  EXPECT_TRUE(driver.Sees("\"Min LV.\""));
  EXPECT_FALSE(driver.Sees("\"More heroes\"")) << "a party for a fight is chosen from the heroes alone";
  driver.Run(1);
  TakePicture(driver, "army_stage_rules_broken");
  driver.Tap("\"Pick Heroes\"");
  driver.Wait("\"Minimum LV 5\"");
  driver.Tap("\"Ok\"");
  driver.Run(1);
  EXPECT_EQ(Energy().EnergyRemaining(), energy);
}

TEST_F(ArmyScreenTest, APickedRuleChipShowsTheHeroesThatCanMeetIt) {
  StartNewPlayer();
  const auto recruits = Recruit(6);
  const CharacterFaction faction = recruits[0]->Faction();
  const Ref<Character> named = recruits[1];
  SetFirstStageRules({BattleRule::CreatePartyRequirement(3), BattleRule::CreateFactionRequirement(faction),
                      BattleRule::CreateHeroRequirement(named->BaseId())});
  GetContainer().Resolve<AllEpisodesData>().storyEpisodes[0]->stages[0]->GetStageObject()->stageData->battleScenery =
      BattleScenery::Ice;
  OpenArmyScreen();
  driver.Run(1);
  // The party is chosen in front of the stage's scenery.
  EXPECT_EQ(driver.GetEngine().Scenes().FindFirst<PanelBackgroundsLoader>()->Scenery(), BattleScenery::Ice);
  const auto visuals = driver.GetEngine().Scenes().FindFirst<AllHeroesVisuals>();
  ASSERT_TRUE(visuals);
  const size_t everyone = visuals->PresentedCharacters().size();
  const std::string chip =
      Format("\"{0} only\"", PrefabeStoreManager::Instance().characterFactions.at(static_cast<size_t>(faction)).name);
  driver.Tap(chip);
  driver.Run(0.3);
  EXPECT_EQ(visuals->Filter()->SelectedFaction().faction, faction);
  ASSERT_FALSE(visuals->PresentedCharacters().empty());
  EXPECT_LT(visuals->PresentedCharacters().size(), everyone);
  EXPECT_TRUE(std::ranges::all_of(visuals->PresentedCharacters(),
                                  [&](const Ref<Character>& h) { return h->Faction() == faction; }));
  TakePicture(driver, "army_rule_picked");
  driver.Tap(chip);  // picked again, it lets go
  driver.Run(0.3);
  EXPECT_FALSE(visuals->Filter()->SelectedFaction().faction.has_value());
  EXPECT_EQ(visuals->PresentedCharacters().size(), everyone);
  // The chip of one hero shows the heroes of its kind, and takes the place of the faction's.
  auto chips = driver.GetEngine().Scenes().FindAll<BattleRuleVisuals>();
  // Only the chip of the one hero that a rule names wears a star.
  for (const auto& c : chips) {
    if (!c->Object().IsActiveSelf()) continue;
    const bool names = c->Rule().type == BattleRuleType::Hero && c->Rule().characterId > 0;
    EXPECT_EQ(c->Object().Find("starIcon")->IsActiveSelf(), names) << c->Object().Name();
  }
  const auto heroChip = std::ranges::find_if(
      chips, [](const auto& c) { return c->Rule().type == BattleRuleType::Hero && c->Rule().characterId > 0; });
  ASSERT_NE(heroChip, chips.end());
  driver.Tap(chip);
  (*heroChip)->GetToggle()->SetOn(true);
  driver.Run(0.3);
  EXPECT_FALSE(visuals->Filter()->SelectedFaction().faction.has_value());
  EXPECT_EQ(visuals->Filter()->SelectedType().text, named->CharClass());
  // The chosen heroes come first whatever the filter; the others are of the kind.
  const auto manager = driver.GetEngine().Scenes().FindFirst<PartyMgmtManager>();
  EXPECT_TRUE(std::ranges::all_of(visuals->PresentedCharacters(), [&](const Ref<Character>& h) {
    return h->CharClass() == named->CharClass() || manager->Selection().Contains(h->SerialId());
  }));
  // Clearing the filters lets go of the picked chip too.
  driver.Tap("clearFilterButton");
  driver.Run(0.3);
  EXPECT_FALSE((*heroChip)->GetToggle()->IsOn());
  EXPECT_EQ(visuals->Filter()->SelectedType().text, AllHeroesFilter::FILTER_ALL_TYPES);
  EXPECT_EQ(visuals->PresentedCharacters().size(), everyone);
}

INSTANTIATE_TEST_SUITE_P(Parties, ArmyScreenStagePartyTest,
                         testing::Values(
                             // The grid shows the strongest first, and the fourth was not suggested.
                             StagePartyCase{"OneSwappedForAnother", {"slot1", "grid/c3"}, "\"Start!\"", ""},
                             // The stage's rule, as the advisor says it.
                             StagePartyCase{
                                 "TwoTakenOut", {"slot0", "slot2"}, "\"Pick Heroes\"", "\"Party size 1/3\""}),
                         [](const testing::TestParamInfo<StagePartyCase>& info) { return info.param.name; });

TEST_F(ArmyScreenTest, AStoredPartyWhoseHeroWentToTheReservesIsSuggestedAgain) {
  StartNewPlayer();
  const auto recruits = Recruit(4);
  SetFirstStageRules({BattleRule::CreatePartyRequirement(5)});  // every place of the party may be taken
  // The party that last went into the episode; one of it has since gone to a far place of the reserves.
  for (int32_t i = 0; i < 3; ++i) Me().UpdateCharacterInfo(recruits[i], i, CharacterWorldStatus::Party, {});
  auto& progress = GetContainer().Resolve<IGameProgressManager>();
  progress.SetParty(
      PlayerPartyKeyProvider::GetStoryKey(EpisodeType::Story, progress.GetActiveEpisodeIndex(EpisodeType::Story)),
      {recruits[0], recruits[1], recruits[2]});
  recruits[1]->SetReservesPosition(23);
  Me().AddCharacterToReserves(recruits[1]);
  ASSERT_EQ(recruits[1]->Position(), 23);
  OpenArmyScreen();  // with no error logged about the far place
  driver.Run(1);
  const auto manager = driver.GetEngine().Scenes().FindFirst<PartyMgmtManager>();
  ASSERT_TRUE(manager);
  for (int32_t i = 0; i < 3; ++i) EXPECT_TRUE(manager->Selection().Contains(recruits[i]->SerialId())) << i;
}

// A lesson that picks a hero to train waits while the army screen gathers a party for a fight, and may come once the
// screen has closed.
TEST_F(ArmyScreenTest, ALessonThatPicksAHeroWaitsWhileAPartyIsChosen) {
  StartNewPlayer();
  Recruit(4);
  for (const Ref<Character>& hero : Me().AllCharacters()) hero->SetUpgradePoints(50);
  OpenArmyScreen();
  CanTrainCharacterUnlockCondition lesson;
  lesson.Initialize(driver.GetEngine().Scenes().Find("HomeScene")->GetContainer());
  EXPECT_FALSE(lesson.IsUnlocked());
  driver.Back();
  driver.Gone("\"Choose heroes\"");
  EXPECT_TRUE(lesson.IsUnlocked());
}

TEST_F(ArmyScreenTest, LeavingByBackPopsTheViewingContextsItPushed) {
  StartNewPlayer();
  Recruit(4);
  LogCapture log;
  OpenArmyScreen();
  driver.Back();
  driver.Gone("\"Choose heroes\"");
  driver.Run(1);
  log.breadcrumbs.clear();
  GetContainer().Resolve<IPlayerViewingContextManager>().PrintStackToLog();
  for (const std::string& line : log.breadcrumbs) EXPECT_THAT(line, Not(HasSubstr("PartyMgmt")));
  EXPECT_FALSE(log.breadcrumbs.empty());
}

class ArmyScreenBrowsingTest : public ArmyScreenTest {
 protected:
  using ArmyScreenTest::ArmyScreenTest;

  // The heroes become the mine's guards, each at its place in the order given.
  void Guard(const Ref<Mine>& mine, const std::vector<Ref<Character>>& guards) {
    for (size_t i = 0; i < guards.size(); ++i) {
      Me().UpdateCharacterInfo(guards[i], static_cast<int32_t>(i), CharacterWorldStatus::Mining, ForestMine());
    }
    mine->SetDefenders(Character::ToCharacterData(guards));
  }
  // The kingdom's forest mine and a midland one become the player's, both at work, so that the screen has a panel for
  // each; gives the midland one's place, the second panel's.
  OverworldLocation OwnForestAndMidlandMines() {
    const OverworldLocation forest{11, 6, 2};
    const OverworldLocation midland{2, 12, 1};
    for (const OverworldLocation& at : {forest, midland}) {
      const Ref<Mine> mine = Me().GetOrCreatePlayerMine(at);
      mine->SetOwner(GetContainer().Resolve<GameFlow>().UserId(), false);
      mine->SetStatus(MineStatus::Working);
    }
    return midland;
  }
  void OpenMines() {
    LoadScene("HomeScene");
    Container& home = driver.GetEngine().Scenes().Find("HomeScene")->GetContainer();
    home.Resolve<IPartyMgmtUIController>().ShowFormation(CharacterWorldStatus::Mining);
    driver.Wait("\"Gold Mine Lv. 1\"");
  }

  void Open() {
    LoadScene("HomeScene");
    Container& home = driver.GetEngine().Scenes().Find("HomeScene")->GetContainer();
    home.Resolve<IPartyMgmtUIController>().ShowFormation();
    driver.Wait("\"Heroes\"");
  }
  // What the figure in the first place of the first panel does: the animator's activities that are on, and "Zz" while
  // the place shows it asleep.
  std::vector<std::string> FirstFigureDoes() {
    const auto panel = driver.GetEngine().Scenes().FindFirst<PartyMgmtManager>()->PresentedPanels().front();
    const Weak<SceneObject> cell = panel->Object().Find("p0");
    const Weak<SceneObject> figure = cell->Find("avatar")->Get<LoadCharacterAvatar>()->Hero();
    if (!figure) return {"no figure"};
    std::vector<std::string> doing;
    for (const char* activity : {"isMining", "isWalking", "isSleeping", "IsCelebrating", "Training"}) {
      if (figure->Get<engine::Animator>()->GetBool(activity)) doing.emplace_back(activity);
    }
    if (cell->Find("sleepingOverlay")->IsActiveSelf()) doing.emplace_back("Zz");
    return doing;
  }
};

// A party chosen for a battle met on the map stands in front of that battle's scenery; the army seen afterwards is back
// in the fields, the panels handed out then keeping nothing of the fight.
TEST_F(ArmyScreenBrowsingTest, APartyIsChosenInFrontOfItsBattlesSceneryAndTheArmyAfterwardsInTheFields) {
  StartNewPlayer();
  Recruit(3);
  Open();
  const auto manager = driver.GetEngine().Scenes().FindFirst<PartyMgmtManager>();
  ASSERT_TRUE(manager);
  const auto shownSceneries = [&] {
    std::vector<BattleScenery> shown;
    for (const auto& loader : driver.GetEngine().Scenes().FindAll<PanelBackgroundsLoader>()) {
      if (loader->Scenery()) shown.push_back(*loader->Scenery());
    }
    return shown;
  };
  EXPECT_THAT(shownSceneries(), testing::Each(BattleScenery::Woods));
  driver.Back();
  driver.Gone("\"Heroes\"");

  manager->LoadWithBattle(Me().Party(), BattleScenery::Desert);
  Container& home = driver.GetEngine().Scenes().Find("HomeScene")->GetContainer();
  home.Resolve<IPartyMgmtUIController>().ShowFormation(false);
  driver.Wait("\"Choose heroes\"");
  driver.Run(0.5);
  EXPECT_THAT(shownSceneries(), testing::ElementsAre(BattleScenery::Desert));
  TakePicture(driver, "army_battle_scenery");
  driver.Back();
  driver.Gone("\"Choose heroes\"");

  Open();
  const auto panels = driver.GetEngine().Scenes().FindAll<PartyMgmtPanel>();
  ASSERT_FALSE(panels.empty());
  for (const auto& panel : panels) EXPECT_EQ(panel->BackgroundScenery(), BattleScenery::Woods);
  EXPECT_THAT(shownSceneries(), testing::Each(BattleScenery::Woods));
}

// Heroes wait in the reserves between stages, so the screen opens on the reserves: their first page with the heroes at
// their places, pages that turn there as on the reserves' own tab, and no party panel that could only stand empty. A
// party chosen afterwards for a fight shows no pages.
TEST_F(ArmyScreenBrowsingTest, TheFirstTabShowsTheReservesWithTheirHeroes) {
  StartNewPlayer();
  Recruit(24);
  ASSERT_TRUE(std::ranges::all_of(Me().AllCharacters(), [](const Ref<Character>& hero) {
    return hero->Status() == CharacterWorldStatus::Reserves;
  }));
  Open();
  driver.Run(0.5);
  const auto manager = driver.GetEngine().Scenes().FindFirst<PartyMgmtManager>();
  ASSERT_TRUE(manager);
  const auto tab = driver.GetEngine().Scenes().FindFirst<PartyMgmtFilterPanel>()->Selected();
  ASSERT_TRUE(tab);
  EXPECT_EQ(tab->TabType(), PartyMgmtTab::Main);
  const auto shownHeroes = [&] {
    std::vector<Ref<Character>> shown;
    for (const Weak<PartyMgmtPanel>& panel : manager->PresentedPanels()) {
      EXPECT_TRUE(panel && panel->IsReserves());
      if (!panel) continue;
      for (int32_t position = 0; position < 20; ++position) {
        if (const Ref<Character> hero = panel->HeroAt(position)) shown.push_back(hero);
      }
    }
    return shown;
  };
  const auto onPage = [&](int32_t page) {
    std::vector<Ref<Character>> heroes;
    for (const Ref<Character>& hero : Me().AllCharacters()) {
      if (hero->ReservesPosition() / 20 == page) heroes.push_back(hero);
    }
    return heroes;
  };
  ASSERT_EQ(onPage(0).size() + onPage(1).size(), Me().AllCharacters().size());
  EXPECT_THAT(shownHeroes(), testing::UnorderedElementsAreArray(onPage(0)));
  TakePicture(driver, "army_first_tab");
  driver.GetEngine().Scenes().FindFirst<PartyMgmtPages>()->SelectPage(1);
  driver.Wait("\"Page 2\"");
  EXPECT_THAT(shownHeroes(), testing::UnorderedElementsAreArray(onPage(1)));
  driver.Back();
  driver.Gone("\"Heroes\"");

  manager->LoadWithBattle(Me().Party());
  driver.GetEngine().Scenes().Find("HomeScene")->GetContainer().Resolve<IPartyMgmtUIController>().ShowFormation(false);
  driver.Wait("\"Choose heroes\"");
  EXPECT_FALSE(driver.Sees("reservesPages"));
}

TEST_F(ArmyScreenBrowsingTest, TheFilterButtonsOpenAListOfChoicesThatClosesOnAChoice) {
  StartNewPlayer();
  Recruit(12);
  Open();
  const auto visuals = driver.GetEngine().Scenes().FindFirst<AllHeroesVisuals>();
  ASSERT_TRUE(visuals);
  const auto list = driver.GetEngine().Scenes().FindFirst<AllHeroesFilterSelection>(Search::IncludeInactive);
  ASSERT_TRUE(list);
  EXPECT_FALSE(list->IsActive());

  driver.Tap("sortButton");
  driver.Run(0.3);
  ASSERT_TRUE(list->IsActive());
  EXPECT_EQ(list->Type(), AllHeroesFilterSelectionTypes::HeroesSort);
  const engine::ScreenReader reader(driver.GetEngine());
  const Rect room = reader.Find("allHeroesVisuals").at(0).rect, opened = reader.Find("filterSelection").at(0).rect;
  // Within a pixel: the two may share an edge.
  const Rect roomy{room.min - Vector2{1, 1}, room.max + Vector2{1, 1}};
  EXPECT_TRUE(roomy.Contains(opened.min) && roomy.Contains(opened.max)) << "the choices open over the grid, no further";
  const size_t sortCount = visuals->Filter()->SortTitles().size();
  // The choices stay over the grid, which has room for two of them here.
  const std::string type = visuals->Filter()->SortTitles().at(1);
  driver.Tap("\"" + type + "\"");
  driver.Run(0.3);
  EXPECT_FALSE(list->IsActive());
  EXPECT_EQ(visuals->Filter()->selectedSortingIndex(), 1);
  EXPECT_TRUE(driver.Sees("\"" + type + "\"")) << "the bar shows the choice";

  // The class list is longer or shorter than the sort list: buttons are hidden or made, never lost.
  driver.Tap("classesFilterButton");
  driver.Run(0.3);
  const auto shown = [&] {
    return std::ranges::count_if(list->Buttons(), [](const auto& button) { return button->IsActive(); });
  };
  EXPECT_EQ(shown(), std::ssize(DataLoader::GetCharactersClassData()) + 1);
  EXPECT_GE(list->Buttons().size(), sortCount);
  driver.Tap("classesFilterButton");
  driver.Run(0.3);
  EXPECT_FALSE(list->IsActive()) << "the same button again closes the list";

  driver.Tap("factionsFilterButton");
  driver.Run(0.3);
  const auto chosen = std::ranges::find_if(list->Buttons(), [&](const auto& button) {
    return button->IsActive() && button->Id() > 0 && button->ShownText() != AllHeroesFilter::FILTER_ALL_FACTIONS;
  });
  ASSERT_NE(chosen, list->Buttons().end());
  (*chosen)->ButtonClicked();
  driver.Run(0.3);
  ASSERT_TRUE(visuals->Filter()->SelectedFaction().faction.has_value());
  EXPECT_TRUE(std::ranges::all_of(visuals->PresentedCharacters(), [&](const Ref<Character>& h) {
    return h->Faction() == *visuals->Filter()->SelectedFaction().faction;
  }));
  // The count, marked while a filter is on, clears them all.
  EXPECT_TRUE(driver.Sees("clearFilterButton/clearMark"));
  driver.Tap("clearFilterButton");
  driver.Run(0.3);
  EXPECT_FALSE(visuals->Filter()->SelectedFaction().faction.has_value());
  EXPECT_EQ(visuals->PresentedCharacters().size(), Me().AllCharacters().size());
  EXPECT_FALSE(driver.Sees("clearFilterButton/clearMark"));
}

TEST_F(ArmyScreenBrowsingTest, AHeroTappedInTheGridGuardsTheMineAndItsPlacesButtonSendsItBack) {
  StartNewPlayer();
  const Ref<Mine> mine = OwnForestMine();
  const auto recruits = Recruit(3, ForestFaction());
  OpenMines();
  // An unguarded mine's panel shows no strength until somebody guards it.
  EXPECT_FALSE(driver.Sees("\"Power *\""));
  const Ref<Character> hero = recruits[0];
  driver.Tap(Format("\"{0}\"", hero->DisplayName()));
  driver.Run(0.5);
  EXPECT_EQ(hero->Status(), CharacterWorldStatus::Mining);
  EXPECT_TRUE(driver.Sees("\"Power *\""));
  // A tap on its place picks it; the picked hero's button sends it back, and the mine keeps nobody.
  driver.Tap(Format("p{0}", hero->Position()));
  driver.Tap(Format("p{0}/dismissButton", hero->Position()));
  driver.Run(0.5);
  EXPECT_EQ(hero->Status(), CharacterWorldStatus::Reserves);
  EXPECT_TRUE(mine->DefendingCharacters().empty());
  EXPECT_FALSE(driver.Sees("\"* selected\""));
  // A hero recruited meanwhile shows up at once.
  const auto visuals = driver.GetEngine().Scenes().FindFirst<AllHeroesVisuals>();
  const size_t shown = visuals->PresentedCharacters().size();
  ASSERT_EQ(Recruit(1, ForestFaction()).size(), 1u);
  driver.Run(0.3);
  EXPECT_EQ(visuals->PresentedCharacters().size(), shown + 1);
}

// A hero tapped in its place is picked, shown in the strip; tapped again it is put down, and the next place tapped
// takes it. With several picked, each place tapped takes the first of them.
// A guard tapped in the grid leaves its place, and that place, not the first one free, takes the next hero tapped.
TEST_F(ArmyScreenBrowsingTest, AGuardTappedOutOfItsMineLeavesItsPlaceForTheNextHero) {
  StartNewPlayer();
  const Ref<Mine> mine = OwnForestMine();
  const auto recruits = Recruit(3, ForestFaction());
  // The first and the third place are guarded; the second stands free.
  Me().UpdateCharacterInfo(recruits[0], 0, CharacterWorldStatus::Mining, ForestMine());
  Me().UpdateCharacterInfo(recruits[1], 2, CharacterWorldStatus::Mining, ForestMine());
  const std::vector<Ref<Character>> guards{recruits[0], recruits[1]};
  mine->SetDefenders(Character::ToCharacterData(guards));
  OpenMines();
  const auto army = driver.GetEngine().Scenes().FindFirst<PartyMgmtManager>();
  const Weak<PartyMgmtPanel> panel = army->HerePanel();
  ASSERT_TRUE(panel);
  const auto visuals = driver.GetEngine().Scenes().FindFirst<AllHeroesVisuals>();
  const auto tapInGrid = [&](const Ref<Character>& hero) {
    for (const Weak<AllHeroesCell>& cell : visuals->Object().GetAllInChildren<AllHeroesCell>()) {
      if (cell->GetCharacter() == hero) return visuals->onCellPressed(*cell);
    }
    FAIL() << hero->DisplayName() << " is not in the grid";
  };
  tapInGrid(recruits[1]);
  driver.Run(0.5);
  EXPECT_EQ(recruits[1]->Status(), CharacterWorldStatus::Reserves);
  EXPECT_EQ(panel->SelectedPosition(), 2);
  tapInGrid(recruits[2]);
  driver.Run(0.5);
  EXPECT_EQ(recruits[2]->Status(), CharacterWorldStatus::Mining);
  EXPECT_EQ(recruits[2]->Position(), 2);
}

TEST_F(ArmyScreenBrowsingTest, APickedHeroIsPutDownOrMovedToTheNextPlaceTapped) {
  StartNewPlayer();
  const Ref<Mine> mine = OwnForestMine();
  const auto recruits = Recruit(2, ForestFaction());
  const Ref<Character> starter = recruits[1];
  const Ref<Character> hero = recruits[0];
  Guard(mine, {starter, hero});
  OpenMines();
  driver.Tap("p1");
  driver.Wait("\"1 selected\"");
  EXPECT_TRUE(driver.Sees("p1/dismissButton"));
  EXPECT_TRUE(driver.Sees("p1/upgradeButton"));
  EXPECT_FALSE(driver.Sees("p0/dismissButton")) << "only a picked hero may be sent back";
  driver.Tap("p1");
  driver.Gone("\"1 selected\"");
  EXPECT_EQ(hero->Position(), 1);

  driver.Tap("p1");
  driver.Tap("p3");
  driver.Gone("\"1 selected\"");
  EXPECT_EQ(hero->Status(), CharacterWorldStatus::Mining);
  EXPECT_EQ(hero->Position(), 3);
  // Another hero's place takes the picked one, and the two change places.
  driver.Tap("p3");
  driver.Tap("p0");
  driver.Run(0.3);
  EXPECT_EQ(hero->Position(), 0);
  EXPECT_EQ(starter->Position(), 3);

  driver.Tap("p0");
  driver.Tap("multiSelect");
  driver.Tap("p3");
  driver.Wait("\"2 selected\"");
  EXPECT_TRUE(driver.Sees("p0/dismissButton"));
  EXPECT_FALSE(driver.Sees("p3/upgradeButton")) << "the card is for one hero picked alone";
  TakePicture(driver, "army_heroes_picked");
  driver.Tap("p4");
  driver.Wait("\"1 selected\"");
  EXPECT_EQ(hero->Position(), 4) << "the first picked goes first";
  driver.Tap("p2");
  driver.Gone("\"1 selected\"");
  EXPECT_EQ(starter->Position(), 2);
  EXPECT_EQ(Me().GetCharactersByStatus(CharacterWorldStatus::Mining).size(), 2u);
  EXPECT_EQ(mine->DefendingCharacters().size(), 2u) << "the mine keeps its guards as they stand";
  // The strip's own button puts its last hero down, and the strip goes back to one hero at a time.
  const auto strip = driver.GetEngine().Scenes().FindFirst<PartyMgmtSelectedPanel>(Search::IncludeInactive);
  EXPECT_FALSE(strip->isMultipleSelectionEnabled()) << "emptied, the strip let go of several";
  driver.Tap("p2");
  driver.Tap("multiSelect");
  driver.Wait("\"1 selected\"");
  ASSERT_TRUE(strip->isMultipleSelectionEnabled());
  driver.Tap("selectedCells/heroRemoveButton");
  driver.Gone("\"1 selected\"");
  EXPECT_FALSE(strip->isMultipleSelectionEnabled());
  EXPECT_FALSE(driver.Sees("p2/dismissButton"));
  EXPECT_EQ(starter->Position(), 2);
  // A hero picked alone opens its card, and is put down.
  driver.Tap("p2");
  driver.Tap("p2/upgradeButton");
  driver.Run(1);
  TakePicture(driver, "army_picked_hero_card");
  EXPECT_FALSE(strip->hasSelectedCharacters());
}

class CardsShown : public Tracked, public ICharacterCardUIController {
 public:
  void Show(CharacterCardArgs args) override { shown.push_back(std::move(args)); }
  bool IsShowing() const override { return false; }
  void Close() override {}
  std::vector<CharacterCardArgs> shown;
};

// Until the stage that opens hero training is won, a hero's card only shows the hero and says why; afterwards it
// opens on the upgrades. Either way the card pages through the heroes as the grid shows them.
TEST_F(ArmyScreenBrowsingTest, AHerosCardOpensOnItsUpgradesOnlyOnceHeroTrainingIsOpen) {
  StartNewPlayer();
  Recruit(3);
  CardsShown cards;
  GetContainer().BindReference<ICharacterCardUIController>(cards);
  Open();
  const auto visuals = driver.GetEngine().Scenes().FindFirst<AllHeroesVisuals>();
  driver.Tap("c0/heroInfoButton");
  ASSERT_EQ(cards.shown.size(), 1u);
  EXPECT_EQ(cards.shown[0].state, CardStates::ViewAndManage);
  EXPECT_EQ(cards.shown[0].upgradeDisabledReason, PartyMgmtHeroCard::UPGRADE_DISABLED_REASON);
  EXPECT_EQ(cards.shown[0].currCharacter, visuals->PresentedCharacters().front());
  EXPECT_EQ(cards.shown[0].charactersToLoad, visuals->PresentedCharacters());
  ASSERT_TRUE(cards.shown[0].onDismissAction);
  cards.shown[0].onDismissAction();

  auto& progress = GetContainer().Resolve<IGameProgressManager>();
  progress.CompleteStage(
      {.stageID = progress.Milestones().minStageForTrainingStageId, .starsFlags = StarsFlags::StageCompleted});
  driver.Tap("c1/heroInfoButton");
  ASSERT_EQ(cards.shown.size(), 2u);
  EXPECT_EQ(cards.shown[1].state, CardStates::Upgrade);
  EXPECT_EQ(cards.shown[1].upgradeDisabledReason, "");
}

// A hero of the party being chosen whose card sends it to train in the barracks leaves the party when the card closes;
// the others stay.
TEST_F(ArmyScreenTest, AChosenHeroSentToTrainFromItsCardLeavesTheParty) {
  StartNewPlayer();
  Recruit(5);
  SetFirstStageRules({BattleRule::CreatePartyRequirement(3)});
  CardsShown cards;
  GetContainer().BindReference<ICharacterCardUIController>(cards);
  OpenArmyScreen();
  const auto manager = driver.GetEngine().Scenes().FindFirst<PartyMgmtManager>();
  const auto& chosen = manager->Selection().CharacterAssignmentsForTemp();
  ASSERT_GE(chosen.size(), 2u);
  const int32_t trainee = chosen[0].serialId;
  const int32_t stays = chosen[1].serialId;
  driver.Tap("c0/heroInfoButton");
  ASSERT_EQ(cards.shown.size(), 1u);
  for (const Ref<Character>& hero : Me().AllCharacters()) {
    if (hero->SerialId() == trainee) Me().UpdateCharacterInfo(hero, 0, CharacterWorldStatus::Training, {});
  }
  cards.shown[0].onDismissAction();
  EXPECT_FALSE(manager->Selection().Contains(trainee));
  EXPECT_TRUE(manager->Selection().Contains(stays));
  EXPECT_EQ(TakeErrors(), "");
}

// A hero's badge on the grid follows the player's news: orbs enough for a rank mark it at once, without the grid
// being drawn again.
TEST_F(ArmyScreenBrowsingTest, AHerosBadgeMarksARankUpAsSoonAsTheOrbsForItCome) {
  StartNewPlayer();
  const Ref<Character> hero = Recruit(1).front();
  hero->SetLevel(hero->MaxLevel());
  auto& progress = GetContainer().Resolve<IGameProgressManager>();
  progress.CompleteStage(
      {.stageID = progress.Milestones().minStageForTrainingStageId, .starsFlags = StarsFlags::StageCompleted});
  Open();
  const auto badgeOf = [&]() -> Weak<CharacterUpgradeNotification> {
    const auto visuals = driver.GetEngine().Scenes().FindFirst<AllHeroesVisuals>();
    for (const auto& badge : visuals->Object().GetAllInChildren<CharacterUpgradeNotification>()) {
      const auto cell = badge->Object().GetInParents<AllHeroesCell>();
      if (cell && cell->GetCharacter() == hero) return badge;
    }
    return {};
  };
  ASSERT_TRUE(badgeOf());
  ASSERT_NE(badgeOf()->Type(), NotificationType::RankUp);
  Me().AddEvoItem(hero->BaseId(), hero->EvoItemsToRankup(), "test");
  ASSERT_TRUE(Me().CanRankUpCharacter(*hero));
  EXPECT_EQ(badgeOf()->Type(), NotificationType::RankUp);
}

// Sent to the army screen for one hero, as by a quest that wants it ranked up, the player finds the hero's card open,
// once.
TEST_F(ArmyScreenBrowsingTest, AScreenOpenedForAHeroOpensItsCardOnce) {
  StartNewPlayer();
  const auto recruits = Recruit(3);
  CardsShown cards;
  GetContainer().BindReference<ICharacterCardUIController>(cards);
  LoadScene("HomeScene");
  Container& home = driver.GetEngine().Scenes().Find("HomeScene")->GetContainer();
  home.Resolve<IPartyMgmtUIController>().ShowFormation(recruits[1], true);
  driver.Wait("\"Heroes\"");
  ASSERT_EQ(cards.shown.size(), 1u);
  EXPECT_EQ(cards.shown[0].currCharacter, recruits[1]);
  EXPECT_EQ(cards.shown[0].charactersToLoad, Me().GetCharactersByStatus(CharacterWorldStatus::Reserves));
  driver.Back();
  driver.Gone("\"Heroes\"");
  home.Resolve<IPartyMgmtUIController>().ShowFormation();
  driver.Wait("\"Heroes\"");
  EXPECT_EQ(cards.shown.size(), 1u);
}

// Over the screen the top bar counts the heroes against the army's room, the training energy and the gold, each with
// its icon, and it goes back to what it showed once the screen closes.
TEST_F(ArmyScreenBrowsingTest, TheTopBarShowsTheArmysRoomTheTrainingEnergyAndTheGoldWhileTheScreenIsOpen) {
  StartNewPlayer();
  Recruit(2);
  Open();
  const auto bar = MapScreensManager::NullableInstance()->TopBar();
  ASSERT_TRUE(bar);
  using enum TopPanelCurrency;
  EXPECT_EQ(bar->CurrentState().ltrPanel, (std::vector{ArmySizeCap, TrainEnergy}));
  EXPECT_EQ(bar->CurrentState().rtlPanel, std::vector{Gold});
  for (const TopPanelCurrency currency : {ArmySizeCap, TrainEnergy, Gold}) {
    const auto shown = bar->BarOf(currency);
    ASSERT_TRUE(shown) << EnumName(currency);
    EXPECT_TRUE(shown->IsActive()) << EnumName(currency);
    EXPECT_TRUE(shown->Object().Find("icon")->Get<engine::Image>()->GetSprite()) << EnumName(currency);
  }
  EXPECT_TRUE(driver.Sees(Format("\"{0}/*\"", Me().AllCharacters().size())));
  const size_t shownStates = bar->StateCount();
  driver.Back();
  driver.Gone("\"Heroes\"");
  EXPECT_EQ(bar->StateCount(), shownStates - 1);
  EXPECT_NE(bar->CurrentState().rtlPanel, std::vector{Gold});
}

TEST_F(ArmyScreenBrowsingTest, AFullMineTakesNobodyMoreAndSaysSo) {
  StartNewPlayer();
  const Ref<Mine> mine = OwnForestMine();
  std::vector<Ref<Character>> recruits = Recruit(6, ForestFaction());
  ASSERT_EQ(recruits.size(), 6u);
  ASSERT_EQ(mine->AllowedPartySize(), 5);
  const Ref<Character> waiting = recruits.back();
  recruits.pop_back();
  Guard(mine, recruits);
  OpenMines();
  // The guards come first in the grid, after the tile that leads to more heroes: the one waiting is further down.
  driver.GetEngine().Scenes().FindFirst<AllHeroesVisuals>()->Grid()->ScrollTo(1);
  driver.Run(0.3);
  driver.Tap(Format("\"{0}\"", waiting->DisplayName()));
  driver.Wait("\"Please select a position first, my lord\"");
  driver.Tap("\"Ok\"");
  EXPECT_EQ(waiting->Status(), CharacterWorldStatus::Reserves);
  EXPECT_EQ(Me().GetCharactersByStatus(CharacterWorldStatus::Mining).size(), 5u);
}

TEST_F(ArmyScreenBrowsingTest, AHeroIsSentOnAnUnlockedExpedition) {
  StartNewPlayer();
  ExpeditionManager& expeditions = Me().GetExpeditionManager();
  const Ref<Expedition> expedition = expeditions.Expeditions().front();
  expeditions.UnlockExpeditionById(expedition->Id(), GetContainer().Resolve<IProjectContextSignalBus>());
  // The expedition takes one faction only.
  auto recruits = Recruit(3);
  const auto ofFaction = Recruit(1, expedition->PositionLimit().second);
  recruits.insert(recruits.end(), ofFaction.begin(), ofFaction.end());
  const auto fits = std::ranges::find(recruits, expedition->PositionLimit().second, &Character::Faction);
  const auto refused = std::ranges::find_if(
      recruits, [&](const Ref<Character>& hero) { return hero->Faction() != expedition->PositionLimit().second; });
  ASSERT_TRUE(fits != recruits.end() && refused != recruits.end());
  Open();
  driver.Tap("\"Expeditions\"");
  driver.Wait(Format("\"{0} Lv. 1 Expedition\"", expedition->Data().name));
  // The grid shows only the heroes of the expedition's faction, and the player cannot change that.
  const auto visuals = driver.GetEngine().Scenes().FindFirst<AllHeroesVisuals>();
  EXPECT_EQ(visuals->Filter()->SelectedFaction().faction, expedition->PositionLimit().second);
  EXPECT_FALSE(visuals->Filter()->IsFilterInteractive(AllHeroesFilterSelectionTypes::HeroesFactionFilter));
  EXPECT_FALSE(driver.Sees(Format("\"{0}\"", (*refused)->DisplayName())));
  EXPECT_FALSE(driver.Sees("tabExpedition/badge/numberText"));  // nobody is out exploring yet
  driver.Tap(Format("\"{0}\"", (*fits)->DisplayName()));
  driver.Run(0.5);
  driver.Wait("tabExpedition/badge/numberText");
  EXPECT_EQ((*fits)->Status(), CharacterWorldStatus::Exploring);
  EXPECT_EQ((*fits)->UniqueAssignmentLocation(), (OverworldLocation{0, 0, expedition->Id()}));
  // Too weak for the woods, the explorer makes no steps to count; behind it stands the scenery of the area.
  ASSERT_LT((*fits)->Power(), expedition->RequiredPower());
  EXPECT_FALSE(driver.Sees("perMinuteText"));
  // It sleeps at its place until a party strong enough walks the woods.
  EXPECT_THAT(FirstFigureDoes(), testing::ElementsAre("isSleeping", "Zz"));
  const auto panel = driver.GetEngine().Scenes().FindFirst<PartyMgmtManager>()->PresentedPanels().front();
  EXPECT_EQ(panel->BackgroundScenery(), BattleScenery::Haunted);
  const auto background = panel->Object().Find("backgroundsLoader")->Get<PanelBackgroundsLoader>();
  EXPECT_EQ(background->Scenery(), BattleScenery::Haunted);
  EXPECT_TRUE(background->LoadedBackground());
  TakePicture(driver, "army_expedition");
}

// An explorer of an area that the player no longer has is said to be lost and comes back to the reserves when its
// place is shown.
TEST_F(ArmyScreenBrowsingTest, AnExplorerOfAnAreaThatIsGoneComesBackToTheReserves) {
  StartNewPlayer();
  const Ref<Character> lost = Recruit(1).front();
  Me().UpdateCharacterInfo(lost, 0, CharacterWorldStatus::Exploring, OverworldLocation{0, 0, 9999});
  driver.Allow("Exploring Character should be in 9999, but it doesn't exist in areas list, moving to reserves");
  Open();
  driver.Tap("\"Reserves\"");
  driver.Run(0.5);
  EXPECT_EQ(lost->Status(), CharacterWorldStatus::Reserves);
  EXPECT_TRUE(lost->UniqueAssignmentLocation().IsZero());
}

TEST_F(ArmyScreenBrowsingTest, AMinesGuardsAreSetFromTheGridAndKeptWithTheMine) {
  StartNewPlayer();
  const OverworldLocation at{11, 6, 2};  // the forest mine of the kingdom, which its own faction guards
  const auto recruits = Recruit(3, GameConsts::Tiles::Mines::GetFactionForMine(at));
  const Ref<Mine> mine = Me().GetOrCreatePlayerMine(at);
  mine->SetOwner(GetContainer().Resolve<GameFlow>().UserId(), false);
  mine->SetStatus(MineStatus::Working);
  LoadScene("HomeScene");
  Container& home = driver.GetEngine().Scenes().Find("HomeScene")->GetContainer();
  home.Resolve<IPartyMgmtUIController>().ShowFormation(CharacterWorldStatus::Mining);
  driver.Wait("\"Gold Mine Lv. 1\"");
  driver.Tap(Format("\"{0}\"", recruits[2]->DisplayName()));
  driver.Run(0.5);
  EXPECT_EQ(recruits[2]->Status(), CharacterWorldStatus::Mining);
  EXPECT_EQ(recruits[2]->UniqueAssignmentLocation(), at);
  ASSERT_EQ(mine->DefendingCharacters().size(), 1u);
  EXPECT_EQ(mine->DefendingCharacters()[0]->serialId, recruits[2]->SerialId());
  // Tapped again, the guard goes back to the reserves and the mine is left unguarded.
  driver.Tap(Format("\"{0}\"", recruits[2]->DisplayName()));
  driver.Run(0.5);
  EXPECT_EQ(recruits[2]->Status(), CharacterWorldStatus::Reserves);
  EXPECT_TRUE(mine->DefendingCharacters().empty());
}

// A tap on a mine of the map opens its own panel for guards, not the first mine's.
TEST_F(ArmyScreenBrowsingTest, TheMineThatOpenedTheScreenTakesTheGuards) {
  StartNewPlayer();
  const OverworldLocation midland = OwnForestAndMidlandMines();
  const auto recruits = Recruit(1, GameConsts::Tiles::Mines::GetFactionForMine(midland));
  LoadScene("HomeScene");
  Container& home = driver.GetEngine().Scenes().Find("HomeScene")->GetContainer();
  home.Resolve<IPartyMgmtUIController>().ShowFormation(CharacterWorldStatus::Mining, midland);
  driver.Wait(Format("\"{0}\"", recruits[0]->DisplayName()));
  driver.Tap(Format("\"{0}\"", recruits[0]->DisplayName()));
  driver.Run(0.5);
  EXPECT_EQ(recruits[0]->Status(), CharacterWorldStatus::Mining);
  EXPECT_EQ(recruits[0]->UniqueAssignmentLocation(), midland);
}

// Opened on a mine's panel in single-window mode, the screen shows that panel alone, without the tabs to leave it by,
// and going back closes it. Opened on the same panel otherwise, another tab leaves the panel and the screen stays.
TEST_F(ArmyScreenBrowsingTest, LeavingTheMinesPanelClosesTheScreenOnlyInSingleWindowMode) {
  StartNewPlayer();
  const OverworldLocation midland = OwnForestAndMidlandMines();
  LoadScene("HomeScene");
  Container& home = driver.GetEngine().Scenes().Find("HomeScene")->GetContainer();
  const std::string tabs = "PartyMgmtScene/partyMgmt/window/Column/filterScroll";
  for (const bool singleWindow : {true, false}) {
    SCOPED_TRACE(singleWindow ? "single window" : "with its tab");
    home.Resolve<IPartyMgmtUIController>().ShowFormation(CharacterWorldStatus::Mining, midland, singleWindow);
    driver.Wait("PartyMgmtScene/partyMgmt/window");
    driver.Run(1);
    const auto army = driver.GetEngine().Scenes().FindFirst<PartyMgmtManager>();
    ASSERT_TRUE(army && army->IsActive());
    EXPECT_EQ(army->IsSingleWindowPopupMode(), singleWindow);
    ASSERT_TRUE(army->HerePanel());
    EXPECT_EQ(army->HerePanel()->Location(), midland);
    EXPECT_EQ(army->PresentedPanels().size(), singleWindow ? 1u : 2u);
    EXPECT_EQ(driver.Sees(tabs), !singleWindow);
    EXPECT_EQ(driver.Sees("\"Back\""), singleWindow);
    if (singleWindow) {
      TakePicture(driver, "army_mine_single_window");
      // The mine upgraded from its panel: the panel is built again, and still alone.
      Me().AddGold(100000, "test");
      driver.Tap("PartyMgmtPanel/upgradeButton");
      driver.Wait("\"Upgrade Gold Mine\"");
      driver.Tap("upgradeMineDialog/window/purchaseBG/upgradeButton");
      driver.Run(1);
      EXPECT_EQ(Me().TryGetMine(midland)->Level(), 2);
      EXPECT_EQ(army->PresentedPanels().size(), 1u);
      ASSERT_TRUE(army->HerePanel());
      EXPECT_EQ(army->HerePanel()->Location(), midland);
      EXPECT_FALSE(driver.Sees(tabs));
      driver.Back();  // the upgrade dialog
      driver.Gone("upgradeMineDialog/window");
      EXPECT_TRUE(army->IsActive());
      driver.Tap("\"Back\"");
      driver.Run(1);
      EXPECT_FALSE(army->IsActive());
      continue;
    }
    army->Tabs()->ForceToggleTab(PartyMgmtTab::Main);
    driver.Run(1);
    EXPECT_TRUE(army->IsActive());
    EXPECT_FALSE(army->HerePanel());
    driver.Back();
    driver.Run(1);
    EXPECT_FALSE(army->IsActive());
  }
  // Closed, the screen forgets the mode: opened again on its tab, it shows the tabs.
  home.Resolve<IPartyMgmtUIController>().ShowFormation(CharacterWorldStatus::Mining, midland, true);
  driver.Run(2);
  driver.Back();
  driver.Run(1);
  home.Resolve<IPartyMgmtUIController>().ShowFormation(CharacterWorldStatus::Mining);
  driver.Run(2);
  EXPECT_FALSE(driver.GetEngine().Scenes().FindFirst<PartyMgmtManager>()->IsSingleWindowPopupMode());
  EXPECT_TRUE(driver.Sees(tabs));
}

// The arena's defenders are chosen on the army screen opened on the defence's panel alone, under its own title and
// button: no tabs lead away from it.
class LateArmyScreenTest : public ArmyScreenTest {
 protected:
  LateArmyScreenTest() : ArmyScreenTest(HourAfterSaving(LateSave())) {}

  static const std::string& LateSave() {
    static const std::string save = ReadSavedGame("late_game.json");
    return save;
  }
};

TEST_F(LateArmyScreenTest, TheDefendersAreChosenOnTheDefencesPanelAlone) {
  StartFromSave(LateSave());
  LoadScene("KingdomScene");
  driver.Run(2);
  Container& home = driver.GetEngine().Scenes().Find("KingdomScene")->GetContainer();
  (void)home.Resolve<IPartyMgmtUIController>().ShowDedOvoDefenseFormation();
  driver.Wait("\"Select your team\"");
  driver.Run(1);
  const auto army = driver.GetEngine().Scenes().FindFirst<PartyMgmtManager>();
  ASSERT_TRUE(army && army->IsActive());
  EXPECT_TRUE(army->IsSingleWindowPopupMode());
  ASSERT_TRUE(army->HerePanel());
  EXPECT_EQ(army->HerePanel()->Status(), CharacterWorldStatus::DedOvoArena);
  EXPECT_EQ(army->PresentedPanels().size(), 1u);
  EXPECT_FALSE(driver.Sees("PartyMgmtScene/partyMgmt/window/Column/filterScroll"));
  EXPECT_TRUE(driver.Sees("\"DONE\""));
  TakePicture(driver, "army_defence_single_window");
}

// The arena's tab asks with its mark for a defence while no hero defends the arena, and counts the defenders once one
// does.
TEST_F(LateArmyScreenTest, TheArenasTabAsksForADefenceUntilOneIsSetAndThenCountsItsDefenders) {
  StartFromSave(LateSave());
  LoadScene("HomeScene");
  IPartyMgmtUIController& army =
      driver.GetEngine().Scenes().Find("HomeScene")->GetContainer().Resolve<IPartyMgmtUIController>();
  const auto arenaBadge = [this]() -> const PartyMgmtFilterUpgradeNotification& {
    const auto& filters = driver.GetEngine().Scenes().FindFirst<PartyMgmtTabs>()->Filters()->Filters();
    const auto tab = std::ranges::find_if(
        filters, [](const auto& filter) { return filter->TabType() == PartyMgmtTab::DedOvoArena; });
    return *(*tab)->Notification();
  };
  ASSERT_TRUE(Me().GetCharactersByStatus(CharacterWorldStatus::DedOvoArena).empty());
  army.ShowFormation();
  driver.Wait("PartyMgmtScene/partyMgmt/window/Column/filterScroll/filterPanel/tabArena");
  driver.Run(1);
  EXPECT_EQ(arenaBadge().Type(), NotificationType::General);
  EXPECT_TRUE(driver.Sees("tabArena/badge/background"));
  // A hero tapped in the grid on the arena's tab defends it, and the tab counts it at once.
  driver.Tap("tabArena");
  driver.Run(0.5);
  const Ref<Character> defender =
      driver.GetEngine().Scenes().FindFirst<AllHeroesVisuals>()->PresentedCharacters().front();
  driver.Tap(Format("\"{0}\"", defender->DisplayName()));
  driver.Run(0.5);
  ASSERT_EQ(defender->Status(), CharacterWorldStatus::DedOvoArena);
  EXPECT_EQ(arenaBadge().Type(), NotificationType::Number);
  EXPECT_EQ(arenaBadge().Object().GetInChildren<Text>(Search::IncludeInactive)->GetText(), "1");
}

// Hidden while the game is online, the army screen sends the player's record to the server, so that others meet the
// party that the player left there.
TEST_F(LateArmyScreenTest, HiddenOnlineItSendsThePartyToTheServer) {
  StartFromSave(LateSave());
  LoadScene("HomeScene");
  driver.Run(2);
  ASSERT_TRUE(GetContainer().Resolve<IGameFlow>().AllowOnlineInteractions());
  server::Peer reader(dynamic_cast<server::GameServer&>(GetContainer().Resolve<ICloudEndpoint>()));
  const std::string party = std::string(ServerContract::Paths::USERS_EXTENDED) + "/" +
                            GetContainer().Resolve<ArenaManager>().LocalArenaPlayer()->userId + "/characters";
  const auto servedIds = [&] {
    std::vector<int32_t> ids;
    for (const auto& hero : reader.Read(party)) ids.push_back(hero.at("serialId").get<int32_t>());
    std::ranges::sort(ids);
    return ids;
  };
  const auto partyIds = [&] {
    std::vector<int32_t> ids;
    for (const Ref<Character>& hero : Me().Party()) ids.push_back(hero->SerialId());
    std::ranges::sort(ids);
    return ids;
  };
  // A hero of the reserves joins the party while the army is open; the server hears of it once the army is hidden.
  const Ref<Character> joining = Me().GetCharactersByStatus(CharacterWorldStatus::Reserves).front();
  IPartyMgmtUIController& army =
      driver.GetEngine().Scenes().Find("HomeScene")->GetContainer().Resolve<IPartyMgmtUIController>();
  army.ShowFormation();
  driver.Wait("PartyMgmtScene/partyMgmt/window");
  driver.Run(1);
  Me().UpdateCharacterInfo(joining, Me().GetEmptyPositionsParty().front(), CharacterWorldStatus::Party,
                           OverworldLocation::Zero);
  ASSERT_NE(servedIds(), partyIds());
  driver.Tap("partyMgmt/window/closeButton");
  driver.Gone("PartyMgmtScene/partyMgmt/window");
  driver.Run(1);
  EXPECT_EQ(servedIds(), partyIds());
  EXPECT_THAT(servedIds(), testing::Contains(joining->SerialId()));
}

TEST_F(ArmyScreenBrowsingTest, AMinesGoldIsCollectedFromItsPanel) {
  StartNewPlayer();
  const OverworldLocation at{11, 6, 2};
  const Ref<Mine> mine = Me().GetOrCreatePlayerMine(at);
  mine->SetOwner(GetContainer().Resolve<GameFlow>().UserId(), false);
  mine->SetStatus(MineStatus::Working);
  const auto guards = Recruit(1, GameConsts::Tiles::Mines::GetFactionForMine(at));
  Me().UpdateCharacterInfo(guards[0], 0, CharacterWorldStatus::Mining, at);
  mine->SetDefenders(Character::ToCharacterData(guards));
  LoadScene("HomeScene");
  Container& home = driver.GetEngine().Scenes().Find("HomeScene")->GetContainer();
  home.Resolve<IPartyMgmtUIController>().ShowFormation(CharacterWorldStatus::Mining);
  // Its Collect button, or its bar.
  for (const char* collect : {"\"Collect\"", "PartyMgmtPanel/progressBar"}) {
    mine->MineData()->savedCurrencyToCollect = 60;
    const int64_t gold = Me().Gold();
    driver.Wait("\"Collect\"");
    driver.Run(1);
    TakePicture(driver, "army_mine");
    driver.Tap(collect);
    driver.Run(2);
    EXPECT_GE(Me().Gold(), gold + 60) << collect;  // what was saved, and what the guards dug meanwhile
    EXPECT_FALSE(driver.Sees("\"Collect\"")) << collect;
    // Emptied, the gold mine has room again: its guard digs, its pickaxe in hand, asleep over it while too weak.
    ASSERT_TRUE(mine->IsMining());
    std::vector<std::string> digs{"isMining"};
    if (!mine->IsPartyValid()) digs.emplace_back("Zz");
    EXPECT_EQ(FirstFigureDoes(), digs) << collect;
  }
}

TEST_F(ArmyScreenBrowsingTest, AMinesPanelOpensItsSheetAndItsUpgrade) {
  StartNewPlayer();
  const OverworldLocation at{11, 6, 2};
  const Ref<Mine> mine = Me().GetOrCreatePlayerMine(at);
  mine->SetOwner(GetContainer().Resolve<GameFlow>().UserId(), false);
  mine->SetStatus(MineStatus::NotWorking);
  mine->MineData()->savedCurrencyToCollect = 60;
  Me().AddGold(100000, "test");
  LoadScene("HomeScene");
  Container& home = driver.GetEngine().Scenes().Find("HomeScene")->GetContainer();
  home.Resolve<IPartyMgmtUIController>().ShowFormation(CharacterWorldStatus::Mining);
  driver.Run(1);
  TakePicture(driver, "army_mine_panel");
  EXPECT_TRUE(driver.Sees("\"Gold Mine Lv. 1\""));
  driver.Tap("PartyMgmtPanel/icon");  // only an expedition's icon explains its work
  driver.Run(0.5);
  EXPECT_FALSE(driver.Sees("\"Ok\""));
  driver.Tap("PartyMgmtPanel/infoButton");
  driver.Wait("\"Gold Mine Lv.1\"");
  EXPECT_TRUE(driver.Sees("\"This mine produces gold.*\""));
  driver.Tap("\"Done\"");
  driver.Run(1);

  const int64_t gold = Me().Gold();
  const int32_t price = mine->CostToUpgrade();
  driver.Tap("PartyMgmtPanel/upgradeButton");
  driver.Wait("\"Upgrade Gold Mine\"");
  driver.Tap("upgradeMineDialog/window/purchaseBG/upgradeButton");
  driver.Run(1);
  EXPECT_EQ(mine->Level(), 2);
  EXPECT_EQ(Me().Gold(), gold - price);
  EXPECT_TRUE(driver.Sees("PartyMgmtPanel/upgradeButton")) << "the panel is built again for level 2";
  EXPECT_TRUE(driver.Sees("\"Gold Mine Lv. 2\""));
}

// Two working mines of the first episode, each with a guard, and nothing dug since they were last collected.
class ArmyScreenMinesTest : public ArmyScreenBrowsingTest {
 protected:
  using ArmyScreenBrowsingTest::ArmyScreenBrowsingTest;

  void SetUpMines() {
    StartNewPlayer();
    for (const OverworldLocation at :
         {GameConsts::Tiles::Mines::MINE_LOCATION_E1, GameConsts::Tiles::Mines::MINE_LOCATION_E2}) {
      const Ref<Mine> mine = Me().GetOrCreatePlayerMine(at);
      mine->SetOwner(GetContainer().Resolve<GameFlow>().UserId(), false);
      mine->SetStatus(MineStatus::Working);
      const auto guards = Recruit(1, GameConsts::Tiles::Mines::GetFactionForMine(at));
      Me().UpdateCharacterInfo(guards.at(0), 0, CharacterWorldStatus::Mining, at);
      mine->SetDefenders(Character::ToCharacterData(guards));
      mines.push_back(mine);
    }
  }
  // That share of what the mine holds, stored.
  void Fill(Mine& mine, float share) {
    mine.MineData()->lastCollectedTime = ToTimestamp(GetContainer().Resolve<ITimeProvider>().Now());
    mine.MineData()->savedCurrencyToCollect =
        static_cast<int32_t>(share * static_cast<float>(mine.MaxCurrencyToHold()));
  }

  std::vector<Ref<Mine>> mines;
};

TEST_F(ArmyScreenMinesTest, EveryMineFullEnoughIsCollectedAtOnce) {
  SetUpMines();
  int32_t stored = 0;
  for (const Ref<Mine>& mine : mines) stored += mine->CurrencyToCollect();
  ASSERT_GT(stored, 0);
  const int64_t gold = Me().Gold();
  LoadScene("HomeScene");
  Container& home = driver.GetEngine().Scenes().Find("HomeScene")->GetContainer();
  home.Resolve<IPartyMgmtUIController>().ShowFormation(CharacterWorldStatus::Mining);
  driver.Wait("\"Collect All\"");
  TakePicture(driver, "army_mines");
  driver.Tap("\"Collect All\"");
  driver.Run(2);
  EXPECT_GE(Me().Gold(), gold + stored);
  for (const Ref<Mine>& mine : mines) EXPECT_FALSE(mine->AllowCollect());
  EXPECT_FALSE(driver.Sees("\"Collect All\""));
}

// At both window sizes.
class ArmyScreenMinesLookTest : public ArmyScreenMinesTest, public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  ArmyScreenMinesLookTest() : ArmyScreenMinesTest(DateTime::Now(), GetParam().first, GetParam().second) {}
};

// "Collect All" comes in beside the tab's line of help, which makes room for it: the line stays whole, at the look's
// smallest size or above, where the button stood over its end.
TEST_P(ArmyScreenMinesLookTest, TheCollectAllButtonStandsBesideTheTabsLineOfHelp) {
  SetUpMines();
  for (const Ref<Mine>& mine : mines) Fill(*mine, 0.5f);
  OpenMines();
  driver.Wait("\"Collect All\"");
  driver.Run(2);
  TakePicture(driver, "army_mines_collect_all_" + std::to_string(GetParam().first));
  const engine::ScreenReader reader(driver.GetEngine());
  const auto hint = reader.Find("partyMgmt/window/Column/hintRow/hintText");
  const auto button = reader.Find("collectAll/button");
  const auto sack = reader.Find("collectAll/button/sackLeft");
  ASSERT_EQ(hint.size(), 1u);
  ASSERT_EQ(button.size(), 1u);
  ASSERT_EQ(sack.size(), 1u);
  const Text& line = *hint[0].object->Get<Text>();
  EXPECT_EQ(line.GetText(), "Your party and every hero who serves you.");
  const TextFit fit = line.Fit();
  EXPECT_GE(fit.fontSize, 22);
  EXPECT_FALSE(fit.overflows);
  EXPECT_FALSE(hint[0].rect.Overlaps(button[0].rect));
  EXPECT_FALSE(hint[0].rect.Overlaps(sack[0].rect));
}

INSTANTIATE_TEST_SUITE_P(Windows, ArmyScreenMinesLookTest, testing::Values(std::pair{750, 1334}, std::pair{720, 1600}),
                         [](const auto& info) { return std::to_string(info.param.first); });

// The screen's button asks a quarter of what the collectable mines hold together; a mine that cannot be collected
// counts for nothing.
TEST_F(ArmyScreenMinesTest, TheCollectAllButtonComesInOnlyWhileTheCollectableMinesAreFullEnough) {
  SetUpMines();
  OpenMines();
  const auto button = driver.GetEngine().Scenes().FindFirst<CollectAllButtonController>();
  ASSERT_TRUE(button);
  struct Case {
    float first, second;
    // Being collected, it cannot be collected again.
    bool firstCollecting;
    bool shown;
  };
  for (const Case& c : std::vector<Case>{
           {0.1f, 0.2f, false, false},
           {0.3f, 0.3f, false, true},
           {1.0f, 0.1f, true, false},
           {0.0f, 0.0f, false, false},
       }) {
    Fill(*mines[0], c.first);
    Fill(*mines[1], c.second);
    mines[0]->attemptingToCollect = c.firstCollecting;
    button->SetMines(mines);
    driver.Run(1);
    EXPECT_EQ(button->IsShown(), c.shown) << c.first << " and " << c.second;
    EXPECT_EQ(driver.Sees("\"Collect All\""), c.shown) << c.first << " and " << c.second;
  }
}

TEST_F(ArmyScreenMinesTest, AChangeOfTabTakesTheCollectAllButtonOutBeforeItsGoldSacksBecomeTrophies) {
  SetUpMines();
  Fill(*mines[0], 0.5f);
  OpenMines();
  driver.Wait("\"Collect All\"");
  const auto button = driver.GetEngine().Scenes().FindFirst<CollectAllButtonController>();
  EXPECT_TRUE(driver.Sees("collectAll/button/sackLeft"));
  button->HandleTabChanged(PartyMgmtTab::ForestArena);
  EXPECT_TRUE(button->IsPlayingExitAnimation());
  EXPECT_TRUE(driver.Sees("collectAll/button/sackLeft")) << "the sacks go out with the button";
  driver.Run(0.1);
  button->SetMines(mines);
  EXPECT_TRUE(button->IsPlayingExitAnimation()) << "the button does not come back in while it goes out";
  driver.Run(1);
  EXPECT_FALSE(button->IsPlayingExitAnimation());
  EXPECT_TRUE(button->IsShown()) << "full mines bring it back once it is out";
  EXPECT_TRUE(driver.Sees("collectAll/button/trophyLeft"));
  EXPECT_FALSE(driver.Sees("collectAll/button/sackLeft"));
}

// Each second the screen runs on only the works of the tab shown: the mines on the mine tab, the expeditions on theirs.
// The party and the reserves change only by the player's hand, and the grid of heroes is not read again meanwhile: it
// once was, each second on every tab, looking through the bag for every hero's artifacts.
TEST_F(ArmyScreenMinesTest, EachSecondOnlyTheWorksOfTheTabShownRunOn) {
  SetUpMines();
  ExpeditionManager& expeditions = Me().GetExpeditionManager();
  const Ref<Expedition> expedition = expeditions.Expeditions().front();
  expeditions.UnlockExpeditionById(expedition->Id(), GetContainer().Resolve<IProjectContextSignalBus>());
  const auto saved = std::ranges::find(Me().Data().expeditionProgress, expedition->Id(),
                                       [](const Ref<PlayerExpeditionProgress>& each) { return each->expeditionId; });
  ASSERT_NE(saved, Me().Data().expeditionProgress.end());
  Open();
  const auto grid = driver.GetEngine().Scenes().FindFirst<AllHeroesVisuals>();
  int mineRefreshes = 0;
  Tracked listener;
  mines[0]->onRefresh.Add(&listener, [&] { ++mineRefreshes; });
  struct Case {
    const char* tab;
    int mineRefreshes;
    bool expeditionsRefreshed;
  };
  for (const Case& c : {Case{"\"Army\"", 0, false}, Case{"\"Reserves\"", 0, false}, Case{"\"Mines\"", 3, false},
                        Case{"\"Expeditions\"", 0, true}, Case{"\"Army\"", 0, false}}) {
    SCOPED_TRACE(c.tab);
    driver.Tap(c.tab);
    driver.Run(0.5);
    // A cell of the grid made to look picked keeps that look for as long as nothing reads the grid again.
    ASSERT_FALSE(grid->VisibleCells().empty());
    IAllHeroesCell& cell = *grid->VisibleCells().front();
    const bool picked = cell.IsSelected();
    cell.SetIsSelected(!picked);
    mineRefreshes = 0;
    (*saved)->lastUpdateTime = 0;
    driver.Run(3.2);
    EXPECT_EQ(mineRefreshes, c.mineRefreshes);
    EXPECT_EQ((*saved)->lastUpdateTime != 0, c.expeditionsRefreshed);
    EXPECT_EQ(cell.IsSelected(), !picked);
    cell.SetIsSelected(picked);
  }
}

// The known mines come in their order, and a guard of a mine that is no longer the player's goes back to the reserves.
TEST_F(ArmyScreenMinesTest, TheMinesComeInTheirOrderAndALostMinesGuardGoesBackToTheReserves) {
  const Ref<Mine> third = [this] {
    StartNewPlayer();
    const Ref<Mine> mine = Me().GetOrCreatePlayerMine(GameConsts::Tiles::Mines::MINE_LOCATION_GE1);
    mine->SetOwner(GetContainer().Resolve<GameFlow>().UserId(), false);
    mine->SetStatus(MineStatus::Working);
    return mine;
  }();
  SetUpMines();
  const Ref<Character> guard =
      Me().GetCharactersByStatusAndAssignmentLocation(CharacterWorldStatus::Mining, mines[1]->Location())[0];
  mines[1]->SetOwner("someone else", false);
  OpenMines();
  const auto manager = driver.GetEngine().Scenes().FindFirst<PartyMgmtManager>();
  std::vector<OverworldLocation> shown;
  for (const Weak<PartyMgmtPanel>& panel : manager->PresentedPanels()) shown.push_back(panel->Location());
  EXPECT_EQ(shown, (std::vector<OverworldLocation>{mines[0]->Location(), third->Location()}));
  EXPECT_EQ(guard->Status(), CharacterWorldStatus::Reserves);
}

// A mine out of reach says so over its panel and offers a way there: an offline one asks for the internet.
TEST_F(ArmyScreenMinesTest, AnOfflineMinesGoButtonAsksForTheInternet) {
  SetUpMines();
  OpenMines();
  driver.Run(1);
  EXPECT_FALSE(driver.Sees("goToButton"));
  EXPECT_FALSE(driver.Sees("statusMark"));
  // A story mine is never offline for long: the screen's next look at the mines puts it right.
  mines[0]->SetStatus(MineStatus::Offline);
  driver.GetEngine().Scenes().FindFirst<PartyMgmtManager>()->PresentedPanels().front()->Refresh(Me());
  TakePicture(driver, "army_mine_offline");
  EXPECT_TRUE(driver.Sees("statusMark")) << "the panel shows the mine out of reach";
  driver.Tap("goToButton");
  driver.Wait("\"My lord, please connect to the internet to access this area\"");
  driver.Tap("\"Ok\"");
}

// The late game's player, who is given a structure of a league as the league's news leaves one just taken: the
// player's, with no guard yet.
class ArmyLateLeagueMineTest : public ArmyTest {
 protected:
  ArmyLateLeagueMineTest() : ArmyTest(HourAfterSaving(ReadSavedGame("late_game.json"))) {}

  // Joined first through the tournaments' panel when `league` is given.
  Ref<Mine> Take(const OverworldLocation& at, const std::string& league) {
    StartFromSave(ReadSavedGame("late_game.json"));
    LoadScene("KingdomScene");
    driver.Run(2);
    if (!league.empty()) {
      MapScreensManager::NullableInstance()->ShowArena();
      driver.Wait(league + "/button/Row/timerLabel");
      driver.Run(2);
      driver.Tap(league + "/button");
      driver.Wait("ArenaScene/arenaCanvas", 30);
      driver.Run(2);
    }
    const Ref<Mine> mine = Me().GetOrCreatePlayerMine(at);
    mine->SetOwner(GetContainer().Resolve<GameFlow>().UserId(), false);
    mine->SetStatus(MineStatus::NotWorking);
    return mine;
  }
  // Each tab of mines shown, with the places of the panels it shows.
  std::map<PartyMgmtTab, std::vector<OverworldLocation>> MinesTabs() {
    driver.GetEngine().Scenes().ActiveScene()->GetContainer().Resolve<IPartyMgmtUIController>().ShowFormation();
    driver.Wait("\"Heroes\"");
    const auto manager = driver.GetEngine().Scenes().FindFirst<PartyMgmtManager>();
    const auto filters = manager->Object().GetInChildren<PartyMgmtFilterPanel>();
    std::map<PartyMgmtTab, std::vector<OverworldLocation>> tabs;
    for (const Weak<PartyMgmtFilterButton>& tab : filters->Filters()) {
      const auto& statuses = tab->Statuses();
      if (!tab->Object().IsActiveSelf() || std::ranges::find(statuses, CharacterWorldStatus::Mining) == statuses.end())
        continue;
      filters->ClickOnFilter(tab->TabType());
      driver.Run(0.1);
      auto& shown = tabs[tab->TabType()];
      for (const Weak<PartyMgmtPanel>& panel : manager->PresentedPanels()) shown.push_back(panel->Location());
    }
    return tabs;
  }
};

// A structure taken in a league the player is in stands on the league's tab. An Oasis camp given to the late game's
// player, who is in no Oasis league, is lost as the army looks at it, and brings no tab: the army showed the camp's
// tab with nothing on it.
TEST_F(ArmyLateLeagueMineTest, EveryTabOfMinesShownHoldsItsMinesAndALostCampBringsNone) {
  struct Case {
    OverworldLocation at;
    std::string league;
    PartyMgmtTab tab;
    bool lost;
  };
  for (const Case& c : {Case{{3, 4, MAP_ID_GOLDEN_VALE7}, "goldenVale", PartyMgmtTab::Vale, false},
                        Case{{3, 3, 25}, "", PartyMgmtTab::Oasis, true}}) {
    SCOPED_TRACE(ToString(c.tab));
    const Ref<Mine> mine = Take(c.at, c.league);
    const auto tabs = MinesTabs();
    ASSERT_FALSE(tabs.empty());
    for (const auto& [tab, mines] : tabs) EXPECT_FALSE(mines.empty()) << ToString(tab);
    EXPECT_EQ(mine->Status() == MineStatus::Locked, c.lost);
    ASSERT_EQ(tabs.contains(c.tab), !c.lost);
    if (!c.lost) EXPECT_EQ(tabs.at(c.tab), std::vector{c.at});
  }
}

// The bar runs towards what the mine holds at a bar a second and never past it, both ways.
TEST_F(ArmyScreenMinesTest, AMinesBarFillsTowardsItsGoldWithoutOvershooting) {
  SetUpMines();
  Fill(*mines[0], 0.6f);
  OpenMines();
  const auto bar = driver.GetEngine().Scenes().FindFirst<PanelProgressBar>();
  ASSERT_TRUE(bar);
  driver.Run(0.3);
  EXPECT_GT(bar->FillAmount(), 0.1f);
  EXPECT_LT(bar->FillAmount(), 0.5f);
  driver.Run(1);
  EXPECT_NEAR(bar->FillAmount(), 0.6f, 0.02f);
  Fill(*mines[0], 0.3f);
  driver.Run(0.1);
  EXPECT_GT(bar->FillAmount(), 0.4f) << "it drains at its own speed";
  driver.Run(1);
  EXPECT_NEAR(bar->FillAmount(), 0.3f, 0.02f);
}

TEST_F(ArmyScreenBrowsingTest, AMinesBarSaysWhatTheMineIsDoing) {
  StartNewPlayer();
  const Ref<Mine> mine = Me().GetOrCreatePlayerMine({11, 6, 2});
  mine->SetOwner(GetContainer().Resolve<GameFlow>().UserId(), false);
  // Collected just now, so that only what is stored is there.
  mine->MineData()->lastCollectedTime = ToTimestamp(GetContainer().Resolve<ITimeProvider>().Now());
  const float held = static_cast<float>(mine->MaxCurrencyToHold());
  ASSERT_GT(held, 60);
  struct Case {
    MineStatus status;
    int32_t stored;
    bool collecting, loading;
    PanelProgress shown;
  };
  for (const Case& c : std::vector<Case>{
           {MineStatus::Working, 60, false, false, {60 / held, "60"}},
           {MineStatus::Working, 0, false, false, {0, "Working..."}},
           {MineStatus::Working, 60, true, false, {0, "Collecting..."}},
           {MineStatus::Working, 0, false, true, {0, "Loading..."}},
           {MineStatus::Offline, 60, false, false, {0, "Offline"}},
           {MineStatus::Contested, 60, false, false, {60 / held, "Contested"}},
           {MineStatus::NotWorking, 0, false, false, {-1, "unchanged"}},
       }) {
    mine->SetStatus(c.status);
    mine->MineData()->savedCurrencyToCollect = c.stored;
    mine->attemptingToCollect = c.collecting;
    mine->waitingForOnlineUpdates = c.loading;
    const PanelProgress shown = PanelProgress::ForMine(*mine).value_or(PanelProgress{-1, "unchanged"});
    EXPECT_EQ(shown.text, c.shown.text) << c.shown.text;
    EXPECT_FLOAT_EQ(shown.value, c.shown.value) << c.shown.text;
  }
}

TEST_F(ArmyScreenBrowsingTest, AnExpeditionsPanelOpensItsSheetAndItsUpgrade) {
  StartNewPlayer();
  ExpeditionManager& expeditions = Me().GetExpeditionManager();
  const Ref<Expedition> expedition = expeditions.Expeditions().front();
  expeditions.UnlockExpeditionById(expedition->Id(), GetContainer().Resolve<IProjectContextSignalBus>());
  Me().AddGold(100000, "test");
  Open();
  driver.Tap("\"Expeditions\"");
  driver.Wait(Format("\"{0} Lv. 1 Expedition\"", expedition->Data().name));
  driver.Tap("PartyMgmtPanel/icon");
  driver.Wait("\"Hero movement range and cooldown affect the steps per hour\"");
  TakePicture(driver, "army_expedition_explained");
  driver.Tap("\"Ok\"");
  driver.Run(1);
  driver.Tap("PartyMgmtPanel/infoButton");
  driver.Wait("\"Expedition Lv.1\"");
  driver.Wait("\"Assign strong and fast heroes to make progress.*\"");
  driver.Tap("\"Done\"");
  driver.Run(1);
  const int64_t gold = Me().Gold();
  const int32_t price = expedition->CostToUpgrade();
  driver.Tap("PartyMgmtPanel/upgradeButton");
  driver.Wait("\"Upgrade Expedition\"");
  for (const char* row : {"\"Size\"", "\"Required Power\"", "\"Artifacts Amount\"", "\"XP Items\""})
    EXPECT_TRUE(driver.Sees(row)) << row;
  driver.Run(1);
  TakePicture(driver, "upgrade_expedition");
  driver.Tap("upgradeMineDialog/window/purchaseBG/upgradeButton");
  driver.Run(1);
  EXPECT_EQ(expedition->AutoExploreLevel(), 2);
  EXPECT_EQ(Me().Gold(), gold - price);
}

// A mine as high as a new castle allows asks for the castle first, and leads there.
TEST_F(ArmyScreenBrowsingTest, AMineAboveWhatTheCastleAllowsLeadsToTheCastle) {
  driver.Allow("dedovo-event-initSession");  // the kingdom asks for an event that the test server does not have
  StartNewPlayer();
  const OverworldLocation at{11, 6, 2};
  const Ref<Mine> mine = Me().GetOrCreatePlayerMine(at);
  mine->SetOwner(GetContainer().Resolve<GameFlow>().UserId(), false);
  mine->SetStatus(MineStatus::NotWorking);
  mine->SetLevel(20);
  LoadScene("HomeScene");
  Container& home = driver.GetEngine().Scenes().Find("HomeScene")->GetContainer();
  home.Resolve<IPartyMgmtUIController>().ShowFormation(CharacterWorldStatus::Mining);
  driver.Run(1);
  TakePicture(driver, "army_mine_needs_castle");
  driver.Tap("PartyMgmtPanel/upgradeButton");
  driver.Wait("\"Upgrade Gold Mine\"");
  driver.Tap("upgradeLockedButton");
  driver.Wait("\"My lord, you must upgrade your castle first.\"");
  driver.Tap("\"To Castle\"");
  driver.Wait("KingdomScene/kingdomCanvas", 20);
  driver.Wait("\"*/* Missions\"");
  EXPECT_TRUE(driver.Sees("castleScreen")) << "the castle's overview is open";
  EXPECT_EQ(mine->Level(), 20);
}

// A hero seen under a label that heals by itself, as the campaigns' heroes are, shows its health on its place; every
// hero shows its experience, but a trainee on the training grounds' own panel, whose training bar stands there.
TEST_F(ArmyScreenBrowsingTest, AHeroThatHealsByItselfShowsItsHealthAndEveryHeroItsExperience) {
  StartNewPlayer();
  Recruit(1);
  auto firstPlace = [&] {
    // The first tab shows the reserves, whose first place is "r0".
    const auto panel = driver.GetEngine().Scenes().FindFirst<PartyMgmtManager>()->PresentedPanels().front();
    return panel->Object().Find("r0")->Get<PartyMgmtCell>();
  };
  Open();
  ASSERT_TRUE(firstPlace()->GetCharacter());
  EXPECT_FALSE(firstPlace()->ShowsHealth());
  EXPECT_TRUE(firstPlace()->ShowsExperience());
  driver.Back();
  driver.Gone("\"Heroes\"");

  Me().PushAndSetHealthLabelForAllCharacters(GameConsts::Healing::PredefinedLabels::OFFLINE_CAMPAIGNS);
  for (const Ref<Character>& hero : Me().AllCharacters())
    hero->SetHealth(GameConsts::Healing::PredefinedLabels::OFFLINE_CAMPAIGNS, hero->MaxHealth() / 2, true);
  Open();
  const Weak<PartyMgmtCell> wounded = firstPlace();
  ASSERT_TRUE(wounded->GetCharacter());
  EXPECT_TRUE(wounded->ShowsHealth());
  EXPECT_TRUE(wounded->ShowsExperience());
  const auto bar = wounded->Object().Find("hpBar")->Get<Slider>();
  EXPECT_NEAR(bar->NormalizedValue(), 0.5f, 0.02f);
  driver.Run(0.5);
  TakePicture(driver, "army_heroes_healing");
  // Healed as the label's time comes, they show it at once.
  Me().HealAllCharacters(GameConsts::Healing::PredefinedLabels::OFFLINE_CAMPAIGNS);
  driver.GetEngine()
      .Scenes()
      .Find("PartyMgmtScene")
      ->GetContainer()
      .Resolve<ISceneContextSignalBus>()
      .Fire(HealthReviveTickSignal{GameConsts::Healing::PredefinedLabels::OFFLINE_CAMPAIGNS});
  EXPECT_FLOAT_EQ(firstPlace()->Object().Find("hpBar")->Get<Slider>()->NormalizedValue(), 1.0f);
  Me().PopAndSetHealthLabelForAllCharacters();
  EXPECT_EQ(TakeErrors(), "");
}

TEST_F(ArmyScreenBrowsingTest, AHeroSentToTheTrainingGroundsStartsTrainingAndIsSavedThere) {
  StartNewPlayer();
  const auto recruits = Recruit(3);
  // The stage that opens the training grounds is won.
  auto& progress = GetContainer().Resolve<IGameProgressManager>();
  GetContainer()
      .Resolve<ISagaProgressManager>()
      .GetOrCreateMutableStageProgress(progress.TrainingGroundsUnlockStageId(), SagaDifficulty::Normal)
      ->MarkAsCompleted(StarsFlags::StageCompleted, {});
  LoadScene("HomeScene");
  Container& home = driver.GetEngine().Scenes().Find("HomeScene")->GetContainer();
  home.Resolve<IPartyMgmtUIController>().ShowFormation(CharacterWorldStatus::TrainingGrounds);
  driver.Wait("\"Training Grounds Lv. 1\"");
  EXPECT_EQ(driver.GetEngine().Scenes().FindFirst<PartyMgmtManager>()->PresentedPanels().front()->BackgroundScenery(),
            BattleScenery::Barracks);
  // The panel names the grounds once; with nobody training there is no strength to show under the name.
  EXPECT_EQ(ScreenReader(driver.GetEngine()).Find("\"Training Grounds Lv. 1\"").size(), 1u);
  EXPECT_FALSE(driver.Sees("\"Power *\""));
  driver.Tap(Format("\"{0}\"", recruits[0]->DisplayName()));
  driver.Run(0.5);
  EXPECT_EQ(recruits[0]->Status(), CharacterWorldStatus::TrainingGrounds);
  driver.Wait(Format("\"Power {0}\"", recruits[0]->Power()));
  EXPECT_TRUE(recruits[0]->IsInTraining());
  const auto saved = GetContainer().Resolve<IGameProgressManager>().GetParty(
      PlayerPartyKeyProvider::TRAINING_GROUNDS_PARTY_KEY, false);
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0]->SerialId(), recruits[0]->SerialId());
  // Its place shows the level it trains towards, and once that is reached, a button to take it.
  const Ref<Character> trainee = recruits[0];
  const int32_t level = trainee->Level();
  driver.Wait(Format("\"LV. {0}/{1}\"", trainee->DisplayLevel(), trainee->DisplayMaxLevel()));
  TakePicture(driver, "army_training_grounds");
  const auto traineesPlace = driver.GetEngine()
                                 .Scenes()
                                 .FindFirst<PartyMgmtManager>()
                                 ->PresentedPanels()
                                 .front()
                                 ->Object()
                                 .Find("p0")
                                 ->Get<PartyMgmtCell>();
  EXPECT_FALSE(traineesPlace->ShowsExperience()) << "its training bar stands there";
  EXPECT_THAT(FirstFigureDoes(), testing::ElementsAre("Training"));
  EXPECT_FALSE(driver.Sees("\"Level Up\""));
  driver.Skip(TimeSpan::FromSeconds(static_cast<double>(trainee->SecondsToLevelUp() + 1)));
  driver.Wait("\"Level Up\"");
  // Trained, it cheers until the level is taken.
  EXPECT_THAT(FirstFigureDoes(), testing::ElementsAre("IsCelebrating"));
  EXPECT_EQ(trainee->Level(), level);  // the level waits for the player
  driver.Tap("\"Level Up\"");
  driver.Gone("\"Level Up\"");
  driver.Run(0.3);
  TakePicture(driver, "army_training_level_up");
  EXPECT_EQ(trainee->Level(), level + 1);
  EXPECT_TRUE(trainee->IsInTraining()) << "it goes on to the next level";
  driver.Wait(Format("\"LV. {0}/{1}\"", trainee->DisplayLevel(), trainee->DisplayMaxLevel()));
  // A place not open yet says what opens it.
  driver.Tap("p1");
  driver.Wait("\"*Upgrade to level * to unlock\"");
  TakePicture(driver, "army_training_locked");
  EXPECT_FALSE(driver.Sees("\"Ok\"")) << "a bubble that goes by itself, no alert to dismiss";
  driver.Run(0.5);
  // A hero picked in the reserves is not put where another trains.
  driver.Tap("\"Reserves\"");
  driver.Wait("\"Page 1\"");
  driver.Tap(Format("r{0}", recruits[1]->ReservesPosition()));
  driver.Wait("\"1 selected\"");
  driver.Tap("\"Training\"");
  driver.Wait("\"Training Grounds Lv. 1\"");
  driver.Tap("p0");
  // The trainee's training is no status on a clock, so it is not busy: the picked hero asks for a free place.
  ASSERT_FALSE(trainee->IsCurrentlyBusy());
  driver.Wait("\"I need an empty spot to begin training\"");
  TakePicture(driver, "army_training_refused");
  EXPECT_EQ(trainee->Status(), CharacterWorldStatus::TrainingGrounds);
  driver.Tap("\"Ok\"");
}

TEST_F(ArmyScreenBrowsingTest, AReservesHeroIsPickedUpAndSwapsPlacesWithAnother) {
  StartNewPlayer();
  const auto recruits = Recruit(3);
  const int32_t first = recruits[0]->ReservesPosition();
  const int32_t second = recruits[1]->ReservesPosition();
  ASSERT_NE(first, second);
  LoadScene("HomeScene");
  Container& home = driver.GetEngine().Scenes().Find("HomeScene")->GetContainer();
  home.Resolve<IPartyMgmtUIController>().ShowFormation(CharacterWorldStatus::Reserves);
  driver.Wait("\"Page 1\"");
  driver.Tap(Format("r{0}", first));
  driver.Tap(Format("r{0}", second));
  driver.Run(0.5);
  EXPECT_EQ(recruits[0]->ReservesPosition(), second);
  EXPECT_EQ(recruits[1]->ReservesPosition(), first);
  // The pages order the whole roster: a hero of the party, tapped in the grid, takes the first empty place of the
  // page and stays in the party, marked as such.
  Me().UpdateCharacterInfo(recruits[2], 0, CharacterWorldStatus::Party, {});
  const int32_t firstEmpty = Me().GetMaxReservesPosition() + 1;
  driver.Tap(Format("\"{0}\"", recruits[2]->DisplayName()));
  driver.Run(0.5);
  EXPECT_EQ(recruits[2]->Status(), CharacterWorldStatus::Party);
  EXPECT_EQ(recruits[2]->Position(), 0);
  EXPECT_EQ(recruits[2]->ReservesPosition(), firstEmpty);
  EXPECT_TRUE(driver.Sees(Format("r{0}/statusBadge", firstEmpty)));
  EXPECT_FALSE(driver.Sees(Format("r{0}/statusBadge", second)));
  TakePicture(driver, "army_reserves_page");
}

TEST_F(ArmyScreenBrowsingTest, ALateRosterOfFiveHundredPagesThroughItsReserves) {
  StartNewPlayer();
  Open();
  TakePicture(driver, "army_new_player");
  driver.Back();
  driver.Gone("\"Heroes\"");
  const auto& kinds = DataLoader::GetCharactersBaseData().InitializedCharactersBaseDatas();
  for (size_t i = 0; std::ssize(Me().AllCharacters()) < 500 && i < 2000; ++i) {
    const auto& data = kinds[i % kinds.size()];
    if (data->type != CharacterTypes::CharacterTypeHero) continue;
    Me().AddCharacterToPlayer(Character::CreateWithBaseInitials(data->id), -1, true, true);
  }
  Open();
  driver.Run(0.5);
  EXPECT_EQ(driver.GetEngine().Scenes().FindFirst<AllHeroesVisuals>()->PresentedCharacters().size(), 500u);
  TakePicture(driver, "army_late_player");
  driver.Tap("\"Reserves\"");
  driver.Wait("\"Page 1\"");
  const auto pages = driver.GetEngine().Scenes().FindFirst<PartyMgmtPages>();
  ASSERT_TRUE(pages);
  const int32_t count = pages->PageCount();
  EXPECT_EQ(count, (Me().GetMaxReservesPosition() + 20) / 20);
  EXPECT_GE(count, 25);
  // Each tab counts the heroes whose reserves position lies in its page.
  for (int32_t page = 0; page < count; ++page) {
    const auto onPage = std::ranges::count_if(
        Me().AllCharacters(), [&](const Ref<Character>& hero) { return hero->ReservesPosition() / 20 == page; });
    const auto& badge = *pages->Tabs().at(static_cast<size_t>(page))->Badge();
    EXPECT_EQ(badge.Type(), onPage > 0 ? NotificationType::Number : NotificationType::None) << page;
    if (onPage > 0) {
      EXPECT_EQ(badge.Object().GetInChildren<Text>(Search::IncludeInactive)->GetText(),
                onPage >= 99 ? "99+" : Format("{0}", onPage))
          << page;
    }
  }
  // The last page is far beyond the screen's edge; chosen, its tab is scrolled into view.
  pages->SelectPage(count - 1);
  driver.Wait(Format("\"Page {0}\"", count));
  driver.Tap(Format("\"{0}\"", count));
  TakePicture(driver, "army_late_reserves");
}

// A lesson that points at a hero of the reserves turns the pages to the one that holds them, and scrolls the panels
// until their place is in view.
TEST_F(ArmyScreenBrowsingTest, ALessonsHeroOnALaterPageIsShownOnItsPageAndScrolledIntoView) {
  StartNewPlayer();
  Recruit(45);
  Open();
  driver.Tap("\"Reserves\"");
  driver.Wait("\"Page 1\"");
  const auto manager = driver.GetEngine().Scenes().FindFirst<PartyMgmtManager>();
  ASSERT_TRUE(manager);
  // The last row of the second page.
  const auto found = std::ranges::find(Me().AllCharacters(), 38, &Character::ReservesPosition);
  ASSERT_NE(found, Me().AllCharacters().end());
  const Ref<Character> far = *found;
  manager->Tabs()->ChangeReservedPageBaseOnCharacterIndex(far->ReservesPosition());
  driver.Wait(Format("\"Page {0}\"", far->ReservesPosition() / 20 + 1));
  Weak<PartyMgmtCell> place;
  for (const auto& cell : driver.GetEngine().Scenes().FindAll<PartyMgmtCell>()) {
    if (cell->GetCharacter() == far) place = cell;
  }
  ASSERT_TRUE(place) << "the hero's page is shown";
  const auto inView = [&] {
    const auto scroll = driver.GetEngine().Scenes().FindFirst<PartyMgmtManager>()->Object().Find("panelsScroll");
    const Rect view = scroll->WorldRect();
    const Rect cell = place->Object().WorldRect();
    return cell.min.y >= view.min.y - 1 && cell.max.y <= view.max.y + 1;
  };
  ASSERT_FALSE(inView()) << "the hero stands below the panels' edge";
  const Task<> scrolled = manager->Tabs()->ScrollToCell(place->Object());
  EXPECT_TRUE(inView());
  driver.Run(1.5);
  EXPECT_TRUE(scrolled.IsDone());
}

// A lesson asks for both at once through the controller, and is given the hero's place on its page, in view.
TEST_F(ArmyScreenBrowsingTest, ALessonIsGivenTheHerosPlaceOnItsPageInView) {
  StartNewPlayer();
  Recruit(45);
  Open();
  driver.Tap("\"Reserves\"");
  driver.Wait("\"Page 1\"");
  const auto found = std::ranges::find(Me().AllCharacters(), 38, &Character::ReservesPosition);
  ASSERT_NE(found, Me().AllCharacters().end());
  const Ref<Character> far = *found;
  IPartyMgmtUIController& army =
      driver.GetEngine().Scenes().Find("HomeScene")->GetContainer().Resolve<IPartyMgmtUIController>();
  const Task<Weak<SceneObject>> revealed = army.RevealPlaceOf(far);
  driver.Run(1.5);
  ASSERT_TRUE(revealed.IsDone());
  const Weak<SceneObject> place = revealed.Get();
  ASSERT_TRUE(place);
  // Its place is on the second page: the pages were turned for it.
  EXPECT_EQ(place->Get<PartyMgmtCell>()->GetCharacter(), far);
  const Rect view =
      driver.GetEngine().Scenes().FindFirst<PartyMgmtManager>()->Object().Find("panelsScroll")->WorldRect();
  EXPECT_GE(place->WorldRect().min.y, view.min.y - 1);
  EXPECT_LE(place->WorldRect().max.y, view.max.y + 1);
}

class ChallengePartySelectionTest : public ArmyScreenTest {
 protected:
  void SetUp() override {
    StartNewPlayer();
    heroes = Recruit(4);
  }
  std::vector<Ref<Character>> heroes;
};

TEST_F(ChallengePartySelectionTest, PlacingSwapsAndTakesOut) {
  ChallengePartySelection selection;
  selection.Reset({}, 3);
  selection.SetSelectedCharacterToCellInChallenge(0, *heroes[0]);
  selection.SetSelectedCharacterToCellInChallenge(1, *heroes[1]);
  selection.SetSelectedCharacterToCellInChallenge(0, *heroes[1]);  // onto another's place: the two swap
  EXPECT_EQ(selection.CharacterAssignmentsForTemp(),
            (std::vector<CharacterAssignment>{{heroes[0]->SerialId(), 1, CharacterWorldStatus::Party},
                                              {heroes[1]->SerialId(), 0, CharacterWorldStatus::Party}}));
  selection.SetSelectedCharacterToCellInChallenge(0, *heroes[1]);  // onto its own place: it comes out
  selection.SetSelectedCharacterToCellInChallenge(1, *heroes[2]);  // a newcomer replaces whoever stands there
  EXPECT_EQ(selection.CharacterAssignmentsForTemp(),
            (std::vector<CharacterAssignment>{{heroes[2]->SerialId(), 1, CharacterWorldStatus::Party}}));
  EXPECT_EQ(selection.FirstEmptyPosition(), 0);
  EXPECT_FALSE(selection.Remove(heroes[0]->SerialId()));
}

TEST_F(ChallengePartySelectionTest, AStartNeedsThePartyRuleAsWellAsTheChips) {
  const CharacterFaction faction = heroes[0]->Faction();
  const std::vector<BattleRule> rules{BattleRule::CreatePartyRequirement(2),
                                      BattleRule::CreateFactionRequirement(faction)};
  const auto displayed = ChallengePartySelection::DisplayedRules(rules);
  ASSERT_EQ(displayed.size(), 2u);  // the faction chip, padded with one for any hero
  EXPECT_EQ(displayed[0].type, BattleRuleType::Faction);
  EXPECT_EQ(displayed[1].type, BattleRuleType::Hero);
  EXPECT_EQ(displayed[1].characterId, 0);

  ChallengePartySelection selection;
  selection.Reset(rules, 2);
  const auto& roster = Me().AllCharacters();
  EXPECT_FALSE(selection.CanStartBattle(selection.Party(roster)));  // nobody chosen
  selection.SetSelectedCharacterToCellInChallenge(0, *heroes[0]);
  selection.SetSelectedCharacterToCellInChallenge(1, *heroes[1]);
  selection.SetSelectedCharacterToCellInChallenge(2, *heroes[2]);
  // Both chips are met by three heroes, but the stage takes exactly two.
  const auto party = selection.Party(roster);
  ASSERT_EQ(party.size(), 3u);
  EXPECT_TRUE(std::ranges::all_of(selection.DisplayedStatuses(party),
                                  [](RequirementStatus s) { return s == RequirementStatus::OK; }));
  EXPECT_FALSE(selection.CanStartBattle(party));
  selection.Remove(heroes[2]->SerialId());
  EXPECT_TRUE(selection.CanStartBattle(selection.Party(roster)));
}

TEST_F(ChallengePartySelectionTest, PreferredHeroesKeepThePartysPlacesAndTheOthersTakeFreeOnes) {
  Me().UpdateCharacterInfo(heroes[0], 2, CharacterWorldStatus::Party, {});
  heroes[1]->SetReservesPosition(23);
  Me().AddCharacterToReserves(heroes[1]);
  Me().UpdateCharacterInfo(heroes[2], 2, CharacterWorldStatus::Mining, {11, 6, 2});  // a guard's place, taken
  Me().UpdateCharacterInfo(heroes[3], 0, CharacterWorldStatus::Party, {});
  const auto assignments = ChallengePartySelection::PreferredAssignments(heroes);
  const auto positions = assignments | std::views::transform(&CharacterAssignment::position);
  EXPECT_EQ(std::vector(positions.begin(), positions.end()), (std::vector<int32_t>{2, 1, 3, 0}));
  const auto ids = assignments | std::views::transform(&CharacterAssignment::serialId);
  EXPECT_EQ(std::vector(ids.begin(), ids.end()), (std::vector<int32_t>{heroes[0]->SerialId(), heroes[1]->SerialId(),
                                                                       heroes[2]->SerialId(), heroes[3]->SerialId()}));
}

TEST_F(ChallengePartySelectionTest, AChosenHeroIsMarkedWithTheRuleItBreaksAtItsPlace) {
  const Character& hero = *heroes[0];
  const CharacterFaction other =
      heroes[0]->Faction() == CharacterFaction::Pirates ? CharacterFaction::Goblins : CharacterFaction::Pirates;
  BattleRule otherFactionAtSlot2 = BattleRule::CreateFactionRequirement(other);
  otherFactionAtSlot2.position = 2;
  struct Case {
    std::vector<BattleRule> rules;
    int32_t position;
    std::string mark;
  };
  const int32_t level = hero.Level();
  for (const Case& c : std::vector<Case>{
           {{BattleRule::CreateFactionRequirement(hero.Faction())}, 0, ""},
           {{BattleRule::CreateFactionRequirement(other)}, 0, "Faction"},
           {{otherFactionAtSlot2}, 1, ""},
           {{otherFactionAtSlot2}, 2, "Faction"},
           {{BattleRule::CreatePartyRequirement(3, level)}, 0, ""},
           {{BattleRule::CreatePartyRequirement(3, level + 1)}, 0, "Min LV."},
           // Both broken: the level is what the place says.
           {{BattleRule::CreatePartyRequirement(3, level + 1), BattleRule::CreateFactionRequirement(other)},
            0,
            "Min LV."},
       }) {
    EXPECT_EQ(ChallengePartySelection::CellRuleMark(c.rules, hero, c.position), c.mark) << c.mark << c.position;
  }
}

TEST(DoneButtonLabel, FollowsTheStateAndTheOverride) {
  struct Case {
    bool canStart, isBattle;
    std::string override, label;
  };
  for (const Case& c : std::vector<Case>{{true, true, "", "Done"},
                                         {true, false, "", "Start!"},
                                         {false, false, "", "Pick Heroes"},
                                         {false, true, "", "Pick Heroes"},
                                         {false, false, "Done", "Done"}}) {
    EXPECT_EQ(ChallengePartySelection::DoneButtonLabel(c.canStart, c.isBattle, c.override), c.label);
  }
}

}  // namespace
}  // namespace velmora
