// The army screen moving heroes: taps on places and in the grid, placing under the player's rules, dismissing, and
// the hero card opened from a place.
#include "screens/party/party_mgmt_hero_card.h"
#include "screens/party/party_mgmt_inventory_strip.h"
#include "screens/party/party_mgmt_manager.h"

#include <algorithm>

#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "core/text/number_text.h"
#include "game/maps/expeditions/expedition.h"
#include "game/maps/expeditions/expedition_manager.h"
#include "game/party/i_most_recently_used_characters_manager.h"
#include "game/party/i_player_assignment_manager.h"
#include "game/party/party_query.h"
#include "game/player/economy/gold_system.h"
#include "game/player/items/item_ids.h"
#include "game/player/player.h"
#include "game/progress/mines/mine.h"
#include "game/session/i_save_game_service.h"
#include "screens/party/party_mgmt_selected_panel.h"
#include "screens/ui/dialogs/character_alert_dialog.h"
#include "screens/ui/heroes_grid/all_heroes_visuals.h"

namespace velmora {

namespace {

// What the place that a hero leaves takes: a mine's or an expedition's place may be kept for a faction or class.
CellLimit OriginCellLimit(Player& player, CharacterWorldStatus status, const OverworldLocation& location,
                          int32_t position) {
  if (status == CharacterWorldStatus::Mining) {
    if (const Ref<Mine> mine = player.TryGetMine(location)) return mine->MinePositionLimit(position);
  }
  if (status == CharacterWorldStatus::Exploring) {
    if (const Ref<Expedition> expedition = player.GetExpeditionManager().GetExpedition(location.mapID)) {
      const auto [type, faction] = expedition->PositionLimit();
      if (type == BattleRuleType::Faction) return {type, static_cast<int32_t>(faction)};
    }
  }
  return {};
}

}  // namespace

std::vector<Ref<Character>> PartyMgmtManager::Companions(const Character& hero) const {
  std::vector<Ref<Character>> heroes =
      LocalPlayer()->GetCharactersByStatusAndAssignmentLocation(hero.Status(), hero.UniqueAssignmentLocation());
  std::erase(heroes, Ref<Character>{});
  if (hero.Status() == CharacterWorldStatus::Reserves) {
    std::ranges::sort(heroes, std::less{}, &Character::ReservesPosition);
  } else {
    std::ranges::sort(heroes, std::less{}, &Character::Position);
  }
  return heroes;
}

void PartyMgmtManager::AllHeroesCharacterPressed(const Ref<Character>& hero) {
  hero->RecentTimeSet();
  recentlyUsed->UseCharacterBaseData(hero->BaseData());
  if (!isChallengeMode) {
    // Browsing the roster, a page of the reserves is no place being filled: the hero tapped is the one to look at,
    // paging through the heroes as the grid shows them. A page the screen was opened to fill takes the hero.
    if (currAssignmentPanel && currAssignmentPanel->IsReserves() && !isFillingHerePanel) {
      heroCard->Show(hero, allHeroesVisuals->PresentedCharacters());
      return;
    }
    if (currAssignmentPanel && currAssignmentPanel->IsReserves()) {
      std::optional<int32_t> position = currAssignmentPanel->SelectedPosition();
      if (!position) position = currAssignmentPanel->FirstEmptyPosition();
      if (!position) {
        DefaultCharacterAlertDialog(SELECT_POSITION_FIRST);
        return;
      }
      PlaceHero(hero, *currAssignmentPanel, *position);
      return;
    }
    if (IsInAssignmentPanel(*hero)) {
      selectedHeroesPanel->RemoveCharacter(hero);
      Dismiss(hero);
      return;
    }
    if (!currAssignmentPanel) return;
    std::optional<int32_t> position = currAssignmentPanel->SelectedPosition();
    if (!position || currAssignmentPanel->HeroAt(*position)) position = currAssignmentPanel->FirstEmptyPosition();
    if (!position) {
      DefaultCharacterAlertDialog(SELECT_POSITION_FIRST);
      return;
    }
    // A hero standing there makes room for the one chosen in the grid.
    selectedHeroesPanel->RemoveCharacter(hero);
    if (currAssignmentPanel->IsReserves() || currAssignmentPanel->Status() == CharacterWorldStatus::TrainingGrounds) {
      PlaceHero(hero, *currAssignmentPanel, *position);
    } else {
      PlaceInPanel(hero, *currAssignmentPanel, *position, true);
    }
    return;
  }
  if (selection.Contains(hero->SerialId())) {
    Dismiss(hero);
  } else {
    PlaceHeroInChallenge(hero, highlightedPosition);
  }
}

void PartyMgmtManager::MoveInReserves(const Ref<Character>& hero, PartyMgmtPanel& panel, int32_t position) {
  const Ref<Player> player = LocalPlayer();
  // Only the order of the roster changes: a hero at work stays at work. A hero waiting in the reserves stands at its
  // reserves position.
  const auto moveTo = [](Character& moved, int32_t reservesPosition) {
    moved.SetReservesPosition(reservesPosition);
    if (moved.Status() == CharacterWorldStatus::Reserves) moved.SetPosition(reservesPosition);
  };
  const int32_t target = panel.ReservesPositionAt(position);
  if (const Ref<Character> displaced = panel.HeroAt(position); displaced && displaced.Get() != hero.Get()) {
    moveTo(*displaced, hero->ReservesPosition());
  }
  moveTo(*hero, target);
  player->UpdateCharactersData();
  saveGameService->RequestSaveGame(false);
  RefreshPanels();
  panel.HighlightEmptyPosition();
  RefreshRequirements();
}

void PartyMgmtManager::handleCellActionPressed(PartyMgmtPanel& panel, PartyMgmtCell& cell, PartyMgmtCellAction action) {
  const Ref<Character> hero = cell.GetCharacter();
  if (hero) {
    hero->RecentTimeSet();
    recentlyUsed->UseCharacterBaseData(hero->BaseData());
  }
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
void PartyMgmtManager::SkipTrainingPressed(PartyMgmtCell& cell) {
  const Ref<Character> hero = cell.GetCharacter();
  if (!hero || hero->Status() != CharacterWorldStatus::Training) return;
  const auto finish = [this, hero] {
    if (hero->Status() != CharacterWorldStatus::Training) return;
    hero->SetInReservesStatus();
    LocalPlayer()->UpdateCharactersData();
    saveGameService->RequestSaveGame(false);
    RefreshPanels();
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
  if (dialog) dialog->onAccept.Add(this, finish);
}

void PartyMgmtManager::ShowCharacterCard(const PartyMgmtPanel& panel, const Ref<Character>& hero) {
  if (!hero) return;
  if (!panel.IsReserves()) return heroCard->Show(hero, Companions(*hero));
  // From the reserves the card pages through the whole roster in its order.
  const Ref<Player> player = LocalPlayer();
  std::vector<Ref<Character>> heroes =
      PartyQuery::GetCharactersSortedByReservesPosition(player->AllCharacters(), player->GetMaxReservesPosition());
  std::erase(heroes, Ref<Character>{});
  heroCard->Show(hero, std::move(heroes));
}

void PartyMgmtManager::PanelCellPressed(PartyMgmtPanel& panel, PartyMgmtCell& cell) {
  if (inventoryStrip->IsChoosing()) return inventoryStrip->UseOn(panel, cell);
  const Ref<Character> hero = cell.GetCharacter();
  if (cell.IsLocked() && !hero) {
    cell.HandleLocked(panel.Status());
    return;
  }
  for (const Weak<PartyMgmtPanel>& shown : presentedPanels) {
    if (shown) shown->ClearPositionHighlights();
  }
  PartyMgmtSelectedPanel& selected = *selectedHeroesPanel;
  if (hero && selected.isCharacterSelected(hero.Get())) {
    // Tapped again, the hero is put down where it is.
    selected.RemoveCharacter(hero);
  } else if (hero && (selected.isMultipleSelectionEnabled() || !selected.hasSelectedCharacters())) {
    selected.SelectCharacter(hero);
    selected.Object().SetActive(true);
    UpdateBottom();
  } else if (selected.hasSelectedCharacters()) {
    SetSelectedCharacterToCell(panel, cell);
  } else if (panel.IsReserves()) {
    cell.SayOver("Empty", Color::WHITE);
  } else {
    SetAssignmentPanel(Weak<PartyMgmtPanel>(&panel), cell.Position());
  }
  RefreshPanels();
  allHeroesVisuals->RefreshData();
}

void PartyMgmtManager::SetSelectedCharacterToCell(PartyMgmtPanel& panel, PartyMgmtCell& cell) {
  const Ref<Character> hero = selectedHeroesPanel->GetCharacter();
  if (!hero) return;
  if (hero.Get() == cell.GetCharacter().Get()) return;
  PlaceHero(hero, panel, cell.Position());
}

void PartyMgmtManager::PlaceHero(const Ref<Character>& hero, PartyMgmtPanel& panel, int32_t position) {
  if (panel.IsReserves()) return MoveInReserves(hero, panel, position);
  if (panel.Status() == CharacterWorldStatus::TrainingGrounds) {
    // A hero trains on a place of its own, and only once it has left its training.
    if (hero->Status() == CharacterWorldStatus::TrainingGrounds) {
      return ShowErrorAlert(*hero, "My lord, please assign me to a different area");
    }
    if (const Ref<Character> trainee = panel.HeroAt(position)) {
      return ShowErrorAlert(*hero, trainee->IsCurrentlyBusy() ? "Let's not interrupt my friend's training"
                                                              : "I need an empty spot to begin training");
    }
  }
  PlaceInPanel(hero, panel, position, false);
}

void PartyMgmtManager::ShowErrorAlert(const Character& hero, const std::string& text) {
  SetAlertDialog(alerts->LoadDefaultDialog(hero.BaseId(), text));
}

bool PartyMgmtManager::shouldCellAllowDismissHero(const PartyMgmtPanel& panel, const PartyMgmtCell& cell) const {
  const Ref<Character>& hero = cell.GetCharacter();
  if (!hero || panel.IsReserves()) return false;
  if (LocalPlayer()->IsCharacterLockedInStatus(*hero)) return false;
  return cell.IsSelected() || selectedHeroesPanel->isMultipleSelectionEnabled();
}

void PartyMgmtManager::CharacterDismissPressed(PartyMgmtPanel& panel, PartyMgmtCell& cell) {
  const Ref<Character> hero = cell.GetCharacter();
  if (!hero) return;
  selectedHeroesPanel->RemoveCharacter(hero);
  SetAssignmentPanel(Weak<PartyMgmtPanel>(&panel), cell.Position());
  Dismiss(hero);
}

void PartyMgmtManager::PlaceInPanel(const Ref<Character>& hero, PartyMgmtPanel& panel, int32_t position,
                                    bool displacedToReserves) {
  const Ref<Player> player = LocalPlayer();
  const CellLimit limit = panel.GetCellLimit(position);
  const PlacementPermission permission =
      player->AllowSettingCharacterToStatus(*hero, panel.Status(), panel.Location(), limit.type, limit.value);
  if (!permission.allowed) return ShowErrorAlert(*hero, permission.message);
  const int32_t originPosition = hero->Position();
  const CharacterWorldStatus originStatus = hero->Status();
  const OverworldLocation originLocation = hero->UniqueAssignmentLocation();
  const bool sameWork = originStatus == panel.Status() && originLocation == panel.Location();
  Ref<Character> displaced = panel.HeroAt(position);
  if (displaced.Get() == hero.Get()) displaced = {};
  if (originStatus == CharacterWorldStatus::TrainingGrounds) hero->StopTrainingGrounds();
  player->UpdateCharacterInfo(hero, position, panel.Status(), panel.Location());
  if (panel.Status() == CharacterWorldStatus::TrainingGrounds) hero->StartTrainingGrounds(true);
  if (displaced) {
    // Within one work the two change places; else the displaced hero takes the mover's old place where it may.
    const CellLimit originLimit = OriginCellLimit(*player, originStatus, originLocation, originPosition);
    const bool takesOrigin = sameWork || (!displacedToReserves && originStatus != CharacterWorldStatus::Reserves &&
                                          player
                                              ->AllowSettingCharacterToStatus(*displaced, originStatus, originLocation,
                                                                              originLimit.type, originLimit.value)
                                              .allowed);
    if (displaced->Status() == CharacterWorldStatus::TrainingGrounds && !sameWork) displaced->StopTrainingGrounds();
    if (takesOrigin) {
      player->UpdateCharacterInfo(displaced, originPosition, originStatus, originLocation);
    } else {
      player->AddCharacterToReserves(displaced);
    }
  }
  StoreAssignments(panel.Status(), panel.Location());
  if (!sameWork) StoreAssignments(originStatus, originLocation);
  RefreshPanels();
  panel.HighlightEmptyPosition();
  RefreshRequirements();
}

void PartyMgmtManager::Dismiss(const Ref<Character>& hero) {
  if (isChallengeMode) {
    selection.Remove(hero->SerialId());
    highlightedPosition = selection.FirstEmptyPosition().value_or(highlightedPosition);
    RefreshRequirements();
    return;
  }
  const CharacterWorldStatus originStatus = hero->Status();
  const OverworldLocation originLocation = hero->UniqueAssignmentLocation();
  if (originStatus == CharacterWorldStatus::TrainingGrounds) hero->StopTrainingGrounds();
  LocalPlayer()->AddCharacterToReserves(hero);
  StoreAssignments(originStatus, originLocation);
  RefreshPanels();
  if (currAssignmentPanel) currAssignmentPanel->HighlightEmptyPosition();
  RefreshRequirements();
}

void PartyMgmtManager::StoreAssignments(CharacterWorldStatus status, const OverworldLocation& location) {
  // The arena defence goes on by itself once started; nothing here waits for it.
  [[maybe_unused]] const auto task = assignmentManager->UpdateAssignmentByStatusAndLocation(status, location);
  if (status == CharacterWorldStatus::Exploring) LocalPlayer()->GetExpeditionManager().UpdateExploreCharacters();
  saveGameService->RequestSaveGame(false);
}

}  // namespace velmora
