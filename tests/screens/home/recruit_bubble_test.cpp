/*
 * Checks the number and the free flag shown on the recruit bubble, with a fake summon manager in
 * place of the player's own. The test fills the fake with summons, provides a small scene as text
 * and binds the fake while that scene loads, so the bubble gets it. The count is then read both
 * from the bubble's method and from the texts on screen.
 */
#include <gmock/gmock.h>

#include "core/di/container.h"
#include "engine/assets/assets.h"
#include "engine/scene/scene_manager.h"
#include "game/save/summons/summon_instance_data.h"
#include "game/shop/summons/i_player_summon_manager.h"
#include "screens/home/hud/home_bubbles.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

// Affords as many summons as each config says in its cost amount.
class CountingSummons : public IPlayerSummonManager {
 public:
  const std::vector<Ref<SummonInstanceData>>& SummonsData() const override { return summons; }
  int32_t GetCurrencyCount(SummonCurrency) const override { return 0; }
  bool HasEnoughForSummon(const SummonConfigData& config) const override { return CountPossibleSummons(config) > 0; }
  // The cost amount is itself the answer: 5 means that five summons can be paid for, and 0 makes
  // HasEnoughForSummon false.
  int32_t CountPossibleSummons(const SummonConfigData& config) const override { return config.cost.amount; }
  bool HasWatchAdSummon(const SummonConfigData&) const override { return false; }
  bool HasFreeSummons() const override {
    return std::ranges::any_of(summons, [](const auto& summon) { return summon->HasFreeSummonReady(); });
  }
  const RewardBundle& GetPossibleRewards(const SummonInstanceData&) const override { throw std::logic_error("unused"); }
  std::vector<ImmutablePlayerReward> GetPresentableRewards(const SummonInstanceData&) const override { return {}; }
  std::vector<Ref<RewardProbability>> GetAllRewardProbabilities(const RewardBundle&) const override { return {}; }
  // Showing a count must not perform a summon, so a call here throws.
  SummonResult PerformSummon(SummonInstanceData&) override { throw std::logic_error("unused"); }
  void HandleNewTavernUnlocked(TavernType) override {}
  void RefreshSeasonSummon() override {}
  void RefreshFeaturedHeroEvents() override {}

  std::vector<Ref<SummonInstanceData>> summons;
};

Ref<SummonInstanceData> Summon(SummonCurrency currency, int32_t affordable, bool freeReady) {
  auto summon = MakeRef<SummonInstanceData>();
  summon->config = MakeRef<SummonConfigData>();
  summon->config->cost = {.currency = currency, .amount = affordable};
  // Readiness is set through the interval alone: 60 seconds gives a new instance a free summon
  // that is ready, 0 gives none.
  summon->config->timeBetweenFreeSummonSeconds = freeReady ? 60 : 0;
  return summon;
}

class RecruitBubbleTest : public ScreenTest {};

TEST_F(RecruitBubbleTest, CountsTheBestSummonOfEachCurrencyAndEveryFreeOne) {
  StartNewPlayer();
  const auto summons = MakeRef<CountingSummons>();
  // Summons of one currency count once, by the larger: max(3, 5) = 5, and the free one adds 1,
  // giving 6. Adding them all up would give 9.
  summons->summons = {Summon(SummonCurrency::COMMON, 3, true), Summon(SummonCurrency::COMMON, 5, false)};
  driver.GetEngine().GetAssets().Provide("scenes/bubble_test.xml", R"(<Scene><Canvas>
      <MenuButton id="recruitBubble" text="Recruit" icon="icons/symbols/summon" component="RecruitBubble"
                  actionTitle="#recruitBubble.label" tokensCount="#tokensBadge.badgeText"
                  tokensNotification="#tokensBadge" extraTitleContainer="#freeFlag">
        <Badge id="tokensBadge" text="0" active="false"/><Flag id="freeFlag" text="FREE" active="false"/>
      </MenuButton></Canvas></Scene>)");
  driver.GetEngine().Scenes().Load("BubbleTest", {.extraBindings = [&](Container& scene) {
                                     scene.BindInstance(summons).As<IPlayerSummonManager>();
                                   }});
  driver.Run(0.2);
  const auto bubble = driver.GetEngine().Scenes().ActiveScene()->Root().GetInChildren<RecruitBubble>();
  ASSERT_TRUE(bubble);
  EXPECT_EQ(bubble->CountMaxPossibleSummons(), 6);
  // The badge starts inactive at 0 and the flag inactive, so the bubble itself has to fill and
  // show them.
  driver.Wait("\"6\"");
  driver.Wait("\"FREE\"");
}

}  // namespace
}  // namespace velmora
