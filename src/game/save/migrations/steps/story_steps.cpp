/*
 * Corrects saved story progress after stages and episodes were moved, split or removed, and moves
 * it from one record into a list with a record per difficulty. The earlier form is reached through
 * LegacySaga, the later one through NormalSaga or sagaProgressDatas.
 * MigrateSagaProgressionToDifficulties joins the two, and MigrationNullifySagaProgressData then
 * lets go of the old pointer. Steps that read the old record therefore belong before that point,
 * and steps that read the list belong after the conversion.
 */
#include <algorithm>
#include <map>

#include "core/collections/list_functions.h"
#include "game/heroes/character.h"
#include "game/progress/story/episode_state.h"
#include "game/progress/story/rotating_rewards.h"
#include "game/progress/story/stage_progress.h"
#include "game/save/collection/known_hero_data.h"
#include "game/save/migrations/steps/all_steps.h"
#include "game/save/migrations/steps/step_tools.h"
#include "game/tutorials/tutorial_type.h"

namespace velmora {

namespace {

using namespace StepTools;

// Both the hero that Migration722ShortenEpisode1 recruits and the id that is later noted on
// ROGUE_STAGE.
constexpr int32_t ROGUE_ID = 104;
// Used for the recruit and for the stage's list of rewarded heroes, which have to name the same
// hero.
constexpr int32_t GOLD_MINE_RECRUIT_ID = 106;

// The hero is given a serial id and a place when the player is loaded.
void AddRecruit(PlayerData& data, int32_t baseId) {
  // The hero joins the army and the known heroes together, so that the collection knows each
  // recruit added here.
  data.characters.push_back(MakeRef<CharacterData>(baseId, 1, 1, 0));
  data.knownHeroes.push_back(MakeRef<KnownHeroData>(baseId, 1, true));
}

// Changes an entry that exists; a save without one for this type is left as it is.
void ReplaceEpisodeIndex(SagaProgressData& saga, EpisodeType type, int32_t index) {
  const auto current = std::ranges::find(saga.currentEpisodeIndexes, type, &KeyAndEpisodeIndex::episodeType);
  if (current != saga.currentEpisodeIndexes.end()) current->episodeIndex = index;
}

// Removes uncompleted entries of stages that are listed more than once. A stage with one completed
// and one uncompleted entry keeps the completed one, and a stage listed once stays whatever its
// state.
void MigrateDupeStageProgress(PlayerData& data) {
  auto& stages = LegacySaga(data).stageProgresses;
  std::map<std::string, int32_t> entries;
  // The counts are finished before anything is erased, so they do not shift while entries are
  // being removed.
  for (const auto& stage : stages) ++entries[stage->stageID];
  std::erase_if(stages, [&](const auto& stage) { return entries[stage->stageID] > 1 && !stage->DidComplete(); });
}

// Moves a completion from the old gold mine stage to the new one, and gives the hero that comes
// with it.
void MigrateE0RedesignGoldMine(PlayerData& data) {
  const Ref<StageProgress> from = ProgressOf(LegacySaga(data), OLD_GOLD_MINE_STAGE);
  const Ref<StageProgress> to = ProgressOf(LegacySaga(data), NEW_GOLD_MINE_STAGE);
  // Applies to a player who has completed the old stage but not the new one, with both on record.
  // As the old stage is marked uncompleted below, a second run stops here and adds no second
  // recruit.
  if (!from || !to || !from->DidComplete() || to->DidComplete()) return;
  // The stars are copied before the old record is reset further down, and the recruit is noted as
  // a reward of the new stage.
  to->MarkAsCompleted(from->starsFlags, {GOLD_MINE_RECRUIT_ID});
  to->MarkAsUnlocked();
  from->MarkAsUncompleted();
  AddRecruit(data, GOLD_MINE_RECRUIT_ID);
  Announce(data, "migrationE0Redesign", "Stage order changes", {Diamonds(3)},
           "Hey there warlord,\n\nWe've made some changes to the order of stages in the prologue episode. Check out "
           "stage 0-4, it now has a gold mine!\n\nWe've attached the rewards you would have earned if you completed "
           "the stages in the new order, enjoy!");
}

void MigrateE0RedesignCompleteTutorials(PlayerData& data) {
  using enum TutorialType;
  SagaProgressData& saga = LegacySaga(data);
  AddTutorialsAfterStage(saga, "2f8c3413-7524-458f-902e-6fa7692423c0", {BattleTrees});
  AddTutorialsAfterStage(saga, TRAINING_STAGE, {BattleTowers, Training});
  AddTutorialsAfterStage(saga, OLD_GOLD_MINE_STAGE, {Treasury1, Rank});
  AddTutorialsAfterStage(saga, LAST_PROLOGUE_STAGE, {GoldMine, NextEpisode});
  // Read after the tutorials above have been added, but those do not affect it: it asks about the
  // stage, not about the tutorials.
  if (DidCompleteStage(saga, TRAINING_STAGE)) return;

  // The training tutorial is still ahead, and needs a hero who has gained a level by then.
  const auto pupil = Find(data.characters, [](const auto& hero) { return hero->baseId != Character::RANGER_ID; });
  // The first hero in the army that is not the ranger gets 20 on top of the experience already
  // there. If there is no such hero, nothing happens.
  if (pupil) pupil->experienceTowardsNextLevel += 20;
}

// The stages go first, because that step can mark OLD_GOLD_MINE_STAGE as uncompleted. The second
// step then grants Treasury1 and Rank just to players for whom that stage still counts as
// completed.
void MigrateE0Redesign(PlayerData& data) {
  MigrateE0RedesignGoldMine(data);
  MigrateE0RedesignCompleteTutorials(data);
}

void MigrationFixGuildMapDisappearance(PlayerData& data) {
  ReplaceEpisodeIndex(LegacySaga(data), EpisodeType::Guild, 0);
}

// Clears one part of the rotating rewards and keeps the rest; stages without any are passed over.
void MigrationRemoveRotatingRewards(PlayerData& data) {
  for (const auto& stage : LegacySaga(data).stageProgresses) {
    if (stage->rotatingRewards) stage->rotatingRewards->regularPlus.Reset();
  }
}

// Sets the story episode to 4 for a player who has completed the stage, provided the save has an
// entry for story episodes.
void MigrateUnlockEpisode4IfNeeded(PlayerData& data) {
  SagaProgressData& saga = LegacySaga(data);
  if (DidCompleteStage(saga, "4875b74e-13a0-4a96-9e85-d8eac2b341d8")) ReplaceEpisodeIndex(saga, EpisodeType::Story, 4);
}

// A stage was cut in two; whoever finished it has finished both halves.
void Migration720SplitStageCompletion(PlayerData& data) {
  SagaProgressData& saga = LegacySaga(data);
  const Ref<StageProgress> whole = ProgressOf(saga, "a8212171-0623-4418-877e-75843159b053");
  if (!whole || !whole->DidComplete()) return;
  const auto half = MakeRef<StageProgress>("9ce5c7d8-1fa1-431e-9233-8fadf8c66a86");
  half->MarkAsUnlocked();
  // The second half takes over the stars of the whole. Its hero list stays empty, as heroes
  // already rewarded remain noted on the first record.
  half->MarkAsCompleted(whole->starsFlags, {});
  saga.CreateOrUpdateStageProgress(half);
}

// Recruits the hero for players who are between the two stages, with ROGUE_STAGE completed and
// OLD_GOLD_MINE_STAGE not. The stage record is read but not changed;
// MigrationFixedMovedHeroesNotSavedOnStage notes the hero there.
void Migration722ShortenEpisode1(PlayerData& data) {
  const SagaProgressData& saga = LegacySaga(data);
  if (DidCompleteStage(saga, ROGUE_STAGE) && !DidCompleteStage(saga, OLD_GOLD_MINE_STAGE)) AddRecruit(data, ROGUE_ID);
}

// Takes the higher star count and not the sum, so stars known to both records are not counted
// twice: 12 and 9 give 12. An episode that the target lacks is created first.
void MergeEpisodeStates(const SagaProgressData& from, SagaProgressData& into) {
  for (const auto& state : from.episodeRewardStates) {
    EpisodeState& merged = *into.GetOrCreateEpisodeState(state->episodeType, state->episodeNumber);
    merged.totalStarsReceivedInEpisode =
        std::max(merged.totalStarsReceivedInEpisode, state->totalStarsReceivedInEpisode);
  }
}

// The conversion of main quests has left its stars in a Normal record of the list. Readers take the first record of a
// difficulty, so that one must not stay beside the record with the player's progress.
void MigrateSagaProgressionToDifficulties(PlayerData& data) {
  SagaProgressData& legacy = LegacySaga(data);
  // The old record knew no difficulty, so it is labelled before it joins the list, where records
  // are told apart by that field.
  legacy.difficulty = SagaDifficulty::Normal;
  const auto isNormal = [](const auto& saga) { return saga->difficulty == SagaDifficulty::Normal; };
  // The Normal records leave the list before the old one is inserted; done the other way round,
  // the player's own record would be taken out too.
  for (const auto& starsOnly : RemoveAndReturn(data.sagaProgressDatas, isNormal))
    MergeEpisodeStates(*starsOnly, legacy);
  // Goes to the front of the list as the same shared record, not a copy. Until the old pointer is
  // dropped, LegacySaga and the list lead to the same progress.
  data.sagaProgressDatas.insert(data.sagaProgressDatas.begin(), data.sagaProgressData);
}

// Notes the hero on the stage for players who have completed it, so that the stage record agrees
// with the recruit.
void MigrationFixedMovedHeroesNotSavedOnStage(PlayerData& data) {
  const Ref<StageProgress> stage = ProgressOf(NormalSaga(data), ROGUE_STAGE);
  if (stage && stage->DidComplete()) stage->rewardedHeroIds.push_back(ROGUE_ID);
}

// Lets go of the old pointer alone. The progress lives on through the list's own pointer, so this
// must come after the conversion.
void MigrationNullifySagaProgressData(PlayerData& data) { data.sagaProgressData.Reset(); }

// Goes through the records of all difficulties and removes these stages, completed or not. The
// table is static so that the lambda can use it without a capture.
void MigrateE3RedesignStagesProgress(PlayerData& data) {
  static constexpr auto REMOVED_STAGES =
      std::to_array<std::string_view>({"fe289a03-0e85-4227-b867-66e4d76e08a1", "e81aaa48-a178-475c-8f23-6e8ea6e3965f",
                                       "6c72fbf8-c07f-46f5-8b70-9890c63f7a6f", "4edfd395-15a4-4a3c-adbb-9f58d404ec3c",
                                       "31c19bfe-0d93-4a85-afa2-914864dad5d6", "676ca2ec-f2e3-4a4c-b262-b4f79f1919be",
                                       "a612295e-60c3-4107-b9bb-810d959afd0f"});
  for (const auto& saga : data.sagaProgressDatas)
    std::erase_if(saga->stageProgresses, [](const auto& stage) { return Contains(REMOVED_STAGES, stage->stageID); });
}

}  // namespace

// The order here follows the change of form: steps on the single record, the conversion, a step on
// the Normal record, the release of the old pointer, and last a step on the list.
void AddStorySteps(MigrationSteps& steps) {
  using enum Migrations;
  steps.Add(MIGRATION_DUPE_STAGE_PROGRESS, MigrateDupeStageProgress);
  steps.Add(MIGRATION_E0_REDESIGN, MigrateE0Redesign);
  steps.Add(MIGRATION_FIX_GUILD_MAP_DISAPPEARING, MigrationFixGuildMapDisappearance);
  steps.Add(MIGRATION_REMOVE_ROTATING_REWARDS, MigrationRemoveRotatingRewards);
  steps.Add(MIGRATION_UNLOCK_EPISODE_4, MigrateUnlockEpisode4IfNeeded);
  steps.Add(MIGRATION_720_E1S17_SPLIT_COMPLETION, Migration720SplitStageCompletion);
  steps.Add(MIGRATION_722_SHORTEN_EPISODE_1, Migration722ShortenEpisode1);
  steps.Add(MIGRATION_SAGA_PROGRESSION_TO_DIFFICULTIES, MigrateSagaProgressionToDifficulties);
  steps.Add(MIGRATION_FIX_MOVED_HEROES_NOT_SAVED_ON_STAGE, MigrationFixedMovedHeroesNotSavedOnStage);
  steps.Add(MIGRATION_NULLIFY_SAGA_PROGRESS_DATA, MigrationNullifySagaProgressData);
  steps.Add(MIGRATION_E3_REDESIGN_STAGES_PROGRESS, MigrateE3RedesignStagesProgress);
}

}  // namespace velmora
