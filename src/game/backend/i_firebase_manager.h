#pragma once

#include "game/backend/i_chat_backend.h"
#include "game/backend/i_firebase_state_provider.h"
#include "game/backend/i_guilds_backend.h"
#include "game/backend/i_leaderboards_backend.h"
#include "game/backend/i_leagues_backend.h"
#include "game/backend/i_mines_backend.h"
#include "game/backend/i_sign_in_backend.h"
#include "game/backend/i_users_backend.h"

namespace velmora {

// The game's client of the backend, whole: each part is an interface of its own, which a caller that needs only
// that part takes. Any callback may be empty. Nothing is cancelled when a caller goes away, so a callback that uses
// its caller holds it by `Weak`. An absent text or record is an empty one.
class IFirebaseManager : public IFirebaseStateProvider,
                         public ISignInBackend,
                         public IUsersBackend,
                         public ILeaderboardsBackend,
                         public IChatBackend,
                         public IGuildsBackend,
                         public IMinesBackend,
                         public ILeaguesBackend {
 public:
  // For code outside injection.
  static IFirebaseManager& Instance();
};

}  // namespace velmora
