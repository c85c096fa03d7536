/*
 * Checks the queue behind NotificationsManager: its order, lookups and removals by type, bubbles,
 * front places and the announcement of additions. The methods are static, but the queue belongs to
 * the Runtime that is entered, so each test begins with an empty one. An addition sorts by
 * priority, lower numbers first, and GetNotification takes the front entry out or gives null when
 * there is none.
 */
#include <gmock/gmock.h>

#include "core/runtime/runtime.h"
#include "screens/ui/notifications/notifications_manager.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class NotificationsManagerTest : public testing::Test {
 protected:
  // Takes everything out, in order.
  static std::vector<int32_t> DrainPriorities() {
    std::vector<int32_t> priorities;
    while (const auto next = NotificationsManager::GetNotification()) priorities.push_back(next->priority);
    return priorities;
  }

  // Gives each test a queue of its own, and outlives the listeners and lists in the test bodies.
  Runtime runtime;
};

TEST_F(NotificationsManagerTest, KeepsTheMostUrgentFirstAndPlainNoticesLast) {
  NotificationsManager::AddNotification(MakeRef<RequestAppTrackingNotification>(), false);
  NotificationsManager::AddNotification(MakeRef<ShowOfferNotification>("starter"), false);
  NotificationsManager::AddNotification(MakeRef<NewAllyNotification>("Ada"), false);
  NotificationsManager::AddNotification(MakeRef<SingleNotification>(), false);
  NotificationsManager::AddNotification(MakeRef<EventStartedNotification>(nullptr), false);
  NotificationsManager::AddNotification(MakeRef<SystemForceQuitNotification>("Restart"), false);
  // The numbers rise whatever the order of addition; two entries share INT32_MAX and so come after
  // all that have a priority of their own.
  EXPECT_THAT(DrainPriorities(), ElementsAre(1, 5, 9, 11, INT32_MAX, INT32_MAX));
  EXPECT_FALSE(NotificationsManager::GetNotification()) << "an empty queue gives none";
}

TEST_F(NotificationsManagerTest, TypeTestsCountTheExactKindOnly) {
  NotificationsManager::AddNotification(MakeRef<CharacterAlertNotification>(1001, "Alert"), false);
  NotificationsManager::AddNotification(MakeRef<DeeplinkFriendNotification>("link", "friend"), false);
  EXPECT_FALSE(NotificationsManager::HasNotificationInQueue<PartyBubbleNotification>());
  // A queued DeeplinkFriendNotification does not answer a search for DeeplinkNotification.
  EXPECT_FALSE(NotificationsManager::HasNotificationInQueue<DeeplinkNotification>());
  EXPECT_FALSE(NotificationsManager::GetSpecificNotification<PartyBubbleNotification>());
  NotificationsManager::RemoveAllNotifications(typeid(PartyBubbleNotification));
  EXPECT_EQ(NotificationsManager::Count(), 2u) << "nothing of that kind to remove";

  // The match is taken out of the queue as well as returned, which is why removing the friend link
  // afterwards leaves nothing.
  const auto alert = NotificationsManager::GetSpecificNotification<CharacterAlertNotification>();
  ASSERT_TRUE(alert);
  EXPECT_EQ(alert->text, "Alert");
  NotificationsManager::RemoveAllNotifications(typeid(DeeplinkFriendNotification));
  EXPECT_FALSE(NotificationsManager::HasNotificationInQueue());
}

TEST_F(NotificationsManagerTest, BubblesGoOnlyIntoAnEmptyQueueWhenAskedSo) {
  // With true, a bubble is added only when nothing waits, so "Second" is dropped. With false,
  // "Third" goes in although "First" is there.
  NotificationsManager::AddBubbleNotificationToQueue(1001, "First", true);
  NotificationsManager::AddBubbleNotificationToQueue(1001, "Second", true);
  EXPECT_EQ(NotificationsManager::Count(), 1u);
  NotificationsManager::AddBubbleNotificationToQueue(1001, "Third", false);
  EXPECT_EQ(NotificationsManager::Count(), 2u);
  EXPECT_EQ(NotificationsManager::GetSpecificNotification<PartyBubbleNotification>()->text, "First");
}

TEST_F(NotificationsManagerTest, AFrontPlaceLastsUntilTheNextAddition) {
  NotificationsManager::AddNotification(MakeRef<NewAllyNotification>("Ada"), false);
  const auto offer = MakeRef<ShowOfferNotification>("starter");
  NotificationsManager::SetNotificationToStartOfQueue(offer);
  // Null is ignored: the count stays at two, and no empty entry is left for GetNotification to
  // return.
  NotificationsManager::SetNotificationToStartOfQueue(nullptr);
  EXPECT_EQ(NotificationsManager::Count(), 2u);
  // This addition sorts the whole queue again, so the offer loses its forced place and the
  // priorities come out as 5, 10, 11.
  NotificationsManager::AddNotification(MakeRef<DeeplinkNotification>("link"), false);
  EXPECT_THAT(DrainPriorities(), ElementsAre(5, 10, 11));
}

TEST_F(NotificationsManagerTest, OnlyUrgentAdditionsAreAnnounced) {
  std::vector<Ref<SingleNotification>> heard;
  // Declared after the list it fills, so the handler is detached before the list is destroyed.
  Tracked listener;
  NotificationsManager::OnNewNotificationAdded().Add(
      &listener, [&](const Ref<SingleNotification>& added) { heard.push_back(added); });
  // Passed with false, the offer is queued without a word; only the link below, passed with true,
  // reaches the listener.
  NotificationsManager::AddNotification(MakeRef<ShowOfferNotification>("quiet"), false);
  const auto link = MakeRef<DeeplinkNotification>("link");
  NotificationsManager::AddNotification(link, true);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0], link);
}

TEST_F(NotificationsManagerTest, ANewRunOfTheGameStartsWithAnEmptyQueue) {
  NotificationsManager::AddNotification(MakeRef<NewAllyNotification>("Ada"), false);
  {
    Runtime next;
    // While this run is entered, the static methods see its queue, and the one holding Ada's
    // notification is left untouched.
    const auto entered = next.Enter();
    EXPECT_FALSE(NotificationsManager::HasNotificationInQueue());
  }
  // Back in the fixture's run, the earlier notification is still waiting. Clearing then empties
  // this queue.
  const auto back = runtime.Enter();
  EXPECT_TRUE(NotificationsManager::HasNotificationInQueue());
  NotificationsManager::ClearAllNotifications();
  EXPECT_FALSE(NotificationsManager::HasNotificationInQueue());
}

}  // namespace
}  // namespace velmora
