// The army screen's bottom: the inventory used on a hero's place, and the strip of picked heroes.
#include "screens/party/party_mgmt_manager.h"

#include <algorithm>

#include "game/data/enums/purchaseable_item_types.h"
#include "game/progress/mines/mine.h"
#include "game/progress/revive/revive_timing_manager.h"
#include "game/session/i_game_flow.h"
#include "game/session/i_save_game_service.h"
#include "screens/party/party_mgmt_selected_panel.h"
#include "screens/ui/heroes_grid/all_heroes_visuals.h"
#include "screens/ui/inventory/i_backpack.h"

namespace velmora {

void PartyMgmtManager::SelectedHeroesChanged() {
  if (!selectedHeroesPanel->hasSelectedCharacters()) selectedHeroesPanel->Object().SetActive(false);
  if (!Object().IsActive() || isChallengeMode) return;
  UpdateBottom();
  RefreshPanels();
}

void PartyMgmtManager::UpdateBottom() {
  if (!inventory) return;
  const bool picking = selectedHeroesPanel->Object().IsActiveSelf() && selectedHeroesPanel->hasSelectedCharacters();
  inventory->Object().SetActive(!isChallengeMode && !isFillingHerePanel && !picking);
}

void PartyMgmtManager::UseInventoryOn(PartyMgmtPanel& panel, PartyMgmtCell& cell) {
  const Ref<Mine>& mine = panel.GetMine();
  // A mine that others may attack answers only while the game can talk to them.
  if (mine && mine->IsOnlineMine() && !gameFlow->AllowOnlineInteractions()) {
    cell.SayOver("Loading...", Color::WHITE);
    return;
  }
  if (!inventory->SelectedCharacter(cell.GetCharacter(), Weak<SceneObject>(&cell.Object()))) return;
  if ((panel.Status() == CharacterWorldStatus::Mining && mine) || panel.Status() == CharacterWorldStatus::DedOvoArena ||
      panel.Status() == CharacterWorldStatus::TrainingGrounds) {
    StoreAssignments(panel.Status(), panel.Location());
  } else {
    // What the item did is kept at once.
    saveGameService->RequestSaveGame(false);
  }
  RefreshPanels();
  allHeroesVisuals->RefreshData();
}

void PartyMgmtManager::DecorateCell(PartyMgmtCell& cell) const {
  const Ref<Character>& hero = cell.GetCharacter();
  // A hero that heals by itself under the label it is seen by shows its health; a trainee of the training grounds,
  // while their panel is shown, shows its training bar instead of its experience.
  bool showHealth = hero && ReviveTimingManager::IsHealingLabel(hero->CurrHealthLabel());
  const bool trainingGroundsShown = std::ranges::any_of(presentedPanels, [](const Weak<PartyMgmtPanel>& panel) {
    return panel && panel->Status() == CharacterWorldStatus::TrainingGrounds;
  });
  bool showExperience = !(hero && hero->Status() == CharacterWorldStatus::TrainingGrounds && trainingGroundsShown);
  CellInventorySelection chosen;
  if (inventory && inventory->IsActive() && inventory->isItemSelected()) {
    const auto [category, item] = inventory->GetCurrSelection();
    // Of the categories, only the XP items are used on heroes.
    chosen = {.chosen = true,
              .category = category == InventoryCategory::XP ? std::optional(PurchaseableItemTypes::XP) : std::nullopt,
              .item = item};
  }
  cell.SetInventorySelection(chosen);
  if (hero && chosen.chosen) {
    const InventoryCellInfo info = inventory->GetCharacterInfo(hero.Get());
    cell.SetInfo(info.caption, info.color);
    showHealth = info.showHealth;
    showExperience = info.showExperience;
  }
  cell.SetBars(showHealth, showExperience);
}

void PartyMgmtManager::OpenInventorySubscreen(InventoryCategory category) {
  if (category == InventoryCategory::Book) {
    if (bookOfHeroes) bookOfHeroes->Show();
  } else if (backpack) {
    backpack->ShowBackpack();
  }
}

void PartyMgmtManager::ShowBackpack(std::optional<BackpackTabs> tab) {
  if (!backpack) return;
  backpack->ShowBackpack();
  if (tab) backpack->ShowTab(*tab);
}

}  // namespace velmora
