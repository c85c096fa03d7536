#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/driver/screen_reader.h"
#include "engine/render/sprite_graphics.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "journeys/stage_journey.h"
#include "screens/ui/avatars/load_character_avatar.h"

namespace velmora {
namespace {

// The experience a hero gains on a victory pops up beside the hero, where it once stood over the hero's face.
class VictoryLooksJourney : public StageJourney {};

TEST_F(VictoryLooksJourney, TheExperienceAHeroGainsPopsUpBesideItsFace) {
  Script("include scouts_beaten.drive\ninclude stage_won.drive\nwait QuickRewardCell/icon\nrun 0.4\n");
  const engine::ScreenReader reader(driver.GetEngine());
  const std::vector<engine::Sighting> xp = reader.Find("QuickRewardCell/icon");
  ASSERT_FALSE(xp.empty());
  // The hero standing over the victory's experience bar, as it is drawn, piece by piece.
  std::optional<engine::Rect> drawn;
  for (const Weak<LoadCharacterAvatar>& avatar : driver.GetEngine().Scenes().FindAll<LoadCharacterAvatar>()) {
    if (!avatar->Hero() || avatar->Object().Path().find("VictoryAnimationManager") == std::string::npos) continue;
    for (const Weak<engine::SpriteGraphic>& piece :
         avatar->Hero()->GetAllInChildren<engine::SpriteGraphic>(Search::ActiveOnly)) {
      for (const engine::Sighting& seen : reader.Find(piece->Object())) {
        drawn = drawn ? drawn->Including(seen.rect.min).Including(seen.rect.max) : seen.rect;
      }
    }
  }
  ASSERT_TRUE(drawn) << driver.Look();
  // The face is in the upper third of the figure, about its middle: what it holds reaches out on either side.
  const engine::Rect face{drawn->At({0.25f, 2 / 3.0f}), drawn->At({0.75f, 1})};
  EXPECT_FALSE(xp.front().rect.Overlaps(face))
      << "experience " << reader.DescribeRect(xp.front().rect) << " over the face " << reader.DescribeRect(face);
}

}  // namespace
}  // namespace velmora
