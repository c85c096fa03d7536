#include <gmock/gmock.h>

#include "core/di/container.h"
#include "engine/scene/scene_manager.h"
#include "game/battle/armies/auto_battle_system.h"
#include "game/battle/battle_info.h"
#include "game/data/enums/purchaseable_item_types.h"
#include "game/player/chests/player_chest_provider.h"
#include "game/player/items/item_ids.h"
#include "game/player/player.h"
#include "game/rewards/presentation/i_victory_animation_manager.h"
#include "game/rewards/records/player_reward.h"
#include "game/session/i_local_player_provider.h"
#include "game/shop/treasury/player_chest_manager.h"
#include "game/shop/unlockable_chest.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

// A chest won in a battle goes to the treasury and is shown in its preview before the victory goes on.
class VictoryChestTest : public ScreenTest {
 protected:
  void SetUp() override {
    StartNewPlayer();
    // Past the lessons of the first stage and of the treasury, which keep the back key while they play.
    PassLessons({TutorialType::Stage, TutorialType::Treasury1, TutorialType::Treasury2});
    LoadScene("HomeScene");
  }

  PlayerChestManager& Chests() const { return GetContainer().Resolve<PlayerChestManager>(); }
  IVictoryAnimationManager& Presentation() const {
    return *GetContainer().Resolve<IVictoryAnimationManagerProvider>().Get().Value();
  }

  // A battle won, with a mystery chest picked up on the board, which turns into a chest of the forest.
  void WinAChest() {
    const Ref<Player> me = GetContainer().Resolve<ILocalPlayerProvider>().LocalPlayer();
    const auto enemy = MakeRef<Player>(AutoBattleSystem::GenerateArmyCharacterData(std::vector{2}, 1, 1, 0), false);
    const auto battle = MakeRef<BattleInfo>(me, enemy, nullptr, BattleScenery::Woods);
    battle->result = BattleInfoResult::Victory;
    battle->collectedRewards.push_back(PlayerChestProvider::CreateMysteryChestReward());
    Presentation().PresentBattleWon(battle, 0);
    driver.Wait("\"We won!\"");
    driver.Run(1.5);
    driver.Tap("tapToSkip");
    driver.Wait("\"Mystery Chest\"");
    driver.Run(1.5);
    driver.Tap("\"Tap to collect\"");
    driver.Wait("\"TAP TO COLLECT\"");
    driver.Run(0.5);
  }
};

TEST_F(VictoryChestTest, AChestWonIsPreviewedInTheTreasuryAndTheVictoryEndsWhenItIsMovedThere) {
  WinAChest();
  TakePicture(driver, "victory_chest_preview");
  EXPECT_TRUE(driver.Sees("\"* Forest Chest\""));
  EXPECT_FALSE(driver.Sees("\"We won!\"")) << "the victory waits beneath";
  ASSERT_EQ(Chests().ChestCount(), 1);
  driver.Back();
  driver.Gone("\"TAP TO COLLECT\"");
  driver.Run(2);
  EXPECT_FALSE(Presentation().IsPlaying());
  EXPECT_EQ(Chests().ChestCount(), 1) << "it waits in its slot";
}

TEST_F(VictoryChestTest, AChestWonAndOpenedAtOnceWithKeysPresentsItsContents) {
  WinAChest();
  const Ref<UnlockableChest> won = Chests().ChestData().unlockableChests.front();
  Me().AddItemToInventory(PurchaseableItemTypes::InstantItem, ConsumableItemSystem::INSTANT_ITEM_CHEST_ID,
                          won->GetKeysToUnlock());
  driver.Tap("keysButton");
  driver.Gone("\"TAP TO COLLECT\"");
  EXPECT_EQ(Chests().ChestCount(), 0);
  EXPECT_TRUE(Presentation().IsPlaying());
  driver.Wait("\"* Forest Chest\"");
  driver.Run(2);
  TakePicture(driver, "victory_chest_opened");
}

}  // namespace
}  // namespace velmora
