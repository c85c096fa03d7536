#include "core/async/frame_loop.h"
#include "screens/heroes/card/install_hero_card_widgets.h"
#include "screens/ui/install_common_widgets.h"
#include "screens/ui/tooltips/tooltip_handler.h"
#include "support/engine_test.h"

namespace velmora {
namespace {

class TooltipTest : public EngineTest {
 protected:
  TooltipTest() {
    InstallCommonWidgets(driver.GetContainer());
    InstallHeroCard(driver.GetContainer());
  }

  TooltipHandler& LoadLockedButton() {
    LoadUi(R"(<BlueButton id="locked" component="TooltipHandler" text="AUTO" interactable="false"
                          toolTipText="COMPLETE STAGE 1-2 TO UNLOCK" fadeoutDelaySeconds="1"/>)");
    return Named<TooltipHandler>("locked");
  }

  Tracked listener;
};

TEST_F(TooltipTest, ALockedButtonAnswersATapWithItsTextThenFadesAfterItsDelay) {
  auto& handler = LoadLockedButton();
  int shown = 0;
  handler.OnTooltipShown.Add(&listener, [&] { ++shown; });
  driver.Tap("\"AUTO\"");
  EXPECT_TRUE(driver.Sees("\"COMPLETE STAGE 1-2 TO UNLOCK\""));
  EXPECT_EQ(shown, 1);
  auto& bubble = handler.TooltipInstance()->Object();
  driver.Run(0.9);
  EXPECT_FLOAT_EQ(bubble.Alpha(), 1);
  EXPECT_TRUE(handler.TooltipInstance()->IsHiding());
  // The fade counts fixed steps on shown frames: a hundred of them to vanish, however long each frame is.
  driver.Run(0.2);
  EXPECT_GT(bubble.Alpha(), 0.5f);
  EXPECT_LT(bubble.Alpha(), 1);
  // A tap during the fade brings it back whole, and the delay starts again.
  driver.Tap("locked");
  EXPECT_FLOAT_EQ(bubble.Alpha(), 1);
  driver.Run(0.9);
  EXPECT_FLOAT_EQ(bubble.Alpha(), 1);
  driver.Run(4);
  EXPECT_FALSE(bubble.IsActive());
  EXPECT_FALSE(handler.TooltipInstance()->IsHiding());
  EXPECT_EQ(shown, 2);
}

TEST_F(TooltipTest, OneBubbleServesEveryShowAndDisablingTheHandlerHidesItAtOnce) {
  auto& handler = LoadLockedButton();
  handler.ShowTooltip("first");
  const auto bubble = handler.TooltipInstance();
  handler.ShowTooltip("second");
  EXPECT_EQ(handler.TooltipInstance(), bubble);
  EXPECT_EQ(Named("locked").GetAllInChildren<TooltipScreenSpace>().size(), 1u);
  EXPECT_TRUE(driver.Sees("\"second\""));
  handler.SetEnabled(false);
  EXPECT_FALSE(bubble->IsActive());
  // A hide that is not immediate leaves an inactive bubble alone.
  bubble->HideTooltip(false);
  EXPECT_FALSE(bubble->IsHiding());
}

TEST_F(TooltipTest, UnderScaledParentsTheBubbleKeepsItsOwnSize) {
  LoadUi(R"(<Node id="outer" scale="2"><Node id="inner" scale="0.5">
              <Node id="tip" component="TooltipHandler" scale="4" matchParentScale="true" size="80"/></Node></Node>)");
  auto& handler = Named<TooltipHandler>("outer/inner/tip");
  // Up to the canvas, the first whose scale is 1 again.
  EXPECT_FLOAT_EQ(handler.MatchedScale(), 0.25f);
  handler.ShowTooltip("a tip");
  EXPECT_FLOAT_EQ(handler.TooltipInstance()->Object().Scale().x, 0.25f);
  // Now it stops at the outer node.
  Named("outer").SetScale(1);
  EXPECT_FLOAT_EQ(handler.MatchedScale(), 0.5f);
}

}  // namespace
}  // namespace velmora
