#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/di/inject.h"
#include "core/ownership/ref.h"
#include "core/text/enum.h"
#include "game/data/enums/episode_type.h"
#include "game/data/enums/saga_difficulty.h"
#include "game/data/stages/hero_stages_config_object.h"
#include "game/player/energy/energy_data.h"
#include "game/progress/story/stars_flags.h"

namespace velmora {

class Character;
class IAnalyticsManager;
class IEnergyManagerProvider;
class IGameProgressManager;
class IGameSceneManager;
class IHeroStagesManager;
class ILocalPlayerProvider;
class IMapService;
class IRemoteConfigManager;
class IRewardDataContainer;
class ISagaDifficultyHolder;
class ISaveGameService;
class IStageDataMutator;
class Player;
struct CharacterAssignment;
struct EnergyConfiguration;
struct PlayerReward;
struct SagaDifficultiesConfigObject;
struct StageData;

VELMORA_ENUM(AttemptsAndEnergyStatus, Valid = 0, NoEnergy = 1, NoAttempts = 2, UnreadableMap = 3);
VELMORA_ENUM(PartyActionStatus, NoAction = 0, InvalidParty = 1, RequestAssignment = 2);

// The logic of the popup of a stage tapped on the episode map: its price, its daily limit, and the start of a run.
class StageInfoViewModel {
 public:
  static constexpr int32_t DAILY_COMPLETIONS = 3;
  static constexpr int32_t QUICK_ENERGY_COST = 20;
  static constexpr int32_t DEFAULT_ENERGY_COST = 20;
  // Up to this many heroes a run starts with all of them, without the party screen.
  static constexpr int32_t MAX_HEROES_WITHOUT_ASSIGNMENT = 3;

  // The stage on show, prepared for the difficulty by the map.
  struct Configuration {
    int32_t episodeNumber = 0;
    EpisodeType episodeType = EpisodeType::Story;
    std::string stageNumber;
    Ref<StageData> stageData;
    std::string ribbonText;  // empty hides the ribbon
    StarsFlags starsFlags = StarsFlags::None;
    int32_t completionsToday = 0;
    std::vector<Ref<Character>> preferredParty;
    SagaDifficulty difficulty = SagaDifficulty::Normal;

    std::string GuildPrefix() const;
    std::string DifficultySuffix() const;
    // "Guild Stage 2-4 (Hard)"
    std::string StageShortDisplayName() const;
    // With the stage's title after a colon.
    std::string StageDisplayName() const;
    void UpdateCompletionsTodayCount(int32_t count) { completionsToday = count; }
  };

  struct ExploreResult {
    PartyActionStatus partyActionStatus = PartyActionStatus::NoAction;
    AttemptsAndEnergyStatus attemptsAndEnergyStatus = AttemptsAndEnergyStatus::Valid;
  };

  struct QuickResult {
    AttemptsAndEnergyStatus attemptsAndEnergyStatus = AttemptsAndEnergyStatus::Valid;
    std::vector<Ref<PlayerReward>> rewards;  // granted already; to be shown
    Ref<StageData> preparedStageData;
  };

  explicit StageInfoViewModel(EpisodeType episodeType) : episodeType(episodeType) {}

  Ref<Player> LocalPlayer() const;
  std::optional<HeroStageDefinition> GetHeroStageDefinition() const;
  SagaDifficulty Difficulty() const;
  EpisodeType SceneEpisodeType() const { return episodeType; }
  bool WasStageCompleteBeforeOnAnyDifficulty() const;
  bool ShouldRevealMap() const { return WasStageCompleteBeforeOnAnyDifficulty(); }
  bool IsAutoExploreUnlocked() const;
  // Every stage may be explored on its own from the start, so there is nothing to tell.
  bool IsAutoExploreOpenToAll() const;
  std::string AutoExploreInfoText() const;
  EnergyType EnergyTypeForEpisodeType() const;

  int32_t GetAttemptEnergyCost() const;
  static int32_t GetEnergyCostForQuickCompletion() { return QUICK_ENERGY_COST; }
  bool HasEnoughEnergy(bool isQuick) const;
  AttemptsAndEnergyStatus VerifyCanStartStage(bool isQuick) const;
  bool VerifyHasAttemptsLeft() const;

  ExploreResult Explore();
  // True when the run was started; a party that breaks the stage's rules costs nothing.
  bool OnPartySelectionConfirmed(std::vector<CharacterAssignment> partyAssignments);
  QuickResult Quick();

  static bool IsPartyValid(const std::vector<Ref<Character>>& party, const StageData& stageData,
                           bool shouldExpectValid);

  std::optional<Configuration> currentConfiguration;

 private:
  const Configuration& Current() const { return *currentConfiguration; }
  void UseRequiredEnergy(bool isQuick);
  std::string GetAnalyticsSourceForStageExplore() const;
  void PlayerStartedExploring();
  std::optional<int32_t> HeroStageCharacterId() const;

  EpisodeType episodeType;
  Inject<IGameSceneManager> gameSceneManager;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IEnergyManagerProvider> energyManagerProvider;
  Inject<IGameProgressManager> gameProgressManager;
  Inject<IRewardDataContainer> rewardDataContainer;
  Inject<IAnalyticsManager> analyticsManager;
  Inject<ISaveGameService> saveGameService;
  Inject<SagaDifficultiesConfigObject> sagaDifficultiesConfigObject;
  Inject<ISagaDifficultyHolder> sagaDifficultyHolder;
  Inject<IStageDataMutator> stageDataMutator;
  Inject<IHeroStagesManager> heroStagesManager;
  Inject<EnergyConfiguration> energyConfiguration;
  Inject<IMapService> mapService;
  Inject<IRemoteConfigManager> abTests;
};

}  // namespace velmora
