/*
 * Opens the tooltip that explains a reward and checks its text, the parts that each mode shows and
 * the loading of its scene. A reward is turned into a payload by the provider; the manager takes a
 * reward, while the controller takes a finished payload. The tooltip lives in a scene of its own
 * beside the kingdom's, so the services are resolved from the active scene's container and the
 * view from the loaded tooltip scene's. Opening and closing take time, so most tests run half a
 * second before they look.
 */
#include "core/async/frame_loop.h"
#include "core/di/container.h"
#include "engine/assets/assets.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/rewards/records/player_reward.h"
#include "game/session/i_scene_navigation_service.h"
#include "screens/ui/rewards/reward_cell.h"
#include "screens/ui/rewards/stage_preview_widgets.h"
#include "screens/ui/tooltips/info_tooltip/i_info_tooltip.h"
#include "screens/ui/tooltips/info_tooltip/info_tooltip_payload_provider.h"
#include "screens/ui/tooltips/info_tooltip/info_tooltip_view.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

using enum TooltipMode;

constexpr int32_t DAILY_BREW = 927;

class InfoTooltipTest : public ScreenTest {
 protected:
  InfoTooltipTest() {
    StartNewPlayer();
    LoadScene("KingdomScene");
  }

  Container& Home() { return driver.GetEngine().Scenes().ActiveScene()->GetContainer(); }
  ISceneNavigationService& Navigation() { return GetContainer().Resolve<ISceneNavigationService>(); }
  bool IsLoaded() { return Navigation().IsSceneLoaded("InfoTooltipScene"); }
  // Usable only while the tooltip's scene is loaded, since the container is dereferenced unasked.
  InfoTooltipView& View() {
    return *Navigation()
                .GetLoadedSceneContainer("InfoTooltipScene")
                ->Resolve<Scene>()
                .Root()
                .GetInChildren<InfoTooltipView>();
  }
  void Show(InfoTooltipPayload payload) {
    // Show gives a task, and the frame loop is made to await it because a test is no coroutine.
    FrameLoop::Current().Await(Home().Resolve<IInfoTooltipUIController>().Show(std::move(payload)));
  }
  // The quotes make the driver look for a shown text; without them it looks for a part's name, as
  // with "shortText".
  bool Sees(const std::string& text) { return driver.Sees("\"" + text + "\""); }
};

TEST_F(InfoTooltipTest, ARewardIsExplainedByTheFirstRowForASimilarRewardOrByItsPlainName) {
  auto& provider = Home().Resolve<IInfoTooltipPayloadProvider>();
  // Rows are matched whatever the amount; an item written without its type is matched with the game's own items.
  EXPECT_EQ(provider.GetForReward(PlayerReward(RewardType::gold, 999)).Properties.Title, "Gold");
  const InfoTooltipPayload brew = provider.GetForReward(PlayerReward(RewardType::item, 3, DAILY_BREW));
  EXPECT_EQ(brew.Mode, LongDescription);
  EXPECT_EQ(brew.Properties.Title, "Daily Brew");
  // The 3 of the reward is not carried into the payload.
  EXPECT_EQ(brew.Properties.Amount, 0);

  // No row fits this item, so its plain name becomes the description, in the mode without a title.
  const PlayerReward unlisted(RewardType::item, 2, 1);
  EXPECT_EQ(provider.GetForReward(unlisted),
            (InfoTooltipPayload{.Mode = NoTitle, .Properties = {.Description = unlisted.NameWithoutQuantity()}}));
  // Without this, two empty descriptions would pass the comparison above.
  EXPECT_FALSE(unlisted.NameWithoutQuantity().empty());
  EXPECT_TRUE(InfoTooltipPayloadProvider::ShouldFetchAmount(AmountWithCap));
  EXPECT_FALSE(InfoTooltipPayloadProvider::ShouldFetchAmount(NoTitle));
}

TEST_F(InfoTooltipTest, EachModeShowsItsOwnPartsAndAmounts) {
  // Every field is filled for every mode, so a part that stays hidden is hidden by the mode and
  // not for want of text.
  const InfoTooltipProperties properties{
      .Description = "Fills your energy.", .Title = "Refill", .Amount = 150000, .Cap = 200000};
  struct Case {
    TooltipMode mode;
    bool title, shortText, longText, amount;
    std::string amountText;
  };
  // The flags stand for title, short text, long text and amount, in that order. Amount alone is
  // written in full, 150000, while with a cap both numbers are shortened: 150000 and 200000 give
  // 150K/200K.
  for (const Case& c :
       {Case{ShortDescription, true, true, false, false, ""}, Case{LongDescription, true, false, true, false, ""},
        Case{NoTitle, false, true, false, false, ""}, Case{Amount, true, false, false, true, "150000"},
        Case{AmountWithCap, true, false, false, true, "150K/200K"}}) {
    SCOPED_TRACE(ToString(c.mode));
    Show({.Mode = c.mode, .Properties = properties});
    driver.Run(0.5);
    EXPECT_EQ(Sees("Refill"), c.title);
    EXPECT_EQ(driver.Sees("shortText"), c.shortText);
    EXPECT_EQ(driver.Sees("longText"), c.longText);
    EXPECT_EQ(driver.Sees("amountText"), c.amount);
    if (c.amount) EXPECT_TRUE(Sees(c.amountText));
    EXPECT_EQ(View().ShouldShowCap(), c.mode == AmountWithCap);
    // Closed and given time to go, so that the next mode is not checked against this one's parts.
    driver.Back();
    driver.Run(0.5);
  }
}

TEST_F(InfoTooltipTest, TheManagerOpensTheTooltipAndClosingItUnloadsItsScene) {
  auto& manager = Home().Resolve<IInfoTooltipManager>();
  manager.ShowTooltip(PlayerReward(RewardType::gold, 50));
  driver.Run(0.5);
  ASSERT_TRUE(IsLoaded());
  // The tooltip's own title: the top bar's gold is labelled Gold as well.
  EXPECT_TRUE(driver.Sees("titleRow/titleText"));
  // A picture is taken only when the variable names a file for it; the checks do not depend on it.
  if (const char* file = std::getenv("VELMORA_SHOT")) driver.Shot(file);
  driver.Back();
  driver.Run(0.5);
  EXPECT_FALSE(IsLoaded());
  EXPECT_FALSE(driver.Sees("titleRow/titleText"));

  // Asked for again at once, while the last one's scene may still be going: it opens anew.
  manager.ShowTooltip(PlayerReward(RewardType::item, 1, DAILY_BREW));
  driver.Back();
  manager.ShowTooltip(PlayerReward(RewardType::item, 1, DAILY_BREW));
  driver.Run(0.5);
  // Still loaded after half a second, so closing the earlier tooltip did not take the new one down
  // with it.
  EXPECT_TRUE(IsLoaded());
  EXPECT_TRUE(Sees("Daily Brew"));
}

TEST_F(InfoTooltipTest, ATapOnARewardThatAStageOffersExplainsIt) {
  // Provided before it is instantiated below, where the name leaves out the "templates/" folder
  // and the ending.
  driver.GetEngine().GetAssets().Provide(
      "templates/test/previews.xml",
      R"(<Canvas><Row id="previews" component="RewardPreviewsList" rewardPreviewPrefab="@rewards/reward_badge_cell"/></Canvas>)");
  auto& scene = driver.GetEngine().Scenes().ActiveScene()->Root();
  const auto previews = scene.GetScene().Instantiate("test/previews")->Find("previews")->Get<RewardPreviewsList>();
  previews->SetRewards({MakeRef<PlayerReward>(RewardType::item, 2, DAILY_BREW)}, StageRewardType{});
  driver.Run(0.1);
  // An assertion and not an expectation, because front() on an empty list would be undefined.
  ASSERT_EQ(previews->ShownCells().size(), 1u);
  // The cell's handler is called directly, so this covers what a press does and not whether a tap
  // reaches the cell.
  previews->ShownCells().front()->RewardCellPressed();
  driver.Run(0.5);
  EXPECT_TRUE(IsLoaded());
  EXPECT_TRUE(Sees("Daily Brew"));
}

}  // namespace
}  // namespace velmora
