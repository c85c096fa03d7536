#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/di/inject.h"
#include "core/ownership/event.h"
#include "core/ownership/ref.h"
#include "core/ownership/tracked.h"
#include "screens/ui/stars_bar/stars_progress_bar.h"

namespace velmora {

class Character;
class ILocalPlayerProvider;
class IPlayerSummonManager;
class ISeasonManager;
class ITavernUIController;
class Player;
using IGameStaticDataContainer = class GameStaticDataContainer;

// What the season overview shows of the season: its title, the time left, and whether its quests wait to be claimed.
class SeasonOverviewScreenViewModel : public Tracked {
 public:
  std::string SeasonTitle() const;
  // Whole seconds, never below 0; 0 without a season.
  int64_t SeasonRemainingTime() const;
  Ref<Player> GetPlayer() const;
  bool ShouldShowSeasonNotification() const;
  bool ShouldShowDailyNotification() const;
  void RefreshSeasonalQuests();
  void HandleOnEnable() { SubscribeToEvents(); }
  void HandleOnDisable() { UnsubscribeFromEvents(); }
  void SubscribeToEvents();
  void UnsubscribeFromEvents();

  Event<> OnRefresh;
  Event<> CloseScreen;

 private:
  void Refreshed() { OnRefresh(); }
  void SeasonEnded() { CloseScreen(); }

  Weak<Player> subscribedPlayer;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<ISeasonManager> seasonManager;
};

// A boosted hero of the season, and whether the player has one of the kind.
using BoostedHero = std::pair<Ref<Character>, bool>;

class ISeasonalBoostedHeroesViewModel {
 public:
  using RefreshHandler = std::function<void(const std::vector<BoostedHero>&)>;

  virtual ~ISeasonalBoostedHeroesViewModel() = default;
  virtual const std::vector<BoostedHero>& BoostedHeroes() = 0;
  virtual void HandleOnEnable(const Tracked& owner, RefreshHandler handler) = 0;
  virtual void HandleOnDisable(const Tracked& owner) = 0;
  virtual void OnSummonButtonClickedHandler(const Ref<Character>& hero) = 0;
  virtual std::string DescriptionText() const = 0;
};

// The season's boosted heroes, as fresh heroes of their kinds, each marked when the player owns one.
class SeasonalBoostedHeroesViewModel final : public ISeasonalBoostedHeroesViewModel, public Tracked {
 public:
  const std::vector<BoostedHero>& BoostedHeroes() override;
  void HandleOnEnable(const Tracked& owner, RefreshHandler handler) override;
  void HandleOnDisable(const Tracked& owner) override;
  void OnSummonButtonClickedHandler(const Ref<Character>& hero) override;
  std::string DescriptionText() const override;

  Event<const std::vector<BoostedHero>&> OnCharactersRefreshed;

 private:
  void SeasonUpdated();

  std::vector<BoostedHero> boostedHeroes;
  std::set<int32_t> ownedIds;
  Inject<ISeasonManager> seasonManager;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IPlayerSummonManager> summonManager;
  Inject<ITavernUIController> tavernUIController;
  Inject<IGameStaticDataContainer> staticData;
};

// The season's challenges won against its ladder of progress rewards.
class SeasonalChallengesSegmentedProgressBarViewModel final : public SegmentedProgressBarViewModel {
 public:
  static constexpr char REWARD_SOURCE[] = "SeasonalChallengesProgressCompletion";

  Color FillColor() const override { return {0, 1, 0, 1}; }
  std::string RewardSource() const override { return REWARD_SOURCE; }
  bool ShouldHideProgressRewardsAfterCollect() const override { return false; }
  void RefreshData() override;
  void HandleRewardCollected(int32_t rewardIndex) override;

 private:
  std::vector<bool> collectedFlags;
  Inject<ISeasonManager> seasonManager;
};

}  // namespace velmora
