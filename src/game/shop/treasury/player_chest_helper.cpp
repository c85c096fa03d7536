/*
 * Opens treasury chests and takes the price of opening one early. The payment methods do not open
 * anything themselves: they run a callback, or hand one to a screen, and that callback carries on.
 * OpenUnlockableChest draws the contents, presents them, empties the slot and cancels the
 * reminders. Registering and clearing reminders walk the same table and meet on an id made from
 * the chest's unlock start time.
 */
#include "game/shop/treasury/player_chest_helper.h"

#include "game/data/consts/chest_consts.h"
#include "game/data/consts/notification_consts.h"
#include "game/data/enums/purchaseable_item_types.h"
#include "game/player/items/item_ids.h"
#include "game/player/player.h"
#include "game/progress/quests/player_side_quest_manager.h"
#include "game/services/notifications/i_device_notifications_helper.h"
#include "game/session/i_local_player_provider.h"
#include "game/shop/treasury/i_chest_screens.h"
#include "game/shop/treasury/player_chest_manager.h"

namespace velmora {

namespace {

constexpr PurchaseableItemTypes KEY_TYPE = PurchaseableItemTypes::InstantItem;
constexpr int32_t KEY_ID = ConsumableItemSystem::INSTANT_ITEM_CHEST_ID;

struct ChestNotice {
  const char* idPrefix;
  const char* text;
  int32_t secondsAfterReady;

  // The prefix tells the two notices of one chest apart, and the start time tells chests apart. A
  // chest started at 5000 gets each prefix followed by 5000, so a notice can be cleared only while
  // the start time is the one it was registered with.
  std::string IdFor(const UnlockableChest& chest) const { return idPrefix + std::to_string(chest.UnlockStartTime()); }
};

constexpr ChestNotice NOTICES[] = {
    {GameConsts::NotifictaionValues::CHEST_UNLOCK_ID, GameConsts::NotifictaionValues::TEXT_FOR_CHEST_DONE, 0},
    {GameConsts::NotifictaionValues::CHEST_UNLOCKED_WAITING_ID, GameConsts::NotifictaionValues::TEXT_FOR_CHEST_WAITING,
     GameConsts::NotifictaionValues::CHEST_DONE_STILL_WAITING_TIME_SECONDS},
};

}  // namespace

void PlayerChestHelper::OpenUnlockableChest(Ref<UnlockableChest> unlockableChest, const std::string& origin) {
  const Ref<PlayerChest> chest = unlockableChest->Chest();
  const char* chestType = GameConsts::Treasury::Analytics::ChestOpen::CHEST_TYPE_LOCKED;
  // OpenChest runs first, as an argument, so the screen receives contents that are already drawn.
  screens->PresentChestOpened(localPlayerProvider->LocalPlayer()->OpenChest(*chest, origin, chestType), chest, origin);
  // A won chest that found no room was never stored, so its absence from the slots is a normal
  // case here.
  chestManager->RemoveChestIfExists(unlockableChest);
  ClearChestUnlockNotification(*unlockableChest);
}

void PlayerChestHelper::AttemptOpenChestWithKeys(UnlockableChest& unlockableChest,
                                                 const Callback& onChestOpenedWithKeys,
                                                 Callback onChestOpenedWithDiamonds) {
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  const int32_t held = player->ItemAmount(KEY_TYPE, KEY_ID);
  const int32_t needed = unlockableChest.GetKeysToUnlock();
  // With 3 keys held and 5 needed, nothing is taken yet and the 3 count towards the diamond price.
  // With 5 held, all 5 are taken below.
  if (held < needed)
    return SuggestChestInstantOpenWithDiamonds(unlockableChest, held, std::move(onChestOpenedWithDiamonds));
  // When no keys are needed, the inventory and the side quests stay untouched, yet the callback
  // still runs.
  if (needed > 0) {
    player->SubtractItemFromInventory(KEY_TYPE, KEY_ID, needed);
    player->SideQuestManager().PlayerUsedChestKeys(needed);
  }
  onChestOpenedWithKeys();
}

void PlayerChestHelper::SuggestChestInstantOpenWithDiamonds(UnlockableChest& unlockableChest,
                                                            int32_t existingPlayerKeys,
                                                            Callback onChestOpenedWithDiamonds) {
  const Weak<Player> player = localPlayerProvider->LocalPlayer();
  // The price is fixed when the offer is made. The lambda copies the key count and the callback,
  // since it can run after this method has returned, and it does not use the chest reference.
  screens->AskToBuyMissingKeys(unlockableChest.GetDiamondsToUnlockAfterKeysReduction(existingPlayerKeys), [=] {
    if (existingPlayerKeys != 0) player->SubtractItemFromInventory(KEY_TYPE, KEY_ID, existingPlayerKeys);
    onChestOpenedWithDiamonds();
  });
}

void PlayerChestHelper::AttemptOpenChestsWithDiamonds(UnlockableChest& unlockableChest, Callback onChestOpened,
                                                      const std::string& diamondsUsageDescription) {
  screens->AskToOpenWithDiamonds(unlockableChest.GetDiamondsToUnlock(), diamondsUsageDescription,
                                 std::move(onChestOpened));
}

void PlayerChestHelper::RegisterChestUnlockNotification(UnlockableChest& unlockableChest) {
  // Division drops the fraction: 90500 ms gives 90 seconds. Reading the timer moves the start time
  // of a frozen chest, so this has to come before IdFor builds the ids.
  const int64_t seconds = unlockableChest.GetRemainingTimeToUnlockMs() / 1000;
  for (const ChestNotice& notice : NOTICES) {
    notifications->RegisterNotification(notice.text, seconds + notice.secondsAfterReady,
                                        IDeviceNotificationsHelper::NOTIF_CHEST, notice.IdFor(unlockableChest),
                                        GameConsts::NotifictaionValues::TITLE_FOR_CHEST_DONE);
  }
}

void PlayerChestHelper::ClearChestUnlockNotification(const UnlockableChest& unlockableChest) {
  for (const ChestNotice& notice : NOTICES)
    notifications->ClearNotification(IDeviceNotificationsHelper::NOTIF_CHEST, notice.IdFor(unlockableChest));
}

}  // namespace velmora
