/*
 * Tells notices through the session screens, first over an empty screen and then over a standing
 * alert, and closes the alerts one by one to show that waiting notices appear singly, in the order
 * told.
 */
#include <gmock/gmock.h>

#include "core/di/container.h"
#include "game/session/i_session_screens.h"
#include "screens/ui/stack/i_screens_stack_manager.h"
#include "screens/ui/stack/stack_collaborators.h"
#include "support/home_alerts_test.h"

namespace velmora {
namespace {

class SessionScreensTest : public HomeAlertsTest {
 protected:
  ISessionScreens& Screens() const { return GetContainer().Resolve<ISessionScreens>(); }
};

TEST_F(SessionScreensTest, ANoticeToldOverAStandingAlertWaitsForItSoThatTheTapMeantForThatAlertLeavesItToBeRead) {
  // Over nothing, at once.
  Screens().Tell("My lord, a word.");
  // No Run or Wait comes first, so the notice must be up once Tell returns.
  EXPECT_TRUE(driver.Sees("\"My lord, a word.\""));
  CloseAlert("\"My lord, a word.\"");

  // Raised through the dialogs directly, not through Tell, so the notices must also wait for an
  // alert that was no notice.
  GetContainer().Resolve<IAlertDialogs>().LoadDefaultDialog(IAlertDialogs::ADVISOR, "Could not restore data");
  driver.Run(0.5);
  Screens().Tell("My lord, your progress is safely saved again.");
  Screens().Tell("My lord, a second word.");
  driver.Run(0.5);
  // The half second run before this gives a notice that did not wait the time to show itself.
  EXPECT_FALSE(driver.Sees("\"My lord, your progress is safely saved again.\""));

  // Each waits for the one before it.
  CloseAlert("\"Could not restore data\"");
  driver.Wait("\"My lord, your progress is safely saved again.\"");
  EXPECT_FALSE(driver.Sees("\"My lord, a second word.\""));
  CloseAlert("\"My lord, your progress is safely saved again.\"");
  driver.Wait("\"My lord, a second word.\"");
  CloseAlert("\"My lord, a second word.\"");
  EXPECT_TRUE(GetContainer().Resolve<IScreensStackManager>().IsEmpty());
}

}  // namespace
}  // namespace velmora
