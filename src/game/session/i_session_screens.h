#pragma once

#include <string>

#include "core/async/task.h"

namespace velmora {

// What the game flow asks of the scenes and dialogs.
class ISessionScreens {
 public:
  virtual ~ISessionScreens() = default;

  virtual void LoadHomeScene() = 0;
  virtual void LoadSplashScene() = 0;
  // The advisor asks. Dismissing the dialog counts as rejecting.
  virtual Task<bool> Ask(std::string question, std::string accept, std::string reject) = 0;
  // The advisor says it, with one button.
  virtual void Tell(std::string text) = 0;
  virtual void QueueDeepLink(const std::string& link) = 0;
  virtual void ClearQueuedNotifications() = 0;
};

}  // namespace velmora
