#include <gmock/gmock.h>

#include "core/di/container.h"
#include "core/signals/signal_bus.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/battle/battle.h"
#include "game/battle/battle_info.h"
#include "game/battle/battle_type.h"
#include "game/battle/flow/i_battle_orchestrator.h"
#include "game/data/heroes/character_data.h"
#include "game/heroes/character.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"
#include "game/maps/expeditions/expedition.h"
#include "game/maps/expeditions/expedition_manager.h"
#include "game/player/player.h"
#include "game/progress/markers/marker_service.h"
#include "game/progress/mines/mine.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/rewards/generation/chests/i_chest_structures_manager.h"
#include "game/session/scenes/scene_messages.h"
#include "screens/maps_view/episode/unlockables/chest_unlockable_extender.h"
#include "screens/maps_view/episode/unlockables/unlockable.h"
#include "screens/maps_view/map_buildings/mines_manager.h"
#include "screens/maps_view/map_buildings/upgrade_mine_dialog.h"
#include "support/log_capture.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

TEST(UnlockableIdTest, ReadsRowColumnAndMapOrLogsTheId) {
  const auto location = UnlockablesManager::ConvertIdToLocation("12,7:3");
  ASSERT_TRUE(location.has_value());
  EXPECT_EQ(*location, OverworldLocation(12, 7, 3));
  LogCapture log;
  for (const char* bad : {"12;7:3", "12,7", "a,7:3", "12,7:3x", ""}) {
    EXPECT_FALSE(UnlockablesManager::ConvertIdToLocation(bad).has_value()) << bad;
  }
  EXPECT_THAT(log.errors, testing::Contains(testing::HasSubstr("12;7:3 is not in the expected format")));
}

TEST(UnlockableAssetsTest, PicksAPictureByTenLevels) {
  const struct {
    int32_t level, image;
  } cases[] = {{0, 1}, {9, 1}, {10, 2}, {55, 6}, {99, 10}, {100, 10}, {-5, 1}, {300, 10}};
  for (const auto& each : cases) {
    EXPECT_EQ(UnlockableAssets::ImageForUnlockableLevel(each.level), each.image) << each.level;
  }
  EXPECT_EQ(SimpleUnlockConditionToString(StageStateCondition::OnArriveToStage), "reach");
  EXPECT_EQ(SimpleUnlockConditionToString(StageStateCondition::OnCompleteStage), "complete");
}

class UnlockablesSceneTest : public ScreenTest {
 protected:
  Unlockable& Find(const std::string& id) const {
    SceneObject& root = GetContainer().Resolve<engine::SceneManager>().Find("HomeScene")->Root();
    for (const Weak<Unlockable>& each : root.GetAllInChildren<Unlockable>()) {
      if (each->UnlockableID() == id) return *each;
    }
    throw std::runtime_error("no unlockable " + id);
  }
  // A new player who has won the vale up to its third stage, whose bandits' chest stands by it, at home on the vale.
  void ShowTheValeWithItsChest() {
    driver.Allow("dedovo-event-initSession");
    StartNewPlayer();
    WinStoryUpTo("90f11708-a900-5d7b-8d21-487c24705d44");
    GetContainer().Resolve<HomeSceneMessage>().input = HomeSceneInputDto{.episodeIdToShow = 0};
    LoadScene("HomeScene");
    driver.Run(1.5);
  }
  void ShowHauntedWoods() {
    GetContainer().Resolve<HomeSceneMessage>().input = HomeSceneInputDto{.episodeIdToShow = 1};
    LoadScene("HomeScene");
  }
  int32_t SavedCount(const std::string& id) {
    int32_t count = 0;
    for (const auto& saved : GetContainer().Resolve<IGameProgressManager>().UnlockablesProgressData()) {
      count += saved.unlockableId == id;
    }
    return count;
  }
};

// The forest mine of the haunted woods opens with its stage: it is saved once, made for the player and marked new
// until the first tap; the camp further on stays locked and says which stage opens it.
TEST_F(UnlockablesSceneTest, AMineOpensWithItsStageAndIsNewUntilTapped) {
  StartNewPlayer();
  const std::string mineStage =
      GetContainer().Resolve<IGameProgressManager>().StageIdForKingdomMineUnlock(KingdomStructureMineType::Forest);
  WinStoryUpTo(mineStage);
  ShowHauntedWoods();
  driver.Run(1.5);
  TakePicture(driver, "episode_unlockables");

  Unlockable& mine = Find("11,6:2");
  EXPECT_EQ(mine.CurrentState(), UnlockableState::Ready);
  EXPECT_EQ(SavedCount("11,6:2"), 1);
  const Ref<Mine> made = Me().TryGetMine(OverworldLocation(11, 6, 2));
  ASSERT_TRUE(made != nullptr);

  Unlockable& camp = Find("0,0:6");
  EXPECT_EQ(camp.CurrentState(), UnlockableState::Locked);
  EXPECT_EQ(camp.TooltipText(), "To unlock the Haunted Woods Expedition, complete stage 1-8!");
  camp.OnClicked();
  EXPECT_EQ(camp.CurrentState(), UnlockableState::Locked);

  // A second look does not save it again, and the mark holds until the tap; the mine wears its level's picture.
  made->SetLevel(55);
  ShowHauntedWoods();
  driver.Run(1.5);
  EXPECT_EQ(Find("11,6:2").CurrentState(), UnlockableState::Ready);
  EXPECT_EQ(SavedCount("11,6:2"), 1);
  EXPECT_TRUE(driver.Sees("11,6:2/button/picture"));
  EXPECT_EQ(Find("11,6:2").Object().Find("button/picture")->Get<engine::Image>()->GetSprite()->Address(),
            "explore/structures/mine_6");
  EXPECT_EQ(made->Status(), MineStatus::Locked) << "still new";
  driver.Allow("Mine");
  Find("11,6:2").OnClicked();
  EXPECT_EQ(Find("11,6:2").CurrentState(), UnlockableState::Unlocked);
  EXPECT_FALSE(GetContainer().Resolve<MarkerService>().IsMarked("11,6:2"));
  EXPECT_EQ(made->Status(), MineStatus::NotWorking);
  EXPECT_TRUE(made->IsPlayerOwned());
}

// A mine stands shut on the map, with a record of its own, until its stage is won. One that opened in an earlier run
// (its mark of new gone with that run) is the player's as soon as its map shows it, idle until heroes guard it, so
// that the army's tab has its panel before it is ever tapped.
TEST_F(UnlockablesSceneTest, AMineOpenedInAnEarlierRunIsThePlayersWhenItsMapShows) {
  StartNewPlayer();
  ShowHauntedWoods();
  driver.Run(1.5);
  const OverworldLocation at(11, 6, 2);
  EXPECT_EQ(Find("11,6:2").CurrentState(), UnlockableState::Locked);
  const Ref<Mine> mine = Me().TryGetMine(at);
  ASSERT_TRUE(mine != nullptr);
  EXPECT_EQ(mine->Status(), MineStatus::Locked);
  EXPECT_FALSE(Me().HasMineThatCanGrow()) << "a shut mine has no panel";

  WinStoryUpTo(
      GetContainer().Resolve<IGameProgressManager>().StageIdForKingdomMineUnlock(KingdomStructureMineType::Forest));
  GetContainer().Resolve<IGameProgressManager>().SaveUnlockablesProgress(UnlockableType::Mine, "11,6:2");
  ShowHauntedWoods();
  driver.Run(1.5);
  EXPECT_EQ(Find("11,6:2").CurrentState(), UnlockableState::Unlocked);
  EXPECT_EQ(mine->Status(), MineStatus::NotWorking);
  EXPECT_TRUE(mine->IsPlayerOwned());
  EXPECT_TRUE(Me().HasMineThatCanGrow());
  EXPECT_EQ(SavedCount("11,6:2"), 1);
}

// A mine and a camp on the map wear the picture of their level, and take up the next one as soon as the upgrade
// dialog raises it; an upgrade of another place changes neither.
TEST_F(UnlockablesSceneTest, AMineAndACampShowTheirLevelAndTakeUpAnUpgradeAtOnce) {
  StartNewPlayer();
  WinStoryUpTo(
      GetContainer().Resolve<IGameProgressManager>().StageIdForKingdomMineUnlock(KingdomStructureMineType::Forest));
  ShowHauntedWoods();
  driver.Run(1.5);
  const auto picture = [&](const std::string& id) {
    return Find(id).Object().Find("button/picture")->Get<engine::Image>()->GetSprite()->Address();
  };
  const Ref<Mine> mine = Me().TryGetMine(OverworldLocation(11, 6, 2));
  ASSERT_TRUE(mine != nullptr);
  const Ref<Expedition> camp = Me().GetExpeditionManager().GetExpedition(6);
  ASSERT_TRUE(camp != nullptr);
  mine->SetLevel(19);
  camp->SetAutoExploreLevel(19);
  ShowHauntedWoods();
  driver.Run(1.5);
  EXPECT_EQ(picture("11,6:2"), "explore/structures/mine_2");
  EXPECT_EQ(picture("0,0:6"), "explore/structures/camp_2@Grass");
  TakePicture(driver, "episode_unlockables_levels");

  auto& scenes = GetContainer().Resolve<engine::SceneManager>();
  const Weak<UpgradeMineDialog> dialog = scenes.FindFirst<MinesManager>()->UpgradeDialog();
  ASSERT_TRUE(dialog);
  Me().AddGold(1000000);
  driver.Allow("Pending");  // the milestone's bonus
  dialog->LoadWithMine(mine, false);
  driver.Run(0.5);
  dialog->OnUpgradeClickedHandler();  // as the button would, were the castle high enough
  driver.Run(0.5);
  ASSERT_EQ(mine->Level(), 20);
  EXPECT_EQ(picture("11,6:2"), "explore/structures/mine_3");
  EXPECT_EQ(picture("0,0:6"), "explore/structures/camp_2@Grass");

  scenes.Find("HomeScene")
      ->GetContainer()
      .Resolve<ISceneContextSignalBus>()
      .Fire(ExpeditionUpgradedSignal{Me().GetExpeditionManager().GetExpedition(12)});
  camp->SetAutoExploreLevel(20);
  driver.Run(0.1);
  EXPECT_EQ(picture("0,0:6"), "explore/structures/camp_2@Grass") << "another expedition's upgrade";
  dialog->LoadWithExpedition(camp, false);
  driver.Run(0.5);
  dialog->OnUpgradeClickedHandler();
  driver.Run(0.5);
  ASSERT_EQ(camp->AutoExploreLevel(), 21);
  EXPECT_EQ(picture("0,0:6"), "explore/structures/camp_3@Grass");
}

// The bandits' chest by the vale's third stage: a tap offers a battle for it at the story's energy; once used it stands
// empty, and a tap says when new chests come. A battle of another chest leaves it be.
TEST_F(UnlockablesSceneTest, AChestIsFoughtForOnceUntilTheNextReset) {
  ShowTheValeWithItsChest();
  TakePicture(driver, "chest_on_map");
  Unlockable& chest = Find("0,0:1");
  EXPECT_EQ(chest.CurrentState(), UnlockableState::Ready);
  auto& extender = *chest.Object().Get<ChestUnlockableExtender>();
  const Ref<BattleInfo> battle = extender.CreateBattleInfo();
  ASSERT_TRUE(battle);
  EXPECT_EQ(battle->battleType, BattleType::ChestBattle);
  EXPECT_EQ(battle->energyCostOverride, 6);
  EXPECT_EQ(battle->externalBattleId, 1);
  EXPECT_FALSE(battle->RemainingEnemyArmies().empty());

  chest.OnClicked();
  driver.Run(1);
  TakePicture(driver, "chest_battle");
  EXPECT_EQ(GetContainer().Resolve<IBattleOrchestrator>().CurrBattleInfo()->battleType, BattleType::ChestBattle);

  auto& chests = GetContainer().Resolve<IChestStructuresManager>();
  const auto other = extender.CreateBattleInfo();
  other->externalBattleId = 2;
  extender.HandleBattleEvent(BattleInfoResult::Victory, other);
  EXPECT_TRUE(chests.IsChestStructureReady(1));
  chests.MarkChestStructureUsed(1);
  driver.Back();
  driver.Run(0.5);
  chest.OnClicked();
  EXPECT_THAT(chest.TooltipShown(), testing::StartsWith("New chests in: <color=#"));
}

// The chest battle is fought by copies set in a row: the story party's own places, as the player arranged them, stay
// as they were; a victory's experience still lands on the heroes who fought, on their own records.
TEST_F(UnlockablesSceneTest, AChestBattleKeepsTheFormationAndPaysTheHeroesWhoFought) {
  ShowTheValeWithItsChest();
  auto& progress = GetContainer().Resolve<IGameProgressManager>();
  const auto party = progress.GetStoryParty(EpisodeType::Story, progress.GetActiveEpisodeIndex(EpisodeType::Story));
  ASSERT_FALSE(party.members.empty());
  // A formation of the player's own, from the last slot backwards.
  std::map<int32_t, std::pair<int32_t, CharacterWorldStatus>> formation;
  std::map<int32_t, int32_t> xpBefore;
  for (size_t i = 0; i < party.members.size(); ++i) {
    const Ref<Character>& hero = party.members[i];
    hero->SetPosition(static_cast<int32_t>(Player::PARTY_MAX_SIZE - 1 - i));
    formation[hero->SerialId()] = {hero->Position(), hero->Status()};
    xpBefore[hero->SerialId()] = hero->Data()->TotalXp();
  }

  auto& extender = *Find("0,0:1").Object().Get<ChestUnlockableExtender>();
  const Ref<BattleInfo> battle = extender.CreateBattleInfo();
  ASSERT_TRUE(battle);
  for (const Ref<Character>& hero : party.members) {
    EXPECT_EQ(std::pair(hero->Position(), hero->Status()), formation[hero->SerialId()]) << hero->SerialId();
  }
  const auto fighters = battle->localPlayer->Party();
  ASSERT_EQ(fighters.size(), party.members.size());
  for (size_t i = 0; i < fighters.size(); ++i) {
    EXPECT_EQ(fighters[i]->SerialId(), party.members[i]->SerialId());
    EXPECT_EQ(fighters[i]->Position(), static_cast<int32_t>(i));
    EXPECT_NE(fighters[i].Get(), party.members[i].Get());
  }

  // The guards fall and every hero stands.
  battle->enemyPlayerLosses = battle->enemyPlayer->Party();
  extender.HandleBattleEvent(BattleInfoResult::Victory, battle);
  driver.Run(1);
  for (const Ref<Character>& hero : party.members) {
    EXPECT_GT(hero->Data()->TotalXp(), xpBefore[hero->SerialId()]) << hero->SerialId();
    EXPECT_EQ(hero->Position(), formation[hero->SerialId()].first);
  }
  EXPECT_FALSE(GetContainer().Resolve<IChestStructuresManager>().IsChestStructureReady(1));
}

// The map heals whoever it looks at. The chest's battle is looked at where wounds stay, or its guards and the party
// would heal between their blows: the farm boy and a bandit would trade blows until the battle's action limit and the
// chest would be lost as a retreat.
TEST_F(UnlockablesSceneTest, AChestBattleKeepsItsWoundsAndEnds) {
  ShowTheValeWithItsChest();
  auto& contexts = GetContainer().Resolve<IPlayerViewingContextManager>();
  ASSERT_EQ(contexts.CurrentContext().healthBehaviour, ContextHealthBehaviour::Heal);

  Find("0,0:1").OnClicked();
  driver.Run(1);
  const Ref<BattleInfo> battle = GetContainer().Resolve<IBattleOrchestrator>().CurrBattleInfo();
  ASSERT_TRUE(battle);
  EXPECT_EQ(contexts.CurrentContext().healthBehaviour, ContextHealthBehaviour::DontHeal);
  const Ref<Character>& fighter = battle->localPlayer->Party().front();
  fighter->SetCurrHealth(fighter->MaxHealth() / 2);
  fighter->RefreshStats();
  EXPECT_EQ(fighter->CurrHealth(), fighter->MaxHealth() / 2);
  fighter->FullHeal();

  Battle engine;
  engine.PrepareForQuickBattle(battle);
  while (!engine.RunQuickBattleAction()) {
  }
  EXPECT_NE(battle->result, BattleInfoResult::Retreat);
  EXPECT_LT(battle->recordedActions.size(), 1000u);
}

}  // namespace
}  // namespace velmora
