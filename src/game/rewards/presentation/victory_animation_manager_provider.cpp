/*
 * Keeps a stack of weakly held presentations and answers with the newest one still alive. Set puts
 * a manager on top, and Clear takes it out along with those already gone.
 */
#include <algorithm>

#include "game/rewards/presentation/i_victory_animation_manager.h"

namespace velmora {

Result<IVictoryAnimationManager*, VictoryAnimationManagerProviderError> VictoryAnimationManageProvider::Get() const {
  for (auto it = registered.rbegin(); it != registered.rend(); ++it) {
    if (IVictoryAnimationManager* stored = it->Get()) return stored;
  }
  return {VictoryAnimationManagerProviderError::Pending, ResultErrorReportMode::Error};
}

void VictoryAnimationManageProvider::Set(IVictoryAnimationManager* vam) {
  // Clearing first moves a manager that registers again to the top instead of listing it twice.
  // For null, this just drops the gone ones.
  Clear(vam);
  if (vam) registered.emplace_back(vam);
}

void VictoryAnimationManageProvider::Clear(IVictoryAnimationManager* own) {
  // Gone managers are dropped on the way.
  std::erase_if(registered,
                [own](const Weak<IVictoryAnimationManager>& entry) { return !entry.Get() || entry.Get() == own; });
}

}  // namespace velmora
