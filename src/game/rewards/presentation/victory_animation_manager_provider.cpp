#include "game/rewards/presentation/i_victory_animation_manager.h"

namespace velmora {

Result<IVictoryAnimationManager*, VictoryAnimationManagerProviderError> VictoryAnimationManageProvider::Get() const {
  if (IVictoryAnimationManager* stored = vam.Get()) return stored;
  return {VictoryAnimationManagerProviderError::Pending, ResultErrorReportMode::Error};
}

void VictoryAnimationManageProvider::Clear(IVictoryAnimationManager* own) {
  if (vam.Get() == own) vam.Reset();
}

}  // namespace velmora
