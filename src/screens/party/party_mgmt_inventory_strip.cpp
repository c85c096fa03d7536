/*
 * Links the inventory, the backpack and the book of heroes to the army screen. Choosing an item
 * raises onSelectionChanged, cells then take their captions and bars from Describe, and a tap on a
 * place reaches UseOn, which applies the item, has the result kept and raises onUsed.
 */
#include "screens/party/party_mgmt_inventory_strip.h"

#include "game/data/enums/character_world_status.h"
#include "game/data/enums/purchaseable_item_types.h"
#include "game/progress/mines/mine.h"
#include "game/session/i_game_flow.h"
#include "game/session/i_save_game_service.h"
#include "screens/party/party_mgmt_panel.h"
#include "screens/ui/inventory/i_backpack.h"
#include "screens/ui/inventory/inventory_visuals.h"
#include "screens/ui/stack/presentable_screen.h"

namespace velmora {

// Each of the three may be absent from the scene, which is why the methods that show or switch
// them test for null first.
void PartyMgmtInventoryStrip::Bind(Binder& b) {
  b.Optional("inventory", inventory);
  b.Optional("backpack", backpack);
  b.Optional("bookOfHeroes", bookOfHeroes);
}

void PartyMgmtInventoryStrip::OnCreated() {
  if (!inventory) return;
  inventory->onInventoryItemSelectionChanged.Add(this, [this] { onSelectionChanged(); });
  inventory->onOpenSubscreenPressed.Add(this, &PartyMgmtInventoryStrip::OpenSubscreen);
}

void PartyMgmtInventoryStrip::SetShown(bool shown) {
  if (inventory) inventory->Object().SetActive(shown);
}

void PartyMgmtInventoryStrip::SelectCategory(InventoryCategory category, bool shouldExpand) {
  if (inventory) inventory->SelectCategory(category, shouldExpand);
}

// An item left selected in a hidden inventory does not count.
bool PartyMgmtInventoryStrip::IsChoosing() const {
  return inventory && inventory->IsActive() && inventory->isItemSelected();
}

CellInventorySelection PartyMgmtInventoryStrip::Selection() const {
  if (!IsChoosing()) return {};
  const auto [category, item] = inventory->GetCurrSelection();
  // Of the categories, only the XP items are used on heroes.
  return {.chosen = true,
          .category = category == InventoryCategory::XP ? std::optional(PurchaseableItemTypes::XP) : std::nullopt,
          .item = item};
}

void PartyMgmtInventoryStrip::Describe(PartyMgmtCell& cell, bool& showHealth, bool& showExperience) const {
  const Ref<Character>& hero = cell.GetCharacter();
  // With nothing chosen or no hero in the cell, both flags keep the values the caller worked out;
  // otherwise the inventory replaces them.
  if (!hero || !IsChoosing()) return;
  const InventoryCellInfo info = inventory->GetCharacterInfo(hero.Get());
  cell.SetInfo(info.caption, info.color);
  showHealth = info.showHealth;
  showExperience = info.showExperience;
}

// Call it while IsChoosing holds, since the inventory is taken as present here.
void PartyMgmtInventoryStrip::UseOn(PartyMgmtPanel& panel, PartyMgmtCell& cell) {
  const Ref<Mine>& mine = panel.GetMine();
  // A mine that others may attack answers only while the game can talk to them.
  if (mine && mine->IsOnlineMine() && !gameFlow->AllowOnlineInteractions()) {
    cell.SayOver("Loading...", Color::WHITE);
    return;
  }
  // When the inventory does not take the hero, nothing is stored and onUsed stays silent.
  if (!inventory->SelectedCharacter(cell.GetCharacter(), Weak<SceneObject>(&cell.Object()))) return;
  // A Mining panel without a mine falls to the plain save below.
  if ((panel.Status() == CharacterWorldStatus::Mining && mine) || panel.Status() == CharacterWorldStatus::DedOvoArena ||
      panel.Status() == CharacterWorldStatus::TrainingGrounds) {
    storeAssignments(panel.Status(), panel.Location());
  } else {
    // What the item did is kept at once.
    saveGameService->RequestSaveGame(false);
  }
  onUsed();
}

void PartyMgmtInventoryStrip::ShowBookOfHeroes() {
  if (bookOfHeroes) bookOfHeroes->Show();
}

void PartyMgmtInventoryStrip::OpenSubscreen(InventoryCategory category) {
  if (category == InventoryCategory::Book) {
    ShowBookOfHeroes();
  } else if (backpack) {
    backpack->ShowBackpack();
  }
}

// Without a tab the backpack opens on whichever one it picks itself.
void PartyMgmtInventoryStrip::ShowBackpack(std::optional<BackpackTabs> tab) {
  if (!backpack) return;
  backpack->ShowBackpack();
  if (tab) backpack->ShowTab(*tab);
}

}  // namespace velmora
