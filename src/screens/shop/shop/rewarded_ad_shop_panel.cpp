/*
 * Offers chests in exchange for watching adverts. The panel's reload pairs ready placements with
 * cells and gives each cell a chest and its placement name; a press then asks the adverts service
 * for a video under that name, and the result comes back to the cell, which opens the chest for
 * the local player. The cell keeps the chest from Init until the result arrives, so both steps
 * rely on the same stored item.
 */
#include "screens/shop/shop/rewarded_ad_shop_panel.h"

#include <algorithm>

#include "core/random/game_random.h"
#include "game/data/consts/shop_consts.h"
#include "game/data/data_loader.h"
#include "game/player/items/consumable_item_data.h"
#include "game/player/player.h"
#include "game/rewards/presentation/i_victory_animation_manager.h"
#include "game/services/ads/i_ads_manager.h"
#include "game/session/i_local_player_provider.h"
#include "game/session/i_save_game_service.h"
#include "game/shop/shop/advert_chest.h"
#include "screens/ui/sprites/addressable_sprite_holder.h"
#include "screens/ui/tables/prefabe_store_manager.h"

namespace velmora {

void RewardedAdItem::Bind(Binder& b) {
  b("rewardImage", rewardImage);
  b("rewardTitle", rewardTitle);
  b("watchLook", watchLook);
  b("doneLook", doneLook);
  b("AdReqeusted", &RewardedAdItem::AdReqeusted);
}

void RewardedAdItem::Init(Ref<ConsumableItemData> item, std::string placement, bool skip) {
  placementName = std::move(placement);
  purchased = std::move(item);
  canSkipAd = skip;
  if (purchased) {
    rewardTitle->SetText(purchased->itemName);
    // The callback holds the image weakly, so a sprite delivered after the image is gone is
    // dropped.
    const Weak<Image> image = rewardImage;
    if (auto* holder = Object().Get<AddressableSpriteHolder>().Get()) {
      PrefabeStoreManager::Instance().inventorySprites.SpriteForItem(
          *purchased, *holder,
          [image](const SpriteRef& sprite) {
            if (image) image->SetSprite(sprite);
          },
          "rewardImage");
    }
  }
  watchLook->SetActive(true);
  doneLook->SetActive(false);
}

void RewardedAdItem::AdReqeusted() {
  const Weak<RewardedAdItem> self(this);
  adsManager->ShowRewardedVideo(
      placementName,
      [self](AdsResult result) {
        if (self) self->AdCompleted(result);
      },
      canSkipAd);
  // The panel goes until the shop is shown again: each place pays once an advert.
  if (const auto owner = Object().GetInParents<RewardedAdShopPanel>()) owner->Object().SetActive(false);
}

void RewardedAdItem::AdCompleted(AdsResult result) {
  if (result != AdsResult::RewardPlayer || !purchased) return;
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  const auto presentation = victoryAnimation->Get();
  // Player and presentation are both checked first, so AdvertChest::Open is not reached with
  // either of them missing.
  if (!player || !presentation.IsOk() || !presentation.Value()) return;
  AdvertChest::Open(*player, *purchased, *presentation.Value(), *saveGameService);
}

void RewardedAdShopPanel::Bind(Binder& b) { b("availableAds", availableAds); }

void RewardedAdShopPanel::ReloadScreenData() {
  if (placementItems.empty()) {
    for (const auto& [placement, ids] : GameConsts::Shop::REWARDED_AD_PLACEMENT_ITEMS)
      placementItems[std::string(placement)] = std::vector<int32_t>(ids.begin(), ids.end());
  }
  Object().SetActive(false);
  for (const Weak<RewardedAdItem>& cell : availableAds) cell->Object().SetActive(false);
  size_t index = 0;
  // The map goes by placement name in sorted order, and index moves on only for a filled cell: if
  // the first and third placements are ready, they take cells 0 and 1. Ready placements beyond the
  // last cell are left out.
  for (const auto& [placement, ids] : placementItems) {
    if (index >= availableAds.size()) break;
    if (!adsManager->IsAdReady(placement, false) || ids.empty()) continue;
    Object().SetActive(true);
    // The empty check above keeps the upper bound from becoming -1; three ids give the bounds 0
    // and 2.
    const int32_t id = ids.at(static_cast<size_t>(GameRandom::NextIntInRange(0, static_cast<int32_t>(ids.size()) - 1)));
    Ref<ConsumableItemData> chest;
    for (const Ref<ConsumableItemData>& item : DataLoader::GetConsumbaleItems()) {
      if (item->itemID == id && item->ItemType() == PurchaseableItemTypes::Chest) chest = item;
    }
    availableAds[index]->Object().SetActive(true);
    availableAds[index]->Init(chest, placement, false);
    ++index;
  }
}

}  // namespace velmora
