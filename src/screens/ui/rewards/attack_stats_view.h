#pragma once

#include "engine/view.h"

namespace velmora {

struct AttackStats;

// The points that a win and a loss of an attack would bring.
class AttackStatsView : public Component {
 public:
  void Bind(Binder& b) override;
  void Init(const AttackStats& stats);

 private:
  Weak<Text> pointsWhenVictorious;
  Weak<Text> pointsWhenLost;
};

}  // namespace velmora
