/*
 * Translates the state of one energy kind into two device notifications, or clears both.
 * PlayerEnergyManager calls it after each update of the amount, so the times registered follow the
 * latest record. The table entry of the kind supplies the texts and the tag.
 */
#include "game/player/energy/player_energy_notifier_impl.h"

#include <algorithm>

#include "game/data/consts/energy_consts.h"
#include "game/services/notifications/i_device_notifications_helper.h"

namespace velmora {

namespace {

// Together with the tag, these ids name a notification; clearing must use the same pair as
// registering.
constexpr char FULL_ID[] = "1";
constexpr char REMINDER_ID[] = "2";

}  // namespace

void PlayerEnergyNotifierImpl::UpdateNotifications(EnergyType energyType, int32_t missingEnergy, int32_t energyCap,
                                                   int32_t currentSecondsToNextGain, int32_t normalSecondsToGain) {
  using namespace GameConsts::Energy::Notifications;
  const std::vector<EnergyNotification> table = NotificationData();
  const auto entry = std::ranges::find(table, energyType, &EnergyNotification::type);
  if (entry == table.end()) return;

  // The casts matter, as an integer division would drop the fraction. 45 missing of 60 gives 0.25.
  const float fullness = 1 - static_cast<float>(missingEnergy) / static_cast<float>(energyCap);
  if (fullness <= ENERGY_THRESHOLD_TO_NOTIFY) {
    // The next point is already under way, so only the others take the full time: 3 missing, 140
    // seconds to the next and 180 per point give 140 + 180 * 2 = 500.
    const int32_t secondsToFull = currentSecondsToNextGain + normalSecondsToGain * (missingEnergy - 1);
    notifications->RegisterNotification(entry->message, secondsToFull, entry->tag, FULL_ID, entry->title, false);
    notifications->RegisterNotification(entry->message, secondsToFull + SECONDS_TO_REMINDER, entry->tag, REMINDER_ID,
                                        entry->title, false);
  } else {
    notifications->ClearNotification(entry->tag, FULL_ID);
    notifications->ClearNotification(entry->tag, REMINDER_ID);
  }
}

}  // namespace velmora
