/*
 * Keeps the player's quest state in the save data: the active quest, the active pre-quest location
 * and a progress record for each quest asked about. A quest starts or is claimed only through
 * Advance, which refuses unless the record has the expected status, so a repeated call changes
 * nothing and raises no event. Setting a new active quest clears the location, and setting a
 * location clears the quest.
 */
#include "core/collections/list_functions.h"
#include "game/data/data_loader.h"
#include "game/player/player.h"
#include "game/progress/quests/quest_data.h"
#include "game/progress/quests/quest_progress.h"
#include "game/save/player_data.h"

namespace velmora {

namespace {

bool Advance(QuestProgress& progress, QuestStatus from, QuestStatus to) {
  if (progress.status != from) return false;
  progress.status = to;
  return true;
}

}  // namespace

Ref<QuestData> Player::ActiveQuest() const {
  return data->activeQuestId == 0 ? nullptr : DataLoader::LoadQuestData(data->activeQuestId);
}

void Player::SetActiveQuest(const Ref<QuestData>& quest) {
  const int32_t questId = quest ? quest->questID : 0;
  if (questId == data->activeQuestId) return;
  // The setters call each other, and the recursion ends because the nested call passes a null
  // quest, which skips this branch. It has to run before the id is stored, as it resets the id to
  // 0. Going from quest 5 to quest 7 raises the event three times: for id 0, for the location and
  // for id 7.
  if (quest) SetActivePreQuestLocation(OverworldLocation::Zero);
  data->activeQuestId = questId;
  onActiveQuestChanged();
}

void Player::SetActivePreQuestLocation(const OverworldLocation& location) {
  SetActiveQuest({});
  data->activePreQuestLocation = location;
  onActiveQuestChanged();
}

Ref<QuestProgress> Player::GetQuestProgress(int32_t questID) const {
  const auto isOfQuest = [&](const Ref<QuestProgress>& progress) { return progress->questID == questID; };
  if (Ref<QuestProgress> progress = Find(data->playerQuestsProgress, isOfQuest)) return progress;
  // An unknown quest gets its record on first request, even though the method is const, so merely
  // asking can grow the save data.
  return data->playerQuestsProgress.emplace_back(MakeRef<QuestProgress>(questID));
}

std::vector<Ref<QuestProgress>> Player::GetActiveQuests() const {
  return Where(data->playerQuestsProgress, [](const Ref<QuestProgress>& progress) {
    // Completed quests stay in the list because ClaimQuest still has to move them on.
    return progress->IsActive() || progress->status == QuestStatus::Completed;
  });
}

bool Player::StartQuest(const QuestData& questData) {
  if (!Advance(*GetQuestProgress(questData.questID), QuestStatus::NotStarted, QuestStatus::InProgress)) return false;
  onPlayerStartedQuest(questData);
  return true;
}

bool Player::ClaimQuest(const QuestData& questData) {
  if (!Advance(*GetQuestProgress(questData.questID), QuestStatus::Completed, QuestStatus::Claimed)) return false;
  onPlayerClaimedQuest(questData);
  return true;
}

}  // namespace velmora
