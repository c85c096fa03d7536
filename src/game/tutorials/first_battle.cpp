/*
 * Combines the tutorial record with the A/B tests; once the battle was played, the remote config
 * is not asked at all.
 */
#include "game/tutorials/first_battle.h"

#include "game/data/remote/i_remote_config_manager.h"
#include "game/tutorials/i_tutorial_service.h"
#include "game/tutorials/tutorial_type.h"

namespace velmora {

bool FirstBattleComesFirst(ITutorialService& tutorials, IRemoteConfigManager& remoteConfig) {
  return !tutorials.TutorialWasPlayed(TutorialType::Battle) && !remoteConfig.ABTests().ShouldStartWithIntroStage();
}

}  // namespace velmora
