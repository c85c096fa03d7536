#pragma once

#include <cstdint>
#include <string>

#include "core/ownership/ref.h"
#include "game/rewards/stages/reward_bundle.h"
#include "game/save/summons/featured_hero_event_dto.h"

namespace velmora {

class Archive;

// A featured-hero event as it was set up for one of the player's summons.
struct FeaturedHeroEventData {
  Ref<FeaturedHeroEventDto> eventDto = MakeRef<FeaturedHeroEventDto>();
  bool isInitialized = false;
  int32_t selectedHeroId = 0;
  RewardBundle possibleRewards;
  bool isForcefullyFinished = false;
  // The version of the game that set the event up.
  std::string clientVersion;

  bool HasSelectedHero() const { return selectedHeroId != 0; }
  bool IsRelevant() const { return isInitialized && eventDto->IsRunning(); }
  bool IsActive() const { return IsRelevant() && !isForcefullyFinished; }
  bool AreRewardsFromDto() const { return !eventDto->configuration.empty(); }
  // In seconds, counting the one that has begun.
  int64_t TimeUntilExpires() const;
  void ForceFinish() { isForcefullyFinished = true; }

  void Fields(Archive& a);
};

}  // namespace velmora
