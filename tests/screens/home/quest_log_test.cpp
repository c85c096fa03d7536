#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "core/build_paths.h"
#include "core/di/container.h"
#include "core/signals/signal_bus.h"
#include "core/time/time_formatter.h"
#include "engine/controls/slider.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/text.h"
#include "game/events/info/quest_id_sprite_provider.h"
#include "game/heroes/character.h"
#include "game/maps/expeditions/expedition.h"
#include "game/maps/expeditions/expedition_manager.h"
#include "game/player/player.h"
#include "game/player/resets/player_daily_data_manager.h"
#include "game/progress/quests/player_side_quest_manager.h"
#include "game/progress/quests/quest_victory_condition.h"
#include "game/progress/quests/side_quest.h"
#include "game/progress/quests/side_quest_data.h"
#include "screens/home/quests/side_quests_visuals.h"
#include "screens/ui/timers/timer_visuals.h"
#include "support/go_outcome.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class QuestLogTest : public ScreenTest {
 protected:
  void SetUp() override {
    StartNewPlayer();
    LoadScene("HomeScene");
  }
  void OpenLog() {
    driver.Tap("\"Quests\"");
    driver.Wait("\"Daily\"");
    driver.Run(1);
  }
  SideQuests Daily() const { return Me().SideQuestManager().GetActiveSideQuests(SideQuestType::DailyTemplate); }
  SideQuestsVisuals& DailyList() const {
    return *driver.GetEngine().Scenes().ActiveScene()->Root().GetInChildren<SideQuestsVisuals>();
  }
  // The rows of the list on show, top to bottom, by quest id.
  std::vector<int32_t> ShownOrder() const {
    std::vector<int32_t> ids;
    for (const auto& row : DailyList().Object().Find("ScrollView/rows")->Children()) {
      if (!row->IsActiveSelf()) continue;
      ids.push_back(row->Get<SideQuestListItem>()->Quest()->QuestID());
    }
    return ids;
  }
  static std::string ButtonOf(const SceneObject& row) {
    const auto button = row.Find("actionButton");
    return button->IsActiveSelf() ? button->Find("label")->Get<Text>()->GetText() : "";
  }
};

TEST_F(QuestLogTest, ClaimsACompletedQuestOnceAndListsClaimedLast) {
  OpenLog();
  SideQuests daily = Daily();
  std::vector<Ref<SideQuest>> plain;
  for (const auto& quest : daily) {
    if (quest->QuestID() != static_cast<int32_t>(Quests::Completion)) plain.push_back(quest);
  }
  ASSERT_GE(plain.size(), 4u);
  for (const auto& quest : plain) quest->SetStatus(QuestStatus::InProgress);
  plain[1]->SetStatus(QuestStatus::Completed);
  plain[2]->SetStatus(QuestStatus::Claimed);
  plain[3]->SetStatus(QuestStatus::Completed);
  DailyList().ReloadScreenData();
  const std::vector<int32_t> order = ShownOrder();
  ASSERT_EQ(order.size(), plain.size());
  EXPECT_EQ(order[0], plain[1]->QuestID());
  EXPECT_EQ(order[1], plain[3]->QuestID());
  EXPECT_EQ(order[2], plain[0]->QuestID());
  EXPECT_EQ(order.back(), plain[2]->QuestID());

  // An unfinished quest says so and pays nothing; a completed one pays once.
  auto& list = DailyList();
  const auto rowOf = [&](const Ref<SideQuest>& quest) -> SideQuestListItem& {
    for (const auto& row : list.Object().Find("ScrollView/rows")->Children()) {
      if (row->Get<SideQuestListItem>()->Quest() == quest) return *row->Get<SideQuestListItem>();
    }
    throw std::runtime_error("no row");
  };
  list.OnItemClick(rowOf(plain[0]));
  EXPECT_EQ(plain[0]->Status(), QuestStatus::InProgress);
  EXPECT_TRUE(rowOf(plain[0]).Object().Find("quickAlert")->IsActiveSelf());
  EXPECT_EQ(ButtonOf(rowOf(plain[1]).Object()), "Claim");
  list.OnItemClick(rowOf(plain[1]));
  EXPECT_EQ(plain[1]->Status(), QuestStatus::Claimed);
  EXPECT_EQ(ButtonOf(rowOf(plain[1]).Object()), "Done");
  driver.Wait("QuickRewardCell");  // the reward flies to its bar
  driver.Run(2);
  list.OnItemClick(rowOf(plain[1]));  // claimed already: nothing more
  EXPECT_EQ(plain[1]->Status(), QuestStatus::Claimed);
}

TEST_F(QuestLogTest, ARowOnceHeldByAHerosQuestStillOffersClaimAndTheFloatingRowComesBack) {
  OpenLog();
  auto& list = DailyList();
  SideQuestListItem& floating = *list.Object().Find("floatingRow")->Get<SideQuestListItem>();
  ASSERT_TRUE(floating.Object().IsActiveSelf());
  const Ref<SideQuest> completion = floating.Quest();

  // A hero's quest hides "Go"; the next quest in that row is completed and must show "Claim".
  SideQuests daily = Daily();
  Ref<SideQuest> other;
  for (const auto& quest : daily) {
    if (quest != completion) other = quest;
  }
  ASSERT_TRUE(other);
  other->Data()->victoryCondition.conditionType = VictoryConditionType::WinBattlesWithHero;
  other->SetStatus(QuestStatus::InProgress);
  SideQuestListItem& row = *list.Object().Find("ScrollView/rows")->Children()[0]->Get<SideQuestListItem>();
  row.Load(other, SideQuestType::DailyTemplate, 0);
  ASSERT_TRUE(other->IsCharacterSpecific());
  EXPECT_EQ(ButtonOf(row.Object()), "");
  other->SetStatus(QuestStatus::Completed);
  row.Load(other, SideQuestType::DailyTemplate, 0);
  EXPECT_EQ(ButtonOf(row.Object()), "Claim");

  floating.Object().SetActive(false);  // as a list without its set's quest leaves it
  list.ReloadScreenData();
  EXPECT_TRUE(floating.Object().IsActiveSelf());
}

// The day's all-quests bar runs to the number of the day's other quests and fills by one with each claim.
TEST_F(QuestLogTest, TheAllQuestsBarFillsWithEachClaimOfTheDay) {
  OpenLog();
  auto& list = DailyList();
  SideQuestListItem& floating = *list.Object().Find("floatingRow")->Get<SideQuestListItem>();
  std::vector<Ref<SideQuest>> plain;
  for (const auto& quest : Daily()) {
    if (quest != floating.Quest()) plain.push_back(quest);
  }
  ASSERT_GE(plain.size(), 2u);
  const auto bar = floating.Object().Find("questBar")->Get<Slider>();
  const auto label = [&] { return floating.Object().Find("questBar/label")->Get<Text>()->GetText(); };
  EXPECT_EQ(bar->MaxValue(), static_cast<float>(plain.size()));
  EXPECT_EQ(bar->Value(), 0.f);

  for (const auto& quest : plain) quest->SetStatus(QuestStatus::InProgress);
  plain[0]->SetStatus(QuestStatus::Completed);
  list.ReloadScreenData();
  for (const auto& row : list.Object().Find("ScrollView/rows")->Children()) {
    if (row->Get<SideQuestListItem>()->Quest() == plain[0]) list.OnItemClick(*row->Get<SideQuestListItem>());
  }
  ASSERT_EQ(plain[0]->Status(), QuestStatus::Claimed);
  list.ReloadScreenData();
  EXPECT_EQ(bar->Value(), 1.f);
  EXPECT_EQ(label(), "1");
}

// The day's list counts down to the next day's quests; the week's has no clock to show.
TEST_F(QuestLogTest, TheDaysListCountsDownToTheNextDaysQuests) {
  OpenLog();
  driver.Run(2);
  SideQuestsVisuals& daily = DailyList();
  const TimerVisuals& timer = *daily.Object().Find("countdown/countdownTime")->Get<TimerVisuals>();
  const int64_t seconds = timer.TimerSecsPresented();
  EXPECT_EQ(seconds, Me().DailyDataManager().SecondsToRefresh());
  EXPECT_GT(seconds, 0);
  EXPECT_LE(seconds, 24 * 3600);
  EXPECT_EQ(timer.Object().Get<Text>()->GetText(), "New quests in " + TimeFormatter::GetTimeDescription(seconds, true));
  TakePicture(driver, "quest_log_countdown");

  SceneObject& weekly = *daily.Object().Parent()->Children()[1];
  ASSERT_TRUE(weekly.Get<SideQuestsVisuals>());
  driver.Tap("\"Weekly\"");
  driver.Run(1);
  ASSERT_TRUE(weekly.IsActive());
  EXPECT_FALSE(weekly.Find("countdown")->IsActiveSelf());
}

// A quest over its bar shows what it asks in up to four lines: the longest that the live events ask, the guild's
// banners above the others, stays clear of the bar beneath it.
TEST_F(QuestLogTest, WhatAQuestOverItsBarAsksFitsAboveTheBarAtItsLongest) {
  OpenLog();
  std::string longest;
  const auto events =
      nlohmann::json::parse(std::ifstream(BuildPaths::ContentDir() / "server/events.json"), nullptr, true, true);
  const auto collect = [&](const auto& self, const nlohmann::json& node) -> void {
    if (node.is_object()) {
      const auto found = node.find("shortDescription");
      if (found != node.end() && found->is_string() && found->get<std::string>().size() > longest.size())
        longest = found->get<std::string>();
    }
    if (node.is_structured()) {
      for (const auto& child : node) self(self, child);
    }
  };
  collect(collect, events);
  ASSERT_GT(longest.size(), 50u);
  SceneObject& row = *DailyList().Object().Find("floatingRow");
  ASSERT_TRUE(row.Find("questBar")->IsActiveSelf());
  const auto title = row.Find("title")->Get<Text>();
  title->SetText(longest);
  driver.Run(0.5);
  EXPECT_FALSE(title->Fit().overflows) << longest;
}

TEST_F(QuestLogTest, GoLeadsWhereAQuestIsAdvanced) {
  OpenLog();
  // The set's own quest has no place: the advisor says what it asks.
  driver.Tap("floatingRow/actionButton");
  driver.Wait("\"Complete the other quests on this list\"");
}

// An expedition that opens while the quests are open waits for its explorers on the army screen.
TEST_F(QuestLogTest, AnExpeditionJustOpenedLeadsToTheArmysExpeditions) {
  OpenLog();
  ExpeditionManager& expeditions = Me().GetExpeditionManager();
  ASSERT_EQ(expeditions.UnlockedExpeditionsCount(), 0);
  ASSERT_FALSE(expeditions.GetSortedList().empty());
  expeditions.UnlockExpeditionById(expeditions.GetSortedList().front()->Id(),
                                   GetContainer().Resolve<IProjectContextSignalBus>());
  driver.Run(2);
  EXPECT_EQ(GoOutcome(driver), "heroes Exploring, popup questsLog");
}

// The castle's screens live in the kingdom: a castle quest's "Go" on the map takes the player there, to the castle.
TEST_F(QuestLogTest, GoForTheCastlesLevelOpensTheKingdomOnTheCastle) {
  driver.Allow("dedovo-event-initSession");  // the kingdom asks the arena's server for its cycle, not answered yet
  OpenLog();
  auto& list = DailyList();
  SideQuestListItem& row = *list.Object().Find("ScrollView/rows")->Children()[0]->Get<SideQuestListItem>();
  const Ref<SideQuest> quest = row.Quest();
  quest->Data()->victoryCondition.conditionType = VictoryConditionType::KingdomLevel;
  quest->SetStatus(QuestStatus::InProgress);
  row.Load(quest, SideQuestType::DailyTemplate, 0);
  row.onQuestGoClick(row);
  driver.Wait("KingdomScene/kingdomCanvas", 20);
  driver.Wait("\"Progress: */*\"");
}

TEST_F(QuestLogTest, AQuestIdHasItsPictureOrNone) {
  auto& sprites = GetContainer().Resolve<IQuestIdSpriteProvider>();
  EXPECT_EQ(sprites.GetSpriteByQuestId(17), "icons/currencies/gold_pile");
  EXPECT_EQ(sprites.GetSpriteByQuestId(-5), "");
}

}  // namespace
}  // namespace velmora
