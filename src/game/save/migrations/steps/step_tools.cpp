/*
 * Gives the migration steps their common ways to find story progress, gather heroes, recount
 * points, reach the action counters and send messages. The functions keep no state and work on the
 * save records they are passed. Many return references or shared pointers into the save, so what a
 * step changes through them is changed in the save itself. DidCompleteStage and
 * AddTutorialsAfterStage both rest on ProgressOf, which settles which record of a stage counts.
 */
#include "game/save/migrations/steps/step_tools.h"

#include <algorithm>
#include <utility>

#include "core/collections/list_functions.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "game/arena/arena_message.h"
#include "game/heroes/character.h"
#include "game/heroes/progression/progression_system.h"
#include "game/progress/quests/quest_progress.h"
#include "game/progress/quests/side_quest_progress.h"
#include "game/progress/story/stage_progress.h"
#include "game/save/places/player_mine_data.h"
#include "game/save/quests/player_action_counters.h"

namespace velmora {

namespace StepTools {

// Once MigrationNullifySagaProgressData has dropped the record, a call here makes a new, empty
// one, so steps that need the old progress must run before it.
SagaProgressData& LegacySaga(PlayerData& data) {
  if (!data.sagaProgressData) data.sagaProgressData = MakeRef<SagaProgressData>();
  return *data.sagaProgressData;
}

// Makes nothing itself and needs the lookup to yield a record, such as the one that
// MigrateSagaProgressionToDifficulties puts in the list.
SagaProgressData& NormalSaga(PlayerData& data) { return *data.GetSagaProgressData(SagaDifficulty::Normal); }

Ref<StageProgress> ProgressOf(const SagaProgressData& saga, std::string_view stageId) {
  // An empty id names no stage, so a step that passes one on gets null and sees the stage as not
  // completed.
  if (stageId.empty()) return nullptr;
  const auto& stages = saga.stageProgresses;
  // Searches from the back, which is what makes the later of two entries count.
  const auto last =
      std::find_if(stages.rbegin(), stages.rend(), [&](const auto& stage) { return stage->stageID == stageId; });
  return last == stages.rend() ? nullptr : *last;
}

bool DidCompleteStage(const SagaProgressData& saga, std::string_view stageId) {
  const Ref<StageProgress> progress = ProgressOf(saga, stageId);
  return progress && progress->DidComplete();
}

void AddTutorialsAfterStage(SagaProgressData& saga, std::string_view stageId,
                            const std::vector<TutorialType>& tutorials) {
  if (DidCompleteStage(saga, stageId)) AddRange(saga.completedTutorialsId, tutorials);
}

// Evolved heroes count as well: 10104 % 10000 is 104, so such a hero is of kind 104.
bool HasHeroOfKind(const std::vector<Ref<CharacterData>>& heroes, int32_t kind) {
  return Exists(heroes, [=](const auto& hero) { return BaseKind(hero->baseId) == kind; });
}

// The list is new but its pointers are shared: a change to a hero reaches the save, while removing
// one from this list does not.
std::vector<Ref<CharacterData>> AllHeroes(const PlayerData& data) {
  std::vector<Ref<CharacterData>> heroes = data.characters;
  for (const auto& mine : data.revealedMines) AddRange(heroes, mine->characters);
  return heroes;
}

// The cost and start time belong to the status that ends here, so they are cleared along with it.
void SendToReserves(CharacterData& hero) {
  hero.worldStatus = CharacterWorldStatus::Reserves;
  hero.overworldLocation = OverworldLocation::Zero;
  hero.statusCostSeconds = 0;
  hero.statusStartTime = 0;
}

Ref<Character> HeroOver(const Ref<CharacterData>& record) {
  return MakeRef<Character>(record, /*fullStats=*/false, Weak<IPlayer>(), /*isForDisplayOnly=*/true);
}

int32_t UnspentUpgradePoints(const Ref<CharacterData>& record) {
  const Ref<Character> hero = HeroOver(record);
  return ProgressionSystem::UpgradePointsTotalPerCharacter(*hero) -
         ProgressionSystem::UpgradePointsSpentPerCharacter(*hero);
}

// Both values are worked out from totals and spending, not adjusted, so earlier errors are
// overwritten and a second run changes nothing more.
void UpdateCharacterDataPoints(const Ref<CharacterData>& record) {
  record->heroPoints = ProgressionSystem::HeroPointsTotalPerCharacter(*record) -
                       ProgressionSystem::HeroPointsSpentPerCharacter(*HeroOver(record));
  record->upgradePoints = UnspentUpgradePoints(record);
}

void RemoveQuestById(PlayerData& data, int32_t id) {
  std::erase_if(data.playerQuestsProgress, [=](const auto& quest) { return quest->questID == id; });
  std::erase_if(data.sideQuestsProgress, [=](const auto& quest) { return quest->sideQuestId == id; });
}

// The reference points into the save, so counts added through it are kept. A new entry is given
// just its type here and relies on PlayerActionCountersData to bring its own counters.
PlayerActionCounters& CountersOf(PlayerData& data, SideQuestType type) {
  auto entry = Find(data.actionCounters, [=](const auto& each) { return each->type == type; });
  if (!entry) {
    entry = data.actionCounters.emplace_back(MakeRef<PlayerActionCountersData>());
    entry->type = type;
  }
  return *entry->counters;
}

Ref<PlayerReward> Gold(int32_t amount) { return MakeRef<PlayerReward>(RewardType::gold, amount); }

Ref<PlayerReward> Diamonds(int32_t amount) { return MakeRef<PlayerReward>(RewardType::diamond, amount); }

Ref<PlayerReward> Item(int32_t itemId, int32_t amount, std::optional<PurchaseableItemTypes> type) {
  // PlayerReward takes the amount before the item id, the reverse of this function's own order.
  return MakeRef<PlayerReward>(RewardType::item, amount, itemId, type);
}

// The title is stored as displayText and the body as infoPath.
void Announce(PlayerData& data, std::string key, std::string title, PlayerRewards rewards, std::string body) {
  const auto message = MakeRef<ArenaMessage>(std::move(key));
  message->type = ArenaMessageType::Announcement;
  message->time = ToRoundedTimestamp(TimeProvider().Now());
  message->displayText = std::move(title);
  message->rewards = std::move(rewards);
  message->infoPath = std::move(body);
  data.msgCache.push_back(message);
}

}  // namespace StepTools

}  // namespace velmora
