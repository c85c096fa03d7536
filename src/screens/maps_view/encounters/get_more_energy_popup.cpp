/*
 * Offers more energy of one type, through a refill item or for diamonds, and shows the present
 * amount with a timer to the next gain. Prepare or a bare ReloadScreenData calls Init, which takes
 * the energy manager, prices and description, and SetupUI draws from them. A non-null
 * energyManager marks the popup as set up; closing sets it back to null, and handlers that may run
 * later test it. Each of the two buttons first opens a question dialog, and the energy is granted
 * only when that is accepted.
 */
#include "screens/maps_view/encounters/get_more_energy_popup.h"

#include <algorithm>

#include "core/log/vortisan_logger.h"
#include "core/random/game_random.h"
#include "core/text/format.h"
#include "engine/scene/scene.h"
#include "game/data/consts/energy_consts.h"
#include "game/data/consts/item_consts.h"
#include "game/data/enums/purchaseable_item_types.h"
#include "game/player/energy/energy_configuration.h"
#include "game/player/energy/energy_purchase.h"
#include "game/player/energy/i_player_energy_manager.h"
#include "game/player/items/consumable_item_data.h"
#include "game/player/player.h"
#include "game/save/collection/player_consumable_item.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "screens/ui/dialogs/character_alert_dialog.h"
#include "screens/ui/dialogs/dialog_widgets.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "screens/ui/tables/consumable_inventory_sprites.h"
#include "screens/ui/tables/prefabe_store_manager.h"
#include "screens/ui/timers/text_timer_visuals.h"
#include "screens/ui/tooltips/tooltip_handler.h"
#include "screens/ui/top_bar/top_panel.h"

namespace velmora {

namespace {

std::span<const std::string_view> OutOfEnergyTexts(EnergyType type) {
  using namespace GameConsts::Energy;
  switch (type) {
    case EnergyType::World:
      return ENERGY_POPUP_DESCRIPTIONS_OUT_OF_ENERGY_WORLD;
    case EnergyType::Tournament:
      return ENERGY_POPUP_DESCRIPTIONS_OUT_OF_ENERGY_TOURNAMENTS;
    case EnergyType::Guild:
      return ENERGY_POPUP_DESCRIPTIONS_OUT_OF_ENERGY_GUILD;
    case EnergyType::Train:
      return ENERGY_POPUP_DESCRIPTIONS_OUT_OF_ENERGY_TRAIN;
    case EnergyType::DedOvoArena:
      return ENERGY_POPUP_DESCRIPTIONS_OUT_OF_ENERGY_DEDOVO_ARENA;
  }
  // A type outside the list adds no lines of its own, and the general ones still serve.
  return {};
}

std::string GetEnergyText(EnergyType type) {
  using namespace GameConsts::Energy;
  switch (type) {
    case EnergyType::World:
      return ENERGY_POPUP_DESCRIPTION_GET_ENERGY_WORLD;
    case EnergyType::Tournament:
      return ENERGY_POPUP_DESCRIPTION_TOURNAMENTS;
    case EnergyType::Guild:
      return ENERGY_POPUP_DESCRIPTION_GET_ENERGY_GUILD;
    case EnergyType::Train:
      return ENERGY_POPUP_DESCRIPTION_GET_ENERGY_TRAIN;
    case EnergyType::DedOvoArena:
      return ENERGY_POPUP_DESCRIPTION_GET_ENERGY_DEDOVO_ARENA;
  }
  return {};
}

}  // namespace

// The popup is opened through the screens manager, which returns nothing used here, so the
// instance is then looked up in the scene. The caller gets a weak reference and does not keep the
// popup alive.
Weak<GetMoreEnergyPopup> GetMoreEnergyPopup::Show(MapScreensManager& screens, EnergyType energyType,
                                                  ViewState viewState, std::function<void()> onDisable) {
  screens.ShowEnergyPopup(energyType, viewState, std::move(onDisable));
  return screens.GetScene().Root().GetInChildren<GetMoreEnergyPopup>();
}

void GetMoreEnergyPopup::Prepare(EnergyType energyType, ViewState viewState, std::function<void()> onDisable,
                                 std::function<void()> onPurchase) {
  // Whoever opened it last hears of its purchases, and only while it is shown.
  OnPurchase = std::move(onPurchase);
  // Without a local player Init does not run, and onDisable is not kept.
  if (const Ref<Player> player = LocalPlayer())
    Init(viewState, player->GetEnergyManagerProvider().GetEnergyManager(energyType), player, std::move(onDisable));
}

void GetMoreEnergyPopup::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("currentEnergyText", currentEnergyText);
  b("descriptionText", descriptionText);
  b("energyImage", energyImage);
  b("useRefillButtonContainer", useRefillButtonContainer);
  b("useRefillButtonTitle", useRefillButtonTitle);
  b("useRefillButtonHeader", useRefillButtonHeader);
  b("useRefillButton", useRefillButton);
  b("useRefillButtonImage", useRefillButtonImage);
  b("buyEnergyButton", buyEnergyButton);
  b("buyEnergyButtonTitle", buyEnergyButtonTitle);
  b("buyEnergyButtonHeader", buyEnergyButtonHeader);
  b("buyEnergyButtonContainer", buyEnergyButtonContainer);
  b("noRefillsTooltip", noRefillsTooltip);
  b("timerVisuals", timerVisuals);
  // Scenes without a top panel may leave this out; SetupTopHud then does nothing.
  b.Optional("topPanelController", topPanelController);
  b("UseRefillTapped", &GetMoreEnergyPopup::UseRefillTapped);
  b("BuyEnergyTapped", &GetMoreEnergyPopup::BuyEnergyTapped);
}

void GetMoreEnergyPopup::Init(ViewState state, IPlayerEnergyManager& manager, Ref<Player> player,
                              std::function<void()> onDisableAction) {
  viewState = state;
  // Must be set before the description and the UI are made below, as both read the energy type
  // from it.
  energyManager = &manager;
  localPlayer = std::move(player);
  onDisable = std::move(onDisableAction);
  const int32_t refillId = GameConsts::Energy::EnergyRefillItemId(manager.Type());
  refillItem = localPlayer->GetInventoryReference(refillId, PurchaseableItemTypes::EnergyRefill);
  // An id of 0 means that this energy type has no refill item, and there is no record to look up.
  refillItemData = refillId
                       ? GameConsts::Items::GetConsumableItemByIdAndType(refillId, PurchaseableItemTypes::EnergyRefill)
                       : nullptr;
  const EnergyPopupConfiguration& popup = energyConfiguration->GetForType(manager.Type()).popup;
  energyAmountOnSale = popup.amount;
  diamondCost = popup.diamondCost;
  energyTypeAllowsRefills = popup.allowRefills;
  // Chosen once per Init and kept. The out of energy line is random and SetupUI runs again after a
  // dismissed dialog, so choosing it there would change the text in front of the player.
  description = GetDescriptionString();
  SetupUI();
}

// Opened by the facade alone, it offers world energy.
void GetMoreEnergyPopup::ReloadScreenData() {
  // Already prepared, so only the drawing is renewed; the type and view state given to Prepare
  // must not be replaced by the defaults below.
  if (energyManager) {
    SetupUI();
    return;
  }
  if (const Ref<Player> player = LocalPlayer())
    Init(ViewState::GetEnergy, player->GetEnergyManagerProvider().GetEnergyManager(EnergyType::World), player, {});
}

void GetMoreEnergyPopup::OnGainedFocus() {
  ModalPopup::OnGainedFocus();
  // Diamonds, refills or the day's purchases may have changed while another screen was on top, and
  // the buttons depend on all three.
  if (energyManager) SetupActionButtons();
}

// Which energy ran short, and how much of it was left, is told with the opening.
void GetMoreEnergyPopup::OnEnabled() {
  ModalPopup::OnEnabled();
  if (!energyManager) return;
  analyticsManager->ReportScreenOpen("GetMoreEnergyPopup", {{"Energy Type", energyManager->Type()},
                                                            {"Energy Balance", energyManager->EnergyRemaining()}});
}

void GetMoreEnergyPopup::OnScreenClosing() {
  ModalPopup::OnScreenClosing();
  // From here on the popup counts as not set up: dialog callbacks that come late skip their
  // redraw, and a bare reopening starts again with world energy.
  energyManager = nullptr;
  OnPurchase = {};
  // The member is emptied before the call, so the action runs once, and one set by a reopening
  // from inside it is not wiped afterwards.
  if (const auto action = std::exchange(onDisable, {})) action();
}

// The limit itself is already too many: with a maximum of 3, the popup still sells after 2
// purchases and stops after 3.
bool GetMoreEnergyPopup::DidReachRefillLimit() const {
  return energyManager->DailyEnergyPurchases() >=
         energyConfiguration->GetForType(energyManager->Type()).maxRefillsPerDay;
}

// The price grows with the day's purchases and stays at the last multiplier once the list runs
// out. With a base cost of 50 and multipliers 1, 2 and 4, the purchases cost 50, 100, 200 and then
// 200 again. The empty list must be handled first, since size() - 1 would wrap round, and a
// negative count is raised to 0 before the unsigned cast for the same reason.
int32_t GetMoreEnergyPopup::GetEnergyPopupCostInDiamonds() const {
  const std::vector<int32_t>& multipliers = energyManager->RefillRepeatedMultiplier();
  if (multipliers.empty()) return diamondCost;
  const auto index =
      std::min<size_t>(static_cast<size_t>(std::max(0, energyManager->DailyEnergyPurchases())), multipliers.size() - 1);
  return diamondCost * multipliers[index];
}

std::string GetMoreEnergyPopup::GetDescriptionString() const {
  const EnergyType type = energyManager->Type();
  if (viewState == ViewState::GetEnergy) return GetEnergyText(type);
  // The general lines and the type's own lines go into one list, from which one is drawn. With 4
  // general and 2 own lines the index runs from 0 to 5.
  std::vector<std::string_view> texts(GameConsts::Energy::ENERGY_POPUP_DESCRIPTIONS_OUT_OF_ENERGY_GENERAL.begin(),
                                      GameConsts::Energy::ENERGY_POPUP_DESCRIPTIONS_OUT_OF_ENERGY_GENERAL.end());
  for (const std::string_view text : OutOfEnergyTexts(type)) texts.push_back(text);
  return std::string(texts.at(static_cast<size_t>(GameRandom::NextIntInRange(0, std::ssize(texts) - 1))));
}

void GetMoreEnergyPopup::DismissDialogIfNeeded() {
  // Only the popup that was opened for lack of energy closes after a gain. In the GetEnergy view
  // it stays, so the player can go on buying.
  if (viewState == ViewState::OutOfEnergy) CloseIfShowing();
}

void GetMoreEnergyPopup::CloseIfOutOfEnergy() { DismissDialogIfNeeded(); }

void GetMoreEnergyPopup::SetupUI() {
  SetupRefreshingTexts();
  descriptionText->SetText(description);
  const auto* sprites = PrefabeStoreManager::Instance().inventorySprites.GetEnergySprites(energyManager->Type());
  // Without sprites for the type, both images keep what they show.
  if (sprites) {
    energyImage->SetSprite(sprites->energy);
    useRefillButtonImage->SetSprite(sprites->energyRefill);
  }
  SetupActionButtons();
  SetupTopHud();
}

void GetMoreEnergyPopup::SetupRefreshingTexts() {
  currentEnergyText->SetText(energyManager->EnergyRemainingOutOfCapString());
  const bool isCapped = energyManager->IsCapped();
  // At the cap there is no next gain to count down to, so the timer is hidden and left unset.
  timerVisuals->Object().SetActive(!isCapped);
  if (isCapped) return;
  // The getter keeps its own copy of the pointer, because the member is set to null on closing.
  IPlayerEnergyManager* manager = energyManager;
  // The callback runs this method again, which renews the amount and sets the timer anew, or hides
  // it once the cap is reached.
  timerVisuals->SetRefreshMethod([manager] { return manager->CurrentSecondsToNextGain(); }, true,
                                 [this] { SetupRefreshingTexts(); },
                                 std::string(GameConsts::Energy::ENERGY_POPUP_TIMER_FORMAT));
}

void GetMoreEnergyPopup::SetupActionButtons() {
  useRefillButtonContainer->SetActive(RefillOptionAllowed());
  if (RefillOptionAllowed()) {
    // No inventory entry and an entry with amount 0 count alike. The button then stays visible but
    // cannot be pressed, and the tooltip is enabled in its place.
    const bool hasRefills = refillItem && refillItem->itemAmount > 0;
    useRefillButtonHeader->SetText(GameConsts::Energy::UseEnergyRefillButtonHeaderText(hasRefills));
    useRefillButtonTitle->Object().SetActive(hasRefills);
    useRefillButton->SetInteractable(hasRefills);
    noRefillsTooltip->SetEnabled(!hasRefills);
  }
  // Worked out on each call, since every purchase of the day can move the price to the next
  // multiplier.
  const int32_t price = GetEnergyPopupCostInDiamonds();
  buyEnergyButtonTitle->SetText(std::to_string(price));
  // Too few diamonds change only the colour of the price; the button is disabled by the daily
  // limit alone.
  buyEnergyButtonContainer->SetButtonTextColor(localPlayer->Diamonds() >= price);
  const bool atLimit = DidReachRefillLimit();
  buyEnergyButton->SetInteractable(!atLimit);
  buyEnergyButtonHeader->SetText(atLimit ? std::string(GameConsts::Energy::ENERGY_REFILLS_LIMIT_REACHED_MESSAGE)
                                         : Format(GameConsts::Energy::ENERGY_POPUP_PURCHASE_BUTTON_HEADER_FORMAT,
                                                  energyAmountOnSale,
                                                  GameConsts::Energy::EnergyNameFromType(energyManager->Type())));
}

void GetMoreEnergyPopup::SetupTopHud() {
  if (!topPanelController) return;
  std::vector<TopPanelCurrency> ltr;
  // The left list stays empty when refills are not allowed, and the panel then gets diamonds
  // alone.
  if (RefillOptionAllowed()) {
    switch (energyManager->Type()) {
      case EnergyType::World:
        ltr.push_back(TopPanelCurrency::FullRefillWorldEnergy);
        break;
      case EnergyType::Tournament:
        ltr.push_back(TopPanelCurrency::FullRefillTournamentEnergy);
        break;
      case EnergyType::Guild:
        ltr.push_back(TopPanelCurrency::FullRefillGuildEnergy);
        break;
      case EnergyType::DedOvoArena:
        ltr.push_back(TopPanelCurrency::FullRefillDedOvoArenaEnergy);
        break;
      case EnergyType::Train:
        // Train has no refill currency here. Returning before SetState leaves the panel in its
        // former state.
        VortisanLogger::LogError("Unknown energy type!");
        return;
    }
  }
  topPanelController->SetState(ltr, {TopPanelCurrency::Diamond}, false);
}

void GetMoreEnergyPopup::UseRefillTapped() {
  const auto dialog = CharacterAlertDialog::LoadRefillEnergyDialog(energyManager->Type());
  if (!dialog) return;
  SetAlertDialog(dialog);
  // The type is copied when the question opens, so the answer refills the energy that was asked
  // about and does not need energyManager, which may be null by then.
  dialog->onAccept.Add(this, [this, type = energyManager->Type()] {
    // The potion may have gone while the question was open: then nothing is refilled and the popup stays.
    if (EnergyPurchase::UseRefill(*localPlayer, type)) CloseIfOutOfEnergy();
  });
  dialog->onDismiss.Add(this, [this] {
    // Redraws only if the popup is still set up; SetupUI reads energyManager without a check of
    // its own.
    if (energyManager) SetupUI();
  });
}

void GetMoreEnergyPopup::BuyEnergyTapped() {
  const EnergyType type = energyManager->Type();
  const auto dialog =
      CharacterAlertDialog::LoadBuyEnergyWithDiamondsDialog(GetEnergyPopupCostInDiamonds(), energyAmountOnSale, type);
  if (!dialog) return;
  SetAlertDialog(dialog);
  // Copied so that the purchase goes to the manager the question was asked for, even if the member
  // has changed by the time of the answer.
  IPlayerEnergyManager* manager = energyManager;
  dialog->onAccept.Add(this, [this, manager] {
    // Heard even when the purchase fills the energy and so closes the popup.
    const std::function<void()> purchased = OnPurchase;
    EnergyPurchase::GrantDiamondPurchase(*manager, energyAmountOnSale, *analyticsManager);
    CloseIfOutOfEnergy();
    // Closing clears energyManager, so this redraw is for a popup that stayed open. The purchase
    // callback comes last, after the popup has closed or shown the new amount.
    if (energyManager) SetupRefreshingTexts();
    if (purchased) purchased();
  });
  dialog->onDismiss.Add(this, [this] {
    if (energyManager) SetupUI();
  });
}

}  // namespace velmora
