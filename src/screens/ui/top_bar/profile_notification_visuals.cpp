/*
 * Decides on enabling whether the badge appears, and hides it on request. The didShowNotification
 * flag outlasts a disable, so the second enabling hides the badge.
 */
#include "screens/ui/top_bar/profile_notification_visuals.h"

#include "game/backend/i_sign_in_backend.h"
#include "game/player/player.h"
#include "game/session/i_local_player_provider.h"
#include "screens/ui/notifications/small_notice_widgets.h"

namespace velmora {

void ProfileNotificationVisuals::Bind(Binder& b) {
  Component::Bind(b);
  b("notification", notification);
}

void ProfileNotificationVisuals::OnEnabled() {
  Component::OnEnabled();
  if (!notification) return;
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  // False without a local player, so the badge stays hidden; 9 characters are too few, 10 are
  // enough.
  const bool isWorthLinking = player && std::ssize(player->AllCharacters()) >= HEROES_WORTH_LINKING;
  if (didShowNotification || !isWorthLinking || signIn->UserIsLinked()) {
    notification->Hide();
    return;
  }
  didShowNotification = true;
  notification->SetHighPriorityNotification(true);
}

void ProfileNotificationVisuals::HideBadge() {
  if (notification) notification->Hide();
}

}  // namespace velmora
