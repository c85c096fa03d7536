#pragma once

#include "engine/view.h"

namespace velmora {

class BattleHex;
class HeroVisuals;
struct PlayerReward;

// A reward lying on a hex, in the picture that the explore map gives it. Whatever touches it is told to those who
// listen: a hero's figure by its collider, which is tagged for it.
class BattlePlaceableItemVisuals : public Component {
 public:
  using BattlePlaceableEventHandler = Event<SceneObject&, BattleHex&, const Ref<PlayerReward>&, HeroVisuals&>;

  // Small rewards sit this much lower on their hex.
  static constexpr float LOWER_REWARD_Y_OFFSET = -0.05f;

  void Bind(Binder& b) override;

  void LoadItem(BattleHex& hexToPlace, Ref<PlayerReward> rewardToShow);
  static float CustomScaleForReward(const PlayerReward& battleReward);
  // Another object's trigger came to touch this one's.
  void OnTriggerEnter(SceneObject& other);

  const Ref<PlayerReward>& Reward() const { return reward; }
  Weak<BattleHex> Hex() const { return hex; }

  BattlePlaceableEventHandler onHeroCollidedWithObject;

 private:
  Weak<SpriteRenderer> itemSprite;
  Ref<PlayerReward> reward;
  Weak<BattleHex> hex;
};

}  // namespace velmora
