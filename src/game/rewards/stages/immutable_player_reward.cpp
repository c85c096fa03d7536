/*
 * Forwards read-only questions to a shared reward. The getters dereference it unchecked, so a
 * default-constructed object must be tested with IsSet first.
 */
#include "game/rewards/stages/immutable_player_reward.h"

#include "game/heroes/character.h"
#include "game/rewards/records/player_reward.h"

namespace velmora {

RewardType ImmutablePlayerReward::GetRewardType() const { return reward->rewardType; }

TavernType ImmutablePlayerReward::TavernRewardType() const { return reward->TavernRewardType(); }

int32_t ImmutablePlayerReward::Amount() const { return reward->amount; }

int32_t ImmutablePlayerReward::ItemId() const { return reward->itemId; }

Ref<Character> ImmutablePlayerReward::GetCharacter() const { return reward->GetCharacter(); }

Ref<Character> ImmutablePlayerReward::CharacterOrEvo() const {
  if (reward->rewardType != RewardType::evoItem) return GetCharacter();
  // The hero is made on first use and kept, so repeated calls on this object return the same one.
  if (!evoCharacter) evoCharacter = PlayerReward::PlayerRewardHero(reward->itemId, 1, 1)->GetCharacter();
  return evoCharacter;
}

}  // namespace velmora
