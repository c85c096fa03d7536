/*
 * Leaves a request in the shared HomeSceneMessage before HomeScene loads, then watches what the
 * loaded scene does with it. A stage of the story opens its popup and the request goes back to
 * None; an unknown stage id opens nothing.
 */
#include <gmock/gmock.h>

#include "core/di/container.h"
#include "game/data/stages/episode_data.h"
#include "game/data/stages/light_stage_data.h"
#include "game/session/scenes/scene_messages.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

class HomeInputTest : public ScreenTest {};

TEST_F(HomeInputTest, AStagePopupAskedForByAnotherSceneOpensOnceTheMapIsThere) {
  StartNewPlayer();
  const std::string stageId = GetContainer().Resolve<AllEpisodesData>().storyEpisodes[0]->stages[0]->stageId;
  auto& message = GetContainer().Resolve<HomeSceneMessage>();
  message.input = HomeSceneInputDto{.screenToShow = HomeScreenToShow::StagePopup, .stageIdToShow = stageId};
  LoadScene("HomeScene");
  driver.Wait("\"Explore\"");
  EXPECT_EQ(message.input->screenToShow, HomeScreenToShow::None) << "it acts once";
}

TEST_F(HomeInputTest, AStageThatIsNoneOfTheStorysOpensNothing) {
  StartNewPlayer();
  GetContainer().Resolve<HomeSceneMessage>().input =
      HomeSceneInputDto{.screenToShow = HomeScreenToShow::StagePopup, .stageIdToShow = "no such stage"};
  driver.Allow("Tried to show a stage popup which does not have a descriptor.");
  LoadScene("HomeScene");
  // There is nothing on screen to wait for here, so two seconds are run to give a popup the time
  // to appear.
  driver.Run(2);
  EXPECT_FALSE(driver.Sees("\"Explore\""));
}

}  // namespace
}  // namespace velmora
