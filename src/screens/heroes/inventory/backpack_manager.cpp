/*
 * Shows the player's orbs or stored artifacts in one scrolling grid, chosen by two toggles. A
 * toggle switched on, or a change in the player's inventory, leads to ReloadScreenData, which
 * reads the toggles and fills the grid through ShowOrbs or ShowArtifacts. Each list keeps its own
 * pool of cells under the same grid, so each of them first hides the other's cells and sets the
 * cell size and gap anew. Cells are reused from one filling to the next and never removed here.
 */
#include "screens/heroes/inventory/backpack_manager.h"

#include "core/collections/sort.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/toggle.h"
#include "engine/layout/layout_groups.h"
#include "game/data/artifacts/artifact_data.h"
#include "game/data/enums/object_rarity.h"
#include "game/heroes/artifacts/player_artifacts_manager.h"
#include "game/heroes/character.h"
#include "game/heroes/evolution_item_data.h"
#include "game/player/player.h"
#include "game/rewards/records/player_reward.h"
#include "game/save/collection/player_consumable_item.h"
#include "game/save/player_data.h"
#include "screens/ui/artifacts/artifact_cells.h"
#include "screens/ui/artifacts/upgrade_artifact_popup.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "screens/ui/motion/scroll_rect_extension_methods.h"
#include "screens/ui/rewards/reward_cell.h"
#include "screens/ui/sliders/character_fractioned_progress.h"

namespace velmora {

void BackpackManager::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("ScrollView", scrollView);
  b("GridContainer", gridContainer);
  b("OrbsToggle", orbsToggle);
  b("ArtifactsToggle", artifactsToggle);
  b("upgradeArtifactPopup", upgradeArtifactPopup);
  b("emptyStateText", emptyStateText);
  b("orbTemplate", orbTemplate);
  b("artifactTemplate", artifactTemplate);
  b("OnTabSelectionChanged", &BackpackManager::OnTabSelectionChanged);
}

void BackpackManager::OnEnabled() {
  ModalPopup::OnEnabled();
  // Without a player at this moment nothing is heard, and the next enabling tries again.
  if (const Ref<Player> player = LocalPlayer())
    UntilDisabled().Add(player->onPlayerInventoryChanged, &BackpackManager::ReloadScreenData);
}

void BackpackManager::OnTabSelectionChanged(bool isSelected) {
  // The toggle that goes off is ignored, so a change of tab fills the grid once, for the tab that
  // came on.
  if (isSelected) ReloadScreenData();
}

// Only moves the toggle; the cells are filled by ReloadScreenData, which goes by the toggles and
// not by the tab passed here.
void BackpackManager::ShowTab(Tabs tab) {
  switch (tab) {
    case Tabs::Artifacts:
      artifactsToggle->SetOn(true);
      break;
    case Tabs::Orbs:
      orbsToggle->SetOn(true);
      break;
  }
}

void BackpackManager::ReloadScreenData() {
  // Every reload starts at the top again, including one caused by an inventory change while the
  // player is scrolling.
  ScrollRectExtensionMethods::ScrollToTop(*scrollView);
  if (!LocalPlayer()) return;
  if (orbsToggle->IsOn()) {
    ShowOrbs();
  } else if (artifactsToggle->IsOn()) {
    ShowArtifacts();
  }
}

void BackpackManager::ShowOrbs() {
  for (const auto& cell : artifactCells) cell->SetActive(false);
  gridContainer->SetCellSize({180, 240});
  gridContainer->SetGap({10, 10});
  std::vector<Ref<EvolutionItemData>> orbs;
  for (const Ref<EvolutionItemData>& stock : LocalPlayer()->Data().evolutionItems) {
    // An entry can remain in the save with a value of 0; it gets no cell.
    if (stock->value > 0) orbs.push_back(stock);
  }
  // The kind that CompareToRarity ranks higher comes first, and kinds of equal rarity follow by
  // name. Equal names keep the order they have in the save, because the sort is stable.
  StableSort(orbs, [](const Ref<EvolutionItemData>& a, const Ref<EvolutionItemData>& b) {
    const int32_t rarity = CompareToRarity(a->CharacterRarity(), b->CharacterRarity());
    if (rarity != 0) return rarity > 0;
    return a->itemName < b->itemName;
  });
  for (size_t i = 0; i < orbs.size(); ++i) {
    // The pool grows only when it is too short: with 3 cells and 5 orbs, the last two passes each
    // make one, and the first three reuse what is there.
    if (i >= orbCells.size()) orbCells.push_back(Instantiate<RewardEvoItemCell>(orbTemplate, gridContainer->Object()));
    const Weak<RewardEvoItemCell>& cell = orbCells[i];
    cell->SetActive(true);
    cell->LoadReward(LocalPlayer(), MakeRef<PlayerReward>(RewardType::evoItem, 0, orbs[i]->itemID), false);
    ShowRecruitProgress(*cell, orbs[i]->itemID);
    // The cells are the backpack's own: each is heard once, whatever orb it shows.
    UntilDestroyed().Add(cell->onRewardPressed, &BackpackManager::OrbPressed);
  }
  // Cells left over from a longer list are hidden. With 5 cells and 2 orbs, those at index 2 to 4
  // go off.
  for (size_t i = orbs.size(); i < orbCells.size(); ++i) orbCells[i]->SetActive(false);
  emptyStateText->SetText(orbs.empty() ? "No Orbs" : "");
}

void BackpackManager::ShowArtifacts() {
  for (const auto& cell : orbCells) cell->SetActive(false);
  gridContainer->SetCellSize({150, 150});
  gridContainer->SetGap({-10, -10});
  std::vector<PlayerArtifactsManager::InventoryArtifact> stored =
      LocalPlayer()->ArtifactsManager().GetInventoryArtifacts({}, false);
  // Rarity decides first, then name, then stars in falling order, so of two artifacts with the
  // same name and rarity the one with 5 stars stands before the one with 3.
  StableSort(stored, [](const auto& a, const auto& b) {
    const int32_t rarity = CompareToRarity(a.artifact->rarity, b.artifact->rarity);
    if (rarity != 0) return rarity > 0;
    if (a.artifact->itemName != b.artifact->itemName) return a.artifact->itemName < b.artifact->itemName;
    return a.artifact->Stars() > b.artifact->Stars();
  });
  for (size_t i = 0; i < stored.size(); ++i) {
    if (i >= artifactCells.size()) {
      const auto made = Instantiate<SelectionGridArtifactCell>(artifactTemplate, gridContainer->Object());
      // Subscribed where the cell is made, not where it is filled, so a reused cell still reports
      // a press once. ArtifactPressed asks the cell for its artifact, so the handler stays right
      // whatever the cell shows.
      made->onCellPressed.Add(this, &BackpackManager::ArtifactPressed);
      artifactCells.push_back(made);
    }
    artifactCells[i]->SetActive(true);
    artifactCells[i]->Init(stored[i].item, stored[i].artifact, {}, ArtifactPositions::Head, false);
  }
  for (size_t i = stored.size(); i < artifactCells.size(); ++i) artifactCells[i]->SetActive(false);
  emptyStateText->SetText(stored.empty() ? "No Artifacts" : "");
}

// A kind that joins for its orbs and that the player lacks counts towards its recruit, or offers it.
void BackpackManager::ShowRecruitProgress(RewardEvoItemCell& cell, int32_t baseId) {
  const Weak<CharacterFractionedProgressView> progress = cell.Object().GetInChildren<CharacterFractionedProgressView>();
  // The progress view is optional in the orb's template; a cell without one simply shows the orb.
  if (!progress) return;
  if (!IsRecruitableForOrbs(*LocalPlayer(), baseId)) {
    // Needed because the cell is reused: it may still show the progress of the kind it held
    // before.
    progress->Hide();
    return;
  }
  UntilDestroyed().Add(progress->OnHeroRecruited, &BackpackManager::ReloadScreenData);
  // The player has no such hero to pass in, so a character is created from the base id for the
  // view to work with.
  progress->InitWithCharacter(
      Character::CreateWithBaseInitials(baseId),
      MakeRef<CharacterFractionedProgressViewModel>(*localPlayerProvider, *analytics, *recruitAlerts));
}

// The orbs of a kind lead to the ways of getting more of them.
void BackpackManager::OrbPressed(RewardCell& cell) {
  // A cell that holds no reward has no item id to look up, so the press is ignored.
  if (!cell.MyReward()) return;
  if (const Weak<MapScreensManager> screens = MapScreensManager::NullableInstance())
    screens->ShowGetMoreEvoItems(cell.MyReward()->itemId);
}

void BackpackManager::ArtifactPressed(SelectionGridArtifactCell& cell) {
  upgradeArtifactPopup->LoadWithArtifact(LocalPlayer(), cell.Artifact(), {}, ArtifactPositions::Head, false);
}

void BackpackManager::BackgroundTapped() {
  // While the upgrade popup is open the tap belongs to it alone; passing it on as well would let
  // the backpack beneath react to the same tap.
  if (upgradeArtifactPopup->IsActive()) return upgradeArtifactPopup->BackgroundTapped();
  ModalPopup::BackgroundTapped();
}

}  // namespace velmora
