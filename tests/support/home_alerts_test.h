#pragma once

#include <string>

#include "core/di/container.h"
#include "screens/ui/stack/i_screens_stack_manager.h"
#include "support/screen_test.h"

namespace velmora {

// A new player at home with nothing open, for what the game tells the player in alerts and in which order.
class HomeAlertsTest : public ScreenTest {
 protected:
  void SetUp() override {
    StartNewPlayer();
    LoadScene("HomeScene");
    driver.Run(1);
    GetContainer().Resolve<IScreensStackManager>().CloseAllScreens();
    driver.Run(0.5);
  }
  // Waits for the alert that says this, and the player taps its "Ok".
  void CloseAlert(const std::string& text) {
    driver.Wait(text);
    driver.Tap("AcceptButton");
    driver.Gone(text);
    driver.Run(0.5);
  }
};

}  // namespace velmora
