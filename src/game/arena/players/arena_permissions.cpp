/*
 * Derives the local user's rights from the user type in the arena profile, which is looked up anew
 * on each call, so a changed type counts at once.
 */
#include "game/arena/players/arena_permissions.h"

#include "core/di/project_services_locator.h"
#include "game/arena/arena_player.h"
#include "game/arena/i_local_arena_player_provider.h"

namespace velmora {

UserTypes ArenaPermissions::LocalUserType() {
  const Ref<ArenaPlayer> local = ProjectServicesLocator::Locate<ILocalArenaPlayerProvider>().LocalArenaPlayer();
  // A missing player and a missing profile both count as `Regular`, which grants none of the
  // rights below.
  return local && local->profile ? local->profile->userType : UserTypes::Regular;
}

bool ArenaPermissions::CanDeleteMessages() {
  const UserTypes type = LocalUserType();
  return type == UserTypes::Elite || type == UserTypes::Counselor;
}

bool ArenaPermissions::CanTimeoutPlayer() { return LocalUserType() == UserTypes::Elite; }

bool ArenaPermissions::CanPromotePlayerToCounselor() { return LocalUserType() == UserTypes::Elite; }

}  // namespace velmora
