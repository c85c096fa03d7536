#pragma once

#include <cstdint>
#include <functional>
#include <source_location>
#include <string>

#include "core/ownership/event.h"
#include "core/ownership/weak.h"

// What the stack needs of features that themselves stand on it.

namespace velmora {

// An open alert, as the popup beneath it sees it.
class IAlertDialog {
 public:
  virtual ~IAlertDialog() = default;

  virtual bool IsBlockingPanelInteractable() const = 0;
  virtual void BackgroundTapped() = 0;
  virtual void Dismiss(bool accepted) = 0;

  // However it was closed.
  Event<> onDismissed;
};

// Opens alerts, which present themselves on the stack. The result is empty when none could be made.
class IAlertDialogs {
 public:
  static constexpr int32_t ADVISOR = 1001;

  virtual ~IAlertDialogs() = default;

  // With one button, "Ok".
  virtual Weak<IAlertDialog> LoadDefaultDialog(int32_t speakerId, const std::string& text) = 0;
  virtual Weak<IAlertDialog> LoadQuestion(int32_t speakerId, const std::string& text, const std::string& acceptText,
                                          const std::string& rejectText, std::function<void()> onAccept) = 0;
};

class IGameQuitter {
 public:
  virtual ~IGameQuitter() = default;
  virtual void GameQuit(std::source_location caller = std::source_location::current()) = 0;
};

}  // namespace velmora
