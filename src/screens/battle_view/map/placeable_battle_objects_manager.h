#pragma once

#include <vector>

#include "engine/view.h"

namespace velmora {

class BattleHex;
class BattleInfo;
struct PlayerReward;

// The rewards that lie on hexes until a hero steps on them.
class PlaceableBattleObjectsManager : public Component {
 public:
  void Bind(Binder& b) override;

  void SetBattleInfo(Ref<BattleInfo> info) { battleInfo = std::move(info); }
  void CreateBattleRewardObject(BattleHex& hex, const Ref<PlayerReward>& reward, ObjectRef tile);
  // A reward that left its hex was picked up: it jumps and goes.
  void ShowUpdates();
  void HideAllRemainingObjects();
  size_t Count() const;

  static std::string SpriteFor(const PlayerReward& reward);

 private:
  struct Placed {
    Weak<BattleHex> hex;
    Ref<PlayerReward> reward;
    Weak<SceneObject> view;
  };

  TemplateRef rewardPrefab;
  Ref<BattleInfo> battleInfo;
  std::vector<Placed> objects;
};

}  // namespace velmora
