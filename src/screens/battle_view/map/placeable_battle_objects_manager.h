#pragma once

#include <vector>

#include "engine/view.h"

namespace velmora {

class BattleHex;
class BattleInfo;
class HeroesManager;
class HeroVisuals;
struct PlayerReward;

// The rewards that lie on hexes until one of our heroes walks over them. The enemy's figures and a close-up's copies
// pass over them and leave them where they are.
class PlaceableBattleObjectsManager : public Component {
 public:
  // How near a figure's feet must come to a reward to take it, in world units: well inside the hex it lies on.
  static constexpr float TOUCH_DISTANCE = 0.4f;
  // Small rewards sit this much lower on their hex.
  static constexpr float LOWER_REWARD_Y_OFFSET = -0.05f;
  static constexpr float QUICK_REWARD_SCALE = 0.015f;

  void Bind(Binder& b) override;

  void Init(Ref<BattleInfo> battleInfoToUse) { battleInfo = std::move(battleInfoToUse); }
  Weak<SceneObject> CreateBattleRewardObject(BattleHex& hex, const Ref<PlayerReward>& reward, ObjectRef tile);
  // Takes the reward for the battle when the figure may take it, pops it up and clears its hex's object.
  void CharacterCollidedWithObject(const Weak<SceneObject>& placed, HeroVisuals& collidedCharacter);
  void HideAllRemainingObjects();
  size_t Count() const;

  static std::string SpriteFor(const PlayerReward& reward);
  static float CustomScaleForReward(const PlayerReward& battleReward);

 private:
  // Stands in for a touch test: any figure whose feet come near a reward touches it.
  void Update() override;

  struct Placed {
    Weak<BattleHex> hex;
    Ref<PlayerReward> reward;
    Weak<SceneObject> view;
  };

  TemplateRef rewardPrefab;
  Weak<HeroesManager> heroesManager;
  Ref<BattleInfo> battleInfo;
  std::vector<Placed> createdObjects;
};

}  // namespace velmora
