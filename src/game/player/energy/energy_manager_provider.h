/*
 * Declares the provider that hands out one manager per energy kind. The managers call back into it
 * for their caps and when energy is spent, so it has to outlive their use.
 */
#pragma once

#include <map>

#include "core/di/inject.h"
#include "core/ownership/weak.h"
#include "game/player/energy/i_player_energy_manager.h"

namespace velmora {

class ILocalPlayerProvider;
class IPlayerKingdomLevelManager;
class IProjectContextSignalBus;
class Player;
class PlayerEnergyManager;
struct EnergyConfiguration;

// Makes the energy managers, keeps them on the local player's records, and raises their caps with the castle.
class EnergyManagerProvider : public Tracked, public IEnergyManagerProvider {
 public:
  EnergyManagerProvider();

  IPlayerEnergyManager& GetEnergyManager(EnergyType type) override;

 private:
  int32_t GetCurrentEnergyCap(EnergyType type, const EnergyData& record) const;
  int32_t GetCapIncrease(EnergyType type, const EnergyData& record) const;
  void FollowLocalPlayer();
  void RefreshEnergyCaps();
  void OnEnergySpent(EnergyType type, int32_t amount);

  Inject<ILocalPlayerProvider> playerProvider;
  Inject<EnergyConfiguration> energyConfiguration;
  Inject<IPlayerKingdomLevelManager> kingdomLevelManager;
  Inject<IProjectContextSignalBus> signalBus;
  Factory<PlayerEnergyManager> managerFactory;

  // The player whose records the managers use now, kept to notice a replacement without owning the
  // player.
  Weak<Player> player;
  // Entries are added but not removed, so references from GetEnergyManager stay valid as long as
  // the provider lives.
  std::map<EnergyType, Ref<PlayerEnergyManager>> managersCache;
};

}  // namespace velmora
