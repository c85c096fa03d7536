/*
 * Creates the player's managers on first request and returns the same object from then on. An
 * empty member reference means that the manager has not been made yet, so a manager nobody asks
 * for costs nothing. The weekly, monthly and seasonal managers share one class and differ in the
 * saved record and the quest type they are given. Energy is the exception, as its provider is
 * located through the project's services and not held by the player.
 */
#include "core/di/project_services_locator.h"
#include "game/heroes/artifacts/player_artifacts_manager.h"
#include "game/maps/areas/player_detached_random_areas_manager.h"
#include "game/maps/areas/player_random_areas_manager.h"
#include "game/maps/expeditions/expedition_manager.h"
#include "game/maps/overworld/map_ids.h"
#include "game/player/chests/player_chest_levels_manager.h"
#include "game/player/energy/i_player_energy_manager.h"
#include "game/player/player.h"
#include "game/player/resets/player_daily_data_manager.h"
#include "game/player/resets/player_periodic_data_manager.h"
#include "game/progress/quests/player_side_quest_manager.h"
#include "game/progress/quests/side_quest_type.h"
#include "game/save/player_data.h"
#include "game/shop/sales/player_sales_manager.h"
#include "game/social/inbox/player_messages_manager.h"

namespace velmora {

namespace {

// The arguments are used only when the manager is created; on later calls they are ignored, so
// passing different ones has no effect.
template <class Manager, class... Args>
Manager& MadeOnce(Ref<Manager>& manager, Args&&... args) {
  if (!manager) manager = MakeRef<Manager>(std::forward<Args>(args)...);
  return *manager;
}

}  // namespace

PlayerMessagesManager& Player::MessagesManager() { return MadeOnce(messagesManager, *this); }

PlayerArtifactsManager& Player::ArtifactsManager() { return MadeOnce(artifactsManager, *this); }

PlayerSideQuestManager& Player::SideQuestManager() {
  // It is stored before it starts, because the resets that it starts ask the player for it.
  if (!sideQuestManager) MadeOnce(sideQuestManager, *this).Init();
  return *sideQuestManager;
}

PlayerDailyDataManager& Player::DailyDataManager() { return MadeOnce(dailyDataManager, *this); }

PlayerPeriodicDataManager& Player::WeeklyDataManager() {
  // The manager is given the saved record for its own period, so the three do not mix their
  // progress.
  return MadeOnce(weeklyDataManager, *this, data->weeklyData, SideQuestType::WeeklyTemplate);
}

PlayerPeriodicDataManager& Player::MonthlyDataManager() {
  return MadeOnce(monthlyDataManager, *this, data->monthlyData, SideQuestType::MonthlyTemplate);
}

PlayerPeriodicDataManager& Player::SeasonalDataManager() {
  return MadeOnce(seasonalDataManager, *this, data->seasonalData, SideQuestType::Seasonal);
}

PlayerSalesManager& Player::SalesManager() { return MadeOnce(salesManager, *this); }

PlayerRandomAreasManager& Player::RandomAreasManager() { return MadeOnce(randomAreasManager, *this); }

PlayerDetachedRandomAreasManager& Player::DetachedRandomAreasManager() {
  return MadeOnce(detachedRandomAreasManager, *this);
}

PlayerBaseRandomAreasManager& Player::GetRandomAreaManager(int32_t mapId) {
  // Random maps and all others have separate managers; the caller gets their common base and need
  // not know which one answered.
  if (IsMapIdRandom(mapId)) return RandomAreasManager();
  return DetachedRandomAreasManager();
}

ExpeditionManager& Player::GetExpeditionManager() { return MadeOnce(expeditionManager, *this); }

// Returns the reference itself, so a caller can share ownership. This manager is built from the
// save data and not from the player.
const Ref<PlayerChestLevelsManager>& Player::ChestLevelsManager() {
  MadeOnce(chestLevelsManager, data);
  return chestLevelsManager;
}

IEnergyManagerProvider& Player::GetEnergyManagerProvider() const {
  // Located anew on each call, nothing is cached.
  return ProjectServicesLocator::Locate<IEnergyManagerProvider>();
}

}  // namespace velmora
