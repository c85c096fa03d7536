/*
 * Creates the manager of each energy kind on first request, caches it and keeps it working on the
 * local player's record. GetEnergyManager follows the current player first, then answers from the
 * cache or builds a manager whose cap function leads back to GetCurrentEnergyCap. A replaced
 * player moves the cached managers to new records, and a kingdom level upgrade recalculates the
 * caps. Energy spent through a manager is passed on to the player's side quests.
 */
#include "game/player/energy/energy_manager_provider.h"

#include <algorithm>

#include "core/signals/signal_bus.h"
#include "game/player/energy/energy_configuration.h"
#include "game/player/energy/player_energy_manager.h"
#include "game/player/player.h"
#include "game/progress/kingdom/i_player_kingdom_level_manager.h"
#include "game/progress/progress_signals.h"
#include "game/progress/quests/player_side_quest_manager.h"
#include "game/save/player_data.h"
#include "game/session/i_local_player_provider.h"

namespace velmora {

namespace {

Ref<EnergyData> RecordOf(const PlayerData& data, EnergyType type) {
  switch (type) {
    case EnergyType::World:
      return data.worldEnergyData;
    case EnergyType::Tournament:
      return data.tournamentEnergyData;
    case EnergyType::Guild:
      return data.guildEnergyData;
    case EnergyType::Train:
      return data.trainEnergyData;
    case EnergyType::DedOvoArena:
      return data.dedovoEnergyData;
  }
  return {};
}

}  // namespace

EnergyManagerProvider::EnergyManagerProvider() {
  signalBus->Subscribe<KingdomLevelUpgradedSignal>(this, &EnergyManagerProvider::RefreshEnergyCaps);
  playerProvider->onLocalPlayerReplaced.Add(this, &EnergyManagerProvider::FollowLocalPlayer);
}

IPlayerEnergyManager& EnergyManagerProvider::GetEnergyManager(EnergyType type) {
  // A new player uses energy while it is being set up, before its arrival is announced.
  FollowLocalPlayer();
  if (const auto cached = managersCache.find(type); cached != managersCache.end()) return *cached->second;

  // Comes before RecordOf on purpose: a value that is no kind of energy throws here, so the empty
  // Ref that RecordOf would give never reaches the manager, whose constructor dereferences it.
  const EnergyTypeConfiguration& configuration = energyConfiguration->GetForType(type);
  const auto calculateCap = [this, type](const EnergyData& record) { return GetCurrentEnergyCap(type, record); };
  const auto manager = managerFactory.Create(type, RecordOf(player->Data(), type), configuration, calculateCap);
  // Reached once per kind, since later calls return from the cache above. A second subscription
  // would count spent energy twice in the quests.
  manager->onEnergySpent.Add(this, &EnergyManagerProvider::OnEnergySpent);
  return *managersCache.try_emplace(type, manager).first->second;
}

void EnergyManagerProvider::FollowLocalPlayer() {
  const Ref<Player> localPlayer = playerProvider->LocalPlayer();
  if (!localPlayer || player == localPlayer) return;
  // Set before the events below, so a listener that calls GetEnergyManager finds the player
  // unchanged and does not start the switch again.
  player = localPlayer;
  // All records are switched before the first event is raised. A listener to one kind that reads
  // another then sees the new player's amounts, not the old ones.
  for (const auto& [type, manager] : managersCache) manager->SetEnergyData(RecordOf(localPlayer->Data(), type));
  for (const auto& [type, manager] : managersCache) manager->onEnergyChanged();
}

int32_t EnergyManagerProvider::GetCurrentEnergyCap(EnergyType type, const EnergyData& record) const {
  const EnergyTypeConfiguration& configuration = energyConfiguration->GetForType(type);
  const int32_t cap = configuration.baseCap + GetCapIncrease(type, record);
  const bool isLimited = configuration.maxPossibleCap >= 1 && !configuration.canOverrideMaxCap;
  return isLimited ? std::min(cap, configuration.maxPossibleCap) : cap;
}

// Adds up the increases of all levels reached, then takes the larger of that sum and the saved
// bonus; the two are not added. At kingdom level 6, increases of 10 at level 5 and 20 at level 8
// give 10; a saved bonus of 15 wins, and a world cap becomes 60 + 15 = 75.
int32_t EnergyManagerProvider::GetCapIncrease(EnergyType type, const EnergyData& record) const {
  const auto& capLevels = kingdomLevelManager->EnergyCapLevels();
  const auto increases = capLevels.find(type);
  if (increases == capLevels.end()) return 0;
  const int32_t kingdomLevel = kingdomLevelManager->KingdomLevel();
  int32_t sum = 0;
  for (const auto& [level, increase] : increases->second) {
    if (level <= kingdomLevel) sum += increase;
  }
  return std::max(sum, record.explicitCapDelta);
}

void EnergyManagerProvider::RefreshEnergyCaps() {
  // Kinds that nobody has asked for yet get their manager here.
  for (EnergyType type : EnumValues<EnergyType>()) GetEnergyManager(type).RefreshEnergyCap();
}

void EnergyManagerProvider::OnEnergySpent(EnergyType type, int32_t amount) {
  playerProvider->LocalPlayer()->SideQuestManager().PlayerSpentEnergy(type, amount);
}

}  // namespace velmora
