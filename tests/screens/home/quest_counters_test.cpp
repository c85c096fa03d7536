#include <gmock/gmock.h>

#include "core/di/container.h"
#include "core/signals/signal_bus.h"
#include "core/text/format.h"
#include "engine/driver/screen_reader.h"
#include "engine/engine.h"
#include "engine/render/viewport.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/text.h"
#include "game/data/enums/character_world_status.h"
#include "game/heroes/character.h"
#include "game/heroes/viewing/scoped_viewing_context.h"
#include "game/maps/expeditions/expedition.h"
#include "game/maps/expeditions/expedition_manager.h"
#include "game/player/counters/i_player_actions_count_manager.h"
#include "game/player/player.h"
#include "game/progress/mines/mine.h"
#include "game/progress/quests/player_side_quest_manager.h"
#include "game/progress/quests/quest_counters.h"
#include "game/progress/quests/side_quest.h"
#include "game/session/i_scene_navigation_service.h"
#include "game/shop/treasury/player_chest_manager.h"
#include "game/shop/unlockable_chest.h"
#include "journeys/saved_game.h"
#include "platform/preferences.h"
#include "screens/home/quests/side_quests_visuals.h"
#include "screens/maps_view/explore/auto/auto_explore_manager.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

const std::string LATE_SAVE = ReadSavedGame("late_game.json");

// The day's quests of the late game, each advanced by doing its task on screen.
class QuestCountersTest : public ScreenTest {
 protected:
  QuestCountersTest() : ScreenTest(HourAfterSaving(LATE_SAVE)) { driver.Allow("dedovo-event-initSession"); }

  int32_t Today(Quests counter) const {
    return GetContainer().Resolve<IPlayerActionsCountManager>().GetActionCount(ToQuestId(counter),
                                                                               SideQuestType::DailyTemplate);
  }
  SideQuestListItem& RowOf(Quests counter) {
    // The quests of the scene that the game has moved to, not the season overview's, which its announcement loads.
    const std::string home = GetContainer().Resolve<ISceneNavigationService>().GetMainSceneName();
    auto& list = *driver.GetEngine().Scenes().Find(home)->Root().GetInChildren<SideQuestsVisuals>();
    for (const auto& row : list.Object().Find("ScrollView/rows")->Children()) {
      const auto item = row->Get<SideQuestListItem>();
      if (row->IsActiveSelf() && item->Quest() && item->Quest()->QuestID() == ToQuestId(counter)) return *item;
    }
    throw std::runtime_error("no row for the quest");
  }
  std::string ProgressShown(Quests counter) {
    return RowOf(counter).Object().Find("Column/detailsProgress")->Get<Text>()->GetText();
  }
  // A tap on that row's "Go", where the row stands on the screen.
  void TapGo(SideQuestListItem& row) {
    const auto button = row.Object().Find("actionButton");
    for (const auto& sighting : engine::ScreenReader(driver.GetEngine()).Find("actionButton")) {
      if (sighting.object != button || sighting.coveredBy) continue;
      const Vector2 centre = sighting.rect.Center();  // counted from the bottom, as the driver's taps are not
      return driver.TapAt({centre.x, driver.GetEngine().GetViewport().Size().y - centre.y});
    }
    FAIL() << "the quest's Go is not to be seen\n" << driver.Look();
  }
  void OpenTheLog() {
    MapScreensManager::Instance()->ShowQuestsLog();  // over the day's announcements
    driver.Wait("\"Daily\"");
    driver.Run(1);
  }
};

// The day's exploring quest leads to the next stage; played there with auto explore to its end, it counts one.
TEST_F(QuestCountersTest, AStageWonFromTheQuestsGoCountsForTheDaysExploring) {
  StartFromSave(LATE_SAVE);
  PlayerPrefsHelper::SetBool(AutoExploreManager::TOGGLE_KEY, true);
  LoadScene("HomeScene");
  driver.Run(1);
  OpenTheLog();
  ASSERT_EQ(Today(Quests::StageExploreComplete), 0);
  // The day's mine collections have counted gold already.
  const int32_t goldCounted = Today(Quests::CollectGold);
  TapGo(RowOf(Quests::StageExploreComplete));
  driver.Wait("\"Enemies\"");
  driver.Tap("\"Explore\"");
  driver.Wait("\"Start!\"");
  driver.Tap("\"Start!\"");
  driver.Wait("\"Abandon\"", 20);
  for (int waited = 0; waited < 400 && driver.GetEngine().Scenes().Find("ExploreScene"); ++waited) {
    if (driver.Sees("abilityDialog/BlockingPanel")) driver.Tap("\"Ok\"");
    driver.Run(1);
  }
  // Back home, its rewards collected, the log shows the stage counted, and the gold that it brought.
  const int64_t gold = Me().Gold();
  driver.Wait("\"Tap to collect\"", 30);
  driver.Tap("\"Tap to collect\"");
  driver.Gone("\"Tap to collect\"");
  EXPECT_GT(Me().Gold(), gold);
  const int32_t collected = static_cast<int32_t>(Me().Gold() - gold);
  OpenTheLog();
  EXPECT_EQ(Today(Quests::StageExploreComplete), 1);
  EXPECT_EQ(ProgressShown(Quests::StageExploreComplete), "1/5");
  EXPECT_EQ(Today(Quests::CollectGold) - goldCounted, collected);
}

// The kingdom's gold mine and an expedition camp, each collected from its bubble, count for the day's quests.
TEST_F(QuestCountersTest, AMineAndAnExpeditionCollectedInTheKingdomCountForTheDay) {
  constexpr int32_t HAUNTED_WOODS = 6;
  StartFromSave(LATE_SAVE);
  // The woods' camp opened, with the strongest hero not at work sent to it.
  ExpeditionManager& expeditions = Me().GetExpeditionManager();
  expeditions.UnlockExpeditionById(HAUNTED_WOODS, GetContainer().Resolve<IProjectContextSignalBus>());
  const Ref<Expedition> woods = expeditions.GetExpedition(HAUNTED_WOODS);
  Ref<Character> explorer;
  const ScopedViewingContext choosing(PlayerViewingContext::DEFAULT_HEAL, PlayerViewingContextSource::SelectionManager);
  for (const Ref<Character>& hero : Me().AllCharacters()) {
    if (hero->Status() == CharacterWorldStatus::Reserves && (!explorer || hero->Power() > explorer->Power()))
      explorer = hero;
  }
  ASSERT_TRUE(explorer);
  ASSERT_GE(explorer->Power(), woods->RequiredPower());
  Me().UpdateCharacterInfo(explorer, 0, CharacterWorldStatus::Exploring, OverworldLocation{0, 0, HAUNTED_WOODS});
  expeditions.UpdateExploreCharacters();
  for (int hours = 0; hours < 12 && !woods->HasFinishedExploring(); ++hours) driver.Skip(TimeSpan::FromHours(1));
  ASSERT_TRUE(woods->HasFinishedExploring());
  const int32_t mines = Today(Quests::GoldMineCollect), camps = Today(Quests::ExpeditionCollect);
  const int32_t goldCounted = Today(Quests::CollectGold);

  LoadScene("KingdomScene");
  driver.Run(1.5);
  driver.Tap("seasonAnnouncement/window/closeButton");
  driver.Gone("seasonAnnouncement/window");
  CloseTheEventAnnouncement();
  CloseTheSessionOffer();
  // A building glows until it is first looked at, and only then offers its bubble.
  driver.Tap("mine_forest/button");
  driver.Wait("\"*Lv.*\"");
  driver.Back();
  const int64_t gold = Me().Gold();
  driver.Tap("mine_forest/collectButton");
  driver.Run(2);
  EXPECT_GT(Me().Gold(), gold);
  EXPECT_EQ(Today(Quests::GoldMineCollect), mines + 1);

  driver.Drag("kingdomScroll", {0, 400});
  driver.Gone("NotificationBanner/Row", 10);
  driver.Tap("expedition_haunted_woods/button");
  driver.Wait(Format("\"{0} Lv.*\"", woods->Data().name));
  driver.Back();
  driver.Tap("expedition_haunted_woods/collectButton");
  driver.Wait("\"Tap to collect\"");
  for (int i = 0; i < 10 && driver.Sees("\"Tap to collect\""); ++i) {
    driver.Tap("\"Tap to collect\"");
    driver.Run(1);
  }
  EXPECT_EQ(Today(Quests::ExpeditionCollect), camps + 1);
  EXPECT_EQ(Today(Quests::CollectGold), goldCounted + Me().Gold() - gold);
}

// A chest won and opened in the treasury counts for the day's chests.
TEST_F(QuestCountersTest, AChestOpenedInTheTreasuryCountsForTheDay) {
  StartFromSave(LATE_SAVE);
  const Ref<UnlockableChest> chest = GetContainer().Resolve<PlayerChestManager>().AddChest(
      MakeRef<PlayerChest>(ObjectRarity::Common, 2, ChestFaction::All));
  LoadScene("HomeScene");
  driver.Run(1);
  const int32_t opened = Today(Quests::OpenChest);
  MapScreensManager::Instance()->ShowTreasury();
  driver.Wait("\"Treasury\"");
  driver.Tap("\"UNLOCK\"");
  driver.Skip(TimeSpan::FromSeconds(chest->GetRemainingTimeToUnlockMs() / 1000 + 60));
  driver.Tap("\"READY!\"");
  driver.Tap("\"Tap to open\"");
  driver.Tap("\"Tap to collect\"");
  driver.Gone("\"Tap to collect\"");
  EXPECT_EQ(Today(Quests::OpenChest), opened + 1);
}

}  // namespace
}  // namespace velmora
