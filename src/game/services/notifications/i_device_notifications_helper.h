#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace velmora {

// The notification that the player tapped to open the game.
struct DeviceNotification {
  std::string id;
  // Its settings key.
  std::string url;
};

// The device's local notifications. One is known by its settings key and an identifier; scheduling the same pair again
// replaces it.
class IDeviceNotificationsHelper {
 public:
  static constexpr const char* DEFAULT_TITLE = "Ready for battle!";

  // The settings keys: the player can switch each kind off.
  static constexpr const char* NOTIF_MINES = "ln_mine";
  static constexpr const char* NOTIF_HEAL = "ln_inn";
  static constexpr const char* NOTIF_EXPEDITION = "ln_expedition";
  static constexpr const char* NOTIF_CHEST = "ln_chest";
  static constexpr const char* NOTIF_SUMMON = "ln_summon";
  static constexpr const char* NOTIF_DAILY_REWARDS = "ln_daily_rewards";
  static constexpr const char* NOTIF_ENERGY_FULL_PVE = "ln_energy_pve";
  static constexpr const char* NOTIF_ENERGY_FULL_TOURNAMENT = "ln_energy_tournament";
  static constexpr const char* NOTIF_ENERGY_FULL_DEDOVO_ARENA = "ln_energy_dedovo_arena";
  static constexpr const char* NOTIF_ENERGY_FULL_GUILD = "ln_energy_guild";
  static constexpr const char* NOTIF_ENERGY_FULL_TRAIN = "ln_energy_train";
  static constexpr const char* NOTIF_QUEST_PROGRESS = "ln_quests";
  static constexpr const char* NOTIF_TRAINING_GROUNDS = "ln_training_grounds";
  static constexpr const char* STRUCT_LOST = "n_struct_lost";
  static constexpr const char* STRUCT_DEFENDED = "n_struct_defended";
  static constexpr const char* LEAUGE_ENDED = "n_league_ended";
  static constexpr const char* EVENT_UPDATES = "n_event_updates";
  static constexpr const char* SALE_STARTS = "n_sale_starts";

  virtual ~IDeviceNotificationsHelper() = default;

  virtual void Init() = 0;
  virtual bool DidAskUserForNotification() const = 0;
  virtual bool AreNotificationsAllowed() const = 0;
  // Whether to ask again after a completed stage.
  virtual bool ShouldRequestNotificationsPeriodically() const = 0;
  virtual void SetShouldRequestNotificationsPeriodically(bool shouldRequest) = 0;
  virtual bool AllowLocalNotification(const std::string& key) const = 0;
  virtual void AskUserPermissions(std::function<void()> afterApproval = {}, bool forced = false) = 0;

  virtual std::optional<DeviceNotification> GetLastUsedNotification() = 0;
  virtual void ClearNotifications() = 0;
  virtual void ClearDisplayedNotifications() = 0;
  // Schedules nothing that is less than a minute away, nor a kind that is switched off unless `bypassSettings`.
  virtual void RegisterNotification(const std::string& notificationText, int64_t secondsFromNow,
                                    const std::string& notificationSettingsKey,
                                    const std::string& notificationIdentifier = {},
                                    const std::string& title = DEFAULT_TITLE, bool bypassSettings = false) = 0;
  virtual void ClearNotification(const std::string& notificationKey, const std::string& identifier = {}) = 0;
};

}  // namespace velmora
