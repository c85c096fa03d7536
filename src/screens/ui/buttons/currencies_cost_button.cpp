/*
 * Shows a price on a button as a row of slots, one for each currency. Init stores the currencies,
 * connects the click handlers and calls Refresh, which fills the slots first and colours their
 * texts second, since colouring only reaches slots that exist. The amounts owned are asked for
 * anew through each entry's currentAvailable, so a changed balance shows at the next refresh and
 * not by itself. The functions at the end turn a payment, or a cost split over several currencies,
 * into the entries that Init takes.
 */
#include "screens/ui/buttons/currencies_cost_button.h"

#include "core/text/number_text.h"
#include "game/data/data_loader.h"
#include "game/data/enums/purchaseable_item_types.h"
#include "game/data/game_colors.h"
#include "game/heroes/pillars/convertible_currencies.h"
#include "game/player/items/consumable_item_data.h"
#include "game/player/player.h"
#include "game/session/i_local_player_provider.h"
#include "screens/ui/sprites/addressable_sprite_holder.h"
#include "screens/ui/tables/prefabe_store_manager.h"

namespace velmora {

namespace {

constexpr float DISABLED_TEXT_ALPHA = 0.5f;

}  // namespace

// A slot.

void CurrencyButtonSlot::Bind(Binder& b) {
  b("text", text);
  b("icon", icon);
  b("spriteHolder", spriteHolder);
}

void CurrencyButtonSlot::Init(const std::string& value, PurchaseableItemTypes itemType, int32_t itemId) {
  text->SetText(value);
  const auto item = DataLoader::GetAnyInventoryItemData(itemType, itemId);
  // The text is already set, so an unknown item still shows its amount and only the icon is left
  // as it was.
  if (!item || !spriteHolder) return;
  PrefabeStoreManager::Instance().inventorySprites.SpriteForItem(
      *item, *spriteHolder,
      [self = Weak(this)](const SpriteRef& sprite) {
        // The callback holds the slot weakly, so a sprite that arrives after the slot is gone is
        // dropped.
        if (self && self->icon) self->icon->SetSprite(sprite);
      },
      "icon");
}

void CurrencyButtonSlot::SetTextColor(Color color) { text->SetColor(color); }

// The button.

void CurrenciesCostButton::Bind(Binder& b) {
  b("button", button);
  b("currenciesContainer", currenciesContainer);
  b("currencyButtonSlotPrefab", currencyButtonSlotPrefab);
  b.Optional("buttonColorImage", buttonColorImage);
}

void CurrenciesCostButton::Init(std::vector<CurrencyButtonMeta> buttonCurrencies, std::function<void()> onButtonClick,
                                std::function<void()> onButtonDisabledClick) {
  currencyButtonMetas = std::move(buttonCurrencies);
  // Drops the handlers of an earlier Init; otherwise one click would run both the old and the new
  // ones.
  heardOfButton.End();
  // An empty handler is not connected, as calling an empty std::function throws.
  if (onButtonClick) heardOfButton.Add(button->onClick, std::move(onButtonClick));
  if (onButtonDisabledClick) heardOfButton.Add(button->onDisabledClick, std::move(onButtonDisabledClick));
  Refresh();
}

void CurrenciesCostButton::Refresh() {
  RefreshCurrencySlots();
  RefreshColorButton();
}

bool CurrenciesCostButton::IsInteractable() const { return button->IsInteractable(); }

void CurrenciesCostButton::SetInteractable(bool value) {
  // An unchanged value leaves the colours alone too; Refresh is the way to recolour after a
  // balance changes.
  if (value == button->IsInteractable()) return;
  button->SetInteractable(value);
  if (buttonColorImage)
    buttonColorImage->SetColor(value ? GameColors::ButtonColors::GREEN_BUTTON
                                     : GameColors::ButtonColors::DISABLED_STATE);
  // The slot texts depend on the button's state, so they are coloured again after it has changed.
  RefreshColorButton();
}

bool CurrenciesCostButton::HasEnoughCurrencies(const std::vector<CurrencyButtonMeta>& metas) {
  // An empty list counts as affordable. An entry without currentAvailable counts as owning 0,
  // which meets only a price of 0 or less.
  return std::ranges::all_of(metas, [](const CurrencyButtonMeta& meta) {
    return (meta.currentAvailable ? meta.currentAvailable() : 0) >= meta.amountNeeded;
  });
}

const std::vector<Weak<CurrencyButtonSlot>>& CurrenciesCostButton::CurrencyButtonSlots() {
  // The exchange returns the old flag, so the container is searched once, even if it held no slots
  // then.
  if (!std::exchange(hasSlots, true)) currencyButtonSlots = currenciesContainer->GetAllInChildren<CurrencyButtonSlot>();
  return currencyButtonSlots;
}

void CurrenciesCostButton::RefreshCurrencySlots() {
  // Called for its side effect: slots already in the container have to be known before any are
  // added.
  CurrencyButtonSlots();
  for (size_t i = 0; i < currencyButtonMetas.size(); ++i) {
    const auto& meta = currencyButtonMetas[i];
    // With two slots in the container and three currencies, only i = 2 makes a new one. As i grows
    // by one, a single push always closes the gap.
    if (i >= currencyButtonSlots.size())
      currencyButtonSlots.push_back(Instantiate<CurrencyButtonSlot>(currencyButtonSlotPrefab, currenciesContainer));
    const std::string needed = ToGameString(meta.amountNeeded, GameStringShortenFormatCondition::From100K);
    std::string value = needed;
    const int64_t available = meta.currentAvailable ? meta.currentAvailable() : 0;
    // With 120 owned of 500 the text reads 120/500, the 120 in the unavailable colour; without the
    // flag it is just 500.
    if (available < meta.amountNeeded && meta.shouldShowAmountNeededWhenUnavailable) {
      // What the player has stands unshortened, so that the shortfall reads exactly.
      value = "<color=#" + meta.colorUnavailable.ToHexRgb() + ">" + std::to_string(available) + "</color>/" + needed;
    }
    // Comes last, so that it replaces whatever text was built above.
    if (meta.amountNeeded == 0) value = "FREE";
    const auto& slot = currencyButtonSlots[i];
    slot->Init(value, meta.itemType, meta.itemId);
    slot->Object().SetActive(true);
  }
  // Kept for a longer list later.
  for (size_t i = currencyButtonMetas.size(); i < currencyButtonSlots.size(); ++i)
    currencyButtonSlots[i]->Object().SetActive(false);
}

void CurrenciesCostButton::RefreshColorButton() {
  const bool interactable = IsInteractable();
  for (size_t i = 0; i < currencyButtonMetas.size() && i < currencyButtonSlots.size(); ++i) {
    const auto& meta = currencyButtonMetas[i];
    Color color = meta.colorAvailable;
    // A disabled button takes precedence over a shortage: its texts keep the available colour at
    // half alpha, and the unavailable colour appears only while the button can be pressed.
    if (!interactable) {
      color.a = DISABLED_TEXT_ALPHA;
    } else if ((meta.currentAvailable ? meta.currentAvailable() : 0) < meta.amountNeeded) {
      color = meta.colorUnavailable;
    }
    currencyButtonSlots[i]->SetTextColor(color);
  }
}

void CurrenciesCostButton::OnDestroyed() {
  for (const auto& slot : currencyButtonSlots) {
    // The references are weak, so a slot that is already gone is passed over.
    if (slot) slot->Object().Destroy();
  }
  Component::OnDestroyed();
}

// Splitting a price.

std::vector<CurrencyButtonMeta> CurrencyButtonMetas(const std::vector<CurrencyCost>& payment, Weak<Player> player) {
  std::vector<CurrencyButtonMeta> metas;
  for (const CurrencyCost& cost : payment) {
    // Type and id are copied into the function, so it does not depend on the payment list
    // afterwards. The player is held weakly and counts as owning 0 once gone.
    CurrencyButtonMeta meta(cost.itemType, cost.itemId, [player, type = cost.itemType, id = cost.itemId]() -> int64_t {
      return player ? player->ItemAmount(type, id) : 0;
    });
    meta.amountNeeded = cost.amountNeeded;
    meta.shouldShowAmountNeededWhenUnavailable = cost.shouldShowAmountNeededWhenUnavailable;
    metas.push_back(std::move(meta));
  }
  return metas;
}

CurrenciesConvertableButtonViewModel CurrenciesConvertableButtonViewModel::Factory::Create(
    std::vector<CurrencyMeta> currenciesByOrder) {
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  return {std::move(currenciesByOrder), Weak<Player>(player.Get())};
}

std::vector<CurrencyButtonMeta> CurrenciesConvertableButtonViewModel::CreateMetasForCurrenciesButton(
    int32_t costInBaseCurrency) const {
  // The split is worked out at this call and its amounts stay fixed in the entries, while the
  // owned amounts are still read live. After a balance changes, new entries are needed for a new
  // split.
  return CurrencyButtonMetas(SplitOverCurrencies(costInBaseCurrency, currenciesByOrder, player.Get()), player);
}

}  // namespace velmora
