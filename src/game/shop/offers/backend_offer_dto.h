#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "game/data/enums/battle_scenery.h"
#include "game/rewards/records/unadjusted_player_reward.h"

namespace velmora {

class Archive;
struct OfferLayoutDto;

// An offer as the backend sends it.
struct BackendOfferDTO {
  std::string id;  // of this instance of the offer
  std::string bundleId;
  std::string displayName;
  std::string subtitle;
  std::string ribbon;
  int32_t tier = 0;
  BattleScenery backgroundType = BattleScenery::Woods;
  std::vector<UnadjustedPlayerRewardDTO> rewards;
  int64_t startTime = 0;
  int64_t endTime = 0;
  std::string analyticsId;
  int32_t maxPurchaseAmount = 0;  // below 1: unlimited
  Ref<OfferLayoutDto> layout;
  bool isPromoted = false;
  std::string groupName;
  int32_t bubbleIconId = 0;

  void Fields(Archive& a);
};

struct AllBackendOffersDto {
  // The key of the list, which the server writes on its own, without a segment.
  struct Keys {
    static constexpr char OFFERS[] = "offers";
  };

  std::vector<BackendOfferDTO> offers;
  std::string userCoreSegment;  // the player's segment, for analytics

  void Fields(Archive& a);
};

}  // namespace velmora
