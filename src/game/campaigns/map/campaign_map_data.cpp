/*
 * Keeps the state of a campaign's hex map. Server records set the state and visibility of single
 * hexes, while finishing a stage locally opens the hexes around it. The Fields methods name the
 * keys under which hexes and map are archived.
 */
#include "game/campaigns/map/campaign_map_data.h"

#include <stdexcept>

#include "core/collections/ref_lists.h"
#include "core/hex/hex.h"
#include "core/json/archive.h"
#include "game/campaigns/wire/campaign_map_dynamic_dto.h"
#include "game/player/player.h"
#include "game/rewards/records/player_reward.h"
#include "game/session/i_local_player_provider.h"

namespace velmora {

// Completed and Collected both become Done, and no server state leads to ToCollect.
CampaignHexState ToHexState(ServerTileState serverState) {
  switch (serverState) {
    case ServerTileState::Blocked:
      return CampaignHexState::Blocked;
    case ServerTileState::Locked:
      return CampaignHexState::Locked;
    case ServerTileState::Available:
      return CampaignHexState::Available;
    case ServerTileState::InProgress:
      return CampaignHexState::InProgress;
    case ServerTileState::Completed:
    case ServerTileState::Collected:
      return CampaignHexState::Done;
  }
  throw std::out_of_range("Unmatched server tile state " + ToString(serverState));
}

void CampaignRewardOverride::Fields(Archive& a) { RewardOverrideFields(a, *this); }

// Without a local player or an initialized override, the result is the hex's own reward, which may
// be null or empty. An override once taken is stored in stageReward, so later calls return it
// without looking up the player, as long as it is not empty, and Fields archives it with the hex.
Ref<PlayerReward> CampaignMapHexData::StageReward() {
  if (stageReward && !stageReward->IsEmpty()) return stageReward;
  if (const Ref<Player> player = FindLocalPlayer()) {
    const CampaignRewardOverride& rewardOverride = GetRewardOverrideForPlayer(player->userId);
    if (rewardOverride.isInitialized) stageReward = rewardOverride.reward;
  }
  return stageReward;
}

void CampaignMapHexData::UpdateFromDynamicDto(const CampaignMapDynamicDto* dynamicDto) {
  state = dynamicDto ? ToHexState(dynamicDto->state) : States::Blocked;
  isVisible = dynamicDto != nullptr;
  // A missing record leaves the earlier timestamp and owner in place.
  if (!dynamicDto) return;
  timestamp = dynamicDto->timestamp;
  userId = dynamicDto->userId;
}

void CampaignMapHexData::Fields(Archive& a) {
  a("location", location);
  a("level", level);
  a("levelId", levelId);
  a("stageReward", stageReward);
  a("state", state);
  a("isVisible", isVisible);
  a("didCollectSpecialReward", didCollectSpecialReward);
  a("timestamp", timestamp);
  a("userId", userId);
  a("mainRewardOverride", mainRewardOverride);
  a("subRewardOverride", subRewardOverride);
}

// Goes through cube coordinates because in offset coordinates the steps to the neighbors differ
// between odd and even columns. Cells without a hex are left out, so a hex at the edge yields
// fewer than six.
std::vector<Ref<CampaignMapHexData>> CampaignMapData::GetNeighbors(OffsetCoord location) const {
  const Hex centre = OffsetCoord::QoffsetToCube(location, OffsetCoord::ODD);
  std::vector<Ref<CampaignMapHexData>> neighbors;
  for (int32_t direction = 0; direction < Hex::DIRECTION_COUNT; ++direction) {
    const OffsetCoord next = OffsetCoord::QoffsetFromCube(centre.Neighbor(direction), OffsetCoord::ODD);
    if (auto hex = FindRef(hexes, [next](const auto& each) { return each.location == next; })) neighbors.push_back(hex);
  }
  return neighbors;
}

void CampaignMapData::RevealNeighbors(OffsetCoord location) {
  for (const auto& hex : GetNeighbors(location)) hex->isVisible = true;
}

void CampaignMapData::UnlockNeighbors(OffsetCoord location) {
  for (const auto& hex : GetNeighbors(location)) {
    // Only locked hexes open; blocked ones stay blocked, and those in progress or done keep their
    // state.
    if (hex->state == CampaignHexState::Locked) hex->state = CampaignHexState::Available;
  }
}

// The tile is not among its own neighbors, so its Done state survives the two calls. Blocked
// neighbors become visible too, but cannot be entered for that.
void CampaignMapData::RevealAndUnlockNeighbors(CampaignMapHexData& tile) {
  tile.state = CampaignHexState::Done;
  RevealNeighbors(tile.location);
  UnlockNeighbors(tile.location);
}

void CampaignMapData::Fields(Archive& a) {
  a("hexes", hexes);
  a("start", start);
  a("goal", goal);
  a("lastPartyLocation", lastPartyLocation);
  a("didSetLastPartyLocation", didSetLastPartyLocation);
}

}  // namespace velmora
