#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/di/inject.h"
#include "core/ownership/ref.h"
#include "core/ownership/tracked.h"
#include "core/text/enum.h"
#include "game/data/summons/summon_config_data.h"
#include "game/shop/summons/tavern_summons.h"

namespace velmora {

class IAdsManager;
class IAnalyticsManager;
class IArmyCapSizeManager;
class ILocalPlayerProvider;
class IPlayerSummonManager;
class IPlayerViewingContextManager;
class ISaveGameService;
class ISeasonManager;
class ISummonCurrencyHelper;
class Character;
class Player;
struct CharacterBaseData;
struct PlayerReward;
struct SummonInstanceData;
struct SummonResult;

// What the single-summon button does.
VELMORA_ENUM(TavernButtonState, Free = 0, Brew = 1, Diamond = 2, WatchAd = 3, GetMore = 4);

// The rules of the summon screen: its prices and what its buttons do; the draws and their grants are the game's
// TavernSummons, which it asks. The screen shows one summon at a time.
class TavernViewModel : public Tracked {
 public:
  // The multi summon's diamond price: the draws' price less the discount, rounded up.
  static int32_t DiamondCostForMultipleSummon(const SummonConfigData& config);

  void SetSummon(Ref<SummonInstanceData> summon) { this->summon = std::move(summon); }
  const Ref<SummonInstanceData>& Summon() const { return summon; }
  bool HasSummon() const;
  const SummonConfigData& Config() const;

  const SummonCost& Cost() const { return Config().cost; }
  int32_t CurrencyItemId() const;
  int32_t CurrentCurrencyAmount() const;
  int32_t DiamondCostForSingleSummon() const { return Config().diamondCost; }
  int32_t CurrencyCostAmountForMultipleSummon() const { return Cost().amount * Config().amountOfMultiSummon; }
  bool HasEnoughCurrencyForMultipleSummon() const {
    return CurrentCurrencyAmount() >= CurrencyCostAmountForMultipleSummon();
  }
  int32_t DiamondCostForMultipleSummon() const { return DiamondCostForMultipleSummon(Config()); }
  bool ShouldAllowSummon() const;
  // A summon without a time limit is always open; one with a limit until it runs out.
  bool IsOpen() const;
  TavernButtonState GetButtonState() const;
  FeaturedAnalytics Featured() const;

  // Takes the free draw; false where it is not ready, and then nothing is to be drawn for it.
  bool UseFreeSummon();
  // Takes this many of the summon's brew, which counts towards the quests.
  void PayWithBrew(int32_t amount);
  // Draws `count` summons and grants them, before any reveal (TavernSummons::Perform).
  std::vector<SummonDraw> PerformSummons(int32_t count, SummonPayment payment,
                                         RewardedAdSummons rewardedAd = RewardedAdSummons::NA);

  // The heroes that the summon gives, one each, the featured and seasonal first, then the rarest. Empty, with an
  // error reported, for a summon that lists none.
  std::vector<Ref<Character>> LineUp() const;
  static int32_t LineUpSortScore(const CharacterBaseData& hero, const SummonInstanceData& summon);
  static void SortLineUp(std::vector<Ref<Character>>& heroes, const SummonInstanceData& summon);

 private:
  Ref<Player> LocalPlayer() const;

  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IPlayerSummonManager> summonManager;
  Inject<ISummonCurrencyHelper> currencyHelper;
  Inject<IArmyCapSizeManager> armyCap;
  Inject<IAdsManager> ads;
  Inject<IAnalyticsManager> analytics;
  Inject<ISaveGameService> saveGameService;
  Inject<ISeasonManager> seasonManager;
  Inject<IPlayerViewingContextManager> viewingContexts;
  Ref<SummonInstanceData> summon;
};

}  // namespace velmora
