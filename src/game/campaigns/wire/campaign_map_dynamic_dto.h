#pragma once

#include <cstdint>
#include <string>

#include "core/text/enum.h"

namespace velmora {

class Archive;

VELMORA_ENUM(ServerTileState, Blocked = 0, Locked = 1, Available = 2, InProgress = 3, Completed = 4, Collected = 5);

// The server's state of one hex of a guild campaign.
struct CampaignMapDynamicDto {
  // The keys that the server reads on their own to find a member's tile, which `Fields` lists.
  struct Keys {
    static constexpr char STATE[] = "state";
    static constexpr char USER_ID[] = "userId";
  };

  ServerTileState state = ServerTileState::Blocked;
  int64_t timestamp = 0;
  std::string userId;
  int32_t x = 0;
  int32_t y = 0;

  bool HasKnownState() const { return state >= ServerTileState::Blocked && state <= ServerTileState::Collected; }

  void Fields(Archive& a);
};

}  // namespace velmora
