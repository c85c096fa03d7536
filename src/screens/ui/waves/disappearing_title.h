#pragma once

#include "engine/view.h"

namespace velmora {

class BattleInfo;
class PlayerWaveArmyPicker;

// Shown between two waves: how the wave went for the attacker, the armies of both sides with the one just beaten
// crossed out, and then it fades away.
class DisappearingTitle : public Component {
 public:
  void Bind(Binder& b) override;

  void Load(const BattleInfo& battleInfo);
  void ResetAnimation();

 protected:
  void OnDisabled() override;

 private:
  // At the end of the fade: an invisible title must not stand between a tap and the board.
  void OnFaded() { Object().SetActive(false); }

  Weak<Animator> animator;
  Weak<Text> title;
  // The attacking side's, always on the left.
  Weak<PlayerWaveArmyPicker> localPicker;
  Weak<PlayerWaveArmyPicker> enemyPicker;
};

}  // namespace velmora
