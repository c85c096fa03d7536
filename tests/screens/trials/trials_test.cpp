#include <gmock/gmock.h>

#include "core/di/container.h"
#include "core/text/format.h"
#include "core/time/weekly_event.h"
#include "engine/driver/screen_reader.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/text.h"
#include "game/battle/battle_info.h"
#include "game/events/trials/ravezezo_definition.h"
#include "game/events/trials/ravezezo_definition_model.h"
#include "game/events/trials/ravezezo_definition_provider.h"
#include "game/heroes/training/tome_currency_bar_helper.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/rewards/presentation/i_victory_animation_manager.h"
#include "journeys/saved_game.h"
#include "screens/heroes/card/character_card.h"
#include "screens/rewards/victory_animation_manager.h"
#include "screens/trials/ravezezo_screens.h"
#include "screens/trials/ravezezo_view_models.h"
#include "screens/ui/controllers/screen_controllers.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "screens/ui/top_bar/top_panel.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

// Wednesday 13 March 2024, at 9 in the morning.
const DateTime WEDNESDAY_MORNING = DateTime(2024, 3, 13, 9, 0, 0);

class TrialsTest : public ScreenTest {
 protected:
  TrialsTest() : ScreenTest(WEDNESDAY_MORNING) {}
  void SetUp() override {
    StartNewPlayer();
    LoadScene("KingdomScene");
  }
  Container& Scene() const { return driver.GetEngine().Scenes().ActiveScene()->GetContainer(); }
  // The Force trial, open once a week for two hours from that day and hour.
  Ref<RavezezoDefinition> TimedForce(DayOfWeek day, int32_t hour) {
    const Ref<RavezezoDefinition> force = GetContainer().Resolve<RavezezoDefinitionProvider>().GetAll().front();
    force->isTimedTrial = true;
    force->repeatingWeeklyEvents = {RepeatingWeeklyEvent{}};
    force->repeatingWeeklyEvents.front().day = day;
    force->repeatingWeeklyEvents.front().hour = hour;
    force->repeatingWeeklyEvents.front().lengthInMinutes = 120;
    return force;
  }
  Ref<RavezezoListItemViewModel> Entry(const RavezezoDefinition& trial) {
    return MakeRef<RavezezoListItemViewModel>(MakeRef<RavezezoDefinitionModel>(
        trial, GetContainer().Resolve<IGameProgressManager>().GetOrCreateRavezezoProgresses(trial.id)));
  }
  std::string Label(const RavezezoListItemViewModel& entry) {
    return entry.GetTimerLeftText() + " " + entry.GetTimerText(entry.TimerRefreshMethod(), "{time}");
  }
};

// A closed trial names the day it opens: later today is today, within a day tomorrow, else the weekday; the label
// follows the trial as it stands now, over midnight and the week's turn.
TEST_F(TrialsTest, AClosedTrialSaysWhenItOpensAndAnOpenOneWhenItEnds) {
  const Ref<RavezezoDefinition> laterToday = TimedForce(DayOfWeek::Wednesday, 15);
  EXPECT_EQ(Label(*Entry(*laterToday)), "Opens Today");
  driver.Skip(TimeSpan::FromHours(6.5));
  EXPECT_EQ(Label(*Entry(*laterToday)), "Ends in {time}");
  // Just closed, the same entry's label turns with the trial, not with the entry's making.
  const auto entry = Entry(*laterToday);
  driver.Skip(TimeSpan::FromHours(2));
  EXPECT_EQ(entry->GetTimerLeftText(), "Opens");

  const Ref<RavezezoDefinition> tomorrow = TimedForce(DayOfWeek::Thursday, 8);
  EXPECT_EQ(Label(*Entry(*tomorrow)), "Opens Tomorrow") << "past midnight, within a day";
  const Ref<RavezezoDefinition> inThreeDays = TimedForce(DayOfWeek::Saturday, 20);
  EXPECT_EQ(Label(*Entry(*inThreeDays)), "Opens This Saturday");
  // On Saturday night, after it closed, the next opening lies past the week's turn.
  driver.Skip(TimeSpan::FromDays(3) + TimeSpan::FromHours(12));
  EXPECT_EQ(Label(*Entry(*inThreeDays)), "Opens This Saturday");
}

// The castle's missions and the tomes' dialog open a trial's levels straight away; a closed trial shows the list of
// trials only.
TEST_F(TrialsTest, TheLevelsOfAClosedTrialDoNotOpen) {
  const Ref<RavezezoDefinition> closed = TimedForce(DayOfWeek::Saturday, 20);
  auto& trials = Scene().Resolve<IRavezezoUIController>();
  const auto model = MakeRef<RavezezoDefinitionModel>(
      *closed, GetContainer().Resolve<IGameProgressManager>().GetOrCreateRavezezoProgresses(closed->id));
  (void)trials.ShowRavezezoLevelsList(model, std::nullopt);
  driver.Wait("\"King's Trials\"");
  driver.Run(0.5);
  EXPECT_FALSE(driver.Sees("\"Force Trials\""));

  closed->isTimedTrial = false;
  (void)trials.ShowRavezezoLevelsList(MakeRef<RavezezoDefinitionModel>(*closed, nullptr), std::nullopt);
  driver.Wait("\"Force Trials\"");
}

// A battle that cannot be offered ends its request with nothing, and leaves no viewing context behind.
TEST_F(TrialsTest, ABattleThatCannotBeOfferedEndsAtOnce) {
  const Ref<RavezezoDefinition> force = GetContainer().Resolve<RavezezoDefinitionProvider>().GetAll().front();
  const auto model = MakeRef<RavezezoDefinitionModel>(*force, nullptr);
  RavezezoLevelListViewModel viewModel;
  viewModel.Init(model);
  const Task<BattleInfoResult> battle = viewModel.ExecuteBattle(model->levelDefinitions.front());
  driver.Run(0.2);
  ASSERT_TRUE(battle.IsDone());
  EXPECT_EQ(battle.Get(), BattleInfoResult::NotSet);
  auto& contexts = GetContainer().Resolve<IPlayerViewingContextManager>();
  EXPECT_FALSE(contexts.IsLocked());
}

// A trial's boss is nobody's hero: a tap on it shows its card to be looked at, with nothing to upgrade.
TEST_F(TrialsTest, ATrialsBossShowsACardOnlyToBeLookedAt) {
  (void)Scene().Resolve<IRavezezoUIController>().Show();
  driver.Wait("\"King's Trials\"");
  driver.Run(0.5);
  driver.Tap("boss");
  driver.Wait("characterCard/window");
  const auto cards = driver.GetEngine().Scenes().FindAll<CharacterCard>();
  ASSERT_EQ(cards.size(), 1u);
  EXPECT_TRUE(cards.front()->IsViewMode());
}

// Each level of every trial keeps its parts apart: what it may pay lies within its row, clear of its name and state,
// of its battle and of the lock that stands in the battle's place while it is locked.
TEST_F(TrialsTest, ALevelsRewardsNameAndLockStandApart) {
  auto& trials = Scene().Resolve<IRavezezoUIController>();
  for (const Ref<RavezezoDefinition>& trial : GetContainer().Resolve<RavezezoDefinitionProvider>().GetAll()) {
    trial->isTimedTrial = false;
    const auto model = MakeRef<RavezezoDefinitionModel>(
        *trial, GetContainer().Resolve<IGameProgressManager>().GetOrCreateRavezezoProgresses(trial->id));
    (void)trials.ShowRavezezoLevelsList(model, std::nullopt);
    driver.Wait("\"" + trial->displayName + " Trials\"");
    driver.Run(0.5);
    const auto levels = driver.GetEngine().Scenes().FindAll<RavezezoLevelListItemView>();
    ASSERT_EQ(levels.size(), trial->levelsDefinitions.size()) << trial->id;
    int locked = 0;
    for (const Weak<RavezezoLevelListItemView>& level : levels) {
      SceneObject& row = level->Object();
      const std::string name = trial->id + " " + row.Find("title")->Get<Text>()->GetText();
      const Rect panel = row.ScreenRect();
      const Rect heading = row.Find("title")->ScreenRect().Including(row.Find("stateStatus")->ScreenRect().min);
      SceneObject& lock = *row.Find("lockedOverlay");
      const bool isLocked = lock.IsActive();
      locked += isLocked ? 1 : 0;
      EXPECT_NE(isLocked, row.Find("battleButton")->IsActive()) << name;
      const Rect action =
          isLocked ? row.Find("lockedOverlay/lockedTooltip")->ScreenRect() : row.Find("battleButton")->ScreenRect();
      EXPECT_FALSE(heading.Overlaps(action)) << name;
      EXPECT_GT(action.min.x, panel.min.x) << name;
      EXPECT_LT(action.max.x, panel.max.x) << name;
      const auto cells = row.Find("rewards")->Children();
      EXPECT_FALSE(cells.empty()) << name;
      for (const auto& cell : cells) {
        const Rect picture = cell->ScreenRect();
        EXPECT_FALSE(picture.Overlaps(action)) << name;
        EXPECT_FALSE(picture.Overlaps(heading)) << name;
        EXPECT_TRUE(panel.Contains(picture.min) && panel.Contains(picture.max)) << name;
      }
    }
    EXPECT_EQ(locked, static_cast<int>(levels.size()) - 1) << "a new player has the first level of " << trial->id;
  }
}

// The player at the top of the castle wins the Faith trial's nineteenth level, as its battle ends, at either window.
class TrialVictoryLookTest : public ScreenTest, public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  TrialVictoryLookTest()
      : ScreenTest(HourAfterSaving(ReadSavedGame("castle_top.json")), GetParam().first, GetParam().second) {
    driver.Allow("dedovo-event-initSession");
  }

  // Opens the Faith trial's levels over the kingdom, as an endless trial; none when the content has no such trial.
  RavezezoLevelListViewModel* OpenFaithTrials() {
    StartFromSave(ReadSavedGame("castle_top.json"));
    LoadScene("KingdomScene");
    driver.Run(1);
    for (const Ref<RavezezoDefinition>& trial : GetContainer().Resolve<RavezezoDefinitionProvider>().GetAll())
      if (trial->id == "faith") faith = trial;
    if (!faith) return nullptr;
    faith->isTimedTrial = false;
    const auto model = MakeRef<RavezezoDefinitionModel>(
        *faith, GetContainer().Resolve<IGameProgressManager>().GetOrCreateRavezezoProgresses(faith->id));
    (void)driver.GetEngine()
        .Scenes()
        .ActiveScene()
        ->GetContainer()
        .Resolve<IRavezezoUIController>()
        .ShowRavezezoLevelsList(model, std::nullopt);
    driver.Wait("\"Faith Trials\"");
    return &driver.GetEngine().Scenes().Find("RavezezoScene")->GetContainer().Resolve<RavezezoLevelListViewModel>();
  }

  Ref<RavezezoDefinition> faith;
};

// Once the rewards have come in, every cell keeps its words inside itself and clear of its neighbours, and the cells
// stand below the buttons that play again or on, and above the one that continues; the heroes stand under the title.
TEST_P(TrialVictoryLookTest, AWonLevelsRewardsStandApartAndClearOfItsButtons) {
  RavezezoLevelListViewModel* const opened = OpenFaithTrials();
  ASSERT_TRUE(opened) << "the content has no Faith trial";
  auto& levels = *opened;
  ASSERT_GE(levels.Items().size(), 19u);
  const Ref<RavezezoLevelDefinitionModel> level = levels.Items()[18];
  const auto rewards = levels.PickRewardsForLevel(*level);
  ASSERT_GE(rewards.size(), 4u);
  GetContainer().Resolve<IVictoryAnimationManagerProvider>().Get().Value()->PresentRavezezoLevelComplete(
      "Faith Trials: Level 19 Victory!", rewards, levels.CreateBattleInfo(*level), [] {}, [] {}, true,
      faith->tomeClass);
  driver.Wait("\"NEXT LEVEL\"");
  driver.Wait("\"Continue\"");
  driver.Run(3);
  TakePicture(driver, Format("trial_victory_{0}x{1}", GetParam().first, GetParam().second));

  const auto screen = driver.GetEngine().Scenes().FindAll<VictoryAnimationManager>();
  ASSERT_FALSE(screen.empty());
  const SceneObject& overlay = screen.front()->Object();
  const Rect again = overlay.Find("trialReason/leftButton")
                         ->ScreenRect()
                         .Including(overlay.Find("trialReason/rightButton")->ScreenRect().max);
  const Rect onwards = overlay.Find("content/dismissButton")->ScreenRect();
  EXPECT_FALSE(
      overlay.Find("subtitle")->ScreenRect().Overlaps(overlay.Find("trialReason/heroesCanvasContainer")->ScreenRect()))
      << "the heroes stand under the title";
  std::vector<Rect> cells;
  for (const auto& cell : overlay.Find("rewardsPanel")->Children()) {
    if (!cell->IsActive()) continue;
    const Rect box = cell->ScreenRect();
    EXPECT_FALSE(box.Overlaps(again)) << cell->Name() << " rides onto the buttons";
    EXPECT_FALSE(box.Overlaps(onwards)) << cell->Name() << " runs under Continue";
    for (const Rect& other : cells) EXPECT_FALSE(box.Overlaps(other)) << cell->Name();
    for (const Weak<Text>& label : cell->GetAllInChildren<Text>()) {
      if (!label->Object().IsActive() || label->GetText().empty()) continue;
      const Rect ink = label->Fit().ink;
      for (const Vector2 corner : {ink.min, ink.max}) {
        EXPECT_TRUE(box.Contains(label->Object().LocalToScreen().Point(corner)))
            << label->GetText() << " runs out of its cell";
      }
    }
    cells.push_back(box);
  }
  EXPECT_EQ(cells.size(), std::min<size_t>(rewards.size(), 10));
}

// Fault: the won level's screen stayed open under the next battle's dialog, its banner showing over it.
TEST_P(TrialVictoryLookTest, PlayingTheNextLevelClosesTheWonLevelsScreenFirst) {
  RavezezoLevelListViewModel* const opened = OpenFaithTrials();
  ASSERT_TRUE(opened) << "the content has no Faith trial";
  auto& levels = *opened;
  ASSERT_GE(levels.Items().size(), 19u);

  levels.HandleVictory(levels.Items()[17]);
  driver.Wait("\"Faith Trials: Level 18 Victory!\"");
  driver.Wait("\"Continue\"");
  driver.Run(3);
  driver.Tap("\"NEXT LEVEL\"");
  driver.Wait("\"Battle!\"");
  driver.Run(2);
  EXPECT_FALSE(driver.Sees("\"Faith Trials: Level 18 Victory!\"")) << driver.Look();
  EXPECT_FALSE(driver.Sees("\"NEXT LEVEL\"")) << driver.Look();
}

// Fault: the won level's tomes stood in a top bar under the screen's own shade. The tomes of the trial's class show
// over the screen.
TEST_P(TrialVictoryLookTest, TheTomesOfTheTrialsClassShowOverItsVictory) {
  RavezezoLevelListViewModel* const opened = OpenFaithTrials();
  ASSERT_TRUE(opened) << "the content has no Faith trial";
  opened->HandleVictory(opened->Items()[17]);
  driver.Wait("\"Faith Trials: Level 18 Victory!\"");
  driver.Wait("\"Continue\"");
  driver.Run(1);
  TakePicture(driver, Format("trial_victory_tomes_{0}x{1}", GetParam().first, GetParam().second));

  const engine::ScreenReader reader(driver.GetEngine());
  const Weak<TopPanel> bar = MapScreensManager::Instance()->TopBar();
  ASSERT_TRUE(bar);
  for (const TopPanelCurrency tomes : TomeCurrencyBarHelper::GetCurrenciesListForTomeClass(faith->tomeClass, false)) {
    const Weak<CurrencyBar> shown = bar->BarOf(tomes);
    ASSERT_TRUE(shown && shown->Object().IsActive()) << ToString(tomes);
    const std::vector<engine::Sighting> seen = reader.Find(shown->Object());
    ASSERT_FALSE(seen.empty()) << ToString(tomes);
    const Weak<SceneObject> over = seen.front().coveredBy;
    EXPECT_TRUE(!over || !over->GetInParents<VictoryAnimationManager>())
        << ToString(tomes) << " lies under the victory's " << over->Path();
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, TrialVictoryLookTest, testing::Values(std::pair{750, 1334}, std::pair{720, 1600}),
                         [](const auto& info) { return Format("{0}x{1}", info.param.first, info.param.second); });

}  // namespace
}  // namespace velmora
