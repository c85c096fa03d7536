/*
 * Registers the backend's classes with the container under the interfaces that the rest of the
 * game asks for. The cloud client goes in first, then the game's own client and services, then the
 * sign-in providers.
 */
#include "game/backend/install_backend.h"

#include "core/di/container.h"
#include "game/backend/client/firebase_manager.h"
#include "game/backend/connection/internet_connection_manager.h"
#include "game/backend/gateway/feature_backend_services.h"
#include "game/backend/gateway/firebase_backend_services.h"
#include "game/backend/gateway/firebase_database_services.h"
#include "game/backend/sign_in/auth_providers.h"
#include "game/backend/storage/firebase_storage_manager.h"
#include "platform/cloud/install_cloud.h"

namespace velmora {

void InstallBackend(Container& container) {
  InstallCloud(container);
  container.Bind<InternetConnectionManager>().As<IInternetConnectionManager>();
  // `IGuildCampaignsFirebaseManager` is no base of `IFirebaseManager`, so code that needs guild
  // campaigns has to ask for it by its own interface.
  container.Bind<FirebaseManager>()
      .As<IFirebaseManager, IFirebaseStateProvider, IGuildCampaignsFirebaseManager, ISignInBackend, IUsersBackend,
          ILeaderboardsBackend, IChatBackend, IGuildsBackend, IMinesBackend, ILeaguesBackend>();
  container.Bind<FirebaseBackendServices>().As<IBackendServices>();
  container.Bind<FirebaseDatabaseServices>().As<IDatabaseServices>();
  container.Bind<FirebaseStorageManager>().As<IFirebaseStorageManager>();
  container.Bind<SeasonBackendServices>().As<ISeasonBackendServices>();
  container.Bind<GlobalCharacterStatusesBackendService>().As<IGlobalCharacterStatusesBackendService>();
  // These are bound as themselves, without an interface: `GameFacebookAuthProvider` injects the
  // executor by its concrete type.
  container.Bind<FacebookSafeExecutor>();
  container.Bind<GameFacebookAuthProvider>();
  container.Bind<GameGooglePlayAuthProvider>();
  container.Bind<GameGameCenterAuthProvider>();
  container.Bind<GameSignInAppleAuthProvider>();
}

}  // namespace velmora
