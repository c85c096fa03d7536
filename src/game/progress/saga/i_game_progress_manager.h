#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "game/data/enums/episode_type.h"
#include "game/data/enums/saga_difficulty.h"
#include "game/party/character_assignment.h"
#include "game/progress/kingdom/kingdom_structure_type.h"
#include "game/progress/story/game_progress_milestones.h"
#include "game/progress/story/rotating_rewards.h"
#include "game/progress/story/stars_flags.h"
#include "game/tutorials/tutorial_type.h"

namespace velmora {

enum class ArenaTypes : int32_t;
enum class UnlockableType : int32_t;
struct BattleRule;
class Character;
struct PlayerReward;
struct UnlockableProgressData;
class DateTime;
class IRewardDataContainer;
class SingleRavezezoProgressData;
struct StageData;
class IStageDataMutator;
struct DailyCalendarState;
struct EpisodeState;
struct PlayerExploreProgress;
struct StageProgress;

// Each pair is a hero's serial id and the experience that it earned in a stage.
using ExperienceBySerialId = std::vector<std::pair<int32_t, int32_t>>;

// A story stage that has been won, as `IGameProgressManager::CompleteStage` records it. The pointers and the reward may
// be empty.
struct StageCompletion {
  std::string stageID;
  std::vector<int32_t> rewardedHeroIds;
  StarsFlags starsFlags = StarsFlags::None;
  ExperienceBySerialId rewardsGainedPerCharacter;
  const PlayerExploreProgress* exploreProgress = nullptr;
  StageData* stageData = nullptr;
  EpisodeType episodeType = EpisodeType::Story;
  Ref<PlayerReward> possibleHeroStageOrbsReward;
};

// A story party with the key it is saved under.
template <class Member>
struct StoryParty {
  std::string key;
  std::vector<Member> members;
};

// The rules that the hero at each party position must meet; a position past the end has none.
using PositionalBattleRules = std::vector<std::vector<BattleRule>>;

// The way to the player's story progress. Where a difficulty is optional or not named, the one in force is meant.
class IGameProgressManager {
 public:
  using Difficulty = std::optional<SagaDifficulty>;

  virtual ~IGameProgressManager() = default;

  // Runs the action once the local player's progress has been loaded.
  virtual void RunWhenInitialized(std::function<void()> action) = 0;

  // Stages

  // A copy of the stage, made ready for the local player to play.
  virtual Ref<StageData> PrepareStageData(const StageData& stageData, IRewardDataContainer& rewardDataContainer,
                                          SagaDifficulty difficulty, IStageDataMutator& stageDataMutator) = 0;
  // Every story stage ends here. The caller requests the save.
  virtual void CompleteStage(const StageCompletion& completion) = 0;
  virtual void CompleteCampaignStage(const std::vector<int32_t>& rewardedHeroIds,
                                     const ExperienceBySerialId& rewardsGainedPerCharacter,
                                     const PlayerExploreProgress* exploreProgress) = 0;
  virtual Ref<const StageProgress> GetOrCreateStageProgress(const std::string& stageId, Difficulty difficulty = {}) = 0;
  // Those whose stars are exactly `starFlags`.
  virtual std::vector<Ref<const StageProgress>> GetAllStageProgresses(StarsFlags starFlags) = 0;
  virtual bool IsComplete(const std::string& stageID, SagaDifficulty difficulty = SagaDifficulty::Normal) = 0;
  // Whether this is the stage most recently completed for the first time.
  virtual bool DidCompleteStageForTheFirstTime(const std::string& stageID) const = 0;
  virtual void ClearFirstTimeCompletedStage() = 0;

  virtual void SetSelectedHeroOrbId(const std::string& stageID, int32_t characterBaseId) = 0;
  virtual std::optional<SelectedHeroReward> GetSelectedHeroOrb(const std::string& stageID) = 0;
  virtual void SetRegularPlusReward(const std::string& stageID, Ref<PlayerReward> playerReward,
                                    const std::string& rewardBundlePlusTileTableLabel) = 0;
  virtual Ref<RegularPlus> GetRegularPlusReward(const std::string& stageID) = 0;
  // A paid reset of today's completions.
  virtual void ResetStageCompletions(const std::string& stageId) = 0;
  // The daily reset; false when none of the stages has any progress.
  virtual bool ResetStageCompletionResets(const std::vector<std::string>& stageIdsToReset,
                                          SagaDifficulty difficulty) = 0;

  // Episodes

  virtual int32_t GetCurrentEpisodeIndex(EpisodeType type, Difficulty difficulty = {}) = 0;
  // The next stage to play in the current episode; empty when there is none.
  virtual std::string GetCurrentPartyLocationStageID(EpisodeType type, Difficulty difficulty = {}) = 0;
  virtual std::string GetCurrentPartyLocationStageNumber(EpisodeType type, Difficulty difficulty = {}) = 0;
  // The episode that a screen shows; not saved, and -1 until set.
  virtual void SetActiveEpisodeIndex(EpisodeType type, int32_t value) = 0;
  virtual int32_t GetActiveEpisodeIndex(EpisodeType type) const = 0;
  virtual Ref<const EpisodeState> GetOrCreateEpisodeState(EpisodeType type, int32_t episodeNumber,
                                                          Difficulty difficulty = {}) = 0;
  virtual void SaveStarsRewardCollected(EpisodeType episodeType, int32_t episodeNumber, SagaDifficulty difficulty,
                                        int32_t rewardIndex) = 0;
  virtual std::vector<bool> GetEpisodeStarsRewardsCollectionData(EpisodeType episodeType, int32_t episodeNumber,
                                                                 SagaDifficulty difficulty) = 0;
  virtual void PersistNowAsLastRewardTimestamp(EpisodeType type, int32_t episodeNumber) = 0;
  virtual void PersistEpisodeStarsStats(EpisodeType type, int32_t episodeNumber,
                                        int32_t totalStarsReceivedInEpisode) = 0;
  // The story position as sent at sign-in.
  virtual std::string GetGameProgressJson() = 0;

  // Parties

  // The caller requests the save.
  virtual void SetParty(const std::string& key, const std::vector<Ref<Character>>& sagaParty) = 0;
  // The default is the five strongest heroes; it applies only when nothing is saved under the key.
  virtual std::vector<Ref<Character>> GetParty(const std::string& key, bool withAssignDefault) = 0;
  virtual std::vector<CharacterAssignment> GetAssignmentsForPartyKey(const std::string& partyKey) = 0;
  std::vector<CharacterAssignment> GetPartySerialIds(const std::string& key) { return GetAssignmentsForPartyKey(key); }
  // The strongest fitting hero for each position in turn, up to the first position that nobody fits.
  virtual std::vector<CharacterAssignment> GetDefaultAssignmentsMatchingRules(
      const PositionalBattleRules& positionalBattleRules) = 0;
  // The party of this episode or of the nearest earlier one that has one; failing that, the default party.
  virtual StoryParty<Ref<Character>> GetStoryParty(EpisodeType episodeType, int32_t episodeNumber) = 0;
  virtual StoryParty<CharacterAssignment> GetStoryPartyAssignments(EpisodeType episodeType, int32_t episodeNumber) = 0;

  // Tutorials, map unlockables, trials and calendars

  virtual void SaveTutorialCompleted(TutorialType type) = 0;
  virtual bool DidCompleteTutorial(TutorialType type) = 0;
  virtual std::vector<UnlockableProgressData> UnlockablesProgressData() = 0;
  virtual void SaveUnlockablesProgress(UnlockableType unlockableType, const std::string& unlockableId) = 0;

  virtual Ref<SingleRavezezoProgressData> GetOrCreateRavezezoProgresses(const std::string& ravezezoId) = 0;
  virtual void CompleteRavezezoLevel(const std::string& ravezezoId, int32_t ravezezoLevel) = 0;
  virtual bool DidUnlockRavezezoLevel(const std::string& ravezezoId, int32_t ravezezoLevel) = 0;
  virtual int32_t GetRavezezoLevel(const std::string& ravezezoId) = 0;

  virtual Ref<const DailyCalendarState> GetOrCreateDailyCalendarState(const std::string& calendarID) = 0;
  virtual DateTime GetNextDailyCalendarUnlockTime() = 0;
  // The caller requests the save.
  virtual void CollectDailyCalendarTile(const std::string& calendarID, int32_t index, int64_t nextUnlockTimestamp) = 0;

  // Milestones

  virtual const GameProgressMilestonesDataObject& Milestones() const = 0;

  bool AllowBarracksForPlayer() { return IsComplete(Milestones().minStageForTrainingStageId); }
  bool AllowBoostForPlayer() { return IsComplete(Milestones().minStageForBoostStageId); }
  bool HasCompletedLearning() { return IsComplete(Milestones().maxLearningStageId); }
  bool IsKingdomSceneUnlocked() { return IsComplete(Milestones().kingdomSceneUnlockStageId); }

  // These are empty for a value past the end of the milestones' list.
  std::string StageIdForKingdomMineUnlock(KingdomStructureMineType mineType) const;
  std::string StageIdForKingdomExpeditionUnlock(KingdomStructureExpeditionType expeditionType) const;
  std::string StageIdForTournamentUnlock(ArenaTypes arenaType) const;

  const std::string& DailyDiamondsStructureNotificationUnlockStageId() const {
    return Milestones().dailyDiamondsStructureNotificationUnlockStageId;
  }
  const std::string& BookNotificationUnlockStageId() const { return Milestones().bookNotificationUnlockStageId; }
  const std::string& AutoBattleUnlockStageId() const { return Milestones().autoBattleUnlockStageId; }
  const std::string& DedOvoArenaUnlockStageId() const { return Milestones().dedOvoArenaUnlockStageId; }
  const std::string& RavezezoUnlockStageId() const { return Milestones().ravezezoUnlockStageId; }
  const std::string& GuildStoryUnlockStageId() const { return Milestones().guildStoryUnlockStageId; }
  const std::string& GuildCampaignUnlockStageId() const { return Milestones().guildCampaignUnlockStageId; }
  const std::string& AscensionAltarUnlockStageId() const { return Milestones().ascensionAltarUnlockStageId; }
  const std::string& RankUpAltarUnlockStageId() const { return Milestones().rankUpAltarUnlockStageId; }
  const std::string& SagaDifficultyUnlockStageId() const { return Milestones().sagaDifficultyUnlockStageId; }
  const std::string& OfferBubbleUnlockStageId() const { return Milestones().offerBubbleUnlockStageId; }
  const std::string& DuviriUnlockStageId() const { return Milestones().duviriUnlockStageId; }
  const std::string& TournamentsUnlockStageId() const { return Milestones().tournamentsUnlockStageId; }
  const std::string& CampaignsUnlockStageId() const { return Milestones().campaignsUnlockStageId; }
  const std::string& KingdomSceneUnlockStageId() const { return Milestones().kingdomSceneUnlockStageId; }
  const std::string& GoldMineUnlockStageId() const { return Milestones().goldMineUnlockStageId; }
  const std::string& ForgeUnlockStageId() const { return Milestones().forgeUnlockStageId; }
  const std::string& TrainingGroundsUnlockStageId() const { return Milestones().trainingGroundsUnlockStageId; }
  const std::string& PlayModesUnlockStageId() const { return Milestones().playModesUnlockStageId; }
  const std::string& VersionBlockingEnabledStageId() const { return Milestones().versionBlockingEnabledStageId; }
  const auto& TournamentsUnlockStageIds() const { return Milestones().tournamentUnlockStageIds; }
  const auto& GoldMineUnlockStageIds() const { return Milestones().mineUnlockStageIds; }
  const auto& ExpeditionsUnlockStageIds() const { return Milestones().expeditionUnlockStageIds; }
  const auto& BlacksmithUnlockStageIds() const { return Milestones().blacksmithUnlockStages; }
  const auto& CampaignsUnlockStageIds() const { return Milestones().campaignUnlockStages; }
};

}  // namespace velmora
