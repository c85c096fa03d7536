#pragma once

#include <cstdint>
#include <vector>

#include "core/ownership/ref.h"
#include "engine/view.h"

namespace velmora {

struct PlayerReward;

// A line of figures beside a quest: the strength of the army it sets against the player, and the gold, diamonds and
// experience it is sure to give. Each figure's object holds its text among its children and is shown only when the
// rewards hold that kind.
class QuestAdditionalInfo : public Component {
 public:
  void Bind(Binder& b) override;
  // A later reward of a kind overwrites an earlier one. A reward of any other kind has no figure here: it is not gold,
  // and the rewards row beside it shows it for what it is.
  void LoadAdditionalInfo(int32_t armyStrength, const std::vector<Ref<PlayerReward>>& rewards);

 private:
  Weak<Text> ArmyStrength;
  Weak<SceneObject> Gold;
  Weak<SceneObject> Diamonds;
  Weak<SceneObject> XP;
};

}  // namespace velmora
