#pragma once

#include "core/time/timestamps.h"
#include "game/player/player_test.h"
#include "game/save/summons/featured_hero_event_data.h"
#include "game/shop/summons/player_summon_manager.h"
#include "game/shop/summons/summon_definitions.h"

namespace velmora {

// One daily summon that all but always gives diamonds; its heroes come through guarantees.
class SummonTest : public PlayerTest {
 protected:
  static constexpr int32_t WANDERER = 7;  // a story hero

  SummonTest() {
    daily->fixedId = 1;
    daily->timeBetweenFreeSummonSeconds = 86400;
    daily->cost = {SummonCurrency::COMMON, 10};
    auto& table = daily->possibleRewards.rewardProbabilities;
    table.push_back(MakeRef<RewardProbability>(Reward(RewardType::diamond, 1), 100'000'000, 0));
    for (const int32_t hero : {SWORDSMAN, SORCERESS, HEALER, WANDERER})
      table.push_back(MakeRef<RewardProbability>(Reward(RewardType::hero, 1001, hero), 10, 0));
    Definitions().fixedSummons = {daily};
  }

  SummonDefinitions& Definitions() { return Get<SummonDefinitions>(); }
  PlayerSummonManager& Summons() { return Get<PlayerSummonManager>(); }
  SummonInstanceData& Daily() { return *Summons().SummonsData().at(0); }

  // Starts an event of one day on the daily summon, and gives its hero.
  int32_t Feature(std::string id, FeaturedHeroType type, int32_t heroId = 0) {
    FeaturedHeroEventDto event;
    event.id = std::move(id);
    event.summonId = 1;
    event.minAppVersion = "1.0";
    event.startTime = ToTimestamp(clock.Now().AddHours(-1));
    event.endTime = ToTimestamp(clock.Now().AddDays(1));
    event.featured = {type, heroId, 3, {}};
    Summons().ReceiveFeaturedHeroEvents({event});
    return Daily().featuredHeroEventData->selectedHeroId;
  }

  Ref<SummonConfigData> daily = MakeRef<SummonConfigData>();
};

}  // namespace velmora
