/*
 * Declares the manager that maintains the local player's summons. It keeps no list of its own: the
 * summons live in the player's save data and are reached through Data(), so a replaced player
 * brings another list. Initialize() defers to Start(), which subscribes to the events and then
 * runs StartWithLocalPlayer(), the part repeated for every new player.
 */
#pragma once

#include "core/async/task.h"
#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "game/shop/summons/i_player_summon_manager.h"

namespace velmora {

class IAdsManager;
class IDeviceNotificationsHelper;
class IFirebaseManager;
class IGameProgressManager;
class ILocalPlayerProvider;
class IProjectContextSignalBus;
class IRewardDataContainer;
class ISeasonManager;
class ISummonCurrencyHelper;
class IUnlockConditionsManager;
struct FeaturedHeroEventDto;
struct PlayerData;
struct SummonDefinitions;

// The list of summons is kept in player_summon_manager.cpp, the draws in summon_draws.cpp and the featured heroes in
// summon_featured_heroes.cpp.
class PlayerSummonManager : public IPlayerSummonManager, public IInitializable, public Tracked {
 public:
  using IPlayerSummonManager::GetAllRewardProbabilities;

  static int32_t SumTotalWeights(const std::vector<Ref<RewardProbability>>& entries);

  void Initialize() override;

  const std::vector<Ref<SummonInstanceData>>& SummonsData() const override;
  // Answers from the current progress, and throws std::out_of_range for an unknown condition type.
  bool IsUnlocked(const SummonConfigData& config) const;
  void HandleNewTavernUnlocked(TavernType tavernType) override;
  void RefreshSeasonSummon() override;

  int32_t GetCurrencyCount(SummonCurrency currency) const override;
  bool HasEnoughForSummon(const SummonConfigData& config) const override;
  int32_t CountPossibleSummons(const SummonConfigData& config) const override;
  bool HasWatchAdSummon(const SummonConfigData& config) const override;
  bool HasFreeSummons() const override;
  const RewardBundle& GetPossibleRewards(const SummonInstanceData& summon) const override;
  std::vector<ImmutablePlayerReward> GetPresentableRewards(const SummonInstanceData& summon) const override;
  std::vector<Ref<RewardProbability>> GetAllRewardProbabilities(const RewardBundle& rewards) const override;
  SummonResult PerformSummon(SummonInstanceData& summon) override;

  void RefreshFeaturedHeroEvents() override;
  // Takes the backend's list. An empty one changes nothing.
  void ReceiveFeaturedHeroEvents(const std::vector<FeaturedHeroEventDto>& events);
  Ref<FeaturedHeroEventDto> GetRelevantFeaturedHeroEvent(int32_t fixedId) const;

 private:
  // The reference belongs to the current player. Fetch it again after a co_await, since the player
  // may have been replaced meanwhile.
  PlayerData& Data() const;
  void Start();
  void StartWithLocalPlayer();
  void RefreshFixedSummonsList();
  // Also runs on each completed stage and kingdom level, so it has to be harmless when repeated:
  // known summons are updated, not added twice.
  void AddMissingAndUpdateFixedSummonsList();
  void RefreshTimeLimitedSummonsList();
  void CleanStaleLimitedSummons();
  // A start time below 1 keeps that of a known summon, while a new one takes it as given.
  void AddOrReplaceSummonInstance(const SummonConfigData& config, int64_t startTime);
  void AddSummonInstanceToPlayerData(const SummonConfigData& config, int64_t startTime);
  void RefreshPushNotifications();
  // Touches the seasonal summon only when the season manager's refresh succeeds.
  Task<> RefreshSeason();

  RewardBundle::Filter StoryCharacterFilter() const;
  RewardBundle::Filters MercyFilters(const SummonInstanceData& summon) const;
  bool TakeTutorialSummon(const SummonInstanceData& summon);

  Task<> LoadFeaturedHeroEvents();
  void UpdateFeaturedHeroEvent(SummonInstanceData& summon);
  void FeatureHero(SummonInstanceData& summon, Ref<FeaturedHeroEventData> state, const Ref<FeaturedHeroEventDto>& dto);

  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IRewardDataContainer> rewardDataContainer;
  Inject<IDeviceNotificationsHelper> notifications;
  // Holds back the start until progress is loaded, and decides the conditions that depend on a
  // completed stage.
  Inject<IGameProgressManager> gameProgress;
  Inject<IProjectContextSignalBus> signalBus;
  Inject<IFirebaseManager> backend;
  Inject<IAdsManager> ads;
  // Shared content, so a summon stores a deep copy of its definition and never the definition
  // itself.
  Inject<SummonDefinitions> definitions;
  Inject<IUnlockConditionsManager> unlockConditions;
  Inject<ISeasonManager> seasonManager;
  Inject<ISummonCurrencyHelper> currencyHelper;
  bool isWaitingForSignIn = false;
};

}  // namespace velmora
