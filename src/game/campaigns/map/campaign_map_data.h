#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/hex/offset_coord.h"
#include "core/ownership/ref.h"
#include "core/text/enum.h"
#include "game/data/enums/chest_faction.h"
#include "game/data/enums/object_rarity.h"

namespace velmora {

class Archive;
struct CampaignMapDynamicDto;
struct PlayerReward;
enum class ServerTileState : int32_t;

VELMORA_ENUM(CampaignHexState, Blocked = 0, Locked = 1, Available = 2, InProgress = 3, ToCollect = 4, Done = 5);

// Throws for a value outside the enumeration.
CampaignHexState ToHexState(ServerTileState serverState);

// The reward that the server has set for a hex of a guild campaign.
struct CampaignRewardOverride {
  bool isInitialized = false;
  Ref<PlayerReward> reward;
  int32_t minRewardValue = 0;
  int32_t maxRewardValue = 0;
  ObjectRarity rewardRarity{};
  ChestFaction rewardFaction = ChestFaction::All;

  void Fields(Archive& a);
};

// The keys of a reward override, the same in the game's record and in the server's.
template <class Visitor, class Override>
void RewardOverrideFields(Visitor& a, Override& rewardOverride) {
  a("isInitialized", rewardOverride.isInitialized);
  a("reward", rewardOverride.reward);
  a("minRewardValue", rewardOverride.minRewardValue);
  a("maxRewardValue", rewardOverride.maxRewardValue);
  a("rewardRarity", rewardOverride.rewardRarity);
  a("rewardFaction", rewardOverride.rewardFaction);
}

// One stage of a campaign.
struct CampaignMapHexData {
  using States = CampaignHexState;

  OffsetCoord location;
  int32_t level = 0;
  // Names a special level when above 0.
  int32_t levelId = 0;
  Ref<PlayerReward> stageReward;
  States state = States::Blocked;
  bool isVisible = false;
  bool didCollectSpecialReward = false;
  // The rest concerns guild campaigns: the last change on the server, the owner, and the owner's and others' rewards.
  int64_t timestamp = 0;
  std::string userId;
  CampaignRewardOverride mainRewardOverride;
  CampaignRewardOverride subRewardOverride;

  CampaignMapHexData() = default;
  CampaignMapHexData(OffsetCoord location, States state) : location(location), state(state) {}

  bool IsBlocked() const { return state == States::Blocked; }
  bool IsDone() const { return state == States::Done; }
  bool ShouldCollect() const { return state == States::ToCollect; }
  int32_t LevelId() const { return levelId >= 1 ? levelId : level; }
  // A hex without an owner is everybody's.
  bool IsOwnedBy(std::string_view playerUserId) const { return userId.empty() || userId == playerUserId; }
  const CampaignRewardOverride& GetRewardOverrideForPlayer(std::string_view playerUserId) const {
    return IsOwnedBy(playerUserId) ? mainRewardOverride : subRewardOverride;
  }

  // A hex without a reward of its own takes the local player's override, and keeps it.
  Ref<PlayerReward> StageReward();
  // Without a record the hex is blocked and hidden.
  void UpdateFromDynamicDto(const CampaignMapDynamicDto* dynamicDto);

  void Fields(Archive& a);
};

// The hex map of a campaign's stages. Odd columns are shifted.
struct CampaignMapData {
  std::vector<Ref<CampaignMapHexData>> hexes;
  OffsetCoord start;
  OffsetCoord goal;
  OffsetCoord lastPartyLocation;
  bool didSetLastPartyLocation = false;

  std::vector<Ref<CampaignMapHexData>> GetNeighbors(OffsetCoord location) const;
  void RevealNeighbors(OffsetCoord location);
  void UnlockNeighbors(OffsetCoord location);
  // Also marks `tile` as done.
  void RevealAndUnlockNeighbors(CampaignMapHexData& tile);

  void Fields(Archive& a);
};

}  // namespace velmora
