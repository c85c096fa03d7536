/*
 * Plays the army screen's inventory as a player would, by taps on shown texts and object paths,
 * and checks the items held, the hero's growth and the views on the panel. A test mostly gives the
 * player items first, then opens the army, picks a category or an item, and taps the hero's place.
 * The driver has to run for a moment after a tap before the outcome can be read. Items and energy
 * are read from the player, not from the screen, so a check covers what was really spent.
 */
#include <gmock/gmock.h>

#include "core/di/container.h"
#include "engine/controls/toggle.h"
#include "engine/effects/particle_emitter.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/data/consts/energy_consts.h"
#include "game/data/data_loader.h"
#include "game/heroes/character.h"
#include "game/player/energy/i_player_energy_manager.h"
#include "game/player/items/consumable_item_data.h"
#include "game/player/player.h"
#include "game/save/collection/player_consumable_item.h"
#include "screens/heroes/altars/altar_views.h"
#include "screens/heroes/altars/rank_up_altar_view_model.h"
#include "screens/party/i_party_mgmt_ui_controller.h"
#include "screens/shop/shop/shop_manager.h"
#include "screens/ui/inventory/inventory_visuals.h"
#include "screens/ui/inventory/visual_effects_store.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

// The army screen's inventory, with a new player and its one hero.
class InventoryTest : public ScreenTest {
 protected:
  void SetUp() override {
    StartNewPlayer();
    // OpenArmy finds this scene by name and resolves the party controller from its container, so
    // it must be loaded first.
    LoadScene("HomeScene");
  }

  Ref<Character> Hero() const { return Me().AllCharacters().front(); }

  static Ref<ConsumableItemData> Item(const std::string& name) {
    for (const Ref<ConsumableItemData>& data : DataLoader::GetConsumbaleItems()) {
      if (data->itemName == name) return data;
    }
    // ADD_FAILURE records the failure but doesn't leave the method. Callers use the result at
    // once, so the name has to match an item of the data exactly.
    ADD_FAILURE() << "no item " << name;
    return {};
  }

  int32_t Held(const std::string& name) const {
    const Ref<ConsumableItemData> data = Item(name);
    // The player's stock is asked for by type and id together, not by name.
    return Me().ItemAmount(data->type, data->itemID);
  }

  Weak<InventoryVisuals> OpenArmy() {
    // The steps depend on each other: the formation must be up before its tabs can be tapped, and
    // the hero's place must be in view before the inventory is opened over it. The pointer
    // returned may be empty, so tests assert it before use.
    driver.GetEngine().Scenes().Find("HomeScene")->GetContainer().Resolve<IPartyMgmtUIController>().ShowFormation();
    driver.Wait("\"Inventory\"");
    // The new player's hero waits in the reserves.
    driver.Tap("\"Reserves\"");
    driver.Run(0.3);
    driver.Tap("inventory/Row/stateToggle");
    driver.Run(0.3);
    return driver.GetEngine().Scenes().FindFirst<InventoryVisuals>();
  }

  // The titles of the views shown, in order.
  static std::vector<std::string> Shown(const InventoryVisuals& panel) {
    std::vector<std::string> titles;
    for (const Weak<ConsumableItemVisual>& view : panel.ListItems()) {
      // Views that are not needed stay in the list but inactive, so they are skipped here.
      if (!view->IsActiveSelf()) continue;
      // A view without item data stands for a category. Its real title is not read, so categories
      // can be counted here but not told apart.
      titles.push_back(view->ItemData() ? view->ItemData()->itemName : "category");
    }
    return titles;
  }

  void TapCategory(const std::string& title) {
    // The tap goes by shown text, so this serves for items such as "XP Scroll" as well as for
    // categories.
    driver.Tap("\"" + title + "\"");
    driver.Run(0.3);
  }
};

TEST_F(InventoryTest, TheLevelUpPoolLevelsTheTappedHeroWithItsItemsAndStaysChosen) {
  Me().AddItemToInventory(*Item("XP Pouch"), 20);
  const Weak<InventoryVisuals> panel = OpenArmy();
  ASSERT_TRUE(panel);
  // Read before the taps, as the pool is used on the hero straight away.
  const int32_t level = Hero()->Level();
  TapCategory("Level Up");
  ASSERT_EQ(panel->GetCurrSelection().first, InventoryCategory::XP);
  EXPECT_TRUE(driver.Sees("\"Need * XP\"")) << "the hero's place says what its next level needs";
  driver.Tap("PartyMgmtPanel/Grid/r0");
  driver.Run(3);
  // How many pouches a level takes depends on the data, so the test asks for a gain and a cost but
  // for no exact number.
  EXPECT_GT(Hero()->Level(), level);
  EXPECT_LT(Held("XP Pouch"), 20);
  EXPECT_EQ(panel->GetCurrSelection().first, InventoryCategory::XP) << "the pool stays chosen for the next hero";
}

// What a hero's place shows while something is chosen: its health only under a label that heals by itself, its
// experience always, and the words of the choice.
TEST_F(InventoryTest, AHerosPlaceShowsHealthOnlyUnderAHealingLabelAndAlwaysItsExperience) {
  Me().AddItemToInventory(*Item("XP Pouch"), 20);
  const Weak<InventoryVisuals> panel = OpenArmy();
  ASSERT_TRUE(panel);
  TapCategory("Level Up");
  const Ref<Character> hero = Hero();
  // The panel is asked directly, without a tap on the hero, so nothing is spent by these checks.
  InventoryCellInfo info = panel->GetCharacterInfo(hero.Get());
  EXPECT_FALSE(info.showHealth);
  EXPECT_TRUE(info.showExperience);
  EXPECT_TRUE(info.highlight);
  EXPECT_THAT(info.caption, testing::StartsWith("Need "));

  // The hero is otherwise unchanged: switching its health label alone turns the health bar on, and
  // the caption and experience stay as they were.
  for (const std::string label : {"Campaigns", "G_Campaign"}) {
    hero->SetCurrHealthLabel(label);
    info = panel->GetCharacterInfo(hero.Get());
    EXPECT_TRUE(info.showHealth) << label;
    EXPECT_TRUE(info.showExperience) << label;
    EXPECT_THAT(info.caption, testing::StartsWith("Need ")) << label;
  }
  // An empty place is a valid question: it gets no health and no caption, yet still reports
  // experience.
  const InventoryCellInfo nobody = panel->GetCharacterInfo(nullptr);
  EXPECT_FALSE(nobody.showHealth);
  EXPECT_TRUE(nobody.showExperience);
  EXPECT_EQ(nobody.caption, "");
}

TEST_F(InventoryTest, AnItemIsUsedOnTheHeroAndOneIsSpent) {
  Me().AddItemToInventory(*Item("XP Scroll"), 2);
  const Weak<InventoryVisuals> panel = OpenArmy();
  ASSERT_TRUE(panel);
  const int32_t xp = Hero()->TotalXp();
  TapCategory("Level Up");
  // Expanding swaps the pool for its single items, so that one scroll can be chosen by itself. The
  // wait makes sure the list is there before the next tap.
  driver.Tap("ConsumableItemVisual/expand");
  driver.Wait("\"XP Bag\"");
  TapCategory("XP Scroll");
  driver.Tap("PartyMgmtPanel/Grid/r0");
  driver.Run(1);
  EXPECT_EQ(Held("XP Scroll"), 1);
  // Total experience is compared and not the level, so the item's value must arrive in full even
  // if the hero levels up on the way.
  EXPECT_EQ(Hero()->TotalXp(), xp + Item("XP Scroll")->ItemValue());
}

// The experience sparkles over the hero's place it went to, and is gone a few seconds later.
TEST_F(InventoryTest, ExperienceUsedOnAHeroSparklesOverItsPlaceForAWhile) {
  Me().AddItemToInventory(*Item("XP Scroll"), 1);
  ASSERT_TRUE(OpenArmy());
  const auto sparks = [this] {
    int count = 0;
    const auto scene = driver.GetEngine().Scenes().Find("PartyMgmtScene");
    for (const Weak<engine::ParticleEmitter>& emitter : scene->Root().GetAllInChildren<engine::ParticleEmitter>()) {
      // The closing slash limits the count to what lies below the first place; a neighbour whose
      // name merely begins with r0 would not match.
      if (emitter->Object().Path().find("Grid/r0/") != std::string::npos) count += emitter->ParticleCount();
    }
    return count;
  };
  TapCategory("Level Up");
  driver.Tap("ConsumableItemVisual/expand");
  driver.Wait("\"XP Bag\"");
  TapCategory("XP Scroll");
  EXPECT_EQ(sparks(), 0);
  driver.Tap("PartyMgmtPanel/Grid/r0");
  driver.Run(0.6);
  EXPECT_GT(sparks(), 0);
  // The effect has already run for 0.6 seconds, so after its full length it is over with that much
  // to spare.
  driver.Run(VisualEffectsStore::EFFECT_SECONDS);
  EXPECT_EQ(sparks(), 0);
}

// Special is never chosen: its items open at once. A reset stone shows among both kinds; what is spent shows nowhere.
TEST_F(InventoryTest, EachCategoryListsItsOwnItemsThatThePlayerHolds) {
  Me().AddItemToInventory(*Item("Memory Stone"), 1);
  Me().AddItemToInventory(*Item("XP Scroll"), 1);
  Me().AddItemToInventory(*Item("Energy Refill"), 1);
  Me().AddItemToInventory(*Item("XP Pouch"), 1);
  // One pouch was added and one is taken away, so the count is zero and neither list may show it.
  Me().SubtractItemFromInventory(*Item("XP Pouch"), {}, 1);
  const Weak<InventoryVisuals> panel = OpenArmy();
  ASSERT_TRUE(panel);
  EXPECT_EQ(Shown(*panel), std::vector<std::string>(4, "category"));
  TapCategory("Special");
  EXPECT_TRUE(driver.Sees("\"Special Items\""));
  // The items of this category are listed without a choice being made, unlike the level-up pool,
  // which is selected by its tap.
  EXPECT_FALSE(panel->isItemSelected());
  EXPECT_THAT(Shown(*panel), testing::UnorderedElementsAre("Memory Stone", "Energy Refill"));
  // The special items have taken the place of the categories, so the way to "Level Up" leads back
  // through the first level.
  driver.Tap("inventory/Row/back");
  driver.Run(0.3);
  TapCategory("Level Up");
  driver.Tap("ConsumableItemVisual/expand");
  driver.Wait("\"XP Bag\"");
  EXPECT_THAT(Shown(*panel), testing::UnorderedElementsAre("Memory Stone", "XP Scroll"));
}

TEST_F(InventoryTest, AnEnergyPotionOnFullEnergyIsKeptAndNothingStaysChosen) {
  Me().AddItemToInventory(*Item("Energy Refill"), 1);
  IPlayerEnergyManager& energy = Me().GetEnergyManagerProvider().GetEnergyManager(EnergyType::World);
  // Filled up beforehand, so the potion would have no effect and must be refused with a message.
  energy.RefillEnergy();
  const Weak<InventoryVisuals> panel = OpenArmy();
  ASSERT_TRUE(panel);
  TapCategory("Special");
  TapCategory("Energy Refill");
  driver.Wait("\"My lord, your energy is already maxed out\"");
  EXPECT_EQ(Held("Energy Refill"), 1);
  EXPECT_FALSE(panel->isItemSelected());
  driver.Tap("\"Ok\"");
  driver.Run(0.5);
  // All energy is used up, so the same potion now leads to the question. The special items are
  // still listed, which is why the category isn't tapped again.
  energy.UseEnergy(energy.EnergyRemaining());
  TapCategory("Energy Refill");
  driver.Wait("\"My lord, use potion to refill energy?\"");
  driver.Tap("\"Ok\"");
  driver.Run(0.5);
  EXPECT_EQ(Held("Energy Refill"), 0);
  EXPECT_TRUE(energy.IsCapped());
}

TEST_F(InventoryTest, APotionSpentWhileItsQuestionStoodFillsNothing) {
  const Ref<ConsumableItemData> potion = Item("Energy Refill");
  Me().AddItemToInventory(*potion, 1);
  IPlayerEnergyManager& energy = Me().GetEnergyManagerProvider().GetEnergyManager(EnergyType::World);
  energy.UseEnergy(energy.EnergyRemaining());
  ASSERT_TRUE(OpenArmy());
  TapCategory("Special");
  TapCategory("Energy Refill");
  driver.Wait("\"My lord, use potion to refill energy?\"");
  // The last potion goes while the question is open. Agreeing must look at the stock again: energy
  // stays at 0 and the count doesn't fall below 0.
  Me().SubtractItemFromInventory(*potion, nullptr, 1);
  driver.Tap("\"Ok\"");
  driver.Run(0.5);
  EXPECT_EQ(energy.EnergyRemaining(), 0);
  EXPECT_EQ(Held("Energy Refill"), 0);
}

// At the cap of its rank the hero asks for a rank-up, which its card takes to the rank-up altar.
TEST_F(InventoryTest, TheLevelUpPoolOnAHeroThatCannotGrowSaysWhy) {
  Me().AddItemToInventory(*Item("XP Pouch"), 5);
  const Ref<Character> hero = Hero();
  // Set before the army is opened, so that the hero's place already asks for the rank-up when the
  // pool is chosen.
  hero->SetLevel(hero->MaxLevel());
  const Weak<InventoryVisuals> panel = OpenArmy();
  ASSERT_TRUE(panel);
  TapCategory("Level Up");
  EXPECT_TRUE(driver.Sees("\"Need rank up\""));
  driver.Tap("PartyMgmtPanel/Grid/r0");
  driver.Wait("\"My lord, level cap reached.*To level up, we need to rank up first.\"");
  // A refused use costs nothing: all five pouches are still there.
  EXPECT_EQ(Held("XP Pouch"), 5);
  driver.Tap("\"RANK UP\"");
  driver.Wait("\"Rank Up Altar\"");
  const auto altar = driver.GetEngine().Scenes().FindFirst<RankUpAltarView>();
  ASSERT_TRUE(altar);
  // The altar must open for the hero that was tapped, not merely open.
  EXPECT_EQ(altar->BaseViewModel().TargetCharacter(), hero);
}

// The shop stands after the views at every level, also after those made for a long list, and opens the shop of items.
TEST_F(InventoryTest, TheShopStandsLastAndOpensTheShopOfItems) {
  int32_t listed = 0;
  for (const Ref<ConsumableItemData>& data : DataLoader::GetConsumbaleItems()) {
    // These two types are the ones the expanded level-up list shows, so the count is the least
    // number of views to expect there.
    if (data->type != PurchaseableItemTypes::XP && data->type != PurchaseableItemTypes::ResetSkills) continue;
    Me().AddItemToInventory(*data, 1);
    ++listed;
  }
  // The panel starts with four category views. A longer list makes it add views, and those could
  // end up behind the shop.
  ASSERT_GT(listed, 4) << "more items than categories, so that views are made";
  const Weak<InventoryVisuals> panel = OpenArmy();
  ASSERT_TRUE(panel);
  const Weak<SceneObject> shop = panel->Object().Find("shop");
  ASSERT_TRUE(shop);
  // Indices start at 0, so among six children the last has index 5. Hidden views are children too
  // and must also stand before the shop.
  const auto isLast = [&] { return shop->SiblingIndex() == shop->Parent()->ChildCount() - 1; };
  EXPECT_TRUE(isLast());
  TapCategory("Level Up");
  driver.Tap("ConsumableItemVisual/expand");
  driver.Wait("\"XP Bag\"");
  EXPECT_GE(Shown(*panel).size(), static_cast<size_t>(listed));
  EXPECT_TRUE(isLast());
  panel->ShopPressed();
  driver.Run(1);
  const Weak<ShopManager> opened = driver.GetEngine().Scenes().FindFirst<ShopManager>();
  ASSERT_TRUE(opened);
  EXPECT_TRUE(opened->IsActive());
}

}  // namespace
}  // namespace velmora
