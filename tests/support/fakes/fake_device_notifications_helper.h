/*
 * Registering a notification logs the call and may store it in a map, which the clearing calls
 * then empty, one entry or all at once. The log tells what was asked, and the map tells what is
 * still pending. No clock runs here, so entries never fire or expire by themselves.
 */
#pragma once

#include <map>

#include "game/services/notifications/i_device_notifications_helper.h"
#include "support/fakes/call_log.h"

namespace velmora {

// A device that allows every notification, and keeps those that are scheduled.
class FakeDeviceNotificationsHelper : public IDeviceNotificationsHelper, public CallLog {
 public:
  struct Scheduled {
    std::string title;
    std::string text;
    int64_t secondsFromNow = 0;
    bool bypassSettings = false;
  };

  // By settings key and identifier.
  std::map<std::pair<std::string, std::string>, Scheduled> scheduled;
  std::optional<DeviceNotification> tapped;

  void Init() override { Record("Init"); }
  bool DidAskUserForNotification() const override { return true; }
  bool AreNotificationsAllowed() const override { return true; }
  bool ShouldRequestNotificationsPeriodically() const override { return requestsPeriodically; }
  void SetShouldRequestNotificationsPeriodically(bool shouldRequest) override { requestsPeriodically = shouldRequest; }
  bool AllowLocalNotification(const std::string&) const override { return true; }

  void AskUserPermissions(std::function<void()> afterApproval, bool forced) override {
    Record("AskUserPermissions", forced);
    // Approval comes at once, before this call returns, and an empty callback is skipped.
    if (afterApproval) afterApproval();
  }

  // Reading does not reset it, so the same tap is returned until the test changes it.
  std::optional<DeviceNotification> GetLastUsedNotification() override { return tapped; }
  void ClearNotifications() override { scheduled.clear(); }
  void ClearDisplayedNotifications() override { Record("ClearDisplayedNotifications"); }

  void RegisterNotification(const std::string& text, int64_t secondsFromNow, const std::string& key,
                            const std::string& identifier, const std::string& title, bool bypassSettings) override {
    Record("RegisterNotification", key, identifier, secondsFromNow);
    // Delays under 60 seconds are logged but not stored: 59 leaves the map as it was, even if the
    // pair already has an entry, while 60 adds or replaces it.
    if (secondsFromNow >= 60) scheduled[{key, identifier}] = {title, text, secondsFromNow, bypassSettings};
  }

  void ClearNotification(const std::string& key, const std::string& identifier) override {
    Record("ClearNotification", key, identifier);
    scheduled.erase({key, identifier});
  }

 private:
  bool requestsPeriodically = false;
};

}  // namespace velmora
