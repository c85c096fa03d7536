#include <gmock/gmock.h>

#include "engine/view.h"
#include "screens/encounters/encounters_fixture.h"
#include "screens/maps_view/encounters/announcement_banner.h"

namespace velmora {
namespace {

using AnnouncementTest = EncountersTest;

Weak<AnnouncementBanner> FindBanner(engine::Engine& engine) {
  return engine.Scenes().Persistent().Root().GetInChildren<AnnouncementBanner>();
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

  banner->Tapped();
  Run(0.5);
  EXPECT_TRUE(first.IsDone());
  EXPECT_FALSE(banner);
  EXPECT_EQ(Message(engine), "TAVERN FOUND!");
  Run(AnnouncementBanner::WAIT_SECONDS + 1);
  EXPECT_TRUE(second.IsDone());
  EXPECT_FALSE(FindBanner(engine));
}

}  // namespace
}  // namespace velmora
