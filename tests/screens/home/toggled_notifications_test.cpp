/*
 * Drives the home screen with a new player and compares its notification marks with the game data
 * behind them. Each test changes the state through the game's own managers and data, runs the
 * driver for a moment, and then asks what is on screen. The order matters: the player is started
 * before anything is resolved or changed, and HomeScene is loaded before the first look.
 */
#include <gmock/gmock.h>

#include "core/di/container.h"
#include "core/signals/signal_bus.h"
#include "game/player/economy/gold_system.h"
#include "game/player/player.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/progress/story/stars_flags.h"
#include "game/save/chests/player_chest.h"
#include "game/save/player_data.h"
#include "game/save/shops/player_fort_data.h"
#include "game/save/shops/player_fort_item_data.h"
#include "game/services/ads/i_ads_manager.h"
#include "game/session/signals/general_signals.h"
#include "game/shop/treasury/player_chest_manager.h"
#include "game/shop/unlockable_chest.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

class ToggledNotificationsTest : public ScreenTest {};

// Back on the episode map, the way to the kingdom says what waits there, and stops saying it once it is taken.
TEST_F(ToggledNotificationsTest, TheKingdomButtonMarksAReadyChestUntilItIsOpened) {
  StartNewPlayer();
  IGameProgressManager& progress = GetContainer().Resolve<IGameProgressManager>();
  // The kingdom button checked below depends on the story, so a new player first completes the
  // stage that unlocks the kingdom.
  progress.CompleteStage(
      {.stageID = progress.Milestones().kingdomSceneUnlockStageId, .starsFlags = StarsFlags::StageCompleted});
  PlayerChestManager& chests = GetContainer().Resolve<PlayerChestManager>();
  const Ref<UnlockableChest> chest = chests.AddChest(MakeRef<PlayerChest>(ObjectRarity::Common, 1, ChestFaction::All));
  ASSERT_TRUE(chest);
  LoadScene("HomeScene");
  driver.Run(1);
  ASSERT_TRUE(driver.Sees("kingdomButton"));
  EXPECT_FALSE(driver.Sees("kingdomTreasuryMark")) << "a chest that has not started is not ready";

  chest->StartUnlocking();
  driver.Skip(TimeSpan::FromHours(1));
  driver.Run(0.5);
  EXPECT_TRUE(driver.Sees("kingdomTreasuryMark"));
  const Ref<PlayerForgeData>& forge = Me().Data().forgeData;
  // The forge's stock is not set up here, so its mark is compared with the data: no forge data, or
  // nothing to collect, means no mark.
  EXPECT_EQ(driver.Sees("kingdomForgeMark"), forge && forge->AvailableItemToCollect() != nullptr);
  TakePicture(driver, "home_kingdom_marks");

  // The chest is taken straight out of the manager, with no opening screen or reward in between.
  chests.RemoveChestIfExists(chest);
  driver.Run(0.5);
  EXPECT_FALSE(driver.Sees("kingdomTreasuryMark"));
}

// The chest shop's free chest marks the shop's button from the moment the stock turns over until it is taken.
TEST_F(ToggledNotificationsTest, TheShopButtonMarksAFreeChestOfTheShop) {
  StartNewPlayer();
  Me().Data().treasuryData->ResetNextUpdateTime({}, false, "", false);
  LoadScene("HomeScene");
  driver.Run(0.5);
  EXPECT_FALSE(driver.Sees("shopBadge"));

  GoldSystem::RotateTreasuryDataIfNeeded(Me(), true, false);
  driver.Run(0.2);
  PlayerTreasuryData& treasury = *Me().Data().treasuryData;
  const Ref<PlayerFortItemData> free = treasury.AvailableItemToCollect();
  ASSERT_TRUE(free);
  EXPECT_TRUE(driver.Sees("shopBadge"));

  // The next free one takes an advert.
  free->OnItemPurchased();
  // The purchase was made on the item itself, so the test announces it on the bus.
  GetContainer().Resolve<IProjectContextSignalBus>().Fire<ShopChestPurchasedSignal>();
  driver.Run(0.2);
  // With a "summon" advert ready the badge stays; without one it goes.
  EXPECT_EQ(driver.Sees("shopBadge"), GetContainer().Resolve<IAdsManager>().IsAdReady("summon"));
  while (free->CanPurchase()) free->OnItemPurchased();
  // The item can no longer be purchased, so the badge must be gone whether or not an advert is
  // ready.
  GetContainer().Resolve<IProjectContextSignalBus>().Fire<ShopChestPurchasedSignal>();
  driver.Run(0.2);
  EXPECT_FALSE(driver.Sees("shopBadge"));
}

}  // namespace
}  // namespace velmora
