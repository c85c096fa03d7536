/*
 * Checks how notices wait in the queue of NotificationsManager and when they leave it. Alerts
 * queued through IPlayerNotices show one by one as the popup before them closes, while cutscenes
 * and deep links stay until something takes or clears them. The queue is reached through static
 * calls and shared by everything in the process, so a test that leaves a notice behind has to
 * clear it.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "core/di/container.h"
#include "game/arena/arena_message.h"
#include "game/data/consts/arena_consts.h"
#include "game/data/economy/welcome_back_data.h"
#include "game/player/player.h"
#include "game/services/notifications/i_player_notices.h"
#include "game/session/i_session_screens.h"
#include "game/social/inbox/player_messages_manager.h"
#include "screens/ui/notifications/notifications_manager.h"
#include "screens/ui/stack/stack_collaborators.h"
#include "support/home_alerts_test.h"

namespace velmora {
namespace {

constexpr int32_t ADVISOR = IAlertDialogs::ADVISOR;
// The tests look for this text by its first words followed by an asterisk, which stands for the
// rest, the second line included.
constexpr char REFUND[] = "There was an error capturing this structure.\nTourney energy has been restored.";

class QueuedNoticesTest : public HomeAlertsTest {
 protected:
  IPlayerNotices& Notices() const { return GetContainer().Resolve<IPlayerNotices>(); }
};

TEST_F(QueuedNoticesTest, AnAlertThatComesWhileAPopupIsOpenWaitsForItAndShowsOnce) {
  GetContainer().Resolve<IAlertDialogs>().LoadDefaultDialog(ADVISOR, "Hold on");
  driver.Run(0.5);
  Notices().QueueCharacterAlert(ADVISOR, REFUND, false);
  Notices().QueueCharacterAlert(ADVISOR, GameConsts::ArenaValues::ARENA_FORFEIT_TEXT, true);
  Notices().QueueNewAlly("Ada");
  driver.Run(0.5);
  EXPECT_FALSE(driver.Sees("\"There was an error capturing*\""));
  // All three wait behind the open dialog; none is dropped or merged with another.
  EXPECT_EQ(NotificationsManager::Count(), 3u);

  // Each closing brings up exactly the next notice, in the order queued. The one after it is
  // checked to be still hidden.
  CloseAlert("\"Hold on\"");
  EXPECT_TRUE(driver.Sees("\"There was an error capturing*\""));
  // Takes an extra picture only when the variable names a file to write.
  if (const char* file = std::getenv("VELMORA_NOTICE_SHOT")) driver.Shot(file);
  EXPECT_FALSE(driver.Sees("\"My lord, thanks for trying*\""));
  CloseAlert("\"There was an error capturing*\"");
  EXPECT_TRUE(driver.Sees("\"My lord, thanks for trying*\""));
  EXPECT_FALSE(driver.Sees("\"Ada has joined your allies\""));
  CloseAlert("\"My lord, thanks for trying*\"");
  CloseAlert("\"Ada has joined your allies\"");
  EXPECT_FALSE(driver.Sees("\"There was an error capturing*\""));
  EXPECT_EQ(NotificationsManager::Count(), 0u);
}

TEST_F(QueuedNoticesTest, AnAlertShowsAtOnceWhenNothingIsUpAndLeavesOtherKindsQueued) {
  // A cutscene is not something the alert display can show. It stands ahead of the alert in the
  // queue and must neither block it nor be removed with it.
  NotificationsManager::AddNotification(MakeRef<ShowCutsceneNotification>("intro"), false);
  Notices().QueueCharacterAlert(ADVISOR, GameConsts::ArenaValues::ARENA_FORFEIT_TEXT, true);
  CloseAlert("\"My lord, thanks for trying*\"");
  EXPECT_FALSE(driver.Sees("\"My lord, thanks for trying*\""));
  EXPECT_TRUE(NotificationsManager::HasNotificationInQueue<ShowCutsceneNotification>());
  // The queue would otherwise carry the cutscene over into the next test.
  NotificationsManager::ClearAllNotifications();
}

TEST_F(QueuedNoticesTest, AnOpenedDeviceNotificationWaitsAsADeepLinkUntilTheGameRestarts) {
  std::vector<std::string> told;
  const Tracked listener;
  // The handler writes to told by reference. told is declared before listener and so outlives it.
  NotificationsManager::OnNewNotificationAdded().Add(&listener, [&](const Ref<SingleNotification>& notification) {
    // The cast lets only deep links through, so the character alert queued below adds nothing to
    // the list.
    if (const auto* link = dynamic_cast<const DeeplinkNotification*>(notification.Get())) told.push_back(link->url);
  });
  auto& session = GetContainer().Resolve<ISessionScreens>();
  session.QueueDeepLink("state/arena");
  Notices().QueueCharacterAlert(ADVISOR, "Hold on", false);
  EXPECT_THAT(told, testing::ElementsAre("state/arena"));
  ASSERT_TRUE(NotificationsManager::HasNotificationInQueue<DeeplinkNotification>());

  session.ClearQueuedNotifications();
  EXPECT_FALSE(NotificationsManager::HasNotificationInQueue());
}

TEST_F(QueuedNoticesTest, TheWelcomeBackMessageWaitsInTheQueueOnceItIsInTheInbox) {
  WelcomeBackData welcomeBack;
  Me().MessagesManager().AddWelcomeBackMessage(welcomeBack);
  // The second call brings the same message again and must not queue a second notice.
  Me().MessagesManager().AddWelcomeBackMessage(welcomeBack);
  // This call also takes the notice out of the queue, which is why an empty queue afterwards
  // proves that there was just one.
  const auto queued = NotificationsManager::GetSpecificNotification<PopupMessageAlertNotification>();
  ASSERT_TRUE(queued);
  EXPECT_EQ(queued->message->key, welcomeBack.welcomeBackMessageKey);
  EXPECT_FALSE(NotificationsManager::HasNotificationInQueue()) << "queued once";
}

}  // namespace
}  // namespace velmora
