#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/driver/screen_reader.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "journeys/stage_journey.h"
#include "screens/ui/avatars/load_character_avatar.h"
#include "support/drawn_figure.h"

namespace velmora {
namespace {

// The experience a hero gains on a victory pops up beside the hero, where it once stood over the hero's face.
class VictoryLooksJourney : public StageJourney {};

TEST_F(VictoryLooksJourney, TheExperienceAHeroGainsPopsUpBesideItsFace) {
  Script("include scouts_beaten.drive\ninclude stage_won.drive\nwait QuickRewardCell/icon\nrun 0.4\n");
  const engine::ScreenReader reader(driver.GetEngine());
  const std::vector<engine::Sighting> xp = reader.Find("QuickRewardCell/icon");
  ASSERT_FALSE(xp.empty());
  // The hero standing over the victory's experience bar.
  std::optional<engine::Rect> drawn;
  for (const Weak<LoadCharacterAvatar>& avatar : driver.GetEngine().Scenes().FindAll<LoadCharacterAvatar>()) {
    if (avatar->Hero() && avatar->Object().Path().find("VictoryAnimationManager") != std::string::npos) {
      drawn = DrawnFigure(driver.GetEngine(), *avatar->Hero());
    }
  }
  ASSERT_TRUE(drawn) << driver.Look();
  const engine::Rect face = FaceOf(*drawn);
  EXPECT_FALSE(xp.front().rect.Overlaps(face))
      << "experience " << reader.DescribeRect(xp.front().rect) << " over the face " << reader.DescribeRect(face);
}

}  // namespace
}  // namespace velmora
