/*
 * Drives the small and big action buttons of a gallery template through their states: disabled,
 * loading, with or without icon and texts, and of fixed or free width. Each test changes a button
 * through its setters and reads colours, visibility and sizes back from its parts. Many checks
 * switch a state on and off again, since the button must return to what it showed before, not to a
 * state in which everything is visible.
 */
#include "screens/ui/buttons/action_buttons.h"
#include "engine/layout/layout_groups.h"
#include "game/data/game_colors.h"
#include "screens/ui/install_common_widgets.h"
#include "support/engine_test.h"
#include "support/log_capture.h"
#include "support/pictures.h"

namespace velmora {
namespace {

using namespace GameColors::ButtonColors;

class ActionButtonsTest : public EngineTest {
 protected:
  ActionButtonsTest() {
    // The widgets are installed first, as the gallery loaded next is built from them.
    InstallCommonWidgets(driver.GetContainer());
    LoadUi(R"(<Include id="gallery" template="gallery/buttons"/>)");
  }

  // The name must exist in the gallery and carry a T, since both lookups are dereferenced
  // directly.
  template <class T>
  T& Part(std::string_view name) {
    return *Named("gallery").Find(name)->Get<T>();
  }
};

TEST_F(ActionButtonsTest, ADisabledButtonTurnsGreyAndComesBackInItsOwnColour) {
  auto& blue = Part<SmallActionButton>("smallWaiting");
  EXPECT_EQ(blue.ButtonColor(), BLUE_BUTTON);
  blue.SetDefaultBackgroundColor(Color::FromRgba(0xF29D1FFF));
  blue.SetIsInteractable(false);
  EXPECT_EQ(blue.ButtonColor(), DISABLED_STATE);
  // The preset describes the button's own colour, not the grey it shows while disabled; that
  // colour is outside the palette, hence Custom.
  EXPECT_EQ(blue.ButtonColorPreset(), ActionButtonColors::Custom);
  EXPECT_FLOAT_EQ(blue.Icon()->GetColor().a, 0.5f);
  EXPECT_EQ(blue.Icon()->Object().GetMaterial(), engine::Material::Greyscale);
  // Once grey, it is a button of its own colour.
  blue.SetIsInteractable(true);
  EXPECT_EQ(blue.ButtonColor(), Color::FromRgba(0xF29D1FFF));
  EXPECT_FLOAT_EQ(blue.Icon()->GetColor().a, 1);
  EXPECT_EQ(blue.Icon()->Object().GetMaterial(), engine::Material::Default);
  // A colour of the palette is its preset again.
  blue.SetButtonColor(RED_BUTTON);
  EXPECT_EQ(blue.ButtonColorPreset(), ActionButtonColors::Red);
  // SetButtonColor changed the colour shown but not the default, so switching off and on brings
  // back the default set at the start instead of red.
  blue.SetIsInteractable(false);
  blue.SetIsInteractable(true);
  EXPECT_EQ(blue.ButtonColor(), Color::FromRgba(0xF29D1FFF));
}

TEST_F(ActionButtonsTest, WhileWaitingAButtonShowsItsSpinnerAndAnIconOnlyIfItHasOne) {
  auto& gear = Part<SmallActionButton>("smallWaiting");
  gear.SetIsLoading(true);
  EXPECT_FALSE(gear.IsInteractable());
  EXPECT_TRUE(Named("gallery").Find("smallWaiting/spinner")->IsActive());
  EXPECT_FALSE(gear.Icon()->Object().IsActive());
  // This button is greyed for the picture alone and restored right after it.
  Part<BigActionButton>("buy").SetIsInteractable(false);
  driver.Run(0.1);
  TakePicture(driver, "action_buttons");
  Part<BigActionButton>("buy").SetIsInteractable(true);
  gear.SetIsLoading(false);
  EXPECT_TRUE(gear.IsInteractable());
  EXPECT_FALSE(Named("gallery").Find("smallWaiting/spinner")->IsActive());
  EXPECT_TRUE(gear.Icon()->Object().IsActive());

  // Loading hides the icon, and the end of loading must not switch on an icon without a sprite.
  // Giving it one shows it, and clearing it hides it again.
  auto& bare = Part<SmallActionButton>("smallBare");
  EXPECT_FALSE(bare.Icon()->Object().IsActive());
  bare.SetIsLoading(true);
  bare.SetIsLoading(false);
  EXPECT_FALSE(bare.Icon()->Object().IsActive());
  bare.SetIcon(gear.Icon()->GetSprite());
  EXPECT_TRUE(bare.Icon()->Object().IsActive());
  bare.ClearIcon();
  EXPECT_FALSE(bare.Icon()->Object().IsActive());
}

TEST_F(ActionButtonsTest, ABigButtonHidesItsEmptyTextsAndDimsItsSideTextsWhileOff) {
  auto& buy = Part<BigActionButton>("buy");
  driver.Run(0.1);
  EXPECT_EQ(buy.RightText(), "500");
  EXPECT_TRUE(driver.Sees("\"Upgrade\""));
  EXPECT_TRUE(driver.Sees("\"500\""));
  buy.SetRightText("");
  EXPECT_FALSE(buy.RightTextComponent()->Object().IsActive());
  // The right text is empty by now, so the end of loading may bring back the left text alone.
  buy.SetIsLoading(true);
  EXPECT_FALSE(buy.LeftTextComponent()->Object().IsActive());
  buy.SetIsLoading(false);
  EXPECT_TRUE(buy.LeftTextComponent()->Object().IsActive());
  EXPECT_FALSE(buy.RightTextComponent()->Object().IsActive());
  buy.SetIsInteractable(false);
  EXPECT_FLOAT_EQ(buy.LeftTextComponent()->GetColor().a, 0.5f);
  buy.SetIsInteractable(true);
  EXPECT_FLOAT_EQ(buy.LeftTextComponent()->GetColor().a, 1);
}

TEST_F(ActionButtonsTest, AFixedButtonKeepsItsWidthAndAnotherGrowsWithItsText) {
  auto& wide = Part<BigActionButton>("wide");
  auto& buy = Part<BigActionButton>("buy");
  auto& longer = Part<BigActionButton>("long");
  EXPECT_FLOAT_EQ(buy.Object().Size().x, 220);
  EXPECT_GT(wide.Object().Size().x, 220);
  // A width and margins written on the button hold: its label has the room they give it.
  EXPECT_FLOAT_EQ(longer.Object().Size().x, 320);
  EXPECT_FLOAT_EQ(longer.Get<engine::Row>()->Padding().left, 6);
  // Equal sizes mean that the label was not shrunk to fit.
  EXPECT_FLOAT_EQ(longer.LeftTextComponent()->ShownFontSize(), longer.LeftTextComponent()->FontSize());
  wide.SetIsButtonFixedWidth(true);
  EXPECT_FLOAT_EQ(wide.Object().Size().x, 220);
  // The setter replaces the margins written in the layout: the left one goes from 6 to 30.
  longer.SetIsButtonFixedWidth(false);
  EXPECT_FLOAT_EQ(longer.Get<engine::Row>()->Padding().left, 30);
}

}  // namespace
}  // namespace velmora
