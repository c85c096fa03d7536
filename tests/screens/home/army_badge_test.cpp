#include <gmock/gmock.h>

#include "core/di/container.h"
#include "game/heroes/character.h"
#include "game/maps/expeditions/expedition.h"
#include "game/player/player.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/progress/story/stage_progress.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

// The stage after which the army button shows.
constexpr char FIRST_STAGE[] = "0a136592-ee4a-5e2a-8588-0268813b373b";

class ArmyBadgeTest : public ScreenTest {};

// A finished expedition marks the army button of the home screen until its rewards are taken on the army screen.
TEST_F(ArmyBadgeTest, MarksTheArmyButtonWhileAnExpeditionWaitsToBeCollected) {
  StartNewPlayer();
  GetContainer().Resolve<IGameProgressManager>().CompleteStage(
      {.stageID = FIRST_STAGE, .starsFlags = StarsFlags::StageCompleted});
  const Ref<Expedition> woods = SendAnExplorerToTheWoods().woods;
  LoadScene("HomeScene");
  driver.Wait("armyButton");
  driver.Run(1);
  EXPECT_FALSE(driver.Sees("armyBadge/background")) << "the explorers are still on their way";

  driver.Skip(TimeSpan::FromDays(7));
  LoadScene("HomeScene");
  driver.Wait("armyBadge/background");
  TakePicture(driver, "home_army_badge");

  driver.Tap("armyButton");
  driver.Tap("\"Expeditions\"");
  driver.Wait("\"Collect\"");
  driver.Tap("\"Collect\"");
  driver.Run(1);
  for (int i = 0; i < 10 && driver.Sees("\"Tap to collect\""); ++i) {
    driver.Tap("\"Tap to collect\"");
    driver.Run(1);
  }
  EXPECT_FALSE(woods->DidCompleteExplore());
  driver.Back();
  driver.Run(1);
  EXPECT_FALSE(driver.Sees("armyBadge/background"));
}

}  // namespace
}  // namespace velmora
