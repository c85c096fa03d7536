#pragma once

namespace velmora {

class IRemoteConfigManager;
class ITutorialService;

// Whether the old guard's battle is still to come, when the village's night has played, before the player chooses a
// hero: the battle's lesson not yet played, for a player who did not begin with the intro stage.
bool FirstBattleComesFirst(ITutorialService& tutorials, IRemoteConfigManager& remoteConfig);

}  // namespace velmora
