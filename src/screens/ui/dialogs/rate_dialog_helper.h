#pragma once

#include <functional>

#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "core/ownership/tracked.h"
#include "core/ownership/weak.h"
#include "platform/device/rate_prompt.h"

namespace velmora {

class CharacterAlertDialog;
class IAnalyticsManager;
class ScreensStackManager;
class TutorialService;

// Puts the rate prompt's question to the player as the sergeant's alert: its positive answer on the accept button, its
// neutral one on the reject button, and a tap outside or the back key as its negative answer. Each showing and each
// answer is counted. It tells the prompt when the game is free to ask: no lesson running or waiting to show, and no
// dialog on top of the screens.
class RateDialogHelper : public IInitializable, public IDisposable, public Tracked {
 public:
  void Initialize() override;
  void Dispose() override;

  void Show(const RateAlert& alert);
  // Takes the question away without an answer.
  void Dismiss();
  // Runs each time the question leaves the screen, answered or not.
  void SetOnDismiss(std::function<void()> action) { dismissAction = std::move(action); }

  Weak<CharacterAlertDialog> Dialog() const { return currDialog; }
  bool IsGameFree();

 private:
  void AcceptRateHandler();
  void LaterRateHandler();
  void NeverRateHandler();
  void DismissActionHandler();

  Inject<IRatePrompt> ratePrompt;
  Inject<IAnalyticsManager> analytics;
  Inject<TutorialService> tutorials;
  Inject<ScreensStackManager> stack;
  Weak<CharacterAlertDialog> currDialog;
  std::function<void()> dismissAction;
  RateAlert currAlert;
};

}  // namespace velmora
