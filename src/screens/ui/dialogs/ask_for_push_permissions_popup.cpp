/*
 * Puts the push permission question and handles the answer. Either button reports the choice to
 * analytics and closes the popup; approval also has the device helper ask for the permission.
 * Enabling the popup turns periodic requests on first, even when it then closes at once.
 */
#include "screens/ui/dialogs/ask_for_push_permissions_popup.h"

#include "game/services/analytics/i_analytics_manager.h"
#include "game/services/notifications/i_device_notifications_helper.h"

namespace velmora {

void AskForPushPermissionsPopup::Bind(Binder& b) {
  PresentableScreen::Bind(b);
  b("approveButton", approveButton);
  b("laterButton", laterButton);
}

void AskForPushPermissionsPopup::OnEnabled() {
  PresentableScreen::OnEnabled();
  deviceNotificationsHelper->SetShouldRequestNotificationsPeriodically(true);
  // Added at each enabling and tied to UntilDisabled, so that reopening the popup does not stack
  // up handlers.
  UntilDisabled().Add(approveButton->onClick, &AskForPushPermissionsPopup::OnApprovedClicked);
  UntilDisabled().Add(laterButton->onClick, &AskForPushPermissionsPopup::OnLaterClicked);
  // Asked once is asked for good.
  if (deviceNotificationsHelper->DidAskUserForNotification()) Hide();
}

void AskForPushPermissionsPopup::Hide() {
  // Through the stack when it stands there, so that no entry is left behind.
  if (IsDisplayedInStack()) {
    CloseIfShowing();
  } else {
    Object().SetActive(false);
  }
}

void AskForPushPermissionsPopup::OnApprovedClicked() {
  analyticsManager->ReportPushNotificationDialogResponse(true);
  deviceNotificationsHelper->AskUserPermissions();
  Hide();
}

void AskForPushPermissionsPopup::OnLaterClicked() {
  analyticsManager->ReportPushNotificationDialogResponse(false);
  Hide();
}

}  // namespace velmora
