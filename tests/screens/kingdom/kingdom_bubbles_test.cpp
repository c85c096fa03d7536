#include <gmock/gmock.h>

#include <string>
#include <utility>

#include "core/di/container.h"
#include "engine/controls/button.h"
#include "engine/render/sprite_graphics.h"
#include "engine/scene/scene_manager.h"
#include "game/player/player.h"
#include "game/progress/quests/player_side_quest_manager.h"
#include "game/progress/quests/side_quest.h"
#include "game/progress/seasons/season_config.h"
#include "game/shop/seasonal_brews/seasonal_brew_packs_manager.h"
#include "journeys/saved_game.h"
#include "screens/kingdom/bubbles/kingdom_bubbles.h"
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

// The brews bubble wears the brew pack of the season's own colours, named by the season's config, and keeps the
// picture it was drawn with for a season whose config names none; its mark stands while a brew can be collected.
TEST_F(KingdomBubblesTest, TheBrewsBubbleShowsTheSeasonsBrewPack) {
  StartFromSave(ReadSavedGame("late_game.json"));
  LoadScene("KingdomScene");
  driver.Run(3);
  ISeasonalBrewPacksManager& brews = GetContainer().Resolve<ISeasonalBrewPacksManager>();
  ASSERT_TRUE(brews.LoadedSuccessfully());
  ASSERT_TRUE(brews.IsSeasonActive());
  const auto icon = [&] {
    const auto view = driver.GetEngine().Scenes().FindFirst<SeasonalBrewsBubbleView>();
    return view ? view->Object().Find("brewsButton/buttonIcon")->Get<Image>()->GetSprite()->Address() : "";
  };
  ASSERT_TRUE(driver.Sees("brewsBubble"));
  EXPECT_EQ(icon(), "icons/items/brew@sky");
  EXPECT_EQ(driver.Sees("brewsMark"), brews.FreeItemManager().IsFreeOrAdItemReadyToCollect());

  auto& season = const_cast<SeasonConfig&>(*brews.GetSeasonConfig());
  const std::string sprite = std::exchange(season.uiConfig.brewPackSprite, "");
  LoadScene("KingdomScene");
  driver.Run(3);
  EXPECT_EQ(icon(), "icons/items/brew@seasonal");
  season.uiConfig.brewPackSprite = sprite;

  // Pressed beneath the session's offer, which the greetings put over the kingdom.
  driver.GetEngine()
      .Scenes()
      .FindFirst<SeasonalBrewsBubbleView>()
      ->Object()
      .Find("brewsButton")
      ->Get<Button>()
      ->onClick();
  driver.Wait("\"NEXT FREE\"");
}

}  // namespace
}  // namespace velmora
