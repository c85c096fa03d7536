#pragma once

#include <deque>
#include <string>

#include "core/async/task.h"
#include "core/di/inject.h"
#include "game/session/i_session_screens.h"

namespace velmora {

namespace engine {
class SceneManager;
}  // namespace engine

class IAlertDialogs;
class IGameSceneManager;

// The game flow's way to the scenes and the advisor's questions.
class SessionScreens : public ISessionScreens, public Tracked {
 public:
  void LoadHomeScene() override;
  void LoadSplashScene() override;
  Task<bool> Ask(std::string question, std::string accept, std::string reject) override;
  // At once, unless an alert already stands: a notice put over it would take the tap meant for that one, unread. It
  // then waits until no alert stands, and those that wait are told in turn.
  void Tell(std::string text) override;
  // The link of an opened device notification waits in the notification queue, and the map views are told of it.
  void QueueDeepLink(const std::string& link) override;
  void ClearQueuedNotifications() override;

 private:
  bool AnAlertStands() const;
  Task<> TellInTurn();

  Inject<IAlertDialogs> alertDialogs;
  Inject<IGameSceneManager> sceneManager;
  Inject<engine::SceneManager> scenes;
  std::deque<std::string> untold;
  Task<> telling;
};

}  // namespace velmora
