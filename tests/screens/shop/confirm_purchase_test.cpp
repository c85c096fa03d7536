#include <gmock/gmock.h>

#include "core/di/container.h"
#include "core/text/format.h"
#include "engine/driver/screen_reader.h"
#include "engine/render/sprite_graphics.h"
#include "engine/scene/scene_manager.h"
#include "game/backend/connection/i_internet_connection_manager.h"
#include "game/data/artifacts/artifact_data.h"
#include "game/data/consts/tile_consts.h"
#include "game/data/data_loader.h"
#include "game/heroes/evolution_item_data.h"
#include "game/maps/overworld/map_ids.h"
#include "game/player/economy/gold_system.h"
#include "game/player/items/consumable_item_data.h"
#include "game/player/items/item_ids.h"
#include "game/player/player.h"
#include "game/progress/mines/mine.h"
#include "game/rewards/records/player_reward.h"
#include "game/save/places/player_mine_data.h"
#include "game/save/player_data.h"
#include "game/save/shops/player_tavern_data.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "screens/shop/shop/confirm_purchase.h"
#include "screens/shop/shop/shop_item.h"
#include "screens/ui/artifacts/upgrade_artifact_popup.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "screens/ui/rewards/reward_cell.h"
#include "screens/ui/sliders/hero_orbs_slider.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

using ItemType = PurchaseableItemTypes;

// Paid for with the forge's hammers, as the forge's slots are.
struct HammerPricedItem : ConsumableItemData, IConsumableCurrency {
  PurchaseCurrency Currency() const override { return PurchaseCurrency::ConsumableItem; }
  int32_t Price() const override { return 8; }
  PurchaseableItemTypes PurchasableType() const override { return ItemType::Collectible; }
  int32_t ConsumableItemId() const override { return ConsumableItemSystem::ITEM_ID_HAMMER; }
};

class ConfirmPurchaseTest : public ScreenTest {
 protected:
  using ScreenTest::ScreenTest;

  static constexpr OverworldLocation ARENA_MINE{10, 6, MAP_ID_GOLDEN_VALE7};

  void SetUp() override {
    StartNewPlayer();
    LoadScene("HomeScene");
    const Weak<SceneObject> shown = driver.Show("shop/confirm_purchase");
    ASSERT_TRUE(shown);
    dialog = shown->GetInChildren<ConfirmPurchase>(Search::IncludeInactive);
    ASSERT_TRUE(dialog);
    Me().AddDiamonds(100);
  }

  static Ref<ConsumableItemData> Protection() {
    return DataLoader::GetAnyInventoryItemData(ItemType::TileItem, ConsumableItemSystem::ITEM_ID_BUILDING_PROTECTION);
  }

  Weak<ConfirmPurchase> dialog;
};

// Whatever keeps the protection from the building gives back what it cost and takes the bought items away again.
TEST_F(ConfirmPurchaseTest, AProtectionThatCannotReachItsBuildingIsRefundedAndSaysWhy) {
  struct Case {
    OverworldLocation location;
    bool online;
    const char* error;
  };
  for (const auto& [location, online, error] : {
           Case{GameConsts::Tiles::Mines::MINE_LOCATION_E1, true, ConfirmPurchase::ERROR_LOCAL_MAP},
           Case{ARENA_MINE, false, ConfirmPurchase::ERROR_NOT_CONNECTED},
           // Online, but in no league of that map.
           Case{ARENA_MINE, true, ConfirmPurchase::ERROR_TRY_AGAIN},
       }) {
    SCOPED_TRACE(error);
    driver.Allow(error);
    driver.SetOnline(online);
    // The game finds out that it has lost the connection by testing it.
    GetContainer().Resolve<IInternetConnectionManager>().RefreshConnectionStatusIfNeeded(true);
    driver.Run(2);
    const int64_t diamonds = Me().Diamonds();
    dialog->ShowConfirmPurchase(Protection(), location);
    driver.Run(1);
    driver.Tap("confirmPurchase/buy");
    driver.Wait(std::string("\"") + ConfirmPurchase::ERROR_PREFIX + error + "\"");
    EXPECT_EQ(Me().Diamonds(), diamonds);
    EXPECT_EQ(Me().ItemAmount(ItemType::TileItem, ConsumableItemSystem::ITEM_ID_BUILDING_PROTECTION), 0);
    dialog->Close();
    driver.Run(1);
  }
}

// A protection bought when the game stopped before the building took it is still held: the next one uses it without
// paying, and a refusal keeps it held rather than paying it back.
TEST_F(ConfirmPurchaseTest, AProtectionHeldFromBeforeIsUsedWithoutPayingAndKeptWhenRefused) {
  Me().AddItemToInventory(ItemType::TileItem, ConsumableItemSystem::ITEM_ID_BUILDING_PROTECTION, 1);
  driver.Allow(ConfirmPurchase::ERROR_LOCAL_MAP);
  const int64_t diamonds = Me().Diamonds();
  dialog->ShowConfirmPurchase(Protection(), GameConsts::Tiles::Mines::MINE_LOCATION_E1);
  driver.Run(1);
  driver.Wait(std::string("\"") + ConfirmPurchase::USE_HELD_TEXT + "\"");
  TakePicture(driver, "confirm_purchase_held");
  driver.Tap("confirmPurchase/buy");
  driver.Wait(std::string("\"") + ConfirmPurchase::ERROR_PREFIX + ConfirmPurchase::ERROR_LOCAL_MAP + "\"");
  EXPECT_EQ(Me().Diamonds(), diamonds);
  EXPECT_EQ(Me().ItemAmount(ItemType::TileItem, ConsumableItemSystem::ITEM_ID_BUILDING_PROTECTION), 1);
}

// Each protection that a building has had makes the next one dearer by one price, and the amount is not the player's.
TEST_F(ConfirmPurchaseTest, AMinesProtectionCostsOnePriceMoreForEachItHasHad) {
  const Ref<ConsumableItemData> protection = Protection();
  Me().GetOrCreatePlayerMine(ARENA_MINE)->MineData()->protectionItemCount = 2;
  dialog->ShowConfirmPurchase(protection, ARENA_MINE);
  driver.Run(1);
  EXPECT_EQ(dialog->SelectedAmount(), 3);
  driver.Wait(std::string("\"") + std::to_string(protection->Price() * 3) + "\"");
  driver.Gone("confirmPurchase/amounts");
  driver.Wait("confirmPurchase/maxValue");
  dialog->Close();
  driver.Run(1);

  // Anywhere else the dialog is the plain one.
  dialog->ShowConfirmPurchase(protection);
  driver.Run(1);
  EXPECT_EQ(dialog->SelectedAmount(), 1);
}

// An item paid for in another item says how many of that item are still missing, whatever amount was chosen.
TEST_F(ConfirmPurchaseTest, AnItemPaidInHammersNamesTheHammersThatAreMissing) {
  auto item = MakeRef<HammerPricedItem>();
  item->itemName = "Anvil Rental";
  item->type = ItemType::ResetSkills;
  item->itemID = 9990;
  Me().AddItemToInventory(ItemType::Collectible, ConsumableItemSystem::ITEM_ID_HAMMER, 5);
  dialog->ShowConfirmPurchase(item);
  driver.Run(1);
  // The dialog's showing is counted by the item's name.
  EXPECT_THAT(Files::Read(Folders::Data() / "logs" / "analytics-product.jsonl").ValueOr(""),
              testing::ContainsRegex(R"("event":"ConfirmPurchase","fields":\{[^}]*"ItemName":"Anvil Rental")"));
  driver.Tap("confirmPurchase/buy");
  driver.Wait("\"My lord, we need 3 more Hammers\"");
  EXPECT_EQ(Me().ItemAmount(ItemType::Collectible, ConsumableItemSystem::ITEM_ID_HAMMER), 5);
}

// The tavern's orbs show how far they would take their hero; an artifact stands in place of the shop's cell with its
// stats and the number the player holds. Anything else shows neither.
class ConfirmPurchaseAtEachSizeTest : public ConfirmPurchaseTest,
                                      public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  ConfirmPurchaseAtEachSizeTest() : ConfirmPurchaseTest(DateTime::Now(), GetParam().first, GetParam().second) {}
};

TEST_P(ConfirmPurchaseAtEachSizeTest, TheTavernsOrbsShowTheirHerosProgressAndAnArtifactItsStats) {
  GoldSystem::RefreshTavernDataIfNeeded(Me(), true);
  const PlayerTavernData& tavern = *Me().Data().tavernData;
  ASSERT_FALSE(tavern.availableTavernPurchases.empty());
  ASSERT_FALSE(tavern.availableArtifactPurchases.empty());
  const auto shown = [](auto* part) { return part && part->Object().IsActive(); };
  const auto slider = dialog->Object().GetInChildren<HeroOrbsSlider>(Search::IncludeInactive);
  const auto cell = dialog->Object().GetInChildren<RewardItemCell>(Search::IncludeInactive);
  const auto params = dialog->Object().GetInChildren<ArtifactParamsList>(Search::IncludeInactive);
  const auto preview = dialog->Object().GetInChildren<ShopItem>(Search::IncludeInactive);
  ASSERT_TRUE(slider && cell && params && preview);

  const Ref<EvolutionItemData> orbs = tavern.availableTavernPurchases.front();
  dialog->ShowConfirmPurchase(orbs);
  driver.Run(1);
  EXPECT_TRUE(shown(slider.Get()));
  EXPECT_TRUE(shown(preview.Get()));
  EXPECT_FALSE(shown(cell.Get()));
  const std::string size = Format("_{0}x{1}", GetParam().first, GetParam().second);
  TakePicture(driver, "confirm_purchase_orbs" + size);
  dialog->Close();
  driver.Run(1);

  const Ref<ArtifactData> artifact = tavern.availableArtifactPurchases.front();
  dialog->ShowConfirmPurchase(artifact);
  driver.Run(1);
  EXPECT_FALSE(shown(slider.Get()));
  EXPECT_FALSE(shown(preview.Get()));
  EXPECT_TRUE(shown(cell.Get()));
  EXPECT_TRUE(shown(params.Get()));
  EXPECT_TRUE(driver.Sees("\"x0\"")) << "none held yet";
  TakePicture(driver, "confirm_purchase_artifact" + size);
  dialog->Close();
  driver.Run(1);

  dialog->ShowConfirmPurchase(Protection());
  driver.Run(1);
  EXPECT_FALSE(shown(slider.Get()));
  EXPECT_FALSE(shown(cell.Get()));
  EXPECT_FALSE(shown(params.Get()));
  EXPECT_TRUE(shown(preview.Get()));
}

INSTANTIATE_TEST_SUITE_P(Sizes, ConfirmPurchaseAtEachSizeTest,
                         testing::Values(std::pair{750, 1334}, std::pair{720, 1600}));

// A skin that the shop offers shows its hero dressed in it, where the dialog asked for a picture named as the skin.
TEST_F(ConfirmPurchaseTest, ASkinOfTheShopShowsItsHeroInIt) {
  const auto cell = dialog->Object().GetInChildren<RewardItemCell>(Search::IncludeInactive);
  ASSERT_TRUE(cell);
  const auto skins = DataLoader::GetSkinsData();
  ASSERT_FALSE(skins.empty());
  for (const Ref<ArtifactData>& skin : skins) {
    SCOPED_TRACE(skin->itemName);
    dialog->ShowConfirmPurchase(MakeRef<ArtifactData>(*skin, std::nullopt));
    driver.Run(1);
    ASSERT_TRUE(cell->Object().IsActive());
    const Weak<SceneObject> icon = cell->Object().Find("icon");
    ASSERT_TRUE(icon);
    const SpriteRef& sprite = icon->Get<Image>()->GetSprite();
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Address(), "stills/" + skin->spriteName);
    EXPECT_EQ(TakeErrors(), "");
    dialog->Close();
    driver.Run(1);
  }
}

// Gold bought in the shop rises from the purchase button and counts up in the top bar, which stands over the shop and
// its dialog where the player sees it.
TEST_F(ConfirmPurchaseTest, BoughtGoldRisesFromTheButtonAndCountsUpInTheTopBarOverTheShop) {
  const int64_t gold = Me().Gold();
  MapScreensManager::NullableInstance()->ShowCoinsShop();
  driver.Wait("\"Pile of Gold\"");
  driver.Run(1);
  driver.Tap("\"50\"");
  driver.Wait("shop/confirmPurchase/buy");
  driver.Run(1);
  driver.Tap("shop/confirmPurchase/buy");
  driver.Run(0.2);
  const auto risen = driver.GetEngine().Scenes().ActiveScene()->Root().GetAllInChildren<QuickRewardCell>();
  ASSERT_EQ(risen.size(), 1u);
  EXPECT_EQ(risen[0]->MyReward()->rewardType, RewardType::gold);
  EXPECT_EQ(risen[0]->MyReward()->amount, Me().Gold() - gold);
  const engine::ScreenReader reader(driver.GetEngine());
  const auto box = reader.Find("shop/confirmPurchase/window");
  ASSERT_FALSE(box.empty());
  EXPECT_TRUE(risen[0]->Object().IsWithin(*box[0].object));
  for (const char* bar : {"topPanel/Node/rtl/Gold", "topPanel/Node/rtl/Diamond"}) {
    const auto seen = reader.Find(bar);
    ASSERT_FALSE(seen.empty()) << bar;
    EXPECT_FALSE(seen[0].coveredBy) << bar << " is under " << seen[0].coveredBy->Name();
  }
  driver.Run(2);
  TakePicture(driver, "confirm_purchase_gold");
  EXPECT_TRUE(driver.Sees(Format("\"{0:n0}\"", Me().Gold())));
}

}  // namespace
}  // namespace velmora
