#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/ownership/ref.h"

namespace velmora {

class Archive;
struct PlayerReward;

// The extra reward that the daily rotation puts on a stage.
struct RegularPlus {
  Ref<PlayerReward> playerReward;
  std::string tileTableLabel;  // The table that turns the reward into a tile bundle.

  // Empty when there is none; a save stores "none" as zero gold.
  Ref<PlayerReward> GetPlayerReward() const;

  void Fields(Archive& a);
};

// The hero whose orbs a stage hands out.
struct SelectedHeroReward {
  int32_t characterBaseId = 0;
};

// What the episode map's daily rotation picked for one stage.
struct RotatingRewards {
  Ref<RegularPlus> regularPlus;

  // Hero orbs do not rotate: a hero stage always gives its own hero's, so none is ever kept here.
  std::optional<SelectedHeroReward> HeroOrb() const { return std::nullopt; }
  int32_t HeroOrbId() const { return HeroOrb().value_or(SelectedHeroReward()).characterBaseId; }

  void Fields(Archive& a);
};

}  // namespace velmora
