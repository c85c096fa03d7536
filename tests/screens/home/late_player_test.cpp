#include <gmock/gmock.h>

#include "core/json/archive.h"
#include "game/save/player_save_data.h"
#include "support/pictures.h"
#include "support/sample_save.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

class LatePlayerHomeTest : public ScreenTest {};

// A player of a long game: five hundred heroes and the story far along.
TEST_F(LatePlayerHomeTest, OpensTheHomeScreensWithFiveHundredHeroes) {
  driver.Allow("Had more abilities in the char data");  // the sample heroes are drawn apart from the shipped ones
  StartFromSave(ToJson(*MakeSampleSave(500)));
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
