/*
 * Draws a daily pack's cell in one of three states: for sale, waiting for the next day, or ready
 * to collect. The state is not stored; RefreshActiveDailyUI works it out from ActivePack and the
 * pack's unlock time. It runs on Init, on enabling, from the timer, after a collect press and on
 * news of this pack. Presses go to the collect handler while a pack is active and otherwise to the
 * ordinary shop purchase.
 */
#include "screens/shop/shop/daily_shop_item.h"

#include "core/math/color.h"
#include "core/text/format.h"
#include "core/time/timestamps.h"
#include "game/data/game_colors.h"
#include "game/player/player.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/records/player_reward_lists.h"
#include "game/rewards/records/reward_utils.h"
#include "game/save/shops/player_rewards_pack_data.h"
#include "game/session/i_local_player_provider.h"
#include "game/shop/store/iap_base.h"
#include "screens/ui/sprites/addressable_sprite_holder.h"
#include "screens/ui/timers/text_timer_visuals.h"

namespace velmora {

using namespace GameColors::CommonColorPalette;

void DailyShopItem::Bind(Binder& b) {
  ShopItem::Bind(b);
  b("onPurchaseText", onPurchaseText);
  b("timer", timer);
  b("notificationVisuals", notificationVisuals);
  b.Optional("buyLabel", buyLabel);
  b("CalendarPressed", &DailyShopItem::CalendarPressed);
}

Ref<PlayerRewardsPackData> DailyShopItem::ProductPack() const {
  return itemData ? PlayerRewardsPackData::GetPack(itemData->PurchaseId()) : nullptr;
}

Ref<PlayerRewardsPackData> DailyShopItem::ActivePack() const {
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  const Ref<PlayerRewardsPackData> pack = player && itemData ? player->GetRewardPack(itemData->PurchaseId()) : nullptr;
  // Once the last day is collected there is no next tier, so the pack stops counting as active and
  // the cell offers the product again.
  return pack && pack->GetNextRewardTier().tier ? pack : nullptr;
}

void DailyShopItem::Init(Ref<IPurchaseableItem> item, ShopPanelTypes panelType, ShopItemEventHandler onClicked,
                         bool isPopular) {
  ShopItem::Init(std::move(item), panelType, std::move(onClicked), isPopular);
  // The timer keeps both lambdas, so they hold the cell weakly and do nothing after it is gone.
  const Weak<DailyShopItem> self(this);
  timer->SetRefreshMethod(
      [self] {
        const Ref<PlayerRewardsPackData> pack = self ? self->ActivePack() : nullptr;
        return pack ? static_cast<int64_t>(LocalSecondsUntilTimestamp(pack->nextUnlock)) : int64_t{0};
      },
      true,
      [self] {
        // This redraw lets the cell pass from waiting to ready without being opened again.
        if (self) self->RefreshActiveDailyUI();
      });
  RefreshActiveDailyUI();
}

void DailyShopItem::RefreshActiveDailyUI() {
  // OnEnabled can come before Init has supplied an item, and then there is nothing to draw.
  if (!itemData) return;
  const Ref<PlayerRewardsPackData> pack = ActivePack();
  const bool active = static_cast<bool>(pack);
  const bool waiting = active && IsInFuture(pack->nextUnlock);
  timer->Object().SetActive(waiting);
  itemEffectAmount->Object().SetActive(!active);
  // The price text doubles as the collect label, so it hides only while waiting.
  specialPriceText->Object().SetActive(!waiting);
  buyButton->Object().SetActive(!waiting);
  notificationVisuals->SetActive(false);
  // A day to collect is not bought: its button reads only "Collect!".
  if (buyLabel) buyLabel->SetActive(!active);
  if (active) {
    const auto [tier, day] = pack->GetNextRewardTier();
    // The cell previews just the first reward of the tier; a tier without rewards keeps the old
    // icon and shows 0.
    const Ref<PlayerReward> next = tier && !tier->rewards.empty() ? tier->rewards.front() : nullptr;
    specialPriceText->SetText(COLLECT_TEXT);
    if (next) {
      spriteHolder->ClearByAddressOwnerId("itemIcon");
      itemIcon->SetSprite(RewardUtils::RewardToSprite(*next));
    }
    onPurchaseText->SetText(Format("Upcoming reward: {0}", next ? next->amount : 0));
    // The total is the number of tiers, so the third day of a pack with seven reads "Day 3 / 7".
    subtitleText->SetText(Format("Day {0} / {1}", day, static_cast<int32_t>(pack->tiers.size())));
    cellBackground->SetColor(waiting ? IN_PROGRESS_YELLOW : READY_GREEN);
    notificationVisuals->SetActive(!waiting);
    return;
  }
  subtitleText->SetText(itemData->PurchaseDisplayName());
  specialPriceText->SetText(itemData->PriceString());
  // Sums across the whole product: tiers of 50, 50 and 100 show "Total: 200", and an empty reward
  // entry adds 0.
  int32_t total = 0;
  if (const Ref<PlayerRewardsPackData> product = ProductPack()) {
    for (const Ref<PlayerRewardsTier>& tier : product->tiers) {
      for (const Ref<PlayerReward>& reward : tier->rewards) total += reward ? reward->amount : 0;
    }
  }
  itemEffectAmount->SetText(Format("Total: {0}", total));
  // An item that is not an in-app product has no instant reward list to read, so 0 is shown.
  const auto* product = dynamic_cast<const IAPBase*>(itemData.Get());
  onPurchaseText->SetText(
      Format("Get instant: {0}", product ? PlayerRewardExtensionMethods::FirstAmount(product->RewardList()) : 0));
  cellBackground->SetColor(SHOP_DIAMONDS);
}

void DailyShopItem::ItemPressed() {
  const Ref<PlayerRewardsPackData> pack = ActivePack();
  if (!pack) {
    ShopItem::ItemPressed();
    return;
  }
  // An active pack implies that itemData is set, since ActivePack returns null without it.
  if (onCollectPressed) onCollectPressed(itemData->PurchaseAnalyticsName(), pack, Object());
  RefreshActiveDailyUI();
}

void DailyShopItem::CalendarPressed() {
  Ref<PlayerRewardsPackData> pack = ActivePack();
  // Before purchase the calendar shows the product's own pack, so the player can see the days in
  // advance.
  if (!pack) pack = ProductPack();
  if (pack && onCalendarPressed) onCalendarPressed(pack);
}

void DailyShopItem::OnEnabled() {
  ShopItem::OnEnabled();
  if (const Ref<Player> player = localPlayerProvider->LocalPlayer())
    UntilDisabled().Add(player->onPlayerDailyPackUpdated, &DailyShopItem::PackUpdated);
  RefreshActiveDailyUI();
}

void DailyShopItem::PackUpdated(const std::string& packId) {
  // The event names any pack that changed, so cells of other products ignore it.
  if (itemData && packId == itemData->PurchaseId()) RefreshActiveDailyUI();
}

}  // namespace velmora
