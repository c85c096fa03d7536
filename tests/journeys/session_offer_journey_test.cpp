#include <gmock/gmock.h>

#include <optional>

#include "engine/driver/screen_reader.h"
#include "engine/scene/scene_manager.h"
#include "game/progress/quests/side_quest.h"
#include "game/progress/quests/side_quest_data.h"
#include "game/progress/quests/side_quest_progress.h"
#include "journeys/battle_journey.h"
#include "journeys/late_game_driver.h"
#include "screens/ui/notifications/game_notifications.h"
#include "support/pictures.h"

namespace velmora {
namespace {

class SessionOfferJourney : public BattleJourney {
 protected:
  SessionOfferJourney() : BattleJourney(LateGameDriverOptions()) {}
};

// The day's gift may fill the coffers as the session's offer comes up: the quest's banner slides in over the top bar
// and leaves the offer's title to be read, as it once did not.
TEST_F(SessionOfferJourney, TheBannerOfAQuestDoneLeavesTheOffersTitleClear) {
  Script(std::string(BACK_IN_THE_KINGDOM_TO_THE_OFFER) + "run 0.5\n");
  // A quest done as the offer stands, as the gift's gold fills the coffers.
  GameNotifications& strip = *driver.GetContainer()
                                  .Resolve<engine::SceneManager>()
                                  .Find("KingdomScene")
                                  ->Root()
                                  .GetInChildren<GameNotifications>(Search::IncludeInactive);
  auto data = MakeRef<SideQuestData>();
  data->type = SideQuestType::DailyTemplate;
  data->questID = 7;
  data->name = "Full Coffers";
  SideQuest done(data, MakeRef<SideQuestProgress>(), nullptr);
  strip.OnSideQuestCompleteHandler(done);
  Script("wait \"Full Coffers\"\nrun 0.5\n");
  const engine::ScreenReader screen(driver.GetEngine());
  std::optional<engine::Rect> banner;
  for (const engine::Sighting& seen : screen.Find("banner"))
    if (seen.object->Get<GameNotification>()) banner = seen.rect;
  const std::vector<engine::Sighting> title = screen.Find("\"Special Offer\"");
  ASSERT_TRUE(banner) << driver.Look();
  ASSERT_EQ(title.size(), 1u);
  const bool apart = banner->max.y <= title[0].rect.min.y || title[0].rect.max.y <= banner->min.y;
  EXPECT_TRUE(apart) << "the banner lies over the offer's title";
  TakePicture(driver, "session_offer_with_a_quest_done");
  Script(SESSION_OFFER_CLOSED);
}

}  // namespace
}  // namespace velmora
