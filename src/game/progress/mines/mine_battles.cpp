/*
 * Defines how a mine names and changes its owner, discards its uncollected yield and becomes a
 * tile for a battle.
 */
#include "game/progress/mines/mine.h"

#include "core/di/project_services_locator.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "game/maps/overworld/overworld_tile.h"

namespace velmora {

std::string Mine::GetOwnerId() const { return mineData->ownerUserId.empty() ? "no_user_id" : mineData->ownerUserId; }

void Mine::SetOwner(std::string userId, bool sendNotification) {
  mineData->ownerUserId = std::move(userId);
  if (sendNotification) onOnlineRelatedDataChanged();
}

void Mine::ResetAvailableGold() {
  // Drops the amount saved when work stopped and moves the last collection to now. No event fires
  // here, so a caller that needs listeners to know has to tell them itself.
  mineData->savedCurrencyToCollect = 0;
  mineData->lastCollectedTime = ToTimestamp(ProjectServicesLocator::Locate<ITimeProvider>().Now());
}

Ref<OverworldTile> Mine::CreateTileForBattle(const Mine& mine) {
  return OverworldTile::CreateForBattle(mine.Location(), mine.MineType(), mine.Level());
}

}  // namespace velmora
