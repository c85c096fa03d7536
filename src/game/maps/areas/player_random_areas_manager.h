#pragma once

#include <vector>

#include "core/di/inject.h"
#include "game/maps/areas/player_base_random_areas_manager.h"
#include "game/player/resets/i_resets_data.h"

namespace velmora {

class IRewardDataContainer;
class ITimeProvider;
struct PlayerCampaignProgress;
struct PlayerRandomAreaProgress;
struct PlayerReward;
struct RandomAreaData;
enum class CharacterFaction : int32_t;
enum class RewardType : int32_t;

// The campaign areas that are generated on the device. Their maps last until local midnight. Only the main local
// player has any.
class PlayerRandomAreasManager : public PlayerBaseRandomAreasManager, public IResetsDailyData {
 public:
  static constexpr int32_t NO_AREA = -1;

  explicit PlayerRandomAreasManager(Player& player);

  static int32_t AreaIdForFaction(CharacterFaction faction);

  // Builds the areas anew. Those handed out before stay views of the same saved progress.
  void RefreshRandomMaps();
  void ResetDailyData() override { RefreshRandomMaps(); }
  // Made when missing, and reset when expired.
  Ref<PlayerRandomAreaProgress> GetRandomAreaProgress(const RandomAreaData& data);
  void RefreshMapAreaIfNeeded(PlayerCampaignProgress& campaignProgress);
  // Generates the campaign's hex map into its progress.
  void CreateCampaignMap(Campaign& campaign, IRewardDataContainer& rewardDataContainer);

  bool IsAreaUnlocked(int32_t areaId) const;
  std::vector<Ref<RandomArea>> UnlockedAreas() const;
  Ref<RandomArea> FindAreaWithRewardOfType(RewardType rewardType, bool includeClaimedRewards) const;

 private:
  Ref<PlayerReward> AreaOrbReward(const Campaign& campaign, const CampaignMapHexData& hex);

  Inject<ITimeProvider> timeProvider;
};

}  // namespace velmora
