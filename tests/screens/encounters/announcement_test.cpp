/*
 * Raises two announcements back to back and checks that the second waits for the first, one ended
 * by a tap and the other by time. Banners are looked for in the loaded scenes, so the checks rest
 * on what is shown.
 */
#include <gmock/gmock.h>

#include "engine/view.h"
#include "game/session/i_scene_navigation_service.h"
#include "screens/encounters/encounters_fixture.h"
#include "screens/maps_view/encounters/announcement_banner.h"
#include "screens/ui/animated_popups/announcement_popup.h"
#include "support/pictures.h"

namespace velmora {
namespace {

using AnnouncementTest = EncountersTest;

// The handle is weak, so a banner kept by the test turns false once its object is gone.
Weak<AnnouncementPopup> FindBanner(engine::Engine& engine) {
  for (const auto& scene : engine.Scenes().Scenes()) {
    if (const auto banner = scene->Root().GetInChildren<AnnouncementPopup>()) return banner;
  }
  return {};
}

std::string Message(engine::Engine& engine) {
  const auto banner = FindBanner(engine);
  return banner ? banner->Object().GetInChildren<Text>()->GetText() : "";
}

TEST_F(AnnouncementTest, BannersComeOneAtATimeAndGoByThemselvesOrAtATap) {
  auto& popups = project.Resolve<IAnnouncementPopups>();
  Task<> first = popups.RaiseAnnouncement("NEW HERO JOINED!");
  Task<> second = popups.RaiseAnnouncement("TAVERN FOUND!");
  Run(0.5);
  const auto banner = FindBanner(engine);
  ASSERT_TRUE(banner);
  EXPECT_EQ(Message(engine), "NEW HERO JOINED!");
  TakePicture(driver, "announcement");

  driver.Tap("\"NEW HERO JOINED!\"");
  Run(0.5);
  EXPECT_TRUE(first.IsDone());
  EXPECT_FALSE(banner);
  EXPECT_EQ(Message(engine), "TAVERN FOUND!");
  // Nobody taps the second banner; its time must run out within this wait, and the popup scene
  // must unload as well.
  Run(5);
  EXPECT_TRUE(second.IsDone());
  EXPECT_FALSE(FindBanner(engine));
  EXPECT_FALSE(project.Resolve<ISceneNavigationService>().IsSceneLoaded("AnimatedPopupScene"));
}

}  // namespace
}  // namespace velmora
