/*
 * Builds, fills and closes the modal dialogs in which a character speaks, from plain alerts to
 * offers paid in gold, diamonds, items or other currencies. The static openers at the end share
 * one path: the registered factory creates the dialog, Init or InitCurrencyNeeded fills it, and
 * Present puts it on the screen stack. A price dialog keeps its currency, amount and usage in
 * members, and the Accepted handlers read them back when a button is pressed. Payment itself is
 * left to PricePayment, and its outcome decides between closing as accepted and sending the player
 * to the shop. Closing goes through Dismiss or BackgroundTapped, which choose the callback to run,
 * and then through CloseAndReport.
 */
#include "screens/ui/dialogs/character_alert_dialog.h"

#include <algorithm>

#include "core/di/container.h"
#include "core/di/project_services_locator.h"
#include "core/log/vortisan_logger.h"
#include "core/runtime/runtime.h"
#include "core/text/format.h"
#include "engine/assets/assets.h"
#include "game/data/consts/chest_consts.h"
#include "game/data/consts/energy_consts.h"
#include "game/data/consts/general_strings.h"
#include "game/data/consts/item_consts.h"
#include "game/data/consts/stage_consts.h"
#include "game/data/data_loader.h"
#include "game/heroes/character.h"
#include "game/player/economy/gold_system.h"
#include "game/player/energy/energy_data.h"
#include "game/player/items/consumable_item_data.h"
#include "game/player/player.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/session/i_local_player_provider.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "screens/ui/sprites/addressable_sprite_holder.h"
#include "screens/ui/sprites/sprite_address_locator.h"
#include "screens/ui/stack/prefab_factory.h"
#include "screens/ui/tables/prefabe_store_manager.h"
#include "screens/ui/theme/button_looks.h"
#include "screens/ui/top_bar/top_panel.h"

namespace velmora {

namespace {

constexpr float TITLE_HEIGHT = 80;
constexpr float CONTENT_FONT_SIZE = 40;
// Marks a price that the player can't pay. It is a hint only: the button still works, and pressing
// it leads to the shop.
const Color PRICE_SHORT = {1, 0, 0, 1};

// One for each game that runs in the process.
struct RegisteredAlertFactory {
  // Held weakly, so a factory that has been destroyed reads as empty and the next one to
  // initialize can take its place.
  Weak<CharacterAlertDialog::Factory> factory;
};

// Returns a reference into the state of the running game, so the same call serves to read the
// factory and to replace it.
Weak<CharacterAlertDialog::Factory>& RegisteredFactory() { return Runtime::State<RegisteredAlertFactory>().factory; }

// Prefers the Text of a "priceText" child. A button without that child, or whose child has no
// Text, gets the string as its ordinary label.
void SetButtonLabel(engine::Button& button, const std::string& text) {
  if (const auto price = button.Object().Find("priceText")) {
    if (const auto label = price->Get<Text>()) return label->SetText(text);
  }
  button.SetText(text);
}

// An empty sprite hides the icon instead of leaving the previous one, and a button without a
// "buttonIcon" child is left as it is.
void SetButtonIcon(engine::Button& button, const SpriteRef& sprite) {
  const auto icon = button.Object().Find("buttonIcon");
  if (!icon) return;
  icon->SetActive(static_cast<bool>(sprite));
  if (sprite) icon->Get<engine::Image>()->SetSprite(sprite);
}

// Sets white as well as red, so calling it again once the player has enough clears the warning.
void SetPriceColor(engine::Button& button, bool enough) {
  const auto price = button.Object().Find("priceText");
  const auto label = price ? price->Get<Text>() : button.Label();
  if (label) label->SetColor(enough ? Color::WHITE : PRICE_SHORT);
}

}  // namespace

// The first live factory wins: a later one doesn't displace it here, while SetAlertFactory
// replaces it unconditionally.
void CharacterAlertDialog::Factory::Initialize() {
  if (!RegisteredFactory()) SetAlertFactory(this);
}

// Gives an empty result when there is no container to resolve the assets from; CreateNewAlert logs
// that case and its callers stop there.
Weak<CharacterAlertDialog> CharacterAlertDialog::Factory::Create() {
  if (!container) return {};
  return prefabs->Create<CharacterAlertDialog>(*container,
                                               container->Resolve<Assets>().LoadTemplate("ui/dialogs/character_alert"));
}

// Ties the members to the template by name, so renaming an object in the template or a string here
// breaks the link. Parts bound with Optional may be missing, and code that uses them must test
// them first, as is done for topPanelController and adButton. The entries with method pointers let
// the template call those handlers.
void CharacterAlertDialog::Bind(Binder& b) {
  BaseDialog::Bind(b);
  b("BlockingPanel", blockingPanel);
  b("DialogTransform", dialogTransform);
  b("DialogTitle", dialogTitle);
  b("ObjectContentContainer", objectContentContainer);
  b("ContentImage", contentImage);
  b("RejectButton", rejectButton);
  b("AcceptButton", acceptButton);
  b("GoldButton", goldButton);
  b("DiamondsButton", diamondsButton);
  b.Optional("AdButton", adButton);
  b("ItemButton", itemButton);
  b.Optional("TimeButton", timeButton);
  b.Optional("ScoutTokensButton", scoutTokensButton);
  b.Optional("ViewCampaignButton", viewCampaignButton);
  b.Optional("AbandonCampaignButton", abandonCampaignButton);
  b("QuestObjectBack", questObjectBack);
  b("QuestDialogSprite", questDialogSprite);
  b("DialogBackImage", dialogBackImage);
  b("spriteHolder", spriteHolder);
  b.Optional("topPanelController", topPanelController);
  b("closeButtonObject", closeButtonObject);
  b("allowDismissWithOnlyOkButton", allowDismissWithOnlyOkButton);
  b("StarterCharacterID", starterCharacterID);
  b("GoldAccepted", &CharacterAlertDialog::GoldAccepted);
  b("DiamondsAccepted", &CharacterAlertDialog::DiamondsAccepted);
  b("ItemAccepted", &CharacterAlertDialog::ItemAccepted);
  b("MissingScoutTokensAccepted", &CharacterAlertDialog::MissingScoutTokensAccepted);
  b("AbandonCampaignAccepted", &CharacterAlertDialog::AbandonCampaignAccepted);
  b("ViewCampaignTapped", &CharacterAlertDialog::ViewCampaignTapped);
  b("Dismiss", &CharacterAlertDialog::Dismiss);
  b("BackgroundTapped", &CharacterAlertDialog::BackgroundTapped);
}

void CharacterAlertDialog::OnCreated() {
  BaseDialog::OnCreated();
  if (blockingPanel) blockingPanel->onClick.Add(this, [this] { BackgroundTapped(); });
  // Read before Init can run below, because Init changes the height and needs the template's own
  // value to add to.
  if (dialogTransform) baseDialogHeight = dialogTransform->SizeDelta().y;
  // A template that names a character fills itself, reusing the text already laid out in it. Zero
  // means that an opener will call Init instead.
  if (starterCharacterID != 0) {
    Init({.characterID = starterCharacterID,
          .dialogText = dialogText ? dialogText->GetText() : "",
          .okStringLeft = "Ok",
          .cancelStringLeft = "Cancel"});
  }
}

// Fills the dialog from the alert and hides the parts that the alert doesn't use.
// InitCurrencyNeeded calls it first and then adjusts the buttons, so whatever is set here can be
// overridden there.
void CharacterAlertDialog::Init(const AlertContent& alert) {
  characterId = alert.characterID;
  questObjectBack->SetActive(alert.isQuestMode);
  if (alert.isQuestMode && questDialogSprite) dialogBackImage->SetSprite(questDialogSprite);

  dialogText->SetText(alert.dialogText);
  const bool hasTitle = !alert.dialogTitle.empty();
  dialogTitle->Object().SetActive(hasTitle);
  if (hasTitle) dialogTitle->SetText(alert.dialogTitle);
  // Computed from the template's height and not from the current one, so a repeated Init doesn't
  // keep growing the dialog: with a base of 500, a title gives 580 each time, and no title gives
  // 500 again.
  if (dialogTransform && baseDialogHeight > 0)
    dialogTransform->SetHeight(baseDialogHeight + (hasTitle ? TITLE_HEIGHT : 0));

  // Presence of a string decides, not its content: a label that is given but empty still shows the
  // button.
  acceptButton->Object().SetActive(alert.okStringLeft || alert.okStringRight);
  acceptButton->SetText(alert.okStringLeft.value_or(""));
  if (const auto right = acceptButton->Object().Find("rightText"))
    right->Get<Text>()->SetText(alert.okStringRight.value_or(""));
  SetButtonIcon(*acceptButton, alert.acceptButtonIconSprite);
  if (alert.isAcceptButtonRed) SetButtonStateReject(*acceptButton);

  rejectButton->Object().SetActive(alert.cancelStringLeft || alert.cancelStringRight);
  if (alert.cancelStringLeft) rejectButton->SetText(*alert.cancelStringLeft);

  // Hidden unless the alert brings its own content. This must come before the picture is handled,
  // since ShowImage turns the container back on.
  objectContentContainer->SetActive(static_cast<bool>(alert.content));
  if (alert.content) {
    dialogText->SetFontSize(CONTENT_FONT_SIZE);
    alert.content->SetParent(objectContentContainer);
  }
  // A picture given directly takes precedence, and the item's picture is looked up only without
  // one.
  if (alert.image) {
    ShowImage(alert.image);
  } else if (alert.imageFromConsumableItemData) {
    // The callback holds the dialog weakly, so a sprite that arrives after the dialog has gone is
    // dropped.
    PrefabeStoreManager::Instance().inventorySprites.SpriteForItem(
        *alert.imageFromConsumableItemData, *spriteHolder,
        [self = Weak(this)](const SpriteRef& sprite) {
          if (self) self->ShowImage(sprite);
        },
        "ObjectContentContainer.Image");
  }
  LoadCharacter(alert.characterID, 3, alert.isCharacterDead);
}

// Activates the container as well as the image, because Init leaves the container off when the
// alert has no content of its own.
void CharacterAlertDialog::ShowImage(const SpriteRef& sprite) {
  if (!objectContentContainer || !contentImage) return;
  objectContentContainer->SetActive(true);
  contentImage->Object().SetActive(true);
  contentImage->SetSprite(sprite);
}

// Turns a plain alert into an offer: stores the price for the Accepted handlers, lets Init lay out
// the text and picture, then replaces the accept button with a price button. The order matters, as
// Init also sets characterId, which the affordability check and the icon lookup below use.
void CharacterAlertDialog::InitCurrencyNeeded(PriceContent price) {
  usageDescription = std::move(price.usageDescription);
  currencyType = price.currencyType;
  currencyNeeded = price.currencyNeeded;
  adPlacement = std::move(price.adPlacement);
  currencyUsage = price.currencyUsage;
  Init({.characterID = price.characterId,
        .dialogText = std::move(price.dialogText),
        .dialogTitle = std::move(price.dialogTitle),
        .okStringLeft = "Ok",
        .cancelStringLeft = "Back",
        .image = std::move(price.image),
        .imageFromConsumableItemData = price.imageFromConsumableItemData});
  // Init has just shown this button because an "Ok" label was passed. The price button takes over
  // its role.
  acceptButton->Object().SetActive(false);

  // Diamonds have a button of their own, and every other currency shares the gold button, with its
  // icon changed to suit.
  const auto& priceButton = currencyType == PurchaseCurrency::Diamonds ? diamondsButton : goldButton;
  priceButton->Object().SetActive(true);
  SetButtonLabel(*priceButton, std::to_string(currencyNeeded));
  const auto player = LocalPlayer();
  // Without a local player the price counts as one that can't be paid and turns red.
  SetPriceColor(*priceButton,
                player && GoldSystem::HasEnoughStandardCurrency(*player, currencyNeeded, currencyType, characterId));
  // Gold has a ready sprite, diamonds keep the icon of their button, and any other currency loads
  // the evolution item of the character, which is why characterId matters for such a price.
  if (currencyType == PurchaseCurrency::Gold) {
    spriteHolder->ClearByAddressOwnerId("Icon");
    SetButtonIcon(*goldButton, PrefabeStoreManager::Instance().goldSprite);
  } else if (currencyType != PurchaseCurrency::Diamonds) {
    spriteHolder->LoadSprite(SpriteAddressLocator::EvoItemByCharId(characterId, "Icon"),
                             [self = Weak(this)](const SpriteRef& sprite) {
                               if (self && self->goldButton) SetButtonIcon(*self->goldButton, sprite);
                             });
  }
  // An offer with an ad placement has no "Back" button. For a price in diamonds a dismissal still
  // counts as a rejection, because Dismiss also looks at the diamonds button.
  rejectButton->Object().SetActive(adPlacement.empty());
  // The bar shows what the price is paid in, and nothing else.
  if (topPanelController) {
    topPanelController->Object().SetActive(true);
    topPanelController->SetState(std::vector<PurchaseCurrency>{}, std::vector<PurchaseCurrency>{currencyType}, false);
  }
}

// Adds paying with an item beside the price already shown. The item and the subtract flag are kept
// for ItemAccepted, which passes both to the payment.
void CharacterAlertDialog::ShowItemOffer(PlayerConsumableItem item, bool subtract) {
  neededItem = item;
  subtractNeededItem = subtract;
  itemButton->Object().SetActive(true);
  SetButtonLabel(*itemButton, std::to_string(item.itemAmount));
  const auto player = LocalPlayer();
  // Holding exactly the amount is enough: an offer of 3 is white with 3 held and red with 2.
  SetPriceColor(*itemButton, player && player->ItemAmount(item.type, item.itemID) >= item.itemAmount);
  const auto& items = DataLoader::GetConsumbaleItems();
  // Both id and type must match. If no item data fits, the button stays usable and only its icon
  // is not set.
  const auto data = std::ranges::find_if(items, [&](const Ref<ConsumableItemData>& candidate) {
    return candidate->itemID == item.itemID && candidate->ItemType() == item.type;
  });
  if (data == items.end()) return;
  PrefabeStoreManager::Instance().inventorySprites.SpriteForItem(
      **data, *spriteHolder,
      [self = Weak(this)](const SpriteRef& sprite) {
        if (self && self->itemButton) SetButtonIcon(*self->itemButton, sprite);
      },
      "Icon");
}

// Handles the shared gold button, so currencyType says what is really being paid. Without a local
// player nothing happens and the dialog stays open.
void CharacterAlertDialog::GoldAccepted() {
  const auto player = LocalPlayer();
  if (!player) return;
  switch (PricePayment::PayInGoldOrOrbs(*player, currencyType, currencyNeeded, characterId, currencyUsage,
                                        usageDescription)) {
    case PricePayment::Outcome::Short:
      // The shop replaces the dialog, so the purchase has to be started again after topping up.
      return ShowShop(ShopPanelTypes::Coins);
    case PricePayment::Outcome::Unsupported:
      // Nothing was paid, so nothing is accepted.
      return BackgroundTapped();
    case PricePayment::Outcome::Paid:
      break;
  }
  Dismiss(true);
}

void CharacterAlertDialog::DiamondsAccepted() {
  const auto player = LocalPlayer();
  if (!player) return;
  // Any outcome other than Paid opens the diamonds shop, unlike the gold handler, which tells a
  // shortage from an unsupported currency.
  if (PricePayment::PayInDiamonds(*player, currencyNeeded, currencyUsage, usageDescription) !=
      PricePayment::Outcome::Paid)
    return ShowShop(ShopPanelTypes::Diamonds);
  Dismiss(true);
}

void CharacterAlertDialog::ItemAccepted() {
  const auto player = LocalPlayer();
  if (!player) return;
  if (PricePayment::PayWithItem(*player, neededItem, subtractNeededItem) != PricePayment::Outcome::Paid)
    return ShowShop(ShopPanelTypes::Items);
  // A listener for the item takes the place of the normal acceptance: it receives the item that
  // was paid with, and the dialog then closes as a tap on the background would close it. With no
  // listener, paying with an item ends in onAccept like the other payments.
  if (onItemAccepted.HasHandlers()) {
    onItemAccepted(neededItem);
    BackgroundTapped();
  } else {
    Dismiss(true);
  }
}

// Reads the button's own active flag and treats a button missing from the template as not showing.
bool CharacterAlertDialog::IsShowing(const Weak<engine::Button>& button) {
  return button && button->Object().IsActiveSelf();
}

// Picks one callback at most. Acceptance runs onAccept. Otherwise a visible way to decline, or a
// dialog that is waiting, makes it onReject. With neither, as in LoadDefaultDialog, it runs
// onAccept, unless allowDismissWithOnlyOkButton is set, in which case the dialog closes without
// running either.
void CharacterAlertDialog::Dismiss(bool didAccept) {
  Event<>* callback = nullptr;
  if (didAccept) {
    callback = &onAccept;
  } else if (IsShowing(rejectButton) || IsShowing(diamondsButton) || IsShowing(adButton) || cannotBeDismissed) {
    callback = &onReject;
  } else if (!allowDismissWithOnlyOkButton) {
    // A dialog whose only button is "Ok" takes a dismissal as acceptance.
    callback = &onAccept;
  }
  // A handler may destroy this dialog, so its life is checked before any member is touched again.
  const Weak<CharacterAlertDialog> self = this;
  if (callback && callback->HasHandlers()) (*callback)();
  if (!self) return;
  CloseAndReport();
}

void CharacterAlertDialog::CloseAndReport() {
  // The hold spans the destroy call because cannotBeDismissed and onDismissed are still read after
  // it. A dialog closed while waiting doesn't raise onDismissed.
  const DestroyHold hold(*this);
  DestroyAndNotify();
  if (!cannotBeDismissed) onDismissed();
}

// An onCancel handler replaces the accept or reject choice of Dismiss altogether. This lets an
// opener tell a tap outside the dialog from a press on the reject button.
void CharacterAlertDialog::BackgroundTapped() {
  if (!onCancel.HasHandlers()) return Dismiss(false);
  const Weak<CharacterAlertDialog> self = this;
  onCancel();
  if (self) CloseAndReport();
}

bool CharacterAlertDialog::OnBackCloseAttempt() {
  // The stack asks before it closes; the dialog closes itself, or, when it cannot be dismissed, stays.
  if (IsBlockingPanelInteractable()) BackgroundTapped();
  return false;
}

// Also false when the template has no blocking panel, and then the back action does nothing.
bool CharacterAlertDialog::IsBlockingPanelInteractable() const {
  return blockingPanel && blockingPanel->IsInteractable();
}

// Locks the ways out around the dialog but leaves its buttons working, so the player has to
// answer. It doesn't touch cannotBeDismissed, so the choice of callback in Dismiss stays the same.
void CharacterAlertDialog::DisableDismissAndClose() {
  if (blockingPanel) blockingPanel->SetInteractable(false);
  if (closeButtonObject) closeButtonObject->SetActive(false);
}

// Freezes the dialog while a result is awaited, and undoes it with false. The flag does more than
// lock the controls: while it is set, Dismiss(false) runs onReject and closing doesn't raise
// onDismissed. Passing false also turns on again what DisableDismissAndClose turned off.
void CharacterAlertDialog::SetWaiting(bool waiting) {
  cannotBeDismissed = waiting;
  acceptButton->SetInteractable(!waiting);
  if (blockingPanel) blockingPanel->SetInteractable(!waiting);
  if (closeButtonObject) closeButtonObject->SetActive(!waiting);
}

// Closes the dialog before the shop opens. The hold is needed because onShopOpened, a member, is
// raised after that close. Without a map screens manager there is no shop to show, and the dialog
// stays open.
void CharacterAlertDialog::ShowShop(ShopPanelTypes panelType) {
  const auto screens = MapScreensManager::NullableInstance();
  if (!screens) return;
  const DestroyHold hold(*this);
  BackgroundTapped();
  screens->ShowShop(panelType);
  onShopOpened();
}

// The openers.

Weak<CharacterAlertDialog::Factory> CharacterAlertDialog::AlertFactory() { return RegisteredFactory(); }

// Passing an empty factory unregisters the current one, after which CreateNewAlert fails with a
// log entry until another is set.
void CharacterAlertDialog::SetAlertFactory(Weak<Factory> factory) { RegisteredFactory() = std::move(factory); }

// Every opener gets its dialog here, directly or through LoadDialog or LoadPrice. The result is
// empty on failure, so a caller must test it before use.
Weak<CharacterAlertDialog> CharacterAlertDialog::CreateNewAlert() {
  const auto factory = AlertFactory();
  if (!factory) {
    // No screen that makes dialogs has been set up yet, as in a start-up that went wrong early.
    VortisanLogger::LogError("Cannot instantiate - Prefab store is null");
    // The analytics service may be absent too at this stage, so it is asked for in a way that can
    // come back null.
    if (auto* analytics = ProjectServicesLocator::TryLocate<IAnalyticsManager>()) {
      analytics->ReportGenericEvent("InitSceneError", {{"reason", "null prefab"}},
                                    {.backend = true, .product = true, .attribution = false});
    }
    return {};
  }
  const auto dialog = factory->Create();
  if (!dialog) VortisanLogger::LogError("Couldn't instantiate a character alert dialog");
  return dialog;
}

// Passes an empty dialog through unchanged. Openers fill the dialog first, so it is never
// presented with the bare template's content.
Weak<CharacterAlertDialog> CharacterAlertDialog::Present(Weak<CharacterAlertDialog> dialog) {
  if (dialog) dialog->stackManager->PresentScreen(*dialog);
  return dialog;
}

// Returns the dialog after presenting it, so handlers can still be added to it, as
// LoadEmptyPartyDialog does.
Weak<CharacterAlertDialog> CharacterAlertDialog::LoadDialog(const AlertContent& alert) {
  const auto dialog = CreateNewAlert();
  if (!dialog) return {};
  dialog->Init(alert);
  return Present(dialog);
}

Weak<CharacterAlertDialog> CharacterAlertDialog::LoadDefaultDialog(const std::string& dialogText) {
  return LoadDefaultDialog(SERGEANT_ID, dialogText);
}

Weak<CharacterAlertDialog> CharacterAlertDialog::LoadDefaultDialog(int32_t characterID, const std::string& dialogText) {
  return LoadDialog({.characterID = characterID, .dialogText = dialogText, .okStringLeft = "Ok"});
}

Weak<CharacterAlertDialog> CharacterAlertDialog::LoadErrorDialog(const std::string& text, int32_t characterID) {
  return LoadDialog({.characterID = characterID, .dialogText = text, .okStringLeft = "OK"});
}

Weak<CharacterAlertDialog> CharacterAlertDialog::LoadGeneralErrorDialog(int32_t characterID) {
  return LoadErrorDialog(GameConsts::GeneralDialogMessages::ONLINE_ACTION_ERROR, characterID);
}

Weak<CharacterAlertDialog> CharacterAlertDialog::LoadRefillEnergyDialog(EnergyType energyType) {
  // Null when the energy type has no sprites, and the dialog then opens without a picture.
  const auto* sprites = PrefabeStoreManager::Instance().inventorySprites.GetEnergySprites(energyType);
  return LoadDialog({.characterID = SERGEANT_ID,
                     .dialogText = GameConsts::Energy::REFILL_ENERGY_PROMPT,
                     .okStringLeft = "Ok",
                     .cancelStringLeft = "Cancel",
                     .image = sprites ? sprites->energyRefill : nullptr});
}

// Warns about an empty party and, when there are heroes to choose from, offers to assign them. The
// second button carries that offer, so here onReject does the assigning and "Ok" only closes.
Weak<CharacterAlertDialog> CharacterAlertDialog::LoadEmptyPartyDialog(const Ref<Player>& localPlayer) {
  const std::vector<Ref<Character>> candidates =
      localPlayer ? PricePayment::EmptyPartyCandidates(*localPlayer) : std::vector<Ref<Character>>();
  AlertContent alert{.characterID = SERGEANT_ID,
                     .dialogText = "My lord, we can't travel the world without any party member.",
                     .okStringLeft = "Ok"};
  // Without candidates the label stays unset and Init hides the button.
  if (!candidates.empty()) alert.cancelStringLeft = "Auto Assign";
  const auto dialog = LoadDialog(alert);
  if (!dialog) return dialog;
  // Empty on purpose: having any onCancel handler keeps a tap on the background away from Dismiss,
  // which would run onReject and assign the party unasked.
  dialog->onCancel.Add([] {});
  // The player is held weakly because the dialog may outlive it, while the candidates are copied
  // so that the list lasts until the button is pressed.
  dialog->onReject.Add([player = Weak(localPlayer.Get()), candidates] {
    if (player) PricePayment::AssignToParty(*player, candidates);
  });
  return dialog;
}

Weak<CharacterAlertDialog> CharacterAlertDialog::LoadPrice(PriceContent price) {
  const auto dialog = CreateNewAlert();
  if (!dialog) return {};
  dialog->InitCurrencyNeeded(std::move(price));
  return Present(dialog);
}

// Offers to buy with diamonds only the gold that is missing. With 500 needed and 300 held, 200 is
// converted; with 700 held the difference is negative and is clamped to 0. Without a player the
// whole total counts as missing.
Weak<CharacterAlertDialog> CharacterAlertDialog::LoadGoldNeededDialog(const std::string& usage, int32_t totalGold) {
  const Ref<Player> player = FindLocalPlayer();
  const int64_t gold = player ? player->Gold() : 0;
  const int32_t diamonds = GoldSystem::GoldToDiamonds(std::max<int64_t>(0, totalGold - gold));
  // Changes only the text. A player short of diamonds still gets the same offer, and accepting it
  // leads to the shop.
  const bool isShort = !player || player->Diamonds() < diamonds;
  return LoadPrice({.usageDescription = usage,
                    .currencyType = PurchaseCurrency::Diamonds,
                    .currencyNeeded = diamonds,
                    .currencyUsage = CurrencyUsage::Convert,
                    .characterId = MERCHANT_ID,
                    .dialogText = isShort ? "My lord, you can buy missing diamonds." : "My lord, buy missing gold?"});
}

Weak<CharacterAlertDialog> CharacterAlertDialog::LoadDiamondsNeededDialog(const std::string& usage,
                                                                          int32_t totalDiamonds) {
  return LoadPrice({.usageDescription = usage,
                    .currencyType = PurchaseCurrency::Diamonds,
                    .currencyNeeded = totalDiamonds,
                    .currencyUsage = CurrencyUsage::Buy,
                    .characterId = MERCHANT_ID,
                    .dialogText = "My lord, buy missing diamonds?"});
}

Weak<CharacterAlertDialog> CharacterAlertDialog::LoadDiamondsSpendDialog(
    int32_t diamonds, int32_t characterId, const std::string& text, const std::string& usage,
    const std::string& adPlacement, SpriteRef image, std::optional<PlayerConsumableItem> neededItem) {
  const auto dialog = LoadPrice({.usageDescription = usage,
                                 .currencyType = PurchaseCurrency::Diamonds,
                                 .currencyNeeded = diamonds,
                                 .currencyUsage = CurrencyUsage::Spend,
                                 .characterId = characterId,
                                 .dialogText = text,
                                 .adPlacement = adPlacement,
                                 .image = std::move(image)});
  // The item is a second way to pay, so the diamonds button stays beside it. The true means that
  // the payment is told to take the item away.
  if (dialog && neededItem) dialog->ShowItemOffer(*neededItem, true);
  return dialog;
}

// Passes the currency through, while the openers around it fix it to diamonds. Diamonds appear on
// their own button, and anything else on the gold one.
Weak<CharacterAlertDialog> CharacterAlertDialog::LoadCurrencyApproveDialog(PurchaseCurrency currency, int32_t amount,
                                                                           int32_t characterId, const std::string& text,
                                                                           const std::string& usage) {
  return LoadPrice({.usageDescription = usage,
                    .currencyType = currency,
                    .currencyNeeded = amount,
                    .currencyUsage = CurrencyUsage::Approve,
                    .characterId = characterId,
                    .dialogText = text});
}

Weak<CharacterAlertDialog> CharacterAlertDialog::LoadChestInstantOpenPurchaseDialog(int32_t diamondsCost) {
  // Kept in a local for the whole call, because the price carries only a raw pointer to the item
  // data, which Init reads for the picture.
  const auto key = GameConsts::Items::CHEST_KEY_ITEM_DATA();
  return LoadPrice({.usageDescription = "instantOpenShortage",
                    .currencyType = PurchaseCurrency::Diamonds,
                    .currencyNeeded = diamondsCost,
                    .currencyUsage = CurrencyUsage::Spend,
                    .characterId = MERCHANT_ID,
                    .dialogText = GameConsts::Chests::PURCHASE_CHEST_INSTANT_OPEN_DIALOG,
                    .imageFromConsumableItemData = key.Get()});
}

Weak<CharacterAlertDialog> CharacterAlertDialog::LoadChestInstantOpenWithDiamondsDialog(int32_t diamondsCost,
                                                                                        const std::string& usage) {
  return LoadPrice({.usageDescription = usage,
                    .currencyType = PurchaseCurrency::Diamonds,
                    .currencyNeeded = diamondsCost,
                    .currencyUsage = CurrencyUsage::Spend,
                    .characterId = MERCHANT_ID,
                    .dialogText = GameConsts::Chests::OpenChestsWithDiamonds(1)});
}

Weak<CharacterAlertDialog> CharacterAlertDialog::LoadStageQuickCompletionsPurchaseDialog(int32_t diamondsCost) {
  return LoadPrice({.usageDescription = "quickSkipsRefresh",
                    .currencyType = PurchaseCurrency::Diamonds,
                    .currencyNeeded = diamondsCost,
                    .currencyUsage = CurrencyUsage::Spend,
                    .characterId = MERCHANT_ID,
                    .dialogText = GameConsts::StageString::STAGE_PURCHASE_QUICK_COMPLETIONS});
}

// The energy type becomes part of the usage text, so each type is reported apart: a type whose
// name is X gives "buyXEnergyWithDiamonds". Renaming an enum value therefore changes what is
// passed to the payment.
Weak<CharacterAlertDialog> CharacterAlertDialog::LoadBuyEnergyWithDiamondsDialog(int32_t diamondsCost,
                                                                                 int32_t energyValue,
                                                                                 EnergyType energyType) {
  return LoadPrice({.usageDescription = Format("buy{0}EnergyWithDiamonds", EnumName(energyType)),
                    .currencyType = PurchaseCurrency::Diamonds,
                    .currencyNeeded = diamondsCost,
                    .currencyUsage = CurrencyUsage::Spend,
                    .characterId = MERCHANT_ID,
                    .dialogText = GameConsts::Energy::BuyEnergyWithDiamonds(energyValue, energyType)});
}

// Returns before anything is paid. The charge is made in DiamondsAccepted, and a successful one is
// reported through onAccept, so the revive itself belongs in a handler there.
Weak<CharacterAlertDialog> CharacterAlertDialog::LoadBuyReviveWithDiamondsDialog(int32_t diamondsCost) {
  return LoadPrice({.usageDescription = "buyReviveWithDiamonds",
                    .currencyType = PurchaseCurrency::Diamonds,
                    .currencyNeeded = diamondsCost,
                    .currencyUsage = CurrencyUsage::Spend,
                    .characterId = MERCHANT_ID,
                    .dialogText = GameConsts::Energy::BuyReviveDiamonds});
}

}  // namespace velmora
