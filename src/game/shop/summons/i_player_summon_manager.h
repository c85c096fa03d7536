#pragma once

#include <optional>
#include <vector>

#include "core/ownership/event.h"
#include "core/ownership/ref.h"
#include "game/data/summons/summon_config_data.h"
#include "game/save/summons/summon_instance_data.h"

namespace velmora {

struct SummonResult {
  Ref<PlayerReward> reward;
  // For analytics: the misses before this draw, where a guarantee of the hero's rarity or a featured hero applies.
  std::optional<int32_t> rarityTries;
  std::optional<int32_t> featuredTries;
};

// The summons that are open to the local player, and their draws.
class IPlayerSummonManager {
 public:
  virtual ~IPlayerSummonManager() = default;

  virtual const std::vector<Ref<SummonInstanceData>>& SummonsData() const = 0;

  virtual int32_t GetCurrencyCount(SummonCurrency currency) const = 0;
  virtual bool HasEnoughForSummon(const SummonConfigData& config) const = 0;
  // 0 for a summon that costs nothing.
  virtual int32_t CountPossibleSummons(const SummonConfigData& config) const = 0;
  virtual bool HasWatchAdSummon(const SummonConfigData& config) const = 0;
  // Whether a timer has run out, or an advert can stand in for brews that the player lacks.
  virtual bool HasFreeSummons() const = 0;

  virtual const RewardBundle& GetPossibleRewards(const SummonInstanceData& summon) const = 0;
  // The heroes, and the orbs that heroes are recruited from.
  virtual std::vector<ImmutablePlayerReward> GetPresentableRewards(const SummonInstanceData& summon) const = 0;
  // The entries that this player can draw: no unique hero, and no story hero who has not joined yet.
  virtual std::vector<Ref<RewardProbability>> GetAllRewardProbabilities(const RewardBundle& rewards) const = 0;
  std::vector<Ref<RewardProbability>> GetAllRewardProbabilities(const SummonInstanceData& summon) const {
    return GetAllRewardProbabilities(GetPossibleRewards(summon));
  }

  // One draw, with the guarantees that are due, counted for the quests and the castle's missions. The caller pays or
  // uses up the free summon first, and collects.
  virtual SummonResult PerformSummon(SummonInstanceData& summon) = 0;

  virtual void HandleNewTavernUnlocked(TavernType tavernType) = 0;
  virtual void RefreshSeasonSummon() = 0;
  // Brings each summon's featured hero in line with the events last received.
  virtual void RefreshFeaturedHeroEvents() = 0;

  Event<> onSummonPerformed;
};

}  // namespace velmora
