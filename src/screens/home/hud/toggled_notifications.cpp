/*
 * Switches three notification marks on or off to match the local player's state. Update asks the
 * matching query for each mark that the template supplied, so a template may leave out one or more
 * of them.
 */
#include "screens/home/hud/toggled_notifications.h"

#include "game/player/player.h"
#include "game/save/player_data.h"
#include "game/save/shops/player_fort_data.h"
#include "game/session/i_local_player_provider.h"
#include "game/shop/treasury/player_chest_manager.h"
#include "game/social/inbox/player_messages_manager.h"

namespace velmora {

void ToggledNotifications::Bind(Binder& b) {
  Component::Bind(b);
  b.Optional("treasuryNotification", treasuryNotification);
  b.Optional("forgeNotification", forgeNotification);
  b.Optional("inboxNotification", inboxNotification);
}

// The treasury's slots are the local player's: without one there is no chest to be ready.
bool ToggledNotifications::IsTreasuryNotificationOn() const {
  return localPlayerProvider->LocalPlayer() && playerChestManager->GetReadyChest();
}

// The tests run from left to right: no player, or a player without forge data, turns the mark off
// before the forge is asked for an item.
bool ToggledNotifications::IsForgeNotificationOn() const {
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  return player && player->Data().forgeData && player->Data().forgeData->AvailableItemToCollect();
}

bool ToggledNotifications::IsInboxNotificationOn() const {
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  return player && player->MessagesManager().HasUnclaimedMessages();
}

// The null checks come first, so a missing mark also spares its query.
void ToggledNotifications::Update() {
  if (treasuryNotification) treasuryNotification->SetActive(IsTreasuryNotificationOn());
  if (forgeNotification) forgeNotification->SetActive(IsForgeNotificationOn());
  if (inboxNotification) inboxNotification->SetActive(IsInboxNotificationOn());
}

}  // namespace velmora
