/*
 * Binds one provider under two contracts, so that scenes register through one and other code reads
 * through the other.
 */
#include "game/rewards/presentation/install_reward_presentation.h"

#include "core/di/container.h"
#include "game/rewards/presentation/i_victory_animation_manager.h"

namespace velmora {

void InstallRewardPresentation(Container& container) {
  container.Bind<VictoryAnimationManageProvider>()
      .As<IVictoryAnimationManagerProvider>()
      .As<IMutableVictoryAnimationManagerProvider>();
}

}  // namespace velmora
