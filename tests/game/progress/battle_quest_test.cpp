/*
 * Feeds won battles to the quest log and checks how many kills reach a daily battle quest and a
 * main quest that hunts one kind of enemy. The battles are never fought: the fixture builds them
 * with their losses already filled in, so the tests cover only the counting.
 */
#include "game/battle/battle_info.h"
#include "game/data/heroes/character_data.h"
#include "game/progress/quests/quest_progress.h"
#include "progress_test.h"

namespace velmora {
namespace {

class BattleQuestTest : public ProgressTest {
 protected:
  static constexpr int32_t SKELETON = 101;
  static constexpr int32_t HUNT = 40;

  void SetUp() override {
    // Both quests are defined before the base set-up and the new game, so the progress of the hunt
    // can be looked up as soon as the game has started.
    DefineQuest(Quests::Battle, SideQuestType::DailyTemplate, {3});
    const auto hunt = StaticData().mainQuestsData->allQuests.emplace_back(MakeRef<QuestData>());
    hunt->questID = HUNT;
    hunt->victoryConditions = {
        {.conditionType = VictoryConditionType::DefeatSpecificEnemyCountFromZero, .variableData2 = SKELETON}};
    ProgressTest::SetUp();
    Session().StartNewGame().GetQuestProgress(HUNT)->status = QuestStatus::InProgress;
    Recruit(SWORDSMAN);
  }

  Ref<BattleInfo> WinAgainstTwoSkeletons() {
    std::vector<Ref<CharacterData>> army;
    for (const int32_t position : {0, 1}) {
      Character skeleton(SKELETON, 1);
      skeleton.SetStatus(CharacterWorldStatus::Party);
      skeleton.SetPosition(position);
      army.push_back(skeleton.Data());
    }
    const auto battle = MakeRef<BattleInfo>(Session().LocalPlayer(), MakeRef<Player>(army, false));
    // Declares the whole enemy party lost, which makes each battle worth two kills.
    battle->enemyPlayerLosses = battle->enemyPlayer->Party();
    return battle;
  }
};

TEST_F(BattleQuestTest, AStagesBattlesCountEachEnemyOnce) {
  QuestLog().PlayerWonBattles({WinAgainstTwoSkeletons(), WinAgainstTwoSkeletons()});
  // Two battles with two skeletons each give 4. Counting per battle would give 2, and counting the
  // stage's list again for each battle would give 8.
  EXPECT_EQ(Counted(Quests::Battle, SideQuestType::DailyTemplate), 4);
  EXPECT_EQ(LocalPlayer().GetQuestProgress(HUNT)->currProgress, 4);
}

TEST_F(BattleQuestTest, AnArenaBattleOutsideALeagueCountsForNothing) {
  const Ref<BattleInfo> battle = WinAgainstTwoSkeletons();
  // No league is attached to the battle, and that is what keeps its two kills out of both quests.
  battle->battleType = BattleType::Arena;
  QuestLog().PlayerWonBattle(*battle);
  EXPECT_EQ(Counted(Quests::Battle, SideQuestType::DailyTemplate), 0);
  EXPECT_EQ(LocalPlayer().GetQuestProgress(HUNT)->currProgress, 0);
}

}  // namespace
}  // namespace velmora
