/*
 * Writes an attack's two score changes into their labels as they are: a negative one shows its
 * minus sign, a positive one gets no plus.
 */
#include "screens/ui/rewards/attack_stats_view.h"

#include <string>

#include "game/arena/dedovo/attack_stats.h"

namespace velmora {

void AttackStatsView::Bind(Binder& b) {
  Component::Bind(b);
  b("pointsWhenVictorious", pointsWhenVictorious);
  b("pointsWhenLost", pointsWhenLost);
}

void AttackStatsView::Init(const AttackStats& stats) {
  pointsWhenVictorious->SetText(std::to_string(stats.winScoreDelta));
  pointsWhenLost->SetText(std::to_string(stats.loseScoreDelta));
}

}  // namespace velmora
