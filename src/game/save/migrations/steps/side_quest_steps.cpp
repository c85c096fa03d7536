/*
 * Brings saved quest progress, live event scores and challenge records into line with changed
 * quest definitions. AddSideQuestSteps ties each step to its Migrations value. Some steps drop or
 * rename records by quest id, while others copy scores from the progress records into the action
 * counters, which CountersOf finds by quest type. Quest definitions come from DataLoader and the
 * player's own state from the save, and the two are matched by quest id.
 */
#include <algorithm>

#include "core/collections/list_functions.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "game/data/data_loader.h"
#include "game/events/live/live_event_data.h"
#include "game/events/live/live_event_progress.h"
#include "game/progress/quests/quest_counters.h"
#include "game/progress/quests/quests_data.h"
#include "game/progress/quests/side_quest_data.h"
#include "game/progress/quests/side_quest_progress.h"
#include "game/save/migrations/steps/all_steps.h"
#include "game/save/migrations/steps/step_tools.h"
#include "game/save/player_save_data.h"
#include "game/save/quests/player_action_counters.h"
#include "game/save/quests/player_daily_data.h"
#include "game/save/quests/player_periodic_data.h"

namespace velmora {

// Achievements, the daily and weekly quests, live events and seasonal challenges.

namespace {

using namespace StepTools;

// Removes the progress of these achievements, finished or not; the other records keep their order.
void Migration500Achievements(PlayerData& data) {
  std::erase_if(data.sideQuestsProgress,
                [](const auto& quest) { return IsContainedIn(quest->sideQuestId, 7, 10, 11, 12, 47); });
}

// Quests and their progress are cleared together, so that no progress is left for a quest that is
// gone. The message carries 10 diamonds, whether or not there were quests to clear.
void MigrationDailyQuestsV2(PlayerData& data) {
  data.dailyData->todaysQuests.clear();
  data.dailyData->todaysQuestsProgress.clear();
  Announce(data, "migrationDailyQuestsV2", "Daily Rewards Update", {Diamonds(10)},
           "My lord, the king has ordered us to commence on a different daily routine in the daily quests\nPlease find "
           "the attached reward and have a look at the new daily quests.");
}

// Gives null when the quest has no record, so callers test the result before they use it.
Ref<SideQuestProgress> FindProgress(const std::vector<Ref<SideQuestProgress>>& progresses, int32_t questId) {
  return Find(progresses, [=](const auto& progress) { return progress->sideQuestId == questId; });
}

// Just the id of the record changes, so the progress and status already reached today carry over
// to the new quest.
void MigrateExploreSideQuestProgress(PlayerData& data) {
  if (const auto explore = FindProgress(data.dailyData->todaysQuestsProgress, ToQuestId(Quests::ExploreArea)))
    explore->sideQuestId = ToQuestId(Quests::LocalExploreArea);
}

void MigrateQuestOrbs(PlayerData& data) { data.weeklyData->selectedCharactersForOrbs = -1; }

// Hands the score of each event that is running now to the counters of its quest type, filed under
// its quest and event ids.
void MigrateEventProgress(PlayerData& data) {
  for (const auto& progress : data.liveEventsProgress) {
    // The id must match and the present moment must lie between start and end. Progress in an
    // event that is over or has not begun finds nothing here and is not carried over.
    const auto event = Find(data.liveEventsData, [&](const auto& each) {
      return each->id == progress->eventId && IsInPast(each->startTime) && IsInFuture(each->endTime);
    });
    if (event) CountersOf(data, event->type).AddCounter(event->questID, progress->overallScore, event->id);
  }
}

// Takes the quest out of both lists, so that neither a quest nor a progress record is left without
// its partner.
void RemoveFromSet(std::vector<Ref<SideQuestData>>& quests, std::vector<Ref<SideQuestProgress>>& progresses,
                   Quests retired) {
  std::erase_if(quests, [=](const auto& quest) { return quest->questID == ToQuestId(retired); });
  std::erase_if(progresses, [=](const auto& progress) { return progress->sideQuestId == ToQuestId(retired); });
}

// The day starts afresh, and the rest of the week is handed to the player as done. A save that has not yet drawn the
// quests of a day or of a week has nothing of them to retire.
void MigrateDeprecateQuests(PlayerData& data) {
  if (data.dailyData) {
    PlayerDailyData& daily = *data.dailyData;
    RemoveFromSet(daily.todaysQuests, daily.todaysQuestsProgress, Quests::ArtifactEquip);
    // The start of the current day is already past, so the next daily update counts as due.
    daily.nextUpdateTime = ToRoundedTimestamp(TimeProvider().Now().Date());
  }
  if (data.weeklyData) {
    PlayerPeriodicData& weekly = *data.weeklyData;
    // The retired quest goes first, so that the loop below does not complete it.
    RemoveFromSet(weekly.quests, weekly.questsProgress, Quests::SpendGoldInTraining);
    for (const auto& progress : weekly.questsProgress) {
      // Claimed quests stay claimed; set back to Completed, they could pay their reward a second
      // time.
      if (progress->status != QuestStatus::Claimed) progress->status = QuestStatus::Completed;
    }
  }
}

// Fills the lifetime counters from the progress stored with each achievement. An achievement
// without a progress record gets no counter here.
void MigrateAchievementSideQuests(PlayerData& data) {
  // Looked up once, ahead of the loop. CountersOf may add an entry for the type, so this happens
  // even if no achievement has progress.
  PlayerActionCounters& counters = CountersOf(data, SideQuestType::Lifetime);
  for (const auto& quest : DataLoader::GetSideQuestsData().InitializedSideQuests()) {
    if (quest->type != SideQuestType::Lifetime) continue;
    if (const auto progress = FindProgress(data.sideQuestsProgress, quest->questID))
      counters.AddCounter(quest->questID, progress->currProgress);
  }
}

// Places the castle in an achievement by the level it has now, instead of starting it from the
// first target.
void MigrationKingdomLevelAchievement(PlayerData& data) {
  constexpr int32_t QUEST_ID = ToQuestId(Quests::KingdomLevel);
  const int32_t kingdomLevel = data.kingdomData.kingdomLevel;
  const Ref<SideQuestData> quest = DataLoader::GetSideQuestsData().SideQuestById(QUEST_ID);
  // Finds the index of the first target above the castle's level. With targets 2, 5 and 10 and a
  // castle at 5, the targets 2 and 5 are met and the index is 2. The index is negative when no
  // target is above the level, and 0 when the quest is not in the data.
  const int32_t firstUnmet =
      quest ? FindIndex(quest->variable1Levels, [=](int32_t target) { return kingdomLevel < target; }) : 0;
  // The levels below the first that the castle has not reached count as had. A castle that has reached them all has
  // had the whole achievement, and is left as the last claim leaves it, where it would start again from the first
  // level and pay every level that a smaller castle is denied.
  const bool hasReachedAll = quest && !quest->variable1Levels.empty() && firstUnmet < 0;
  // With the same targets, a castle at 12 gets NotStarted and 3, the number of targets, and a
  // castle at 5 gets InProgress and 2. The max turns the negative index of a quest without targets
  // into 0.
  data.sideQuestsProgress.push_back(
      hasReachedAll ? MakeRef<SideQuestProgress>(QUEST_ID, QuestStatus::NotStarted, Count(quest->variable1Levels))
                    : MakeRef<SideQuestProgress>(QUEST_ID, QuestStatus::InProgress, std::max(firstUnmet, 0)));
  // The counter receives the castle level itself, not the index of the target.
  CountersOf(data, SideQuestType::Lifetime).AddCounter(QUEST_ID, kingdomLevel);
}

// The old flag does not say when the announcement was seen, so the new record takes the time of
// the migration.
void MigrationViewedAnnouncements(PlayerData& data) {
  for (const auto& progress : data.liveEventsProgress) {
    if (!progress->hasSeenAnnouncement) continue;
    data.viewedPopupAnnouncementData.push_back(MakeRef<ViewedPopupAnnouncementData>(ViewedPopupAnnouncementData{
        progress->eventId, PopupAnnouncementType::Event, ToRoundedTimestamp(DateTime::Now())}));
  }
}

// The ids are 85 and 86, and the same two with 10000 and 20000 added. The list belongs to
// PlayerSaveData, so this step takes the whole save.
void MigrationSeasonChallengesProgressReset(PlayerSaveData& save) {
  std::erase_if(save.completedChallengeIds,
                [](int32_t id) { return IsContainedIn(id, 85, 86, 10085, 10086, 20085, 20086); });
}

// Fills in the id just for a save that has none; a season already stored is kept.
void MigrationSeason1SetSeasonId(PlayerData& data) {
  std::string& seasonId = data.seasonalChallengesData.seasonId;
  if (seasonId.empty()) seasonId = "aefd54f0-4bfa-4716-bbc9-f2780b60d191";
}

}  // namespace

// Each value must stay with its own function, since the value is what names the step to the rest
// of the program.
void AddSideQuestSteps(MigrationSteps& steps) {
  using enum Migrations;
  steps.Add(MIGRATION_5_0_0_ACHIEVEMENT_REMOVAL, Migration500Achievements);
  steps.Add(MIGRATION_DAILY_QUESTS_V2, MigrationDailyQuestsV2);
  steps.Add(MIGRATION_EXPLORE_SIDE_QUEST_PROGRESS, MigrateExploreSideQuestProgress);
  steps.Add(MIGRATION_QUEST_ORBS, MigrateQuestOrbs);
  steps.Add(MIGRATION_EVENTS_PROGRESS, MigrateEventProgress);
  steps.Add(MIGRATION_DEPRECATE_QUESTS, MigrateDeprecateQuests);
  steps.Add(MIGRATION_ACHIEVEMENTS_SCORE, MigrateAchievementSideQuests);
  steps.Add(MIGRATION_KINGDOM_LEVEL_ACHIEVEMENT, MigrationKingdomLevelAchievement);
  steps.Add(VIEWED_ANNOUNCEMENT_MIGRATION, MigrationViewedAnnouncements);
  steps.Add(MIGRATION_SEASON_CHALLENGES_PROGRESS_RESET, MigrationSeasonChallengesProgressReset);
  steps.Add(MIGRATION_SEASON_1_SET_SEASON_ID, MigrationSeason1SetSeasonId);
}

}  // namespace velmora
