/*
 * Reads and raises the army cap kept in the local player's saved data, with step size and prices
 * taken from the economy data.
 */
#include "game/player/army/army_cap_size_manager.h"

#include "game/data/data_loader.h"
#include "game/data/economy/game_economy_data_object.h"
#include "game/player/economy/price_ladder.h"
#include "game/player/player.h"
#include "game/save/player_data.h"
#include "game/session/i_local_player_provider.h"

namespace velmora {

namespace {

const ArmyCapDataObject& Track() { return DataLoader::GameEconomyData().armyCapData; }

}  // namespace

int32_t ArmyCapSizeManager::CurrentArmyCap() const { return Saved().cap; }

int32_t ArmyCapSizeManager::NextUpgradeArmyCap() const { return Saved().cap + Track().upgradeIncreaseCap; }

int32_t ArmyCapSizeManager::NextUpgradeCostInDiamonds() const {
  // Gold and diamond prices use the same purchase count, so an upgrade paid in either moves both
  // on.
  return PriceAfter(Track().upgradeCostsInDiamonds, Saved().amountOfUpgradesPurchased);
}

int32_t ArmyCapSizeManager::NextUpgradeCostInGold() const {
  return PriceAfter(Track().upgradeCostsInGold, Saved().amountOfUpgradesPurchased);
}

bool ArmyCapSizeManager::DidReachMaxCap() const {
  // A player over the cap counts as having reached it too.
  return std::ssize(localPlayerProvider->LocalPlayer()->AllCharacters()) >= CurrentArmyCap();
}

void ArmyCapSizeManager::UpgradeCap() {
  Saved().cap = NextUpgradeArmyCap();
  ++Saved().amountOfUpgradesPurchased;
  // Raised last, so listeners already read the new cap and count.
  onArmyCapChanged();
}

PlayerArmySizeCapData& ArmyCapSizeManager::Saved() const {
  return localPlayerProvider->LocalPlayer()->Data().armySizeCapData;
}

}  // namespace velmora
