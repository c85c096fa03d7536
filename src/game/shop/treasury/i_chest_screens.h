#pragma once

#include <functional>
#include <string>

#include "game/rewards/records/player_reward.h"

namespace velmora {

struct PlayerChest;

// What opening a treasury chest needs of the scene. Each of the two questions spends the diamonds when it is accepted
// and only then calls `onPaid`; a player who is short of them is sent to the shop.
class IChestScreens {
 public:
  virtual ~IChestScreens() = default;

  // Grants the rewards when the player accepts them.
  virtual void PresentChestOpened(PlayerRewards rewards, Ref<PlayerChest> chest, const std::string& origin) = 0;
  virtual void AskToBuyMissingKeys(int32_t diamonds, std::function<void()> onPaid) = 0;
  virtual void AskToOpenWithDiamonds(int32_t diamonds, const std::string& usageDescription,
                                     std::function<void()> onPaid) = 0;
};

}  // namespace velmora
