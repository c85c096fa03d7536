/*
 * Builds a pool of quest templates and turns it into a player's saved quest lists. One factory
 * fills the pool from the templates of a given type, the other from season missions that are
 * resolved against those templates. RefreshQuests then filters the pool by availability, copies
 * what is left and writes quests and progress side by side. Only the periodic factory sets a
 * completionist, a level and the kingdom scaling.
 */
#include "game/progress/quests/generation/quest_generator.h"

#include <algorithm>

#include "core/di/project_services_locator.h"
#include "core/log/vortisan_logger.h"
#include "game/data/consts/quest_consts.h"
#include "game/data/data_loader.h"
#include "game/player/player.h"
#include "game/progress/kingdom/i_player_kingdom_level_manager.h"
#include "game/progress/missions/mission.h"
#include "game/progress/quests/generation/quest_availability_filter.h"
#include "game/progress/quests/quests_data.h"
#include "game/progress/quests/side_quest_progress.h"

namespace velmora {

namespace {

Ref<SideQuestData> SeasonalSideQuestData(const Mission& mission, SideQuestType type) {
  const Ref<SideQuestData> questTemplate = DataLoader::GetSideQuestsData().SideQuestById(mission.questId);
  if (!questTemplate) {
    VortisanLogger::LogError("Could not find quest data for quest id " + std::to_string(mission.questId));
    return nullptr;
  }
  // The mission's values go on a copy, so the loader's template keeps its own type, text and
  // counts.
  const Ref<SideQuestData> quest = questTemplate->GetMutableCopy();
  quest->type = type;
  quest->subdivisionId = mission.subdivisionId;
  // An empty description or counter list in the mission leaves the template's value in place.
  if (!mission.description.empty()) quest->shortDescription = mission.description;
  if (!mission.counters.empty()) quest->variable1Levels = mission.counters;
  return quest;
}

}  // namespace

QuestGenerator QuestGenerator::ForPeriod(Player& player, SideQuestType questType, Quests completionistQuest) {
  const SideQuestsData& templates = DataLoader::GetSideQuestsData();
  QuestGenerator generator(player);
  generator.completionist = templates.SideQuestById(ToQuestId(completionistQuest));
  for (const Ref<SideQuestData>& quest : templates.InitializedSideQuests()) {
    // The completionist stays out of the pool because RefreshQuests appends it itself; otherwise
    // it could appear twice.
    if (quest->type == questType && quest != generator.completionist) generator.questPool.push_back(quest);
  }
  generator.applyKingdomLevelScale = true;
  generator.questLevel = PlayerDailyLevel(player);
  return generator;
}

QuestGenerator QuestGenerator::ForSeason(Player& player, SideQuestType questType,
                                         const std::vector<SeasonMissionDto>& missionDtos) {
  QuestGenerator generator(player);
  for (const SeasonMissionDto& dto : missionDtos) {
    const std::optional<Mission> mission = Mission::FromDto(dto, player.Data());
    // A mission that can't be read, or whose quest id has no template, is dropped, so the pool may
    // be shorter than the list of missions.
    const Ref<SideQuestData> quest = mission ? SeasonalSideQuestData(*mission, questType) : nullptr;
    if (quest) generator.questPool.push_back(quest);
  }
  return generator;
}

int32_t QuestGenerator::PlayerDailyLevel(const Player& player) {
  using namespace GameConsts::Quests;
  const auto heroes = static_cast<int32_t>(player.AllCharacters().size());
  // Integer division counts full groups of heroes only, and the cap holds however many heroes
  // there are.
  return std::min(MAX_DAILY_QUEST_LEVEL, heroes / CHARS_TO_FOR_DAILY_QUEST_LEVEL);
}

void QuestGenerator::RefreshQuests(std::vector<Ref<SideQuestData>>& quests,
                                   std::vector<Ref<SideQuestProgress>>& questProgresses) const {
  quests = QuestAvailabilityFilter(player).GetAvailableQuests(questPool);
  // Copies replace the pool's entries before anything is written to them, so targets and reward
  // scales never reach the templates.
  for (Ref<SideQuestData>& quest : quests) quest = quest->GetMutableCopy();
  if (completionist) {
    // Counted before the completionist is added: with five other quests its target is 5, not 6.
    const auto others = static_cast<int32_t>(quests.size());
    quests.emplace_back(completionist->GetMutableCopy())->variable1Levels = {others};
  }

  // Progress is rebuilt from nothing in the order of the quests, so the same index in both lists
  // means the same quest.
  questProgresses.clear();
  for (const Ref<SideQuestData>& quest : quests) {
    if (applyKingdomLevelScale) {
      quest->kingdomLevelRewardScales =
          ProjectServicesLocator::Locate<IPlayerKingdomLevelManager>().CurrentLevelQuestRewardScales();
    }
    questProgresses.push_back(MakeRef<SideQuestProgress>(quest->questID, QuestStatus::InProgress, questLevel));
  }
}

}  // namespace velmora
