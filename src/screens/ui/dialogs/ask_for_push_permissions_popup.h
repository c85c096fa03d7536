#pragma once

#include "screens/ui/stack/presentable_screen.h"

namespace velmora {

class IAnalyticsManager;
class IDeviceNotificationsHelper;

// Asks once whether the player wants to hear from the game when it is closed.
class AskForPushPermissionsPopup : public PresentableScreen {
 public:
  void Bind(Binder& b) override;
  void OnApprovedClicked();
  void OnLaterClicked();

 protected:
  void OnEnabled() override;

 private:
  void Hide();

  Inject<IDeviceNotificationsHelper> deviceNotificationsHelper;
  Inject<IAnalyticsManager> analyticsManager;
  Weak<engine::Button> approveButton;
  Weak<engine::Button> laterButton;
};

}  // namespace velmora
