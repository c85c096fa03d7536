#pragma once

#include <cstdint>

namespace velmora {

enum class UserTypes : int32_t;

// What the screens offer the local user. The backend checks the same rights again.
namespace ArenaPermissions {

// `Regular` until the user's record has loaded.
UserTypes LocalUserType();
// Another player's chat lines, for moderators and counselors.
bool CanDeleteMessages();
bool CanTimeoutPlayer();
bool CanPromotePlayerToCounselor();

}  // namespace ArenaPermissions

}  // namespace velmora
