/*
 * Turns taps on the grid and on the panels' places into moves of the player's heroes. A challenge
 * being chosen takes the grid's taps and an inventory strip that is choosing takes the plain taps
 * on places; otherwise the heroes picked and the panel being filled decide where a hero goes.
 * HeroPlacement makes the move, then the panels are refreshed, the next place is highlighted and
 * onChanged is raised, in that order. The screen must set say and holdAlert before any tap, since
 * they are called unchecked, and a new panel answers taps once it has gone through BindPanel.
 */
#include "screens/party/party_mgmt_placement.h"

#include <algorithm>

#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "core/text/number_text.h"
#include "game/data/consts/item_consts.h"
#include "game/party/army_works.h"
#include "game/party/hero_placement.h"
#include "game/party/i_most_recently_used_characters_manager.h"
#include "game/party/i_player_assignment_manager.h"
#include "game/party/party_query.h"
#include "game/player/economy/gold_system.h"
#include "game/player/items/item_ids.h"
#include "game/player/player.h"
#include "game/session/i_local_player_provider.h"
#include "game/session/i_save_game_service.h"
#include "screens/party/party_mgmt_challenge.h"
#include "screens/party/party_mgmt_hero_card.h"
#include "screens/party/party_mgmt_inventory_strip.h"
#include "screens/party/party_mgmt_selected_panel.h"
#include "screens/party/party_mgmt_tabs.h"
#include "screens/ui/dialogs/character_alert_dialog.h"
#include "screens/ui/heroes_grid/all_heroes_visuals.h"
#include "screens/ui/stack/stack_collaborators.h"

namespace velmora {

namespace {

// Who explains how a panel's work goes.
constexpr int32_t EXPLAINING_SPEAKER = 1004;

}  // namespace

void PartyMgmtPlacement::Bind(Binder& b) {
  b("allHeroesVisuals", allHeroesVisuals);
  b("selectedHeroesPanel", selectedHeroesPanel);
}

// The other components are looked up on the same object and later used without a check, so they
// must stand there beside this one.
void PartyMgmtPlacement::OnCreated() {
  tabs = Object().Get<PartyMgmtTabs>();
  challenge = Object().Get<PartyMgmtChallenge>();
  heroCard = Object().Get<PartyMgmtHeroCard>();
  inventoryStrip = Object().Get<PartyMgmtInventoryStrip>();
}

Ref<Player> PartyMgmtPlacement::ArmyOwner() const { return localPlayerProvider->LocalPlayer(); }

// The callbacks hold a bare this, so the panel must not call them once the placement is gone. The
// screen's decorateCell is looked at on each call, so it may be set after the panel is bound, or
// left empty.
void PartyMgmtPlacement::BindPanel(PartyMgmtPanel& panel) {
  panel.onCellActionPressed = [this](PartyMgmtPanel& pressed, PartyMgmtCell& cell, PartyMgmtCellAction action) {
    handleCellActionPressed(pressed, cell, action);
  };
  panel.isCharacterSelected = [this](const Character& hero) { return selectedHeroesPanel->isCharacterSelected(&hero); };
  panel.shouldCellAllowDismissHero = [this](const PartyMgmtPanel& shown, const PartyMgmtCell& cell) {
    return shouldCellAllowDismissHero(shown, cell);
  };
  // The upgrade button depends on the pick alone, not on the cell asked about: exactly one hero
  // picked, with multiple selection off.
  panel.shouldCellAllowUpgradeHeroButton = [this](const PartyMgmtCell&) {
    return !selectedHeroesPanel->isMultipleSelectionEnabled() && selectedHeroesPanel->selectedCharactersCount() == 1;
  };
  panel.decorateCell = [this](PartyMgmtCell& cell) {
    if (decorateCell) decorateCell(cell);
  };
  // A panel's explanation, in an alert above the screen.
  panel.onExplainRequested = [this](const std::string& text) {
    holdAlert(alerts->LoadDefaultDialog(EXPLAINING_SPEAKER, text));
  };
}

// An empty panel ends the filling. The listeners are told even then, and also when the same panel
// is set again with another place.
void PartyMgmtPlacement::SetAssignmentPanel(Weak<PartyMgmtPanel> panel, std::optional<int32_t> position) {
  if (currAssignmentPanel && currAssignmentPanel != panel) currAssignmentPanel->ClearPositionHighlights();
  currAssignmentPanel = std::move(panel);
  if (currAssignmentPanel) {
    if (position) {
      currAssignmentPanel->HighlightPosition(*position);
    } else {
      currAssignmentPanel->HighlightEmptyPosition();
    }
  }
  onAssignmentPanelChanged();
}

bool PartyMgmtPlacement::IsInAssignmentPanel(const Character& hero) const {
  // A page of the reserves only orders the roster: it chooses nobody, and the grid's filters hold for every hero.
  if (!currAssignmentPanel || currAssignmentPanel->IsReserves()) return false;
  return ArmyWorks::WorksAt(hero, currAssignmentPanel->Status(), currAssignmentPanel->Location());
}

std::vector<Ref<Character>> PartyMgmtPlacement::Companions(const Character& hero) const {
  // Null entries must go before the sort, whose projection calls a method on each hero. The
  // reserves keep an order of their own, hence the two sort keys.
  std::vector<Ref<Character>> heroes =
      ArmyOwner()->GetCharactersByStatusAndAssignmentLocation(hero.Status(), hero.UniqueAssignmentLocation());
  std::erase(heroes, Ref<Character>{});
  if (hero.Status() == CharacterWorldStatus::Reserves) {
    std::ranges::sort(heroes, std::less{}, &Character::ReservesPosition);
  } else {
    std::ranges::sort(heroes, std::less{}, &Character::Position);
  }
  return heroes;
}

// The tap counts as a use of the hero whatever follows, even when no place is found. Without a
// challenge the cases are tried in order: a reserves page being browsed, a reserves page being
// filled, a hero already at the panel's work, and last a hero to be placed there.
void PartyMgmtPlacement::AllHeroesCharacterPressed(const Ref<Character>& hero) {
  hero->RecentTimeSet();
  recentlyUsed->UseCharacterBaseData(hero->BaseData());
  if (!challenge->IsActive()) {
    // Browsing the roster, a page of the reserves is no place being filled: the hero tapped is the one to look at,
    // paging through the heroes as the grid shows them. A page the screen was opened to fill takes the hero.
    if (currAssignmentPanel && currAssignmentPanel->IsReserves() && !isFillingHerePanel) {
      heroCard->Show(hero, allHeroesVisuals->PresentedCharacters());
      return;
    }
    if (currAssignmentPanel && currAssignmentPanel->IsReserves()) {
      // A highlighted place is kept even when a hero stands on it, since a move in the reserves
      // exchanges the two. With no highlight and a full page, the player is asked for a place
      // instead.
      std::optional<int32_t> position = currAssignmentPanel->SelectedPosition();
      if (!position) position = currAssignmentPanel->FirstEmptyPosition();
      if (!position) {
        say(SELECT_POSITION_FIRST);
        return;
      }
      PlaceHero(hero, *currAssignmentPanel, *position);
      return;
    }
    if (IsInAssignmentPanel(*hero)) {
      // A tap on a hero already at work here takes it out again. It is put down first, so that no
      // pick is left on a hero who has gone.
      selectedHeroesPanel->RemoveCharacter(hero);
      Dismiss(hero);
      return;
    }
    if (!currAssignmentPanel) return;
    std::optional<int32_t> position = currAssignmentPanel->SelectedPosition();
    // Unlike in the reserves, a highlighted place already taken is passed over: with place 2
    // highlighted but occupied and place 3 the first empty one, the hero goes to 3.
    if (!position || currAssignmentPanel->HeroAt(*position)) position = currAssignmentPanel->FirstEmptyPosition();
    if (!position) {
      say(SELECT_POSITION_FIRST);
      return;
    }
    // A hero standing there makes room for the one chosen in the grid.
    selectedHeroesPanel->RemoveCharacter(hero);
    // The training grounds go through PlaceHero for its refusals, which PlaceInPanel does not
    // make.
    if (currAssignmentPanel->IsReserves() || currAssignmentPanel->Status() == CharacterWorldStatus::TrainingGrounds) {
      PlaceHero(hero, *currAssignmentPanel, *position);
    } else {
      PlaceInPanel(hero, *currAssignmentPanel, *position, true);
    }
    return;
  }
  challenge->Tap(hero);
}

// The place on the page becomes one in the whole order: on page index 2 with 10 cells, place 3 is
// 2 * 10 + 3 = 23. The hero standing there is read before the move, and the new highlight waits
// for the refresh.
void PartyMgmtPlacement::MoveInReserves(const Ref<Character>& hero, PartyMgmtPanel& panel, int32_t position) {
  HeroPlacement::MoveInReserves(*ArmyOwner(), *saveGameService, hero, panel.ReservesPositionAt(position),
                                panel.HeroAt(position));
  tabs->RefreshPanels();
  panel.HighlightEmptyPosition();
  onChanged();
}

void PartyMgmtPlacement::handleCellActionPressed(PartyMgmtPanel& panel, PartyMgmtCell& cell,
                                                 PartyMgmtCellAction action) {
  const Ref<Character> hero = cell.GetCharacter();
  if (hero) {
    hero->RecentTimeSet();
    recentlyUsed->UseCharacterBaseData(hero->BaseData());
  }
  // Each case returns, so the error below is reached just by a value outside the list. Upgrade
  // opens the hero's card, while LevelUp is left to the cell itself.
  switch (action) {
    case PartyMgmtCellAction::Default:
      return PanelCellPressed(panel, cell);
    case PartyMgmtCellAction::Dismiss:
      return CharacterDismissPressed(panel, cell);
    case PartyMgmtCellAction::Skip:
      return SkipTrainingPressed(cell);
    case PartyMgmtCellAction::Upgrade:
      return ShowCharacterCard(panel, hero);
    case PartyMgmtCellAction::LevelUp:
      return cell.LevelUpPressed();
  }
  VortisanLogger::LogError("Unsupported cell action!");
}

// A hero's training ends at once: free in its last five minutes, otherwise for the price of an instant training, which
// the dialog takes once the player has the diamonds.
void PartyMgmtPlacement::SkipTrainingPressed(PartyMgmtCell& cell) {
  const Ref<Character> hero = cell.GetCharacter();
  if (!hero || hero->Status() != CharacterWorldStatus::Training) return;
  // This may run much later, from the dialog, so the status is checked again: the training may
  // have ended meanwhile, and a hero at other work would be pulled back to the reserves. The hero
  // and the player's data are updated before the save is requested, so that it can hold the
  // change.
  const auto finish = [this, hero] {
    if (hero->Status() != CharacterWorldStatus::Training) return;
    hero->SetInReservesStatus();
    ArmyOwner()->UpdateCharactersData();
    saveGameService->RequestSaveGame(false);
    tabs->RefreshPanels();
  };
  if (GoldSystem::AllowFreeSkipTrainigForHero(*hero)) return finish();
  const auto item = GameConsts::Items::GetConsumableItemByIdAndType(ConsumableItemSystem::INSTANT_ITEM_TRAINING_ID,
                                                                    PurchaseableItemTypes::InstantItem);
  if (!item) return VortisanLogger::LogError("The instant training has no item to price it");
  const int32_t price = GoldSystem::CostPerItem(*item);
  const auto dialog =
      CharacterAlertDialog::LoadDiamondsSpendDialog(price, CharacterAlertDialog::MERCHANT_ID,
                                                    Format("My lord, shall {0} finish training now for {1} diamond{2}?",
                                                           hero->DisplayName(), price, AddSIfNeeded(price)),
                                                    "InstantTraining");
  // The training goes on unless the offer is accepted; a dialog that did not load changes nothing.
  if (dialog) dialog->onAccept.Add(this, finish);
}

// Outside the reserves the card pages through the heroes who share the hero's own status and
// location. An empty place opens no card.
void PartyMgmtPlacement::ShowCharacterCard(const PartyMgmtPanel& panel, const Ref<Character>& hero) {
  if (!hero) return;
  if (!panel.IsReserves()) return heroCard->Show(hero, Companions(*hero));
  // From the reserves the card pages through the whole roster in its order.
  const Ref<Player> player = ArmyOwner();
  std::vector<Ref<Character>> heroes =
      PartyQuery::GetCharactersSortedByReservesPosition(player->AllCharacters(), player->GetMaxReservesPosition());
  std::erase(heroes, Ref<Character>{});
  heroCard->Show(hero, std::move(heroes));
}

void PartyMgmtPlacement::PanelCellPressed(PartyMgmtPanel& panel, PartyMgmtCell& cell) {
  if (inventoryStrip->IsChoosing()) return inventoryStrip->UseOn(panel, cell);
  const Ref<Character> hero = cell.GetCharacter();
  // A locked place that still holds a hero is treated like an open one, so that the hero can be
  // picked up and moved away.
  if (cell.IsLocked() && !hero) {
    cell.HandleLocked(panel.Status());
    return;
  }
  // Cleared before the branches, because placing a hero or choosing an empty place sets a new
  // highlight that a later clearing would wipe out.
  for (const Weak<PartyMgmtPanel>& shown : tabs->PresentedPanels()) {
    if (shown) shown->ClearPositionHighlights();
  }
  PartyMgmtSelectedPanel& selected = *selectedHeroesPanel;
  if (hero && selected.isCharacterSelected(hero.Get())) {
    // Tapped again, the hero is put down where it is.
    selected.RemoveCharacter(hero);
  } else if (hero && (selected.isMultipleSelectionEnabled() || !selected.hasSelectedCharacters())) {
    // Reached with nothing picked yet, or with multiple selection on. With hero A picked and
    // multiple selection off, a tap on hero B falls to the next branch and moves A to B's place.
    selected.SelectCharacter(hero);
    selected.Object().SetActive(true);
    onPicked();
  } else if (selected.hasSelectedCharacters()) {
    SetSelectedCharacterToCell(panel, cell);
  } else if (panel.IsReserves()) {
    cell.SayOver("Empty", Color::WHITE);
  } else {
    // An empty place tapped with nothing picked becomes the target of the next hero tapped in the
    // grid.
    SetAssignmentPanel(Weak<PartyMgmtPanel>(&panel), cell.Position());
  }
  // Picking up and putting down refresh nothing themselves, so the marks on the places and in the
  // grid are brought up to date here.
  tabs->RefreshPanels();
  allHeroesVisuals->RefreshData();
}

void PartyMgmtPlacement::SetSelectedCharacterToCell(PartyMgmtPanel& panel, PartyMgmtCell& cell) {
  const Ref<Character> hero = selectedHeroesPanel->GetCharacter();
  if (!hero) return;
  // A hero put on its own place is no move, so nothing is placed or saved.
  if (hero.Get() == cell.GetCharacter().Get()) return;
  PlaceHero(hero, panel, cell.Position());
}

void PartyMgmtPlacement::PlaceHero(const Ref<Character>& hero, PartyMgmtPanel& panel, int32_t position) {
  if (panel.IsReserves()) return MoveInReserves(hero, panel, position);
  if (panel.Status() == CharacterWorldStatus::TrainingGrounds) {
    // A hero trains on a place of its own, and only once it has left its training.
    if (hero->Status() == CharacterWorldStatus::TrainingGrounds) {
      return ShowErrorAlert(*hero, "My lord, please assign me to a different area");
    }
    // An occupied training place is never taken over; IsCurrentlyBusy chooses just the words of
    // the refusal.
    if (const Ref<Character> trainee = panel.HeroAt(position)) {
      return ShowErrorAlert(*hero, trainee->IsCurrentlyBusy() ? "Let's not interrupt my friend's training"
                                                              : "I need an empty spot to begin training");
    }
  }
  // With false, a hero displaced may take the mover's old place; a tap in the grid passes true and
  // sends it to the reserves.
  PlaceInPanel(hero, panel, position, false);
}

void PartyMgmtPlacement::ShowErrorAlert(const Character& hero, const std::string& text) {
  holdAlert(alerts->LoadDefaultDialog(hero.BaseId(), text));
}

// The reserves are where a dismissal leads, so their places have no such button. Multiple
// selection shows it on the remaining heroes, picked or not.
bool PartyMgmtPlacement::shouldCellAllowDismissHero(const PartyMgmtPanel& panel, const PartyMgmtCell& cell) const {
  const Ref<Character>& hero = cell.GetCharacter();
  if (!hero || panel.IsReserves()) return false;
  if (ArmyOwner()->IsCharacterLockedInStatus(*hero)) return false;
  return cell.IsSelected() || selectedHeroesPanel->isMultipleSelectionEnabled();
}

void PartyMgmtPlacement::CharacterDismissPressed(PartyMgmtPanel& panel, PartyMgmtCell& cell) {
  const Ref<Character> hero = cell.GetCharacter();
  if (!hero) return;
  selectedHeroesPanel->RemoveCharacter(hero);
  // The panel becomes the one being filled before the dismissal, so that Dismiss finds it as the
  // hero's origin and highlights the freed place.
  SetAssignmentPanel(Weak<PartyMgmtPanel>(&panel), cell.Position());
  Dismiss(hero);
}

void PartyMgmtPlacement::PlaceInPanel(const Ref<Character>& hero, PartyMgmtPanel& panel, int32_t position,
                                      bool displacedToReserves) {
  const HeroPlacement::Placed placed =
      HeroPlacement::Place(*ArmyOwner(), *assignmentManager, *saveGameService, hero, panel.Status(), panel.Location(),
                           position, panel.GetCellLimit(position), panel.HeroAt(position), displacedToReserves);
  // A refusal returns before the refresh and onChanged, so the screen does not judge the party
  // again for a move that was not made.
  if (!placed.permission.allowed) return ShowErrorAlert(*hero, placed.permission.message);
  tabs->RefreshPanels();
  panel.HighlightEmptyPosition();
  onChanged();
}

void PartyMgmtPlacement::Dismiss(const Ref<Character>& hero) {
  if (challenge->IsActive()) return challenge->Remove(*hero);
  // The origin comes back from the dismissal, because afterwards the hero itself no longer tells
  // where it stood.
  const auto [originPosition, originStatus, originLocation] =
      HeroPlacement::Dismiss(*ArmyOwner(), *assignmentManager, *saveGameService, hero);
  tabs->RefreshPanels();
  if (currAssignmentPanel) {
    // The place freed in the panel being filled is the one that the next hero tapped takes.
    if (currAssignmentPanel->Status() == originStatus && currAssignmentPanel->Location() == originLocation) {
      // A hero dismissed from place 2 leaves 2 highlighted, even when place 0 is empty as well.
      currAssignmentPanel->HighlightPosition(originPosition);
    } else {
      currAssignmentPanel->HighlightEmptyPosition();
    }
  }
  onChanged();
}

void PartyMgmtPlacement::StoreAssignments(CharacterWorldStatus status, const OverworldLocation& location) {
  HeroPlacement::Store(*ArmyOwner(), *assignmentManager, *saveGameService, status, location);
}

}  // namespace velmora
