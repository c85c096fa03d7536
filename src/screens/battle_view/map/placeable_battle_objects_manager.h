#pragma once

#include <vector>

#include "engine/view.h"

namespace velmora {

class BattleHex;
class BattleInfo;
class BattlePlaceableItemVisuals;
class HeroesManager;
class HeroVisuals;
struct PlayerReward;

// The rewards that lie on hexes until one of our heroes walks over them. The enemy's figures and a close-up's copies
// pass over them and leave them where they are.
class PlaceableBattleObjectsManager : public Component {
 public:
  // How near a figure's collider must come to a reward to touch it, in world units: well inside the hex it lies on.
  static constexpr float TOUCH_DISTANCE = 0.4f;
  static constexpr float QUICK_REWARD_SCALE = 0.015f;

  void Bind(Binder& b) override;

  void Init(Ref<BattleInfo> battleInfoToUse) { battleInfo = std::move(battleInfoToUse); }
  Weak<SceneObject> CreateBattleRewardObject(BattleHex& hex, const Ref<PlayerReward>& reward, ObjectRef tile);
  // Takes the reward for the battle when the figure may take it, pops it up and clears its hex's object.
  void CharacterCollidedWithObject(SceneObject& placed, BattleHex& hex, const Ref<PlayerReward>& reward,
                                   HeroVisuals& collidedCharacter);
  void HideAllRemainingObjects();

 private:
  // Stands in for the trigger colliders: a figure's collider touches a reward as it comes near, and again only once it
  // has gone away.
  void Update() override;

  struct Placed {
    Weak<BattlePlaceableItemVisuals> item;
    std::vector<Weak<SceneObject>> touching;
  };

  TemplateRef placeableItemPrefab;
  Weak<HeroesManager> heroesManager;
  Ref<BattleInfo> battleInfo;
  std::vector<Placed> createdObjects;
};

}  // namespace velmora
