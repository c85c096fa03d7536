#pragma once

#include <cstdint>

#include "core/collections/ordered_map.h"
#include "core/ownership/ref.h"

namespace velmora {

class Campaign;
class OverworldMap;
class Player;
class RandomArea;
struct CampaignCollectiblesAndEnemiesCount;
struct CampaignMapDynamicDto;
struct CampaignMapHexData;

// A player's campaign areas, and what a stage's outcome does to them.
class PlayerBaseRandomAreasManager : public Tracked {
 public:
  // What is left on the map of a campaign's stage; nothing, for any other map.
  static CampaignCollectiblesAndEnemiesCount GetCollectiblesAndEnemiesCount(const OverworldMap& map);
  // Treasures may be left lying.
  static bool IsRandomMapCompleted(const OverworldMap& map);
  static bool IsGoalTile(const Campaign& campaign, const CampaignMapHexData& tile);

  // By base map id.
  const OrderedMap<int32_t, Ref<RandomArea>>& Areas() const { return areas; }
  Ref<RandomArea> FindArea(int32_t baseMapId) const;
  int32_t CountUnlockedCampaigns() const;

  void PlayerCompletedCampaignStage(RandomArea& area, Campaign& campaign, CampaignMapHexData& tile);
  // An update that is older than the hex is dropped.
  void UpdateTileDataFromDynamicDto(Campaign& campaign, const CampaignMapDynamicDto& dynamicDto);

 protected:
  explicit PlayerBaseRandomAreasManager(Player& player) : player(player) {}

  Player& player;
  OrderedMap<int32_t, Ref<RandomArea>> areas;
};

}  // namespace velmora
