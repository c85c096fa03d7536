#pragma once

#include <deque>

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
  void QueueDeepLink(const std::string& link) override { deepLinks.push_back(link); }
  void ClearQueuedNotifications() override { deepLinks.clear(); }

  // The links of opened notifications, oldest first, for the home scene to follow.
  std::deque<std::string> TakeDeepLinks() { return std::exchange(deepLinks, {}); }

 private:
  Inject<IAlertDialogs> alertDialogs;
  Inject<IGameSceneManager> sceneManager;
  std::deque<std::string> deepLinks;
};

}  // namespace velmora
