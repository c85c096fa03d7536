/*
 * Binds the session's services into the given container and declares the project's signals there.
 * GameFlow is bound under two interfaces, since it both runs the game and takes save requests;
 * GameLoader stands behind the interface that hands out the local player.
 */
#include "game/session/install_session.h"

#include "core/di/container.h"
#include "game/session/game_flow.h"
#include "game/session/game_loader.h"
#include "game/session/saving/game_data_manager.h"
#include "game/session/saving/save_on_quit.h"
#include "game/session/saving/unsaved_progress_watch.h"
#include "game/session/signals/declare_session_signals.h"
#include "game/session/support_mail.h"

namespace velmora {

void InstallSession(Container& container) {
  container.Bind<GameFlow>().As<IGameFlow, ISaveGameService>();
  container.Bind<GameLoader>().As<ILocalPlayerProvider>();
  container.Bind<GameDataManager>();
  container.Bind<SaveOnQuit>();
  container.Bind<UnsavedProgressWatch>();
  container.Bind<SupportMailSender>().As<ISupportMail>();
  DeclareProjectSignals(container);
}

}  // namespace velmora
