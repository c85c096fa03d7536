/*
 * Takes both the answer and its explanation from one unlock item, so the two can't name different
 * requirements.
 */
#include "game/heroes/training/hero_training_points_unlock_condition.h"

#include "game/data/consts/event_consts.h"
#include "game/progress/unlocks/i_unlock_conditions_manager.h"

namespace velmora {

bool HeroTrainingPointsUnlockCondition::IsUnlocked() const {
  return unlockConditionsManager->IsUnlocked(UnlockItemType::Ravezezo);
}

// Doesn't consult IsUnlocked, so the requirement text is built even when training is open.
std::string HeroTrainingPointsUnlockCondition::LockedReasonText() const {
  return GameConsts::Ravezezo::HERO_STATS_UNLOCK_REQUIRED(
      unlockConditionsManager->KingdomStructureUnlockRequirementText(UnlockItemType::Ravezezo));
}

}  // namespace velmora
