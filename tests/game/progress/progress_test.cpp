/*
 * Builds a small fixed game for the progress tests by emptying the static data's story, castle and
 * side quests and refilling them, and gives the tests short ways to define quests, recruit heroes
 * and complete stages. The constructor does the refilling, so it is in place before a test's body
 * runs. Later changes can go through CastleLevel and DefineQuest, which hand out references into
 * the same data.
 */
#include "progress_test.h"

#include "game/data/stages/episode_data.h"
#include "support/story_episodes.h"

namespace velmora {
ProgressTest::ProgressTest() {
  auto& story = StaticData().allEpisodesData->storyEpisodes;
  story.clear();
  for (int32_t number = 0; number < EPISODES; ++number) story.push_back(MakeSmallEpisode(number));

  auto& castle = StaticData().kingdomLevelsData->kingdomLevelConfigs;
  castle.clear();
  for (int32_t level = 1; level <= 3; ++level) {
    const auto config = castle.emplace_back(MakeRef<KingdomLevelConfig>());
    config->level = level;
    // Each level asks for 100 recruits, so the few heroes a test recruits do not fulfil it by
    // chance.
    config->missions.push_back({.missionType = KingdomLevelMissionType::RecruitHeroes, .counter = 100});
  }

  StaticData().sideQuestsData->sideQuests.clear();
  DefineQuest(Quests::Completion, SideQuestType::DailyTemplate, {}).questAvailability.isMetadataOnly = true;
  DefineQuest(Quests::CompleteAllWeekly, SideQuestType::WeeklyTemplate, {}).questAvailability.isMetadataOnly = true;
  DefineQuest(Quests::CompleteAllMonthly, SideQuestType::MonthlyTemplate, {}).questAvailability.isMetadataOnly = true;
}

KingdomLevelConfig& ProgressTest::CastleLevel(int32_t level) {
  // The level must be one of those defined in the constructor, 1 to 3, because the result is
  // dereferenced directly.
  return *StaticData().kingdomLevelsData->GetKingdomLevelConfig(level);
}

SideQuestData& ProgressTest::DefineQuest(Quests counter, SideQuestType type, std::vector<int32_t> targets) {
  // The list holds Refs, so the returned reference stays valid when later quests make the vector
  // grow.
  SideQuestData& quest = *StaticData().sideQuestsData->sideQuests.emplace_back(MakeRef<SideQuestData>());
  quest.name = ToString(counter);
  quest.questID = ToQuestId(counter);
  quest.type = type;
  quest.variable1Levels = std::move(targets);
  quest.victoryCondition.conditionType = VictoryConditionType::InternalQuestProgress;
  return quest;
}

Ref<SideQuest> ProgressTest::FindQuest(SideQuestType type, Quests counter) {
  // Looks at active quests only; one that is defined but not active gives null.
  for (const Ref<SideQuest>& quest : QuestLog().GetActiveSideQuests(type)) {
    if (quest->QuestID() == ToQuestId(counter)) return quest;
  }
  return nullptr;
}

int32_t ProgressTest::Counted(Quests counter, SideQuestType type, const std::string& subdivisionId) {
  return Get<IPlayerActionsCountManager>().GetActionCount(ToQuestId(counter), type, subdivisionId);
}

Ref<Character> ProgressTest::Recruit(int32_t baseId, int32_t level, int32_t rank) {
  const auto hero = MakeRef<Character>(baseId, level, &LocalPlayer(), rank);
  LocalPlayer().AddCharacterToPlayer(hero);
  return hero;
}

void ProgressTest::Complete(const std::string& stageId, StarsFlags stars) {
  Progress().CompleteStage({.stageID = stageId, .starsFlags = stars});
}

void ProgressTest::CompleteEpisode(int32_t number) {
  // Number 2 completes 2-1, 2-2 and 2-3 in that order and leaves the side stage 2-2a alone.
  for (const char* stage : {"-1", "-2", "-3"}) Complete(std::to_string(number) + stage);
}

}  // namespace velmora
