/*
 * Turns questions about campaign progress into calls on sagaProgressManager, filling in the
 * current difficulty where the caller gave none. Work starts once a local player is ready:
 * StartWith follows that player, loads the markers, subscribes to the signals and then releases
 * the actions queued by RunWhenInitialized. Public getters hand out const progress, while changes
 * go through MutableStageProgress and MutableEpisodeState. The active episode indices and the
 * first-time completed stage live in this object and are dropped when another player is followed.
 */
#include "game/progress/saga/game_progress_manager.h"

#include "core/json/archive.h"
#include "core/log/vortisan_logger.h"
#include "core/signals/signal_bus.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "game/data/game_static_data_container.h"
#include "game/data/stages/light_stage_data.h"
#include "game/player/player.h"
#include "game/progress/markers/marker_service.h"
#include "game/progress/progress_signals.h"
#include "game/progress/saga/i_saga_difficulty_holder.h"
#include "game/progress/saga/i_saga_progress_manager.h"
#include "game/progress/story/saga_progress_data.h"
#include "game/save/player_data.h"
#include "game/save/player_save_data.h"
#include "game/session/i_local_player_provider.h"
#include "game/session/i_save_game_service.h"

namespace velmora {

namespace {

// One entry of the array built by GetGameProgressJson. The strings in Fields are the key names of
// that output, so renaming one changes what readers of the JSON see.
struct EpisodePosition {
  EpisodeType type = EpisodeType::Story;
  int32_t episode = 0;
  std::string stage;

  void Fields(Archive& a) {
    a("type", type);
    a("episode", episode);
    a("stage", stage);
  }
};

}  // namespace

void GameProgressManager::Initialize() {
  // Full start-up waits for a player, because loading markers and listening for joined characters
  // both need one.
  localPlayerProvider->RunWhenLocalPlayerReady([this](Player& player) { StartWith(player); });
  // A replacement goes to FollowPlayer and not to StartWith, so the signal subscriptions are not
  // made a second time.
  localPlayerProvider->onLocalPlayerReplaced.Add(this, &GameProgressManager::FollowPlayer);
}

void GameProgressManager::StartWith(Player& player) {
  // Comes before the subscriptions, so the first load of markers is finished before SaveMarkers
  // can react to a signal.
  FollowPlayer(player);
  signalBus->Subscribe<MarksUpdatedSignal>(this, &GameProgressManager::SaveMarkers);
  signalBus->Subscribe<SagaDifficultyChangedSignal>(this, &GameProgressManager::LoadMarkers);
  // Set before the queued actions run: an action that calls RunWhenInitialized itself then gets
  // its callback at once instead of adding to the event being fired.
  isInitialized = true;
  onInitialized();
  // The queue serves one start. Clearing it lets go of the callbacks and whatever they captured.
  onInitialized.Clear();
}

void GameProgressManager::FollowPlayer(Player& player) {
  // The weak reference may have expired, in which case there is nothing left to detach from.
  // Without this step a living former player would go on reporting its new characters here and
  // change the party of the new one.
  if (followedPlayer) followedPlayer->onCharacterJoinedPlayer.RemoveAll(this);
  followedPlayer = &player;
  player.onCharacterJoinedPlayer.Add(this, &GameProgressManager::OnCharacterJoinedPlayerHandler);
  // These values belong to the previous player. An index set before the first player is ready is
  // wiped here as well.
  episodeTypeActiveIndices.clear();
  ClearFirstTimeCompletedStage();
  LoadMarkers();
}

void GameProgressManager::RunWhenInitialized(std::function<void()> action) {
  // An empty function is dropped here, since calling one later would throw std::bad_function_call.
  if (!action) return;
  if (isInitialized) {
    action();
  } else {
    onInitialized.Add(std::move(action));
  }
}

const GameProgressMilestonesDataObject& GameProgressManager::Milestones() const { return gameContainer->milestones; }

// Resolves the optional argument at the moment of the call. The holder is asked again on each call
// without a value, so a change of difficulty takes effect at once and nothing is cached here.
SagaDifficulty GameProgressManager::OrCurrent(Difficulty difficulty) const {
  return difficulty ? *difficulty : sagaDifficultyHolder->Difficulty();
}

Ref<StageProgress> GameProgressManager::MutableStageProgress(const std::string& stageId) {
  return sagaProgressManager->GetOrCreateMutableStageProgress(stageId, OrCurrent());
}

Ref<const StageProgress> GameProgressManager::GetOrCreateStageProgress(const std::string& stageId,
                                                                       Difficulty difficulty) {
  return sagaProgressManager->GetOrCreateStageProgress(stageId, OrCurrent(difficulty));
}

// Takes no difficulty, so the result covers the current one only; starFlags is passed through
// unchanged.
std::vector<Ref<const StageProgress>> GameProgressManager::GetAllStageProgresses(StarsFlags starFlags) {
  return sagaProgressManager->GetAllStageProgresses(starFlags, OrCurrent());
}

bool GameProgressManager::IsComplete(const std::string& stageID, SagaDifficulty difficulty) {
  return sagaProgressManager->DidCompleteStage(stageID, difficulty);
}

bool GameProgressManager::DidCompleteStageForTheFirstTime(const std::string& stageID) const {
  // An empty optional equals no string, so with nothing recorded this is false even for an empty
  // stageID.
  return stageIDCompletedForTheFirstTime == stageID;
}

void GameProgressManager::ClearFirstTimeCompletedStage() { stageIDCompletedForTheFirstTime.reset(); }

void GameProgressManager::SetSelectedHeroOrbId(const std::string& stageID, int32_t characterBaseId) {
  MutableStageProgress(stageID)->SetSelectedHeroOrbId(characterBaseId);
}

std::optional<SelectedHeroReward> GameProgressManager::GetSelectedHeroOrb(const std::string& stageID) {
  return GetOrCreateStageProgress(stageID)->HeroOrb();
}

void GameProgressManager::SetRegularPlusReward(const std::string& stageID, Ref<PlayerReward> playerReward,
                                               const std::string& rewardBundlePlusTileTableLabel) {
  MutableStageProgress(stageID)->SetRegularPlusReward(std::move(playerReward), rewardBundlePlusTileTableLabel);
}

Ref<RegularPlus> GameProgressManager::GetRegularPlusReward(const std::string& stageID) {
  const Ref<RotatingRewards> rotating = GetOrCreateStageProgress(stageID)->rotatingRewards;
  const Ref<RegularPlus> plus = rotating ? rotating->regularPlus : nullptr;
  // Callers get a non-null result only when the rotating rewards, the regular plus entry and its
  // player reward are all present; an entry without a reward counts as none.
  return plus && plus->GetPlayerReward() ? plus : nullptr;
}

void GameProgressManager::ResetStageCompletions(const std::string& stageId) {
  MutableStageProgress(stageId)->ResetCompletionCount();
}

bool GameProgressManager::ResetStageCompletionResets(const std::vector<std::string>& stageIdsToReset,
                                                     SagaDifficulty difficulty) {
  const Ref<SagaProgressData> record = sagaProgressManager->GetSagaProgressData(difficulty);
  // Without a record for the difficulty nothing is reset and the result is false.
  return record && record->ResetStageCompletions(stageIdsToReset);
}

int32_t GameProgressManager::GetCurrentEpisodeIndex(EpisodeType type, Difficulty difficulty) {
  return sagaProgressManager->GetCurrentEpisodeIndex(type, OrCurrent(difficulty));
}

// Finds the episode index first and then the main stage within that episode, both for the same
// resolved difficulty. An empty result becomes an empty string in the two GetCurrentPartyLocation
// methods.
std::optional<StageDescriptor> GameProgressManager::CurrentMainStage(EpisodeType type, Difficulty difficulty) {
  return sagaProgressManager->GetCurrentMainStageForEpisode(type, GetCurrentEpisodeIndex(type, difficulty),
                                                            OrCurrent(difficulty));
}

std::string GameProgressManager::GetCurrentPartyLocationStageID(EpisodeType type, Difficulty difficulty) {
  const auto stage = CurrentMainStage(type, difficulty);
  return stage ? stage->StageId() : "";
}

std::string GameProgressManager::GetCurrentPartyLocationStageNumber(EpisodeType type, Difficulty difficulty) {
  const auto stage = CurrentMainStage(type, difficulty);
  return stage ? stage->lightStageData->stageNumber : "";
}

void GameProgressManager::SetActiveEpisodeIndex(EpisodeType type, int32_t value) {
  episodeTypeActiveIndices[type] = value;
}

int32_t GameProgressManager::GetActiveEpisodeIndex(EpisodeType type) const {
  const auto found = episodeTypeActiveIndices.find(type);
  // -1 tells "not set for this type" apart from a stored index of 0.
  return found == episodeTypeActiveIndices.end() ? -1 : found->second;
}

// The common path to an episode's state for readers and writers alike. Asking for a state creates
// it when the record has none, so even a read can add an entry. A missing record is logged and
// gives null, which callers must check.
Ref<EpisodeState> GameProgressManager::MutableEpisodeState(EpisodeType type, int32_t episodeNumber,
                                                           Difficulty difficulty) {
  if (const Ref<SagaProgressData> record = sagaProgressManager->GetSagaProgressData(OrCurrent(difficulty))) {
    return record->GetOrCreateEpisodeState(type, episodeNumber);
  }
  VortisanLogger::LogReportedError("UNEXPECTED - Cannot proceed with getting episode state, player is null!");
  return nullptr;
}

Ref<const EpisodeState> GameProgressManager::GetOrCreateEpisodeState(EpisodeType type, int32_t episodeNumber,
                                                                     Difficulty difficulty) {
  return MutableEpisodeState(type, episodeNumber, difficulty);
}

void GameProgressManager::SaveStarsRewardCollected(EpisodeType episodeType, int32_t episodeNumber,
                                                   SagaDifficulty difficulty, int32_t rewardIndex) {
  const Ref<EpisodeState> state = MutableEpisodeState(episodeType, episodeNumber, difficulty);
  if (!state) return;
  std::vector<bool>& collected = state->starsRewardsCollectionState;
  // Grows the list only as far as needed, with the new slots false. For rewardIndex 2 and an empty
  // list, 0 <= 2 resizes it to 3 and the next line leaves false, false, true. A list that is
  // already longer keeps its length and its other flags.
  if (std::ssize(collected) <= rewardIndex) collected.resize(rewardIndex + 1);
  collected.at(rewardIndex) = true;
  saveGameService->RequestSaveGame();
}

std::vector<bool> GameProgressManager::GetEpisodeStarsRewardsCollectionData(EpisodeType episodeType,
                                                                            int32_t episodeNumber,
                                                                            SagaDifficulty difficulty) {
  const Ref<EpisodeState> state = MutableEpisodeState(episodeType, episodeNumber, difficulty);
  // Returns a copy. It can be shorter than the number of rewards, because the list grows only when
  // one is collected; an index past its end means not collected.
  return state ? state->starsRewardsCollectionState : std::vector<bool>();
}

void GameProgressManager::PersistNowAsLastRewardTimestamp(EpisodeType type, int32_t episodeNumber) {
  if (const Ref<EpisodeState> state = MutableEpisodeState(type, episodeNumber)) {
    state->lastRewardRefreshTimestamp = timeProvider->Now().ToFileTime();
  }
}

void GameProgressManager::PersistEpisodeStarsStats(EpisodeType type, int32_t episodeNumber,
                                                   int32_t totalStarsReceivedInEpisode) {
  if (const Ref<EpisodeState> state = MutableEpisodeState(type, episodeNumber)) {
    state->totalStarsReceivedInEpisode = totalStarsReceivedInEpisode;
  }
}

std::string GameProgressManager::GetGameProgressJson() {
  std::vector<EpisodePosition> positions;
  for (const EpisodeType type : EnumValues<EpisodeType>()) {
    // Uses the current difficulty, as no other is passed. A type with no current main stage still
    // gets an entry, with an empty stage string.
    positions.push_back({type, GetCurrentEpisodeIndex(type), GetCurrentPartyLocationStageNumber(type)});
  }
  return ToJson(positions);
}

}  // namespace velmora
