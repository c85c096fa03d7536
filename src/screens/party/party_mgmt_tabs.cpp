// The army screen's tabs: which show, the panels of each, the reserves' pages and the collect-all button.
#include "screens/party/party_mgmt_manager.h"

#include <algorithm>

#include "engine/controls/scroll_view.h"
#include "game/maps/expeditions/expedition.h"
#include "game/maps/expeditions/expedition_manager.h"
#include "game/party/army_works.h"
#include "game/party/training_grounds/i_training_grounds_controller.h"
#include "game/player/player.h"
#include "game/progress/mines/mine.h"
#include "game/progress/unlocks/i_unlock_conditions_manager.h"
#include "game/session/i_game_flow.h"
#include "screens/party/collect_all_button_controller.h"
#include "screens/party/party_mgmt_buildings.h"
#include "screens/party/party_mgmt_selected_panel.h"
#include "screens/party/party_mgmt_widgets.h"
#include "screens/party/party_upgrade_badges.h"
#include "screens/ui/heroes_grid/all_heroes_visuals.h"

namespace velmora {

void PartyMgmtManager::RefreshPresentedPanels() {
  // A hero joined or left the roster while the screen was open. A recruit is told of before it is placed in the
  // reserves, so the grid sorts once the roster has settled.
  isGridSortPending = true;
  RefreshRequirements();
}

void PartyMgmtManager::ForceToggleTab(PartyMgmtTab tab) {
  // Kept for the next showing too, when the screen is hidden and its tabs tell nobody.
  if (filterPanel->ClickOnFilter(tab)) {
    selectedTab = tab;
  } else {
    filterPanel->ResetToDefaultFilter();
  }
}

bool PartyMgmtManager::ShouldShowFilter(const PartyMgmtFilterButton& filter) const {
  const Ref<Player> player = LocalPlayer();
  for (const CharacterWorldStatus status : filter.Statuses()) {
    switch (status) {
      case CharacterWorldStatus::Party:
      case CharacterWorldStatus::Reserves:
        return true;
      case CharacterWorldStatus::Mining:
        return ArmyWorks::HasShownMine(*player, filter.MapIds());
      case CharacterWorldStatus::Exploring:
        return player->GetExpeditionManager().HasAnyUnlockedExpedition();
      case CharacterWorldStatus::TrainingGrounds:
        return unlockConditions->IsUnlocked(UnlockItemType::TrainingGrounds) && trainingGrounds->IsInitialized();
      case CharacterWorldStatus::DedOvoArena:
        return unlockConditions->IsUnlocked(UnlockItemType::DedOvoArena);
      default:
        continue;
    }
  }
  return false;
}

void PartyMgmtManager::ReloadAvailableFilters() {
  for (const Weak<PartyMgmtFilterButton>& filter : filterPanel->Filters()) {
    filter->Object().SetActive(ShouldShowFilter(*filter));
  }
  UpdateFilterBadges();
  const auto chosen = std::ranges::find_if(filterPanel->Filters(), [this](const Weak<PartyMgmtFilterButton>& filter) {
    return filter->TabType() == selectedTab && filter->Object().IsActiveSelf();
  });
  if (chosen == filterPanel->Filters().end()) selectedTab = PartyMgmtTab::Main;
}

void PartyMgmtManager::UpdateFilterBadges() {
  const Ref<Player> player = LocalPlayer();
  for (const Weak<PartyMgmtFilterButton>& filter : filterPanel->Filters()) {
    if (filter->Object().IsActiveSelf() && filter->Notification()) {
      filter->Notification()->UpdateNotification(*player, *filter);
    }
  }
}

Weak<PartyMgmtPanel> PartyMgmtManager::AddPanel(const TemplateRef& prefab) {
  const Weak<PartyMgmtPanel> panel = Instantiate<PartyMgmtPanel>(prefab, panelsContainer);
  // A panel without a place of its own shows where the fight it is chosen for takes place.
  panel->UpdateBattleScenery(challengeScenery);
  panel->onCellActionPressed = [this](PartyMgmtPanel& pressed, PartyMgmtCell& cell, PartyMgmtCellAction action) {
    handleCellActionPressed(pressed, cell, action);
  };
  panel->isCharacterSelected = [this](const Character& hero) {
    return selectedHeroesPanel->isCharacterSelected(&hero);
  };
  panel->shouldCellAllowDismissHero = [this](const PartyMgmtPanel& shown, const PartyMgmtCell& cell) {
    return shouldCellAllowDismissHero(shown, cell);
  };
  panel->shouldCellAllowUpgradeHeroButton = [this](const PartyMgmtCell&) {
    return !selectedHeroesPanel->isMultipleSelectionEnabled() && selectedHeroesPanel->selectedCharactersCount() == 1;
  };
  panel->decorateCell = [this](PartyMgmtCell& cell) { DecorateCell(cell); };
  panel->onExplainRequested = [this](const std::string& text) { OnExplainRequested(text); };
  buildings->BindPanel(*panel);
  presentedPanels.push_back(panel);
  return panel;
}

void PartyMgmtManager::ShowPanelsForFilter(PartyMgmtFilterButton& filter) {
  selectedTab = filter.TabType();
  collectAllButton->HandleTabChanged(selectedTab);
  for (const Weak<PartyMgmtPanel>& panel : presentedPanels) {
    if (panel) panel->Object().Destroy();
  }
  presentedPanels.clear();
  const Ref<Player> player = LocalPlayer();
  const bool isReservesFilter =
      std::ranges::find(filter.Statuses(), CharacterWorldStatus::Reserves) != filter.Statuses().end();
  reservesPages->Object().SetActive(isReservesFilter);
  // Once seen, the reserves tab counts its heroes instead of pointing at one to upgrade.
  if (isReservesFilter && filter.Notification()) filter.Notification()->SetShouldCheckStatusInfo(false);
  for (const CharacterWorldStatus status : filter.Statuses()) {
    switch (status) {
      case CharacterWorldStatus::Reserves:
        reservesPages->Refresh(*player);
        AddPanel(reservesPanelPrefab)->InitReserves(reservesPages->Page());
        break;
      case CharacterWorldStatus::Mining:
        player->RefreshMines(true);
        for (const Ref<Mine>& mine : ArmyWorks::ShownMines(*player, filter.MapIds()))
          AddPanel(panelPrefab)->InitMine(mine);
        break;
      case CharacterWorldStatus::Exploring:
        for (const Ref<Expedition>& expedition : player->GetExpeditionManager().GetSortedList()) {
          if (expedition->IsExpeditionUnlocked()) AddPanel(panelPrefab)->InitExpedition(expedition);
        }
        break;
      case CharacterWorldStatus::TrainingGrounds:
        if (trainingGrounds->IsInitialized()) {
          AddPanel(panelPrefab)
              ->InitTrainingGrounds(trainingGrounds->CurrentSlotsAvailable(), trainingGrounds->MaxTrainingSlots());
        }
        break;
      case CharacterWorldStatus::DedOvoArena:
        AddPanel(panelPrefab)->InitDedOvoArena();
        break;
      default:
        break;
    }
  }
  RefreshPanels();
  SetAssignmentPanel(presentedPanels.empty() ? Weak<PartyMgmtPanel>{} : presentedPanels.front(), std::nullopt);
  RefreshRequirements();
}

void PartyMgmtManager::RefreshPanels() {
  const Ref<Player> player = LocalPlayer();
  for (const Weak<PartyMgmtPanel>& panel : presentedPanels) {
    if (panel) panel->Refresh(*player);
  }
  // Heroes came to or left a page of the reserves.
  if (reservesPages->Object().IsActiveSelf()) reservesPages->Refresh(*player);
  buildings->RefreshCollectAllButton(isChallengeMode);
}

void PartyMgmtManager::BuildingUpgraded() {
  if (isChallengeMode || !Object().IsActive()) return;
  if (const auto selected = filterPanel->Selected()) ShowPanelsForFilter(*selected);
  // A screen of one panel stays on the upgraded building's panel alone.
  if (!isSingleWindowPopupMode || !isFillingHerePanel || !loadingWithStatus) return;
  const auto here = std::ranges::find_if(presentedPanels, [this](const Weak<PartyMgmtPanel>& panel) {
    return panel && panel->Status() == *loadingWithStatus &&
           (loadingWithLocation.IsZero() || panel->Location() == loadingWithLocation);
  });
  if (here == presentedPanels.end()) return;
  const Weak<PartyMgmtPanel> kept = *here;
  ShowOnlyPanel(kept);
  SetAssignmentPanel(kept, std::nullopt);
}

void PartyMgmtManager::SetAssignmentPanel(Weak<PartyMgmtPanel> panel, std::optional<int32_t> position) {
  if (currAssignmentPanel && currAssignmentPanel != panel) currAssignmentPanel->ClearPositionHighlights();
  currAssignmentPanel = std::move(panel);
  if (currAssignmentPanel) {
    if (position) {
      currAssignmentPanel->HighlightPosition(*position);
    } else {
      currAssignmentPanel->HighlightEmptyPosition();
    }
  }
  if (!allHeroesVisuals || !isGridBound) return;
  // Another panel brings its own defaults and lists its own heroes first; a place that takes one faction or class
  // only shows only its heroes.
  if (currAssignmentPanel != gridPanel) {
    BindGrid();
  } else {
    allHeroesVisuals->RefreshData();
  }
  gridProvider.OnUpdateFilterRequired()();
}

void PartyMgmtManager::BindGrid() {
  isGridBound = true;
  gridPanel = currAssignmentPanel;
  allHeroesVisuals->setVisible(true);
  allHeroesVisuals->InitWithDataProvider(&gridProvider,
                                         isChallengeMode ? std::optional(selection.Rules()) : std::nullopt);
  allHeroesVisuals->Ready();
}

bool PartyMgmtManager::IsInAssignmentPanel(const Character& hero) const {
  // A page of the reserves only orders the roster: it chooses nobody, and the grid's filters hold for every hero.
  if (!currAssignmentPanel || currAssignmentPanel->IsReserves()) return false;
  return ArmyWorks::WorksAt(hero, currAssignmentPanel->Status(), currAssignmentPanel->Location());
}

void PartyMgmtManager::ChangeReservedPageBaseOnCharacterIndex(int32_t reservesPosition) {
  if (!reservesPages) return;
  const int32_t perPage = PartyMgmtPages::RESERVES_PANELS_PER_PAGE * PartyMgmtPages::RESERVES_SPOTS_PER_PANEL;
  reservesPages->SelectPage(perPage == 0 ? 0 : reservesPosition / perPage);
}

Task<> PartyMgmtManager::ScrollToCell(SceneObject& cell) {
  const Weak<ScrollView> scroll = panelsScroll ? panelsScroll->Get<ScrollView>() : Weak<ScrollView>();
  if (!scroll) co_return;
  const Vector2 before = scroll->NormalizedPosition();
  scroll->Reveal(&cell);
  // A list that moved is given a moment to settle before the lesson points into it.
  if (scroll->NormalizedPosition() != before) co_await WaitSeconds(1);
}

Task<Weak<SceneObject>> PartyMgmtManager::RevealPlaceOf(Ref<Character> hero) {
  const bool reservesShown = std::ranges::any_of(presentedPanels, [](const Weak<PartyMgmtPanel>& panel) {
    return panel && panel->Status() == CharacterWorldStatus::Reserves;
  });
  if (reservesShown) ChangeReservedPageBaseOnCharacterIndex(hero->ReservesPosition());
  for (const Weak<PartyMgmtPanel>& panel : presentedPanels) {
    if (!panel) continue;
    for (const Weak<PartyMgmtCell>& cell :
         panel->Object().GetAllInChildren<PartyMgmtCell>(engine::Search::ActiveOnly)) {
      if (cell->GetCharacter() != hero) continue;
      const Weak<SceneObject> place = &cell->Object();
      co_await ScrollToCell(*place);
      co_return place;
    }
  }
  co_return Weak<SceneObject>{};
}

void PartyMgmtManager::ReservesPageChanged(int32_t /*page*/) {
  // Every tab that shows the reserves turns their pages.
  if (isChallengeMode || !reservesPages->Object().IsActiveSelf()) return;
  if (const auto selected = filterPanel->Selected()) ShowPanelsForFilter(*selected);
}

}  // namespace velmora
