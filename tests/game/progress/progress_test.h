#pragma once

#include <string>
#include <vector>

#include "game/data/game_static_data_container.h"
#include "game/heroes/character.h"
#include "game/player/counters/i_player_actions_count_manager.h"
#include "game/player/player.h"
#include "game/progress/kingdom/kingdom_level_config.h"
#include "game/progress/quests/player_side_quest_manager.h"
#include "game/progress/quests/quests_data.h"
#include "game/progress/quests/side_quest.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/rewards/records/player_reward.h"
#include "game/save/player_data.h"
#include "support/fakes/fake_session.h"
#include "support/test_game.h"

namespace velmora {

// A story of five episodes, "N-1" to "N-3", with a side stage "N-2a" off each second stage; a castle of three levels;
// and no quests but the three that close the daily, weekly and monthly sets.
class ProgressTest : public TestGame {
 protected:
  static constexpr int32_t EPISODES = 5;
  static constexpr int32_t SWORDSMAN = 1;
  static constexpr int32_t ARCHER = 2;
  static constexpr int32_t HEALER = 4;
  static constexpr int32_t CHAMPION = 5;

  ProgressTest();

  FakeSession& Session() { return Get<FakeSession>(); }
  Player& LocalPlayer() { return *Session().LocalPlayer(); }
  IGameProgressManager& Progress() { return Get<IGameProgressManager>(); }
  PlayerSideQuestManager& QuestLog() { return LocalPlayer().SideQuestManager(); }
  GameProgressMilestonesDataObject& Milestones() { return StaticData().milestones; }
  KingdomLevelConfig& CastleLevel(int32_t level);

  // A template whose condition reads its own counter.
  SideQuestData& DefineQuest(Quests counter, SideQuestType type, std::vector<int32_t> targets);
  Ref<SideQuest> FindQuest(SideQuestType type, Quests counter);
  int32_t Counted(Quests counter, SideQuestType type, const std::string& subdivisionId = "");

  Ref<Character> Recruit(int32_t baseId, int32_t level = 1, int32_t rank = 1);
  void Complete(const std::string& stageId, StarsFlags stars = StarsFlags::StageCompleted);
  void CompleteEpisode(int32_t number);
};

}  // namespace velmora
