/*
 * Answers the buttons of the army screen's building panels. BindPanel wires each panel's callbacks
 * to this component, and a press then runs through the panel's mine or expedition, the scene's
 * services found through sceneManager, and back to the screen through onCollected, onAllCollected
 * or onUpgraded. The panels themselves stay with the screen: shownPanels is asked again on each
 * use, and it must be set, with storeAssignments and sergeantSays, before a press can arrive.
 * Collecting refreshes the panel first and raises the event afterwards, so that listeners meet a
 * panel already up to date.
 */
#include "screens/party/party_mgmt_buildings.h"

#include <algorithm>
#include <vector>

#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "engine/scene/scene_manager.h"
#include "game/backend/connection/i_internet_connection_manager.h"
#include "game/data/data_loader.h"
#include "game/maps/expeditions/expedition.h"
#include "game/party/army_works.h"
#include "game/player/items/consumable_item_data.h"
#include "game/player/items/item_ids.h"
#include "game/player/player.h"
#include "game/progress/kingdom/kingdom_structure_type.h"
#include "game/progress/mines/mine.h"
#include "game/progress/quests/player_side_quest_manager.h"
#include "game/rewards/presentation/i_victory_animation_manager.h"
#include "game/rewards/records/player_reward.h"
#include "game/session/i_game_flow.h"
#include "game/session/i_local_player_provider.h"
#include "game/session/i_save_game_service.h"
#include "screens/maps_view/map_buildings/i_mines_ui_controller.h"
#include "screens/party/collect_all_button_controller.h"
#include "screens/party/party_mgmt_panel.h"
#include "screens/ui/dialogs/i_purchase_confirmation.h"
#include "screens/ui/notifications/i_army_badge.h"

namespace velmora {

void PartyMgmtBuildings::Bind(Binder& b) {
  b("collectAll", collectAllButton);
  b.Optional("confirmPurchase", confirmPurchase);
  b("HandleCollectAllPress", &PartyMgmtBuildings::HandleCollectAllPress);
}

Ref<Player> PartyMgmtBuildings::LocalPlayer() const { return localPlayerProvider->LocalPlayer(); }

// The callbacks capture this component, so it has to live as long as the panels can be pressed.
// Which buttons are answered is decided here, once, from what the scene holds at the time of the
// call.
void PartyMgmtBuildings::BindPanel(PartyMgmtPanel& panel) {
  panel.onCollectPressed = [this](PartyMgmtPanel& pressed) { CollectPressed(pressed); };
  panel.onGoToPressed = [this](PartyMgmtPanel& pressed) { GoToPressed(pressed); };
  panel.onProgressBarPressed = [this](PartyMgmtPanel& pressed) { OnProgressBarPressed(pressed); };
  // PanelBoostPressed uses confirmPurchase without testing it, and this condition is what allows
  // that: without the optional binding the callback is not set here.
  if (confirmPurchase) {
    panel.onPanelBoostPressed = [this](PartyMgmtPanel& pressed, const OverworldLocation& location) {
      PanelBoostPressed(pressed, location);
    };
  }
  // Only a home-type scene has the upgrade dialog.
  const auto mines = sceneManager->FindFirst<IMinesUIController>();
  if (mines && mines->BuildingUpgradeDialog()) {
    // One handler serves both buttons, since the panel passes isInfo to tell the sheet from the
    // upgrade.
    const auto upgradeOrInfo = [this](PartyMgmtPanel& pressed, const OverworldLocation& location, bool isInfo) {
      UpgradeOrInfoPressed(pressed, location, isInfo);
    };
    panel.onUpgradePressed = upgradeOrInfo;
    panel.onInfoPressed = upgradeOrInfo;
  }
}

// In challenge mode the button is handed an empty list. Otherwise it gets the mine of every live
// panel that has one, ready or not, and expeditions are left out.
void PartyMgmtBuildings::RefreshCollectAllButton(bool isChallengeMode) {
  std::vector<Ref<Mine>> mines;
  if (!isChallengeMode) {
    for (const Weak<PartyMgmtPanel>& panel : shownPanels()) {
      if (panel && panel->GetMine()) mines.push_back(panel->GetMine());
    }
  }
  collectAllButton->SetMines(std::move(mines));
}

// Takes mines only; a panel with an expedition has no mine and is passed over. With one ready
// mine, one mine that is not ready and one expedition shown, CollectSingleMine runs once, so
// onCollected is raised once. RefreshMines and onAllCollected follow once at the end, even when
// nothing was ready.
void PartyMgmtBuildings::HandleCollectAllPress() {
  gameFlow->CheckAllQuestUpdates();
  // Copied: a collection may refresh the panels shown.
  const std::vector<Weak<PartyMgmtPanel>> panels = shownPanels();
  // The list holds weak references, so a panel that went away during an earlier collection tests
  // false here and is skipped.
  for (const Weak<PartyMgmtPanel>& panel : panels) {
    if (panel && panel->Object().IsActive() && panel->GetMine() && panel->GetMine()->AllowCollect()) {
      CollectSingleMine(*panel);
    }
  }
  LocalPlayer()->RefreshMines(true);
  onAllCollected();
}

// A mine is collected alone, but a press on one expedition collects the finished ones of all
// panels shown.
void PartyMgmtBuildings::CollectPressed(PartyMgmtPanel& panel) {
  if (panel.GetMine()) {
    CollectSingleMine(panel);
  } else if (panel.GetExpedition()) {
    CollectAllExpeditions();
  }
}

void PartyMgmtBuildings::OnProgressBarPressed(PartyMgmtPanel& panel) {
  // The bar takes what its Collect button takes, while there is something to take.
  if (panel.CanCollect()) CollectPressed(panel);
}

// Answers the contested and offline states only; with any other status, or without a mine, the
// press does nothing.
void PartyMgmtBuildings::GoToPressed(PartyMgmtPanel& panel) {
  const Ref<Mine>& mine = panel.GetMine();
  if (!mine) return;
  if (mine->Status() == MineStatus::Contested) {
    // As on the map: the player goes to win the mine back.
    if (const auto mines = sceneManager->FindFirst<IMinesUIController>()) mines->PlayerEnteredMine(mine);
  } else if (mine->Status() == MineStatus::Offline) {
    internetConnection->RefreshConnectionStatusIfNeeded(true);
    sergeantSays("My lord, please connect to the internet to access this area");
  }
}

void PartyMgmtBuildings::UpgradeOrInfoPressed(PartyMgmtPanel& panel, const OverworldLocation& location,
                                              bool isInfoState) {
  // The dialog is looked up again at the press, because the one seen in BindPanel may be gone by
  // now.
  const auto mines = sceneManager->FindFirst<IMinesUIController>();
  const Weak<IBuildingUpgradeDialog> dialog = mines ? mines->BuildingUpgradeDialog() : Weak<IBuildingUpgradeDialog>{};
  if (!dialog) return;
  // The former subscription ends before the new one is added. Otherwise opening the sheet twice
  // would leave two handlers, and a single upgrade would raise onUpgraded twice.
  heardOfDialog.End();
  heardOfDialog.Add(dialog->OnUpgraded(), &PartyMgmtBuildings::BuildingUpgraded);
  switch (panel.Status()) {
    case CharacterWorldStatus::Mining:
      // A mining panel without a mine falls through to the error log below, as an exploring one
      // without an expedition does.
      if (panel.GetMine()) return dialog->LoadWithMine(panel.GetMine(), isInfoState);
      break;
    case CharacterWorldStatus::Exploring:
      if (panel.GetExpedition()) return dialog->LoadWithExpedition(panel.GetExpedition(), isInfoState);
      break;
    // The training grounds are named by their structure type, so nothing is needed from the panel
    // but its status.
    case CharacterWorldStatus::TrainingGrounds:
      return dialog->LoadWithKingdomStructure(KingdomStructureType::TrainingGrounds, isInfoState);
    default:
      break;
  }
  VortisanLogger::LogError(
      Format("Trying to upgrade a non-upgradeable panel - {0} : {1}", EnumName(panel.Status()), location.ToString()));
}

void PartyMgmtBuildings::PanelBoostPressed(PartyMgmtPanel& panel, const OverworldLocation& location) {
  if (panel.Status() != CharacterWorldStatus::Mining || !panel.GetMine() || !panel.GetMine()->IsOnlineMine()) return;
  // The panel's heroes are stored before the purchase is offered, so they are kept whatever the
  // player answers.
  storeAssignments(CharacterWorldStatus::Mining, location);
  const Ref<ConsumableItemData> protection = DataLoader::GetAnyInventoryItemData(
      PurchaseableItemTypes::TileItem, ConsumableItemSystem::ITEM_ID_BUILDING_PROTECTION);
  if (!protection) return VortisanLogger::LogError("The mine's protection is missing from the items");
  confirmPurchase->ShowConfirmPurchase(protection, location);
}

// The panel must have a mine; both callers test it first. Quest progress is told first, then an
// online mine's heroes are stored, and only then is the yield presented.
void PartyMgmtBuildings::CollectSingleMine(PartyMgmtPanel& panel) {
  LocalPlayer()->SideQuestManager().PlayerCollectedMine();
  if (panel.GetMine()->IsOnlineMine()) storeAssignments(CharacterWorldStatus::Mining, panel.Location());
  // The scene's mines hand out the yield, so that it flies from the panel like it does from the map.
  if (const auto mines = sceneManager->FindFirst<IMinesUIController>()) {
    mines->PresentCollectMine(panel.GetMine(), panel.CollectButtonPosition());
  }
  // Refreshed after the collection, so that the panel reads the mine as it is once emptied.
  panel.Refresh(*LocalPlayer());
  onCollected();
  UpdateHomeArmyBadge();
}

void PartyMgmtBuildings::UpdateHomeArmyBadge() {
  if (const auto buttons = sceneManager->FindFirst<IArmyBadge>()) buttons->UpdateArmyNotification();
}

// The shown expeditions are gathered and ArmyWorks picks the finished ones from them. The rewards
// of all of these are presented together, and one save is requested for the whole batch.
void PartyMgmtBuildings::CollectAllExpeditions() {
  const Ref<Player> player = LocalPlayer();
  std::vector<Ref<Expedition>> shown;
  // A reference into the screen's own list, unlike the copy in HandleCollectAllPress. It holds
  // because onCollected, whose listeners may change the panels, is raised only after both loops.
  const std::vector<Weak<PartyMgmtPanel>>& panels = shownPanels();
  for (const Weak<PartyMgmtPanel>& panel : panels) shown.push_back(panel->GetExpedition());
  const ArmyWorks::CollectedExpeditions collected = ArmyWorks::CollectFinishedExpeditions(*player, shown);
  for (const Weak<PartyMgmtPanel>& panel : panels) {
    if (std::ranges::find(collected.collected, panel->GetExpedition()) != collected.collected.end()) {
      panel->Refresh(*player);
    }
  }
  // Without a victory animation manager only the presentation is left out; the save, the event and
  // the badge still follow.
  if (const auto presentation = victoryAnimationManagerProvider->Get(); presentation.IsOk()) {
    presentation.Value()->PresentRewards(collected.rewards, "Expedition");
  }
  saveGameService->RequestSaveGame(false);
  onCollected();
  UpdateHomeArmyBadge();
}

}  // namespace velmora
