#pragma once

#include <map>
#include <string>

#include "core/async/task.h"
#include "core/di/inject.h"
#include "game/maps/areas/player_base_random_areas_manager.h"
#include "game/save/places/detached_random_area.h"

namespace velmora {

class IGuildCampaignsFirebaseManager;
class ModelMapper;

// The campaign areas that the backend defines: those of the guild. The player keeps a copy of each one opened, and a
// base map belongs to the campaign that was created last.
class PlayerDetachedRandomAreasManager : public PlayerBaseRandomAreasManager {
 public:
  explicit PlayerDetachedRandomAreasManager(Player& player);

  // Loads the campaign, or brings its saved copy up to date. A failed call or an unusable answer fails the task and
  // changes nothing.
  Task<Ref<DetachedRandomArea>> GetOrLoadRandomArea(DetachedRandomAreaId areaId);

  // Each of these is empty when there is none.
  Ref<DetachedRandomArea> GetLoadedRandomArea(const DetachedRandomAreaId& areaId) const;
  Ref<DetachedRandomArea> GetLoadedRandomAreaById(const std::string& id) const;
  Ref<DetachedRandomArea> GetActiveRandomArea() const;
  Ref<DetachedRandomArea> GetExistingDetachedRandomAreaByMap(int32_t mapId) const;
  Ref<DetachedRandomAreaEventData> GetRandomAreaEventData(const DetachedRandomAreaId& areaId) const;

  // Guild campaigns raise no marks of their own on the guild's list.
  bool ShouldNotifyUser(const std::string& /*campaignId*/) const { return false; }

  // Whether the area took its base map.
  bool RegisterNewRandomArea(const DetachedRandomArea& area);
  void PurgeRandomAreasOfType(DetachedRandomAreaType areaType);

 private:
  std::vector<Ref<DetachedRandomArea>>& SavedAreas() const;
  void PopulateAreasFromData();
  void ClearOldRandomAreas(int64_t latestCreationTime);
  void Forget(Ref<DetachedRandomArea> area);
  Task<Ref<DetachedRandomArea>> LoadRandomAreaData(DetachedRandomAreaId areaId);
  Task<> UpdateRandomAreaDynamicProgress(Ref<DetachedRandomArea> area);
  void ConfigureHealthProviderForArea(const DetachedRandomArea& area);

  Inject<IGuildCampaignsFirebaseManager> backend;
  Inject<ModelMapper> modelMapper;
  std::map<DetachedRandomAreaId, Ref<RandomArea>> areasById;
};

}  // namespace velmora
