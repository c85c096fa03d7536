#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/async/task.h"
#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "core/ownership/event.h"
#include "game/arena/dedovo/battle_card_model.h"
#include "game/arena/dedovo/session_init_model.h"
#include "game/backend/gateway/error_data.h"
#include "game/battle/flow/i_battle_completed_handler.h"

namespace velmora {

class IAnalyticsManager;
struct EnergyConfiguration;
class IBattleDialog;
class IBattleOrchestrator;
class IDedOvoBackendServices;
class IDedOvoStatsService;
class IEnergyManagerProvider;
class IGameProgressManager;
class ILoadingProgressOverlay;
class ILocalPlayerProvider;
class IPlayerViewingContextManager;
class IRefreshContainerViewModel;
class ISaveGameService;
class ISceneNavigationService;
class ITimeProvider;
class Player;
enum class BattleInfoResult : int32_t;
enum class PlayerBattleChoice : int32_t;

// Which operation of the attack tab failed.
VELMORA_ENUM(AttackErrorSource, Refresh = 0, StartBattle = 1, EndBattle = 2);

class IAttackTabViewModel {
 public:
  using ErrorSource = AttackErrorSource;
  using AttackResult = BackendResult<BattleCardAndInfoModel>;

  virtual ~IAttackTabViewModel() = default;

  // The whole attack of one card: the pre-battle dialog, the battle, and its end on the backend. A success holds the
  // card as it now stands.
  virtual Task<AttackResult> ExecuteBattle(BattleCardModel enemyParty) = 0;
  // The list follows from the cycle that the update announces.
  virtual Task<> Refresh() = 0;
  virtual int32_t GetPlayerScore() const = 0;
  virtual std::vector<TierModel> GetTiers() const = 0;
  // None while no tier is known.
  virtual std::optional<TierModel> GetCurrentTier() const = 0;
  // Records a won attack in the list.
  virtual bool UpdateBattleCard(const BattleCardModel& model) = 0;
  // False while an attack runs: the arena is not refreshed from the backend then.
  virtual bool IsScoreUpdateAllowed() const = 0;
  virtual void ReportRefresh(int64_t secondsUntilNextRefresh) = 0;
  // The tab is gone: nothing more is raised, and no list request starts.
  virtual void OnDestroy() = 0;
  virtual Task<> RefreshForceRegenerate() = 0;

  // After each attack whose end the backend accepted.
  Event<> OnBattleEnded;
  Event<const std::vector<BattleCardModel>&> OnRefreshList;
  // Raised only once the battle scene is gone, with the server's own words when it refused the call (empty for a
  // failure of its own, of the client's or of the connection).
  Event<ErrorSource, int32_t /*code*/, const std::string& /*refusal*/> OnError;
  // Blocks the screen while an attack is closed.
  Event<bool> OnLoadingRequested;
  Event<bool> OnShowListLoader;
};

// The opponents of the attack tab, and the attack of one of them.
class AttackTabViewModel final : public IAttackTabViewModel,
                                 public IBattleEvent,
                                 public IInitializable,
                                 public IDisposable,
                                 public Tracked {
 public:
  static constexpr int32_t BATTLE_MAP_ID = 22;

  void Initialize() override;
  void Dispose() override;

  Task<AttackResult> ExecuteBattle(BattleCardModel model) override;
  Task<> Refresh() override;
  int32_t GetPlayerScore() const override;
  std::vector<TierModel> GetTiers() const override;
  std::optional<TierModel> GetCurrentTier() const override;
  bool UpdateBattleCard(const BattleCardModel& model) override;
  bool IsScoreUpdateAllowed() const override { return isScoreUpdateAllowed; }
  void ReportRefresh(int64_t secondsUntilNextRefresh) override;
  void OnDestroy() override;
  Task<> RefreshForceRegenerate() override;

  int32_t Priority() const override { return 1; }
  void HandleBattleEvent(BattleInfoResult result, const Ref<BattleInfo>& battleInfo) override;

  const std::vector<BattleCardModel>& PotentialBattles() const { return potentialBattles; }
  bool ShouldRegenerateBattles() const;
  int32_t GetUndefeatedEnemiesCount() const;
  int64_t CurrentBattleLogId() const { return currentBattleLogId; }

 private:
  struct EndResult {
    BackendResult<bool> reply;
    BattleResult sent;
  };

  void OnCycleInProgressHandler(bool isFromNewSession, DateTime endDate);
  Task<> RefreshInternal(bool forceRefresh);
  Task<BackendResult<std::vector<BattleCardModel>>> GetPotentialBattles(bool forceRefresh);
  void InvokeOnError(ErrorSource source, int32_t errorCode, std::string refusal = {});
  Task<> RaiseWhenBattleSceneIsGone(ErrorSource source, int32_t errorCode, std::string refusal);

  Ref<BattleInfo> CreateBattleInfo(const BattleCardModel& model);
  Task<BackendResult<BattleInfoResult>> StartBattle(BattleCardModel model);
  void OnMadeBattleChoice(PlayerBattleChoice choice, BattleCardModel model);
  Task<bool> RemoteStart(BattleCardModel model);
  Task<> CompleteWhenBattleSceneIsGone(BattleInfoResult result);
  Task<EndResult> EndBattle(BattleInfoResult battleInfoResult, BattleCardModel model);
  // An end that the server takes after this tab has gone still moves the score, pays the tier's reward of a win and
  // counts for the quests, as the tab would have; while the tab stands, it does so itself.
  static Task<> KeepEndOnceGone(Task<BackendResult<bool>> ending, Weak<AttackTabViewModel> self, Ref<Player> player,
                                IDedOvoStatsService* stats, BattleResult sent, int32_t scoreDelta);
  void ForceNextRefreshBattlesIfTiersChanged(int32_t originalScore, int32_t scoreDelta);

  Inject<IBattleDialog> battleDialog;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IBattleOrchestrator> battleOrchestrator;
  Inject<IBattleCompletedHandler> battleCompletedHandler;
  Inject<IDedOvoBackendServices> backendServices;
  Inject<IGameProgressManager> gameProgressManager;
  Inject<IDedOvoStatsService> dedOvoStatsService;
  Inject<ITimeProvider> timeProvider;
  Inject<ILoadingProgressOverlay> loadingProgressOverlay;
  Inject<IAnalyticsManager> analyticsManager;
  Inject<IRefreshContainerViewModel> refreshContainerViewModel;
  Inject<IPlayerViewingContextManager> viewingContextManager;
  Inject<ISceneNavigationService> sceneNavigation;
  Inject<IEnergyManagerProvider> energyManagerProvider;
  Inject<ISaveGameService> saveGameService;
  Inject<EnergyConfiguration> energyConfiguration;

  std::optional<TaskCompletionSource<BackendResult<BattleInfoResult>>> completionSource;
  std::vector<BattleCardModel> potentialBattles;
  std::vector<Ref<Character>> attackingParty;
  int64_t currentBattleLogId = -1;
  bool isDestroyed = false;
  bool isRefreshing = false;
  bool isRequestingBattles = false;
  bool isScoreUpdateAllowed = true;
};

}  // namespace velmora
