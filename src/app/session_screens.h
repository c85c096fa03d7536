#pragma once

#include "core/di/inject.h"
#include "game/session/i_session_screens.h"

namespace velmora {

class IAlertDialogs;
class IGameSceneManager;

// The game flow's way to the scenes and the advisor's questions.
class SessionScreens : public ISessionScreens, public Tracked {
 public:
  void LoadHomeScene() override;
  void LoadSplashScene() override;
  Task<bool> Ask(std::string question, std::string accept, std::string reject) override;
  void Tell(std::string text) override;
  // The link of an opened device notification waits in the notification queue, and the map views are told of it.
  void QueueDeepLink(const std::string& link) override;
  void ClearQueuedNotifications() override;

 private:
  Inject<IAlertDialogs> alertDialogs;
  Inject<IGameSceneManager> sceneManager;
};

}  // namespace velmora
