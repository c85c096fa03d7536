#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/ownership/event.h"
#include "core/ownership/weak.h"

namespace velmora {

// An advisor's message of the start-up, as the start-up needs to change it while it stands.
class IStartupAlert {
 public:
  virtual ~IStartupAlert() = default;

  virtual const std::string& Text() const = 0;
  virtual void SetText(std::string text) = 0;
  // A dialog that cannot be dismissed stays whatever is tapped, back included.
  virtual void SetDismissible(bool dismissible) = 0;
  virtual void SetAcceptInteractable(bool interactable) = 0;
  virtual void Dismiss(bool accepted) = 0;
  // False once it has closed, however that came about.
  virtual bool IsOpen() const = 0;

  // However it was closed.
  Event<> onDismissed;
};

struct StartupAlertContent {
  int32_t characterId = 0;
  std::string text;
  std::string acceptText;
  // Empty for none.
  std::string rejectText = {};
  bool dismissible = true;
  // A dismissible dialog closes after it; one that is not stays.
  std::function<void()> onAccept = {};
};

// Opens the start-up's messages on the screen stack. Empty when none could be made.
class IStartupAlerts {
 public:
  virtual ~IStartupAlerts() = default;
  virtual Weak<IStartupAlert> Open(StartupAlertContent content) = 0;
};

}  // namespace velmora
