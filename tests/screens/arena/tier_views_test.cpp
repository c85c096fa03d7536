#include <gmock/gmock.h>

#include "engine/controls/slider.h"
#include "engine/view.h"
#include "game/arena/dedovo/session_init_model.h"
#include "game/arena/dedovo/vam_score_change_view_model.h"
#include "game/rewards/chance/chance_reward.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/records/reward_with_range.h"
#include "screens/ui/rewards/tier_views.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

using enum TierType;

class TierViewsTest : public ScreenTest {
 protected:
  void SetUp() override { StartNewPlayer(); }

  static std::vector<TierModel> Tiers() {
    std::vector<TierModel> tiers(3);
    for (int32_t i = 0; i < 3; ++i) {
      tiers[i].id = i + 1;
      tiers[i].type = static_cast<TierType>(i);
      tiers[i].minScore = i * 100;
    }
    return tiers;
  }

  // Shows the score change of an attack, from `score`, and runs it to its end.
  SceneObject& ShowChange(int32_t score, int32_t delta) {
    SceneObject& shown = *driver.Show("arena/dedovo/vam_score_change");
    auto& view = *shown.Get<VamScoreChangeView>();
    view.SetActive(false);
    view.Init(VamScoreChangeViewModel(Tiers(), score, delta));
    view.SetActive(true);
    return shown;
  }
  static const Text& TextOf(SceneObject& shown, const char* id) { return *shown.Find(id)->Get<Text>(); }
};

// A tier that pays an Arena box shows the box instead of the list, and a tap leaves the list alone and tells the tab;
// a tier of plain rewards folds and unfolds its list.
TEST_F(TierViewsTest, ATierCardWithABoxShowsTheBoxAndATapKeepsItsListFolded) {
  TierModel box = Tiers()[1];
  box.rewards = {MakeRef<RewardWithRange>(PlayerReward::PlayerChanceBoxReward(ChanceRewardType::Arena, 2), 1, 1)};
  TierModel plain = Tiers()[0];
  plain.rewards = {MakeRef<RewardWithRange>(MakeRef<PlayerReward>(RewardType::gold, 100), 80, 120)};

  for (const bool withBox : {true, false}) {
    SceneObject& shown = *driver.Show("arena/dedovo/tier_info_card");
    auto& card = *shown.Get<TierInfoCardView>();
    card.Init(withBox ? box : plain, nullptr, false);
    int clicks = 0;
    card.OnClicked.Add([&](TierInfoCardView&) { ++clicks; });
    ASSERT_EQ(card.GetChanceReward() != nullptr, withBox);
    if (withBox) EXPECT_EQ(card.GetChanceReward()->DisplayName(), "Sturdy Arena Box");
    EXPECT_EQ(shown.Find("chanceBox")->IsActiveSelf(), withBox);
    card.ClickedCard();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(shown.Find("possible")->IsActiveSelf(), !withBox) << (withBox ? "box" : "plain");
  }
}

// Fault: the sign of the change is the whole change's, not that of its first step, which has no length when the score
// starts on a threshold.
TEST_F(TierViewsTest, AChangeFromAThresholdShowsItsOwnSign) {
  SceneObject& loss = ShowChange(200, -20);
  EXPECT_TRUE(loss.Find("decrease")->IsActiveSelf());
  EXPECT_FALSE(loss.Find("increase")->IsActiveSelf());
  EXPECT_EQ(TextOf(loss, "decrease").GetText(), "-20");
  EXPECT_EQ(TextOf(loss, "score").GetText(), "200");

  SceneObject& gain = ShowChange(100, 20);
  EXPECT_TRUE(gain.Find("increase")->IsActiveSelf());
  EXPECT_EQ(TextOf(gain, "increase").GetText(), "+20");
}

TEST_F(TierViewsTest, TheScoreCountsTierByTierToItsEnd) {
  SceneObject& shown = ShowChange(150, 80);
  EXPECT_EQ(TextOf(shown, "score").GetText(), "150/200");
  driver.Run(5);
  EXPECT_EQ(TextOf(shown, "score").GetText(), "230");
  EXPECT_EQ(TextOf(shown, "increase").GetText(), "+80");
  // In the top tier the bar runs from the tier's threshold, unbounded above, and stands full.
  const auto& slider = *shown.Find("bar")->Get<engine::Slider>();
  EXPECT_EQ(slider.MinValue(), 200);
  EXPECT_EQ(slider.MaxValue(), 2147483647.0f);
  EXPECT_EQ(slider.NormalizedValue(), 1);
}

// The bar runs from the player's tier to the next with the score against the next threshold; in the top tier the box
// shows the score alone. The battle reward is written as the tiers' numbers are, shortened only from 100K, on the
// bar and on the cards alike.
TEST_F(TierViewsTest, TheProgressBarAndTheCardsShowTheTierAndItsBattleReward) {
  std::vector<TierModel> tiers = Tiers();
  tiers[1].battleReward = MakeRef<PlayerReward>(RewardType::gold, 25000);
  tiers[2].battleReward = MakeRef<PlayerReward>(RewardType::gold, 150000);
  SceneObject& shown = *driver.Show("arena/dedovo/tier_progress");
  auto& progress = *shown.Get<TierProgressView>();

  progress.UpdateUI(tiers, 130);
  EXPECT_TRUE(shown.Find("progress")->IsActiveSelf());
  EXPECT_FALSE(shown.Find("top")->IsActiveSelf());
  EXPECT_EQ(TextOf(shown, "numbers").GetText(), "130/200");
  const auto& bar = *shown.Find("bar")->Get<engine::Slider>();
  EXPECT_EQ(bar.MinValue(), 100);
  EXPECT_EQ(bar.MaxValue(), 200);
  EXPECT_EQ(bar.Value(), 130);
  EXPECT_EQ(TextOf(*shown.Find("battleReward"), "reward").GetText(), "25,000");

  progress.UpdateUI(tiers, 1600);
  EXPECT_FALSE(shown.Find("progress")->IsActiveSelf());
  EXPECT_TRUE(shown.Find("top")->IsActiveSelf());
  EXPECT_EQ(TextOf(shown, "topScore").GetText(), "1,600");
  EXPECT_EQ(TextOf(*shown.Find("battleReward"), "reward").GetText(), "150K");

  SceneObject& card = *driver.Show("arena/dedovo/tier_info_card");
  card.Get<TierInfoCardView>()->Init(tiers[1], nullptr, true);
  EXPECT_EQ(TextOf(card, "minScore").GetText(), "+100");
  EXPECT_EQ(TextOf(*card.Find("battleReward"), "reward").GetText(), "25,000");
}

// Without tiers there is nothing to count through, and nothing shows.
TEST_F(TierViewsTest, AChangeWithoutTiersShowsNothing) {
  SceneObject& shown = *driver.Show("arena/dedovo/vam_score_change");
  auto& view = *shown.Get<VamScoreChangeView>();
  view.SetActive(false);
  view.Init(VamScoreChangeViewModel({}, 100, 20));
  view.SetActive(true);
  EXPECT_FALSE(shown.IsActiveSelf());
}

}  // namespace
}  // namespace velmora
