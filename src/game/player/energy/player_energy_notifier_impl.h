#pragma once

#include "core/di/inject.h"
#include "game/player/energy/i_player_energy_manager.h"

namespace velmora {

class IDeviceNotificationsHelper;

// Once energy runs low, schedules a notification for when it is full and a reminder for a day later.
class PlayerEnergyNotifierImpl : public IPlayerEnergyNotifier {
 public:
  void UpdateNotifications(EnergyType energyType, int32_t missingEnergy, int32_t energyCap,
                           int32_t currentSecondsToNextGain, int32_t normalSecondsToGain) override;

 private:
  Inject<IDeviceNotificationsHelper> notifications;
};

}  // namespace velmora
