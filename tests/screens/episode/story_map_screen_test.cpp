/*
 * Runs the story map as a real scene on top of the Home scene and checks what a new player sees
 * and can tap. One test opens the map through the fixture and records the episodes it asks to
 * load; the other goes through the Home scene's own button and watches the map open, close and
 * open again. The text "Iron and Ice" serves as the sign that the map is on screen.
 */
#include <vector>

#include "core/di/container.h"
#include "core/signals/signal_bus.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "screens/maps_view/episode/episode_signals.h"
#include "screens/maps_view/story_map/story_map_view.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

class StoryMapScreenTest : public ScreenTest {
 protected:
  // As the Home HUD opens it: a child scene of the Home scene, on the Home scene's bus.
  IStoryMapView& OpenStoryMap() {
    LoadScene("HomeScene");
    engine::SceneManager& scenes = driver.GetEngine().Scenes();
    storyMap = scenes.Load("StoryMapScene", {.mode = engine::LoadSceneMode::Additive, .parent = scenes.ActiveScene()});
    // Subscribed before the dialog is shown, so no request from the map is missed. The map scene
    // is passed as the subscription's first argument, and the handler writes into the fixture's
    // loads.
    storyMap->GetContainer().Resolve<ISceneContextSignalBus>().Subscribe<RequestLoadEpisodeSignal>(
        storyMap.Get(),
        [this](const RequestLoadEpisodeSignal& signal) { loads.push_back(signal.requestedEpisodeNumber); });
    IStoryMapView& view = storyMap->GetContainer().Resolve<IStoryMapView>();
    view.ShowDialog();
    return view;
  }

  // A weak handle: the fixture does not keep the scene alive. It is set only by OpenStoryMap, so a
  // test that skips that call must not use it.
  Weak<engine::Scene> storyMap;
  std::vector<int32_t> loads;
};

TEST_F(StoryMapScreenTest, ANewPlayerSeesThePrologueOpenAndTheRestLocked) {
  StartNewPlayer();
  IStoryMapView& view = OpenStoryMap();
  driver.Wait("\"World Map\"");
  driver.Wait("\"Prologue\"");  // the map is scrolled to where the party stands
  driver.Wait("\"Episode 1\"");
  driver.Wait("\"Locked\"");
  // The party stands at the prologue, walking on the spot.
  const Weak<engine::SceneObject> party = storyMap->Root().Find("overworldParty");
  ASSERT_TRUE(party);
  ASSERT_EQ(party->ChildCount(), 1);
  // Compared by distance with a small tolerance, since world positions are computed in floating
  // point.
  EXPECT_LT(Distance(party->WorldPosition(), storyMap->Root().Find("episode0/partyLocationMarker")->WorldPosition()),
            0.01f);
  EXPECT_TRUE(party->Child(0)->Get<Animator>()->GetBool("isWalking"));
  TakePicture(driver, "story_map_new_player");

  driver.Tap("episode1/button");  // locked
  driver.Tap("episode0/button");
  // The locked tap came first, so a list holding just 0 shows both that it was ignored and that
  // the open episode asked to load once.
  EXPECT_THAT(loads, testing::ElementsAre(0));
  view.Dismiss();
  driver.Gone("\"Iron and Ice\"");
}

TEST_F(StoryMapScreenTest, TheWorldMapButtonOpensItAndPickingAnEpisodeClosesIt) {
  StartNewPlayer();
  LoadScene("HomeScene");
  driver.Tap("worldMapButton");
  driver.Wait("\"Iron and Ice\"");
  driver.Tap("episode0/button");
  driver.Gone("\"Iron and Ice\"");
  driver.Tap("worldMapButton");
  driver.Wait("\"Iron and Ice\"");
}

}  // namespace
}  // namespace velmora
