/*
 * Draws one shop cell from a purchasable item and passes presses on to the handlers. Init stores
 * the item first, fills name, amount, sale and picture from it, then leaves the rest to
 * SetPurchased, which switches between the sold overlay and the price and calls UpdatePriceLabel
 * for an item still on offer. The overlay's active state doubles as the record of being sold, and
 * ItemPressed reads it to choose the handler. SetPurchased and UpdatePriceLabel read the stored
 * item, so Init has to come before them.
 */
#include "screens/shop/shop/shop_item.h"

#include "core/text/format.h"
#include "game/data/artifacts/artifact_data.h"
#include "game/save/shops/player_fort_item_data.h"
#include "game/shop/live_sale_data.h"
#include "game/shop/shop/shop_catalogue.h"
#include "screens/ui/sprites/addressable_sprite_holder.h"
#include "screens/ui/tables/prefabe_store_manager.h"
#include "screens/ui/theme/button_looks.h"

namespace velmora {

namespace {

constexpr char SEASONAL_BREW_SPRITE[] = "icons/items/brew@seasonal";
constexpr char FREE_TEXT[] = "Free";
constexpr char WATCH_TEXT[] = "WATCH";

}  // namespace

void ShopItem::Bind(Binder& b) {
  b.Optional("cellBackground", cellBackground);
  b.Optional("itemIconBG", itemIconBG);
  b("itemIcon", itemIcon);
  b("priceIcon", priceIcon);
  b("subtitleText", subtitleText);
  b("itemEffectAmount", itemEffectAmount);
  b("priceText", priceText);
  b("specialPriceText", specialPriceText);
  b("saleAmount", saleAmount);
  b("saleCounter", saleCounter);
  b("originalText", originalText);
  b("discountText", discountText);
  b("purchasedOverlay", purchasedOverlay);
  b("discountRibbon", discountRibbon);
  b("popularRibbon", popularRibbon);
  b("originalContainer", originalContainer);
  b("priceRow", priceRow);
  b("buyButton", buyButton);
  b("spriteHolder", spriteHolder);
  b("ItemPressed", &ShopItem::ItemPressed);
}

void ShopItem::Init(Ref<IPurchaseableItem> item) {
  // The type is read before the move empties item. The call that follows is virtual, so a derived
  // cell draws its own additions too.
  const ShopPanelTypes type = ShopCatalogue::PurchaseableTypeToPanelType(item->ItemType());
  Init(std::move(item), type, onItemClicked, false);
}

void ShopItem::Init(Ref<IPurchaseableItem> item, ShopPanelTypes panelType, ShopItemEventHandler onClicked,
                    bool isPopular) {
  itemData = std::move(item);
  itemType = panelType;
  onItemClicked = std::move(onClicked);
  const IPurchaseableItem& data = *itemData;

  std::string subtitle = data.PurchaseDisplayName();
  if (!isPopular && data.ItemType() == PurchaseableItemTypes::Chest) {
    // "Gold Chests" becomes "Gold". The cut >= 1 test keeps a name that begins with " Chests"
    // whole instead of leaving an empty label.
    const size_t cut = subtitle.find(" Chests");
    if (cut != std::string::npos && cut >= 1) subtitle = subtitle.substr(0, cut);
  }
  subtitleText->SetText(subtitle);
  if (cellBackground) cellBackground->SetColor(ShopCatalogue::PurchaseableTypeToBGColor(panelType));
  itemEffectAmount->SetText(ShopCatalogue::EffectString(data.ItemType(), data.ItemValue()));
  const auto* artifact = dynamic_cast<const ArtifactData*>(&data);
  if (itemIconBG) {
    itemIconBG->Object().SetActive(artifact != nullptr);
    if (artifact)
      itemIconBG->SetSprite(
          PrefabeStoreManager::Instance().artifactsGeneralSprites.BackgroundForArtifactRarity(artifact->rarity));
  }
  // A chest of the treasury's shop and an anvil show no count, and a sold-out orb pack none of nothing.
  const bool isFortChest =
      data.ItemType() == PurchaseableItemTypes::Chest && dynamic_cast<const PlayerFortItemData*>(&data);
  const bool showsAmount = !isFortChest && data.ItemType() != PurchaseableItemTypes::Anvil &&
                           data.ItemType() != PurchaseableItemTypes::Artifact &&
                           (data.ItemType() != PurchaseableItemTypes::EvoPack || data.ItemValue() >= 1);
  itemEffectAmount->Object().SetActive(showsAmount);

  // A sale counts only while the item still gives something.
  const Ref<SaleData> sale = data.Sale();
  const bool onSale = sale && data.ItemValue() >= 1;
  // The old value appears when it differs: 100 raised to 150 shows 100, while 100 against 100
  // hides it and still leaves the sale counter visible.
  originalContainer->SetActive(onSale && data.OriginalValue() != data.ItemValue());
  if (onSale) originalText->SetText(ShopCatalogue::EffectString(data.ItemType(), data.OriginalValue()));
  saleCounter->SetActive(onSale);
  if (onSale) saleAmount->SetText(Format("{0}/{1}", sale->used, sale->limit));

  spriteHolder->ClearByAddressOwnerId("itemIcon");
  // Captured weakly by the callback below, so a sprite handed over after the image is gone is
  // ignored.
  const Weak<Image> icon = itemIcon;
  const auto show = [icon](const SpriteRef& sprite) {
    if (icon) icon->SetSprite(sprite);
  };
  const bool isSeasonalBrew = data.ItemType() == PurchaseableItemTypes::BuySummonCurrency &&
                              data.PurchaseId().find(".seasonal.") != std::string::npos;
  // The seasonal picture is set by its address directly, without the sprite table; the holder's
  // entry was cleared above in either case.
  if (isSeasonalBrew) {
    itemIcon->SetSprite(std::string(SEASONAL_BREW_SPRITE));
  } else {
    PrefabeStoreManager::Instance().inventorySprites.SpriteForItem(data, *spriteHolder, show, "itemIcon");
  }
  const bool soldOut = (data.ItemType() == PurchaseableItemTypes::EvoPack && data.ItemValue() == 0) ||
                       (artifact && artifact->wasPurchased);
  SetPurchased(soldOut, isPopular);
}

void ShopItem::SetPurchased(bool purchased, bool isPopular) {
  purchasedOverlay->SetActive(purchased);
  const bool isFiat = itemData->Currency() == PurchaseCurrency::Fiat;
  priceRow->SetActive(!purchased);
  buyButton->Object().SetActive(!purchased);
  if (!purchased) {
    if (isFiat) {
      SetButtonStateAccept(*buyButton);
    } else {
      SetButtonState(*buyButton, itemData->Currency());
    }
    priceText->Object().SetActive(!isFiat);
    // Hidden here for a price of 0, and shown again by UpdatePriceLabel below when the free item
    // is paid for with an advert; the order of the two matters.
    priceIcon->Object().SetActive(!isFiat && itemData->Price() > 0);
    specialPriceText->Object().SetActive(isFiat);
    UpdatePriceLabel();
  }
  // The ribbon comes from the current value against the original one; an empty text hides it, and
  // so does being sold.
  const std::string ribbon = ShopCatalogue::AddedValueRibbon(itemData->ItemValue(), itemData->OriginalValue());
  discountRibbon->SetActive(!ribbon.empty() && !purchased);
  discountText->SetText(ribbon);
  popularRibbon->SetActive(isPopular && !purchased);
}

void ShopItem::UpdatePriceLabel() {
  if (itemData->Currency() == PurchaseCurrency::Fiat) {
    specialPriceText->SetText(itemData->PriceString());
    return;
  }
  if (itemData->Price() == 0) {
    // A free chest of the shop comes a second time for an advert.
    const auto* fortItem = dynamic_cast<const PlayerFortItemData*>(itemData.Get());
    // A free fort item bought 0 times reads Free without an icon; after 1 purchase it reads WATCH
    // with the advert icon. Free items of other classes stay at Free.
    const bool isForAdvert = fortItem && fortItem->TimesPurchased() == 1;
    priceText->SetText(isForAdvert ? WATCH_TEXT : FREE_TEXT);
    priceIcon->Object().SetActive(isForAdvert);
    if (isForAdvert) priceIcon->SetSprite(PrefabeStoreManager::Instance().watchAdSprite);
    return;
  }
  priceText->SetText(Format("{0:n0}", itemData->Price()));
  const Weak<Image> icon = priceIcon;
  PrefabeStoreManager::Instance().SpriteForPurchasableCurrency(
      *itemData, *spriteHolder,
      [icon](const SpriteRef& sprite) {
        if (icon) icon->SetSprite(sprite);
      },
      "priceIcon");
}

void ShopItem::ItemPressed() {
  if (!itemData) return;
  // A press on a sold item goes to the other handler and doesn't reach onItemClicked; either
  // handler may be unset, and then the press does nothing.
  if (purchasedOverlay->IsActiveSelf()) {
    if (onItemAlreadyPurchasedClicked) onItemAlreadyPurchasedClicked(*this, itemData);
    return;
  }
  if (onItemClicked) onItemClicked(*this, itemData);
}

}  // namespace velmora
