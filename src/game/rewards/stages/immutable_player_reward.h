#pragma once

#include <cstdint>
#include <string>

#include "core/ownership/ref.h"

namespace velmora {

class Character;
struct PlayerReward;
enum class OverworldObject : int32_t;
enum class RewardType : int32_t;
enum class TavernType : int32_t;

// A reward as filters and previews may see it.
class ImmutablePlayerReward {
 public:
  ImmutablePlayerReward() = default;
  explicit ImmutablePlayerReward(Ref<PlayerReward> reward) : reward(std::move(reward)) {}

  bool IsSet() const { return static_cast<bool>(reward); }
  const PlayerReward& Reward() const { return *reward; }
  RewardType GetRewardType() const;
  TavernType TavernRewardType() const;
  int32_t Amount() const;
  int32_t ItemId() const;
  // Empty unless the reward is a hero.
  Ref<Character> GetCharacter() const;
  // The reward's hero, or a fresh hero of the kind whose orbs it gives.
  Ref<Character> CharacterOrEvo() const;

 private:
  Ref<PlayerReward> reward;
  mutable Ref<Character> evoCharacter;
};

}  // namespace velmora
