/*
 * Extends the basic shop cell with a row of icon and amount pairs for the further rewards of a
 * store product.
 */
#include "screens/shop/shop/shop_item_with_extras.h"

#include "core/log/vortisan_logger.h"
#include "core/math/color.h"
#include "core/text/number_text.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/records/reward_utils.h"
#include "game/shop/store/iap_base.h"

namespace velmora {

void ShopItemWithExtras::Bind(Binder& b) {
  ShopItem::Bind(b);
  b("extraIcons", extraIcons);
  b("extraTexts", extraTexts);
}

void ShopItemWithExtras::Init(Ref<IPurchaseableItem> item, ShopPanelTypes panelType, ShopItemEventHandler onClicked,
                              bool isPopular) {
  // Runs first because it stores the item in itemData, which the lines below read; the parameter
  // is empty after the move.
  ShopItem::Init(std::move(item), panelType, std::move(onClicked), isPopular);
  const auto* product = dynamic_cast<const IAPBase*>(itemData.Get());
  if (!product) VortisanLogger::LogError("A cell with extras shows no store product: " + itemData->PurchaseId());
  const IAPBase::Rewards rewards = product ? product->RewardList() : IAPBase::Rewards{};
  // The first reward is the cell's own picture and amount; the others fill the slots in order.
  const size_t slots = std::min(extraIcons.size(), extraTexts.size());
  for (size_t slot = 0; slot < slots; ++slot) {
    // Slot 0 shows rewards[1]: a product with three rewards fills slots 0 and 1 and hides the
    // rest. An item that is no store product has an empty list, so its slots are all hidden.
    const size_t index = slot + 1;
    const bool filled = index < rewards.size() && rewards[index];
    extraIcons[slot]->Object().SetActive(filled);
    extraTexts[slot]->Object().SetActive(filled);
    if (!filled) continue;
    const PlayerReward& reward = *rewards[index];
    extraTexts[slot]->SetText(ToGameString(reward.amount, GameStringShortenFormatCondition::From100K));
    extraTexts[slot]->SetColor(reward.TextColor());
    extraIcons[slot]->SetSprite(RewardUtils::RewardToSprite(reward));
  }
}

}  // namespace velmora
