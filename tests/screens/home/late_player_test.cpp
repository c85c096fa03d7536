#include <gmock/gmock.h>

#include "core/json/archive.h"
#include "game/save/player_save_data.h"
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
  if (const char* folder = std::getenv("VELMORA_SHOTS")) driver.Shot(std::string(folder) + "/late_home.png");
  driver.Tap("\"Quests\"");
  driver.Wait("\"Daily\"");
  driver.Tap("\"Feats\"");
  driver.Wait("\"Claim\"");  // its feats are far along
  if (const char* folder = std::getenv("VELMORA_SHOTS")) driver.Shot(std::string(folder) + "/late_feats.png");
  driver.Back();
  driver.Tap("\"Settings\"");
  driver.Wait("\"Frame rate\"");
  driver.Run(2);
  if (const char* folder = std::getenv("VELMORA_SHOTS")) driver.Shot(std::string(folder) + "/late_settings.png");
}

}  // namespace
}  // namespace velmora
