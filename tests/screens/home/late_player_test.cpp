#include <gmock/gmock.h>

#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

// On a fixed day: the feats that a player is offered depend on the day, and this one's hold one that five hundred
// heroes have done.
class LatePlayerHomeTest : public ScreenTest {
 protected:
  LatePlayerHomeTest() : ScreenTest(DateTime(2027, 1, 4, 12)) {}
};

// A player of a long game: five hundred heroes and the story far along.
TEST_F(LatePlayerHomeTest, OpensTheHomeScreensWithFiveHundredHeroes) {
  StartFromSampleSave(500);
  LoadScene("HomeScene");
  driver.Run(2);
  TakePicture(driver, "late_home");
  driver.Tap("\"Quests\"");
  driver.Wait("\"Daily\"");
  driver.Tap("\"Feats\"");
  driver.Run(1.5);
  driver.Wait("\"Claim\"");  // its feats are far along
  TakePicture(driver, "late_feats");
  driver.Back();
  driver.Tap("\"Settings\"");
  driver.Wait("\"Frame rate\"");
  driver.Run(2);
  TakePicture(driver, "late_settings");
}

}  // namespace
}  // namespace velmora
