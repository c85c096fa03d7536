// The army screen's bottom: the inventory used on a hero's place, and the strip of picked heroes.
#include <algorithm>

#include "game/progress/revive/revive_timing_manager.h"
#include "screens/party/party_mgmt_inventory_strip.h"
#include "screens/party/party_mgmt_manager.h"
#include "screens/party/party_mgmt_placement.h"
#include "screens/party/party_mgmt_selected_panel.h"
#include "screens/party/party_mgmt_tabs.h"

namespace velmora {

void PartyMgmtManager::SelectedHeroesChanged() {
  if (!selectedHeroesPanel->hasSelectedCharacters()) selectedHeroesPanel->Object().SetActive(false);
  if (!Object().IsActive() || IsChallengeMode()) return;
  UpdateBottom();
  tabs->RefreshPanels();
}

void PartyMgmtManager::UpdateBottom() {
  const bool picking = selectedHeroesPanel->Object().IsActiveSelf() && selectedHeroesPanel->hasSelectedCharacters();
  inventoryStrip->SetShown(!IsChallengeMode() && !placement->IsFillingHerePanel() && !picking);
}

void PartyMgmtManager::DecorateCell(PartyMgmtCell& cell) const {
  const Ref<Character>& hero = cell.GetCharacter();
  // A hero that heals by itself under the label it is seen by shows its health; a trainee of the training grounds,
  // while their panel is shown, shows its training bar instead of its experience.
  bool showHealth = hero && ReviveTimingManager::IsHealingLabel(hero->CurrHealthLabel());
  const bool trainingGroundsShown = tabs->Shows(CharacterWorldStatus::TrainingGrounds);
  bool showExperience = !(hero && hero->Status() == CharacterWorldStatus::TrainingGrounds && trainingGroundsShown);
  cell.SetInventorySelection(inventoryStrip->Selection());
  inventoryStrip->Describe(cell, showHealth, showExperience);
  cell.SetBars(showHealth, showExperience);
}

}  // namespace velmora
