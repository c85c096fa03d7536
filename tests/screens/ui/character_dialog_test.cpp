/*
 * Loads a one-dialog scene and taps its hero, checking that a speech bubble takes the place of the
 * waiting mark and gives way to it again after a while. The fixture supplies the game and the
 * driver, and each check follows a stretch of driven time, so the order of runs and taps matters.
 */
#include "screens/ui/dialogs/character_dialog.h"
#include "dialog_fixture.h"

namespace velmora {
namespace {

class CharacterDialogTest : public AlertDialogTest {
 protected:
  // The lines are spliced into the markup as they are, separated by "|", so they must be valid
  // inside an XML attribute.
  CharacterDialog& LoadAdvisor(const std::string& lines) {
    engine.GetAssets().Provide("scenes/talk_test.xml", R"(<Scene><Canvas><Include id="advisor"
        template="ui/dialogs/character_dialog" StarterCharacterID="1001" thingsToSay=")" +
                                                           lines + R"("/></Canvas></Scene>)");
    return *engine.Scenes().Load("TalkTest")->Root().Find("advisor")->Get<CharacterDialog>();
  }
};

TEST_F(CharacterDialogTest, ATapOnTheHeroSaysOneOfItsLinesForFiveSeconds) {
  auto& advisor = LoadAdvisor("Hail, my lord!|The roads are quiet.");
  EXPECT_EQ(advisor.PresentedCharID(), 1001);
  ASSERT_TRUE(advisor.Avatar());
  driver.Run(0.1);
  EXPECT_FALSE(advisor.IsBubbleShown());
  EXPECT_TRUE(driver.Sees("thingsToSayMark"));
  driver.Tap("advisor/speaker");
  driver.Run(0.5);
  if (const char* file = std::getenv("VELMORA_SHOT")) driver.Shot(file);
  EXPECT_TRUE(driver.Sees("\"Hail, my lord!\"") || driver.Sees("\"The roads are quiet.\""));
  EXPECT_FALSE(driver.Sees("thingsToSayMark"));
  // With the 0.5 s above, 4.5 s have passed since the tap; the next second brings it to 5.5, past
  // the five-second limit.
  driver.Run(4);
  EXPECT_TRUE(advisor.IsBubbleShown());
  driver.Run(1);
  EXPECT_FALSE(advisor.IsBubbleShown());
  EXPECT_TRUE(driver.Sees("thingsToSayMark"));

  // The same hero again keeps its figure; a tap on the bubble sends it away at once.
  const auto figure = advisor.Avatar();
  advisor.LoadCharacterDialog("Farewell.", 1001, false, false, 2.5f);
  EXPECT_EQ(advisor.Avatar(), figure);
  driver.Run(0.5);
  driver.Tap("\"Farewell.\"");
  driver.Run(0.5);
  EXPECT_FALSE(advisor.IsBubbleShown());
  // Character 0 is ignored, and the hero shown before stays.
  advisor.LoadCharacter(0, 2.5f);
  EXPECT_EQ(advisor.PresentedCharID(), 1001);
}

}  // namespace
}  // namespace velmora
