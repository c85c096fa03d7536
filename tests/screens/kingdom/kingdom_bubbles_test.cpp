#include <gmock/gmock.h>

#include "core/di/container.h"
#include "game/player/player.h"
#include "game/progress/quests/player_side_quest_manager.h"
#include "game/progress/quests/side_quest.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

class KingdomBubblesTest : public ScreenTest {
 protected:
  KingdomBubblesTest() { driver.Allow("dedovo-event-initSession"); }

  void SetAll(SideQuestType type, QuestStatus status) {
    for (const auto& quest : Me().SideQuestManager().GetActiveSideQuests(type)) quest->SetStatus(status);
  }
};

// The quests bubble marks a quest that waits to be claimed, a lifetime one as well as a daily one, and opens the log.
TEST_F(KingdomBubblesTest, TheQuestsMarkFollowsTheQuestsToClaim) {
  StartNewPlayer();
  for (const SideQuestType type : {SideQuestType::DailyTemplate, SideQuestType::WeeklyTemplate,
                                   SideQuestType::MonthlyTemplate, SideQuestType::Lifetime}) {
    SetAll(type, QuestStatus::InProgress);
  }
  LoadScene("KingdomScene");
  driver.Run(1);
  PlayerSideQuestManager& quests = Me().SideQuestManager();
  EXPECT_FALSE(driver.Sees("questsMark"));

  const SideQuests lifetime = quests.GetActiveSideQuests(SideQuestType::Lifetime);
  ASSERT_FALSE(lifetime.empty());
  lifetime.front()->SetStatus(QuestStatus::Completed);
  quests.onSideQuestComplete(*lifetime.front());
  driver.Run(0.2);
  EXPECT_TRUE(driver.Sees("questsMark"));

  lifetime.front()->SetStatus(QuestStatus::Claimed);
  quests.onSideQuestClaimed();
  driver.Run(0.2);
  EXPECT_FALSE(driver.Sees("questsMark"));

  driver.Tap("questsBubble");
  driver.Wait("\"Daily\"");
}

// Without a season the season bubble stays hidden.
TEST_F(KingdomBubblesTest, NoSeasonNoSeasonBubble) {
  StartNewPlayer();
  LoadScene("KingdomScene");
  driver.Run(1);
  EXPECT_FALSE(driver.Sees("seasonBubble"));
  EXPECT_TRUE(driver.Sees("questsBubble"));
}

}  // namespace
}  // namespace velmora
