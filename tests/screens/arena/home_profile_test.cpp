#include <gmock/gmock.h>

#include <regex>
#include <sstream>

#include "game/player/player.h"
#include "screens/guilds/social_screen_test.h"
#include "support/pictures.h"

namespace velmora {
namespace {

struct Sighting {
  std::string path;
  float x, y, width, height;

  bool Overlaps(const Sighting& other) const {
    return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
  }
};

// What the screen shows under one of the prefixes, with where each thing stands, as the driver reads it.
std::vector<Sighting> SightingsUnder(const std::string& look, const std::vector<std::string>& prefixes) {
  static const std::regex LINE(R"(^(?:tap|text) +(?:"[^"]*" )?(\S+) \[(-?[\d.]+),(-?[\d.]+) ([\d.]+)x([\d.]+)\])");
  std::vector<Sighting> found;
  std::istringstream lines(look);
  for (std::string line; std::getline(lines, line);) {
    std::smatch match;
    if (!std::regex_search(line, match, LINE)) continue;
    const std::string path = match[1];
    if (std::ranges::none_of(prefixes, [&](const std::string& prefix) { return path.starts_with(prefix); })) continue;
    found.push_back({path, std::stof(match[2]), std::stof(match[3]), std::stof(match[4]), std::stof(match[5])});
  }
  return found;
}

class HomeProfileTest : public SocialScreenTest {
 protected:
  HomeProfileTest() : SocialScreenTest("home_profile") {}
};

// On the episode map the profile's button stands clear of every other control and text of the HUD and the top bar,
// on a tall screen too, and opens the player's profile.
TEST_P(HomeProfileTest, TheProfileStandsClearOfTheHomeHudAndOpensTheProfile) {
  Begin();
  driver.Run(1);
  const std::string profile = "HomeScene/topPanel/safeArea/profile";
  const std::vector<Sighting> shown =
      SightingsUnder(driver.Look(), {"HomeScene/homeCanvas/hud/", "HomeScene/topPanel/"});
  const auto button = std::ranges::find(shown, profile, &Sighting::path);
  ASSERT_NE(button, shown.end()) << driver.Look();
  for (const Sighting& other : shown) {
    if (!other.path.starts_with(profile)) EXPECT_FALSE(button->Overlaps(other)) << other.path;
  }
  TakePicture(driver, Name("map"));
  driver.Tap(profile);
  driver.Wait("\"Army Power\"");
  driver.Wait("\"" + Me().Name() + "\"");
}

VELMORA_AT_BOTH_WINDOW_SIZES(HomeProfileTest);

}  // namespace
}  // namespace velmora
