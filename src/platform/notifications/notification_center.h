#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/ownership/event.h"
#include "core/time/game_loop_timer.h"

namespace velmora {

class Archive;

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;

  void Fields(Archive& a);
};

struct LocalNotification {
  int32_t id = 0;
  std::string channelId;
  std::string title;
  std::string text;
  // Picture keys: the small one for the status bar, the large one beside the words.
  std::string smallIcon;
  std::string largeIcon;
  // Handed back when the player opens the notification.
  std::string data;
  // Unix milliseconds.
  int64_t fireTime = 0;

  void Fields(Archive& a);
};

// The device's notifications. What is scheduled outlives the run.
class INotificationCenter {
 public:
  virtual ~INotificationCenter() = default;

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual std::vector<NotificationChannel> Channels() const = 0;

  // Replaces a notification with the same id.
  virtual void Schedule(const LocalNotification& notification) = 0;
  virtual void Cancel(int32_t id) = 0;
  virtual void CancelAll() = 0;
  virtual void CancelAllDisplayed() = 0;
  virtual std::vector<LocalNotification> Scheduled() const = 0;
  virtual std::vector<LocalNotification> Displayed() const = 0;

  // The player taps a displayed notification, which takes it out of the tray.
  virtual void Open(int32_t id) = 0;
  virtual std::optional<LocalNotification> LastOpened() const = 0;

  Event<const LocalNotification&> onDisplayed;
};

// Keeps its schedule and tray in the data folder's notifications.json, and looks at the clock once a second.
class LocalNotificationCenter : public INotificationCenter {
 public:
  LocalNotificationCenter();
  ~LocalNotificationCenter() override;

  void RegisterChannel(const NotificationChannel& channel) override;
  std::vector<NotificationChannel> Channels() const override { return stored.channels; }
  void Schedule(const LocalNotification& notification) override;
  void Cancel(int32_t id) override;
  void CancelAll() override;
  void CancelAllDisplayed() override;
  std::vector<LocalNotification> Scheduled() const override { return stored.scheduled; }
  std::vector<LocalNotification> Displayed() const override { return stored.displayed; }
  void Open(int32_t id) override;
  std::optional<LocalNotification> LastOpened() const override { return lastOpened; }

 private:
  struct Stored {
    std::vector<NotificationChannel> channels;
    std::vector<LocalNotification> scheduled;
    std::vector<LocalNotification> displayed;

    void Fields(Archive& a);
  };

  void DisplayDue();
  void SaveChanges();

  std::filesystem::path file;
  Stored stored;
  std::optional<LocalNotification> lastOpened;
  GameLoopTimer timer;
  bool hasChanges = false;
};

}  // namespace velmora
