// The army screen's panels of mines and expeditions: collecting from them, going to them, upgrading and boosting them.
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
#include "game/session/i_save_game_service.h"
#include "screens/maps_view/map_buildings/i_mines_ui_controller.h"
#include "screens/party/party_mgmt_manager.h"
#include "screens/party/party_mgmt_panel.h"
#include "screens/ui/dialogs/i_purchase_confirmation.h"
#include "screens/ui/notifications/i_army_badge.h"

namespace velmora {

void PartyMgmtManager::CollectPressed(PartyMgmtPanel& panel) {
  if (panel.GetMine()) {
    CollectSingleMine(panel);
  } else if (panel.GetExpedition()) {
    CollectAllExpeditions();
  }
}

void PartyMgmtManager::OnProgressBarPressed(PartyMgmtPanel& panel) {
  // The bar takes what its Collect button takes, while there is something to take.
  if (panel.CanCollect()) CollectPressed(panel);
}

void PartyMgmtManager::GoToPressed(PartyMgmtPanel& panel) {
  const Ref<Mine>& mine = panel.GetMine();
  if (!mine) return;
  if (mine->Status() == MineStatus::Contested) {
    // As on the map: the player goes to win the mine back.
    if (const auto mines = sceneManager->FindFirst<IMinesUIController>()) mines->PlayerEnteredMine(mine);
  } else if (mine->Status() == MineStatus::Offline) {
    internetConnection->RefreshConnectionStatusIfNeeded(true);
    DefaultCharacterAlertDialog("My lord, please connect to the internet to access this area");
  }
}

void PartyMgmtManager::UpgradeOrInfoPressed(PartyMgmtPanel& panel, const OverworldLocation& location,
                                            bool isInfoState) {
  const auto mines = sceneManager->FindFirst<IMinesUIController>();
  const Weak<IBuildingUpgradeDialog> dialog = mines ? mines->BuildingUpgradeDialog() : Weak<IBuildingUpgradeDialog>{};
  if (!dialog) return;
  dialog->OnUpgraded().Remove(this, &PartyMgmtManager::BuildingUpgraded);
  dialog->OnUpgraded().Add(this, &PartyMgmtManager::BuildingUpgraded);
  switch (panel.Status()) {
    case CharacterWorldStatus::Mining:
      if (panel.GetMine()) return dialog->LoadWithMine(panel.GetMine(), isInfoState);
      break;
    case CharacterWorldStatus::Exploring:
      if (panel.GetExpedition()) return dialog->LoadWithExpedition(panel.GetExpedition(), isInfoState);
      break;
    case CharacterWorldStatus::TrainingGrounds:
      return dialog->LoadWithKingdomStructure(KingdomStructureType::TrainingGrounds, isInfoState);
    default:
      break;
  }
  VortisanLogger::LogError(
      Format("Trying to upgrade a non-upgradeable panel - {0} : {1}", EnumName(panel.Status()), location.ToString()));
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

void PartyMgmtManager::PanelBoostPressed(PartyMgmtPanel& panel, const OverworldLocation& location) {
  if (panel.Status() != CharacterWorldStatus::Mining || !panel.GetMine() || !panel.GetMine()->IsOnlineMine()) return;
  StoreAssignments(CharacterWorldStatus::Mining, location);
  const Ref<ConsumableItemData> protection = DataLoader::GetAnyInventoryItemData(
      PurchaseableItemTypes::TileItem, ConsumableItemSystem::ITEM_ID_BUILDING_PROTECTION);
  if (!protection) return VortisanLogger::LogError("The mine's protection is missing from the items");
  confirmPurchase->ShowConfirmPurchase(protection, location);
}

void PartyMgmtManager::CollectSingleMine(PartyMgmtPanel& panel) {
  LocalPlayer()->SideQuestManager().PlayerCollectedMine();
  if (panel.GetMine()->IsOnlineMine()) StoreAssignments(CharacterWorldStatus::Mining, panel.Location());
  // The scene's mines hand out the yield, so that it flies from the panel like it does from the map.
  if (const auto mines = sceneManager->FindFirst<IMinesUIController>()) {
    mines->PresentCollectMine(panel.GetMine(), panel.CollectButtonPosition());
  }
  panel.Refresh(*LocalPlayer());
  UpdateFilterBadges();
  UpdateHomeArmyBadge();
}

void PartyMgmtManager::UpdateHomeArmyBadge() {
  if (const auto buttons = sceneManager->FindFirst<IArmyBadge>()) buttons->UpdateArmyNotification();
}

void PartyMgmtManager::CollectAllExpeditions() {
  const Ref<Player> player = LocalPlayer();
  std::vector<Ref<Expedition>> shown;
  for (const Weak<PartyMgmtPanel>& panel : presentedPanels) shown.push_back(panel->GetExpedition());
  const ArmyWorks::CollectedExpeditions collected = ArmyWorks::CollectFinishedExpeditions(*player, shown);
  for (const Weak<PartyMgmtPanel>& panel : presentedPanels) {
    if (std::ranges::find(collected.collected, panel->GetExpedition()) != collected.collected.end()) {
      panel->Refresh(*player);
    }
  }
  if (const auto presentation = victoryAnimationManagerProvider->Get(); presentation.IsOk()) {
    presentation.Value()->PresentRewards(collected.rewards, "Expedition");
  }
  saveGameService->RequestSaveGame(false);
  UpdateFilterBadges();
  UpdateHomeArmyBadge();
}

}  // namespace velmora
