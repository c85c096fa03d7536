#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/async/task.h"
#include "core/di/inject.h"
#include "core/ownership/event.h"
#include "core/ownership/ref.h"
#include "core/time/date_time.h"
#include "game/battle/flow/i_battle_completed_handler.h"

namespace velmora {

class IBattleDialog;
class BattleInfo;
class Character;
class IAnalyticsManager;
class IBattleOrchestrator;
class IGameProgressManager;
class ILocalPlayerProvider;
class IPlayerViewingContextManager;
class IProjectContextSignalBus;
class IRewardDataContainer;
class ISceneNavigationService;
class ITimeProvider;
class IVictoryAnimationManagerProvider;
class MapScreensManager;
class RavezezoDefinitionModel;
class RavezezoDefinitionModelProvider;
class RavezezoLevelDefinitionModel;
struct PlayerReward;
struct RefreshRavezezoUISignal;
enum class BattleInfoResult : int32_t;
enum class PlayerBattleChoice : int32_t;

// The reports of a trial's battles.
class RavezezoAnalytics {
 public:
  void ReportBattleStart(const std::string& trialName, int32_t level, int32_t numberOfTimesWon, int64_t teamPower,
                         int64_t enemyPower);
  void ReportBattleWon(const std::string& trialName, int32_t level, int32_t numberOfTimesWon, int32_t numOfActions,
                       int32_t heroesDied, int32_t heroesLeft, int64_t teamPower, int64_t enemyPower);
  void ReportBattleLost(bool isAbandon, const std::string& trialName, int32_t level, int32_t numOfActions,
                        int32_t heroesDied, int32_t heroesLeft, int64_t teamPower, int64_t enemyPower);

 private:
  Inject<IAnalyticsManager> analytics;
};

// One trial on the list: its boss, its words and when it opens or closes.
class RavezezoListItemViewModel {
 public:
  static constexpr char ENDS_IN[] = "Ends in";
  static constexpr char OPENS[] = "Opens";
  static constexpr char TODAY[] = "Today";
  static constexpr char TOMORROW[] = "Tomorrow";

  explicit RavezezoListItemViewModel(Ref<RavezezoDefinitionModel> definitionModel);

  std::string TitleText() const;
  bool IsTimerShown() const;
  bool IsTimeframeActive() const;
  // Whole seconds to the end of the open window, or to the start of the next one.
  int64_t TimerRefreshMethod() const;
  // "Ends in" while the trial is open, "Opens" while it is closed, as the trial stands now.
  std::string GetTimerLeftText() const;
  // The time the timer widget formatted while open; when closed, the day it opens.
  std::string GetTimerText(int64_t seconds, const std::string& formatted) const;
  const Ref<Character>& BossCharacter() const { return bossCharacter; }
  int32_t CurrentMaxLevel() const { return currentMaxLevel; }

  const Ref<RavezezoDefinitionModel> definitionModel;
  Event<Ref<RavezezoDefinitionModel>> OnItemSelected;

 private:
  Ref<Character> bossCharacter;
  int32_t currentMaxLevel = 0;
  Inject<ITimeProvider> timeProvider;
  Inject<IGameProgressManager> gameProgressManager;
  Inject<IPlayerViewingContextManager> playerViewingContextManager;
};

// One level of a trial.
class RavezezoLevelListItemViewModel {
 public:
  explicit RavezezoLevelListItemViewModel(Ref<RavezezoLevelDefinitionModel> level)
      : levelDefinitionModel(std::move(level)) {}

  int32_t LevelDisplayNumber() const;
  bool IsLocked() const;
  bool IsCurrentLevel() const;
  std::string Title() const;
  std::string StateStatusText() const;
  std::string LockedTooltipText() const;
  int32_t EnergyCost() const;
  const std::vector<Ref<PlayerReward>>& Rewards();
  // The player asks to fight this level.
  void OnRavezezoLevelSelected();

  const Ref<RavezezoLevelDefinitionModel> levelDefinitionModel;
  Event<Ref<RavezezoLevelDefinitionModel>> OnRavezezoLevelClicked;

 private:
  std::optional<std::vector<Ref<PlayerReward>>> rewards;
  Inject<IRewardDataContainer> rewardDataContainer;
};

// The levels of the trial on show, and the battle of one of them from its dialog to what it pays.
class RavezezoLevelListViewModel : public IBattleEvent, public IInitializable, public IDisposable, public Tracked {
 public:
  static constexpr char PARTY_KEY_PREFIX[] = "RavezezoParty_";

  void Initialize() override;
  void Dispose() override;
  int32_t Priority() const override { return 1; }
  void HandleBattleEvent(BattleInfoResult result, const Ref<BattleInfo>& battleInfo) override;

  void Init(Ref<RavezezoDefinitionModel> definitionModel);
  void Refresh();
  void SetBattleDialog(Weak<IBattleDialog> dialog) { battleDialog = std::move(dialog); }
  const Ref<RavezezoDefinitionModel>& DefinitionModel() const { return definitionModel; }
  const std::vector<Ref<RavezezoLevelDefinitionModel>>& Items() const { return items; }
  std::string Title() const;
  std::string PartyKey() const;
  // The battle's outcome; NotSet when none could be played.
  Task<BattleInfoResult> ExecuteBattle(Ref<RavezezoLevelDefinitionModel> level);
  Ref<BattleInfo> CreateBattleInfo(const RavezezoLevelDefinitionModel& level);
  static int32_t FindBossWaveIndex(const RavezezoLevelDefinitionModel& level, const RavezezoDefinitionModel& trial);
  std::vector<Ref<PlayerReward>> PickRewardsForLevel(const RavezezoLevelDefinitionModel& level) const;
  // Draws a won level's rewards and presents them, with the way to play it again or the next level.
  void HandleVictory(const Ref<RavezezoLevelDefinitionModel>& level);

  Event<> OnStateChanged;

 private:
  Task<BattleInfoResult> StartBattle(Ref<RavezezoLevelDefinitionModel> level);
  void OnMadeBattleChoice(PlayerBattleChoice choice, Ref<RavezezoLevelDefinitionModel> level);
  void HandleBattleResult(BattleInfoResult result, const RavezezoLevelDefinitionModel& level);
  Ref<RavezezoLevelDefinitionModel> NextDefinitionModel(const RavezezoLevelDefinitionModel& level) const;
  void Complete(BattleInfoResult result);
  Task<> CompleteOnceTheBattleSceneIsGone(BattleInfoResult result);
  void OnRefresh(const RefreshRavezezoUISignal&) { Refresh(); }

  Ref<RavezezoDefinitionModel> definitionModel;
  std::vector<Ref<RavezezoLevelDefinitionModel>> items;
  std::vector<Ref<Character>> attackingParty;
  std::optional<TaskCompletionSource<BattleInfoResult>> completionSource;
  Weak<IBattleDialog> battleDialog;
  RavezezoAnalytics ravezezoAnalytics;

  Inject<IBattleOrchestrator> battleOrchestrator;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IGameProgressManager> gameProgressManager;
  Inject<IBattleCompletedHandler> battleCompletedHandler;
  Inject<IProjectContextSignalBus> signalBus;
  Inject<IRewardDataContainer> rewardDataContainer;
  Inject<IVictoryAnimationManagerProvider> victoryAnimationManager;
  Inject<IPlayerViewingContextManager> playerViewingContextManager;
  Inject<ISceneNavigationService> sceneNavigation;
};

}  // namespace velmora
