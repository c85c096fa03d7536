#include "screens/party/party_mgmt_tabs.h"

#include <algorithm>

#include "engine/controls/scroll_view.h"
#include "game/maps/expeditions/expedition.h"
#include "game/maps/expeditions/expedition_manager.h"
#include "game/party/army_works.h"
#include "game/party/training_grounds/i_training_grounds_controller.h"
#include "game/player/player.h"
#include "game/progress/mines/mine.h"
#include "game/progress/unlocks/i_unlock_conditions_manager.h"
#include "game/session/i_local_player_provider.h"
#include "screens/party/collect_all_button_controller.h"
#include "screens/party/party_mgmt_buildings.h"
#include "screens/party/party_mgmt_challenge.h"
#include "screens/party/party_mgmt_panel.h"
#include "screens/party/party_mgmt_selected_panel.h"
#include "screens/party/party_mgmt_widgets.h"
#include "screens/party/party_upgrade_badges.h"

namespace velmora {

void PartyMgmtTabs::Bind(Binder& b) {
  b("filterPanel", filterPanel);
  b("filterScroll", filterScroll);
  b("panelsFrame", panelsFrame);
  b("panelsScroll", panelsScroll);
  b("panelsContainer", panelsContainer);
  b("panelPrefab", panelPrefab);
  b("reservesPanelPrefab", reservesPanelPrefab);
  b("reservesPages", reservesPages);
  b("collectAll", collectAllButton);
}

void PartyMgmtTabs::OnCreated() {
  buildings = Object().Get<PartyMgmtBuildings>();
  challenge = Object().Get<PartyMgmtChallenge>();
}

void PartyMgmtTabs::ShowFrame(bool browsing) {
  collectAllButton->Exit(false);
  filterScroll->SetActive(browsing);
  panelsFrame->SetActive(browsing);
  reservesPages->Object().SetActive(false);
}

void PartyMgmtTabs::Open(std::optional<CharacterWorldStatus> status, const OverworldLocation& location) {
  UntilDestroyed().Add(reservesPages->onPageChanged, &PartyMgmtTabs::ReservesPageChanged);
  // The tabs go by the mines as they stand now, as their panels do: an online camp without guards that was taken
  // while online waits offline for its news, and its tab would otherwise show with no panel on it.
  localPlayerProvider->LocalPlayer()->RefreshMines(true);
  ReloadAvailableFilters();
  if (status) {
    if (const auto filter = filterPanel->SelectFilterForStatus(*status, location)) selectedTab = filter->TabType();
  }
  ForceToggleTab(selectedTab);
}

void PartyMgmtTabs::ForceToggleTab(PartyMgmtTab tab) {
  if (filterPanel->ClickOnFilter(tab)) {
    selectedTab = tab;
  } else {
    filterPanel->ResetToDefaultFilter();
  }
}

bool PartyMgmtTabs::ShouldShowFilter(const PartyMgmtFilterButton& filter) const {
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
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

void PartyMgmtTabs::ReloadAvailableFilters() {
  for (const Weak<PartyMgmtFilterButton>& filter : filterPanel->Filters()) {
    filter->Object().SetActive(ShouldShowFilter(*filter));
  }
  UpdateFilterBadges();
  const auto chosen = std::ranges::find_if(filterPanel->Filters(), [this](const Weak<PartyMgmtFilterButton>& filter) {
    return filter->TabType() == selectedTab && filter->Object().IsActiveSelf();
  });
  if (chosen == filterPanel->Filters().end()) selectedTab = PartyMgmtTab::Main;
}

void PartyMgmtTabs::UpdateFilterBadges() {
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  for (const Weak<PartyMgmtFilterButton>& filter : filterPanel->Filters()) {
    if (filter->Object().IsActiveSelf() && filter->Notification()) {
      filter->Notification()->UpdateNotification(*player, *filter);
    }
  }
}

Weak<PartyMgmtPanel> PartyMgmtTabs::AddPanel(const TemplateRef& prefab) {
  const Weak<PartyMgmtPanel> panel = Instantiate<PartyMgmtPanel>(prefab, panelsContainer);
  // A panel without a place of its own shows where the fight it is chosen for takes place.
  panel->UpdateBattleScenery(challenge->Scenery());
  if (bindPanel) bindPanel(*panel);
  buildings->BindPanel(*panel);
  presentedPanels.push_back(panel);
  return panel;
}

void PartyMgmtTabs::ShowPanels(PartyMgmtFilterButton& filter) {
  selectedTab = filter.TabType();
  collectAllButton->HandleTabChanged(selectedTab);
  for (const Weak<PartyMgmtPanel>& panel : presentedPanels) {
    if (panel) panel->Object().Destroy();
  }
  presentedPanels.clear();
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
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
  onPanelsShown();
}

void PartyMgmtTabs::ShowSelected() {
  if (const auto selected = filterPanel->Selected()) ShowPanels(*selected);
}

void PartyMgmtTabs::RefreshPanels() {
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  for (const Weak<PartyMgmtPanel>& panel : presentedPanels) {
    if (panel) panel->Refresh(*player);
  }
  // Heroes came to or left a page of the reserves.
  if (reservesPages->Object().IsActiveSelf()) reservesPages->Refresh(*player);
  buildings->RefreshCollectAllButton(challenge->IsActive());
}

Weak<PartyMgmtPanel> PartyMgmtTabs::Find(CharacterWorldStatus status, const OverworldLocation& location) const {
  const auto found = std::ranges::find_if(presentedPanels, [&](const Weak<PartyMgmtPanel>& panel) {
    return panel && panel->Status() == status && (location.IsZero() || panel->Location() == location);
  });
  return found != presentedPanels.end() ? *found : Weak<PartyMgmtPanel>{};
}

bool PartyMgmtTabs::Shows(CharacterWorldStatus status) const {
  return std::ranges::any_of(
      presentedPanels, [status](const Weak<PartyMgmtPanel>& panel) { return panel && panel->Status() == status; });
}

void PartyMgmtTabs::ShowOnlyPanel(const Weak<PartyMgmtPanel>& panel) {
  // One window: no tabs to leave it by and none of the other panels of its tab.
  filterScroll->SetActive(false);
  reservesPages->Object().SetActive(false);
  const Weak<PartyMgmtPanel> kept = panel;
  for (const Weak<PartyMgmtPanel>& other : presentedPanels) {
    if (other && other != kept) other->Object().Destroy();
  }
  presentedPanels = {kept};
  buildings->RefreshCollectAllButton(challenge->IsActive());
}

void PartyMgmtTabs::BringIntoView(const Weak<PartyMgmtPanel>& panel) {
  const auto scroll = panelsScroll->Get<ScrollView>();
  if (!scroll) return;
  if (!presentedPanels.empty() && presentedPanels.front() == panel) {
    scroll->SetVerticalPosition(1);
  } else {
    scroll->Reveal(panel->Object());
  }
}

void PartyMgmtTabs::FixedUpdate() {
  lastUpdate += UnscaledDeltaTime();
  if (lastUpdate < UPDATE_THRESHOLD_SECONDS) return;
  // Only the works of the tab shown run on by themselves, the expeditions on theirs and the mines on the mine tabs.
  // The party, the reserves, the arena's defence and the training grounds change only by the player's hand, and their
  // cells follow their heroes themselves; the time waits, so a tab of works chosen after them runs on at once.
  if (selectedTab == PartyMgmtTab::Main || selectedTab == PartyMgmtTab::Reserves ||
      selectedTab == PartyMgmtTab::DedOvoArena || selectedTab == PartyMgmtTab::TrainingGrounds) {
    return;
  }
  lastUpdate = 0;
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  if (selectedTab == PartyMgmtTab::Expedition) {
    player->GetExpeditionManager().RefreshExpeditions();
  } else {
    player->RefreshMines(false);
  }
  // A party being chosen shows no panels.
  if (!challenge->IsActive()) RefreshPanels();
}

void PartyMgmtTabs::ChangeReservedPageBaseOnCharacterIndex(int32_t reservesPosition) {
  if (!reservesPages) return;
  const int32_t perPage = PartyMgmtPages::RESERVES_PANELS_PER_PAGE * PartyMgmtPages::RESERVES_SPOTS_PER_PANEL;
  reservesPages->SelectPage(perPage == 0 ? 0 : reservesPosition / perPage);
}

Task<> PartyMgmtTabs::ScrollToCell(SceneObject& cell) {
  const Weak<ScrollView> scroll = panelsScroll ? panelsScroll->Get<ScrollView>() : Weak<ScrollView>();
  if (!scroll) co_return;
  const Vector2 before = scroll->NormalizedPosition();
  scroll->Reveal(&cell);
  // A list that moved is given a moment to settle before the lesson points into it.
  if (scroll->NormalizedPosition() != before) co_await WaitSeconds(1);
}

Task<Weak<SceneObject>> PartyMgmtTabs::RevealPlaceOf(Ref<Character> hero) {
  if (Shows(CharacterWorldStatus::Reserves)) ChangeReservedPageBaseOnCharacterIndex(hero->ReservesPosition());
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

void PartyMgmtTabs::ReservesPageChanged(int32_t /*page*/) {
  // Every tab that shows the reserves turns their pages.
  if (challenge->IsActive() || !reservesPages->Object().IsActiveSelf()) return;
  ShowSelected();
}

}  // namespace velmora
