/*
 * Declares the single entry point through which game code reads and changes a player's progress:
 * stages, episodes, parties, tutorials, unlockables, trials, calendars and markers. Most of that
 * data lives in records reached through sagaProgressManager or the local player, and the class
 * itself holds only a little session state. Initialize must run first, and code that depends on a
 * ready player should wait through RunWhenInitialized. An omitted Difficulty argument means the
 * current difficulty at the time of the call.
 */
#pragma once

#include <map>

#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "core/ownership/event.h"
#include "core/ownership/weak.h"
#include "game/progress/saga/i_game_progress_manager.h"

namespace velmora {

// Forward declarations are enough here because these types appear only in references, templates
// and function declarations. A source file that defines or calls CurrentMainStage needs the full
// StageDescriptor, as it is returned by value inside an optional.
struct StageDescriptor;
class IAnalyticsManager;
class GameStaticDataContainer;
class ILocalPlayerProvider;
class IProjectContextSignalBus;
class ISagaDifficultyHolder;
class ISagaProgressManager;
class ISaveGameService;
class ITimeProvider;
class MarkerService;
class Player;
struct PlayerSaveData;
struct SagaProgressData;

// How a stage is made ready to be played.
struct StagePreparation {
  // The player's progress on the stage; null for a stage that keeps none.
  const StageProgress* stageProgress = nullptr;
  // A plain value with no "not given" state, so leaving it out means Normal and not the current
  // difficulty.
  SagaDifficulty difficulty = SagaDifficulty::Normal;
  // The stage gains a last state that is won by reaching its exit: by a condition of its own when `isExitSpecial`,
  // else by a visit of the exit's tile.
  bool withExitStage = true;
  bool isExitSpecial = false;
};

// The definitions stand in this class's own file and in the game_progress_*.cpp files beside it.
class GameProgressManager : public Tracked, public IGameProgressManager, public IInitializable {
 public:
  // A prepared deep copy.
  static Ref<StageData> PrepareStageData(const StageData& stageData, IRewardDataContainer& rewardDataContainer,
                                         const StagePreparation& preparation, IStageDataMutator& stageDataMutator);

  // Only registers callbacks with the player provider. The manager counts as initialized later,
  // when StartWith has run with a player.
  void Initialize() override;

  // Runs the action immediately when start-up is over, else keeps it until then. The caller must
  // therefore be ready for it to run before this call returns, and for anything it captures to be
  // used later.
  void RunWhenInitialized(std::function<void()> action) override;
  // Told apart from the static overload by the third argument: a SagaDifficulty selects this one,
  // a StagePreparation the other, which needs no manager object.
  Ref<StageData> PrepareStageData(const StageData& stageData, IRewardDataContainer& rewardDataContainer,
                                  SagaDifficulty difficulty, IStageDataMutator& stageDataMutator) override;
  void CompleteStage(const StageCompletion& completion) override;
  void CompleteCampaignStage(const std::vector<int32_t>& rewardedHeroIds,
                             const ExperienceBySerialId& rewardsGainedPerCharacter,
                             const PlayerExploreProgress* exploreProgress) override;
  // Default arguments are taken from the static type of the call, so a call through
  // IGameProgressManager uses the interface's default. Keep the two declarations equal.
  Ref<const StageProgress> GetOrCreateStageProgress(const std::string& stageId, Difficulty difficulty = {}) override;
  std::vector<Ref<const StageProgress>> GetAllStageProgresses(StarsFlags starFlags) override;
  // Unlike the methods that take an optional Difficulty, this one falls back to Normal, whatever
  // difficulty is current.
  bool IsComplete(const std::string& stageID, SagaDifficulty difficulty = SagaDifficulty::Normal) override;
  // Can be true for one stage id at a time, since a single id is remembered. It stays true until
  // ClearFirstTimeCompletedStage is called, another id replaces it or a player is followed anew.
  bool DidCompleteStageForTheFirstTime(const std::string& stageID) const override;
  void ClearFirstTimeCompletedStage() override;
  void SetSelectedHeroOrbId(const std::string& stageID, int32_t characterBaseId) override;
  std::optional<SelectedHeroReward> GetSelectedHeroOrb(const std::string& stageID) override;
  void SetRegularPlusReward(const std::string& stageID, Ref<PlayerReward> playerReward,
                            const std::string& rewardBundlePlusTileTableLabel) override;
  Ref<RegularPlus> GetRegularPlusReward(const std::string& stageID) override;
  void ResetStageCompletions(const std::string& stageId) override;
  bool ResetStageCompletionResets(const std::vector<std::string>& stageIdsToReset, SagaDifficulty difficulty) override;
  int32_t GetCurrentEpisodeIndex(EpisodeType type, Difficulty difficulty = {}) override;
  std::string GetCurrentPartyLocationStageID(EpisodeType type, Difficulty difficulty = {}) override;
  std::string GetCurrentPartyLocationStageNumber(EpisodeType type, Difficulty difficulty = {}) override;
  void SetActiveEpisodeIndex(EpisodeType type, int32_t value) override;
  // Gives -1 for a type whose index was not set since the current player was followed.
  int32_t GetActiveEpisodeIndex(EpisodeType type) const override;
  Ref<const EpisodeState> GetOrCreateEpisodeState(EpisodeType type, int32_t episodeNumber,
                                                  Difficulty difficulty = {}) override;
  // The index counts from zero and must not be negative; the stored list grows to reach it.
  void SaveStarsRewardCollected(EpisodeType episodeType, int32_t episodeNumber, SagaDifficulty difficulty,
                                int32_t rewardIndex) override;
  std::vector<bool> GetEpisodeStarsRewardsCollectionData(EpisodeType episodeType, int32_t episodeNumber,
                                                         SagaDifficulty difficulty) override;
  void PersistNowAsLastRewardTimestamp(EpisodeType type, int32_t episodeNumber) override;
  void PersistEpisodeStarsStats(EpisodeType type, int32_t episodeNumber, int32_t totalStarsReceivedInEpisode) override;
  std::string GetGameProgressJson() override;
  void SetParty(const std::string& key, const std::vector<Ref<Character>>& sagaParty) override;
  // With withAssignDefault, an unsaved key yields a party drawn from the player's characters. That
  // party is only returned and not stored under the key.
  std::vector<Ref<Character>> GetParty(const std::string& key, bool withAssignDefault) override;
  std::vector<CharacterAssignment> GetAssignmentsForPartyKey(const std::string& partyKey) override;
  std::vector<CharacterAssignment> GetDefaultAssignmentsMatchingRules(
      const PositionalBattleRules& positionalBattleRules) override;
  // The returned key may belong to an earlier episode than the one asked for, namely the one where
  // the party was found. Passing that key to SetParty changes the earlier episode's party.
  StoryParty<Ref<Character>> GetStoryParty(EpisodeType episodeType, int32_t episodeNumber) override;
  StoryParty<CharacterAssignment> GetStoryPartyAssignments(EpisodeType episodeType, int32_t episodeNumber) override;
  void SaveTutorialCompleted(TutorialType type) override;
  bool DidCompleteTutorial(TutorialType type) override;
  std::vector<UnlockableProgressData> UnlockablesProgressData() override;
  void SaveUnlockablesProgress(UnlockableType unlockableType, const std::string& unlockableId) override;
  // Null when there is no local player or the player has no trial data, so check the result before
  // use.
  Ref<SingleRavezezoProgressData> GetOrCreateRavezezoProgresses(const std::string& ravezezoId) override;
  void CompleteRavezezoLevel(const std::string& ravezezoId, int32_t ravezezoLevel) override;
  bool DidUnlockRavezezoLevel(const std::string& ravezezoId, int32_t ravezezoLevel) override;
  int32_t GetRavezezoLevel(const std::string& ravezezoId) override;
  Ref<const DailyCalendarState> GetOrCreateDailyCalendarState(const std::string& calendarID) override;
  DateTime GetNextDailyCalendarUnlockTime() override;
  void CollectDailyCalendarTile(const std::string& calendarID, int32_t index, int64_t nextUnlockTimestamp) override;
  const GameProgressMilestonesDataObject& Milestones() const override;

 private:
  void StartWith(Player& player);
  void FollowPlayer(Player& player);
  // Called without an argument it gives the current difficulty.
  SagaDifficulty OrCurrent(Difficulty difficulty = {}) const;
  // Kept private so that outside code receives const progress and makes its changes through the
  // named methods above.
  Ref<StageProgress> MutableStageProgress(const std::string& stageId);
  std::optional<StageDescriptor> CurrentMainStage(EpisodeType type, Difficulty difficulty);
  Ref<EpisodeState> MutableEpisodeState(EpisodeType type, int32_t episodeNumber, Difficulty difficulty = {});

  void AddHeroesAndExperience(Player& player, const std::vector<int32_t>& heroIds,
                              const ExperienceBySerialId& experience, const std::string& source);
  void OnCharacterJoinedPlayerHandler(const Ref<Character>& newCharacter, bool muteEvent);
  void LoadMarkers();
  void SaveMarkers();

  Inject<IProjectContextSignalBus> signalBus;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<ISaveGameService> saveGameService;
  Inject<MarkerService> markerService;
  Inject<GameStaticDataContainer> gameContainer;
  Inject<IAnalyticsManager> analyticsManager;
  Inject<ITimeProvider> timeProvider;
  Inject<ISagaDifficultyHolder> sagaDifficultyHolder;
  Inject<ISagaProgressManager> sagaProgressManager;

  // Not an owner: the player may be destroyed while followed, so test this before use. It is kept
  // to detach the character handler when the next player arrives.
  Weak<Player> followedPlayer;
  // Held in memory only, apart from the saved records; a missing key means not set.
  std::map<EpisodeType, int32_t> episodeTypeActiveIndices;
  // Empty when no first completion is waiting to be noticed.
  std::optional<std::string> stageIDCompletedForTheFirstTime;
  // Set once by StartWith and left true when the player is replaced.
  bool isInitialized = false;
  // Holds the actions queued before start-up. It fires once in StartWith and is then cleared.
  Event<> onInitialized;
};

}  // namespace velmora
