/*
 * Links the platform's rate prompt to an in-game alert. Initialize hooks the helper up to the
 * prompt, which asks IsGameFree through mayAsk and raises onShown to reach Show. Show opens the
 * alert and routes its events to the handlers below, which pass the answer to the prompt's own
 * callbacks and to the analytics. Dispose undoes the hooks.
 */
#include "screens/ui/dialogs/rate_dialog_helper.h"

#include "engine/scene/scene_object.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/tutorials/tutorial_service.h"
#include "screens/ui/dialogs/character_alert_dialog.h"
#include "screens/ui/stack/screen_stack_entry.h"
#include "screens/ui/stack/screens_stack_manager.h"

namespace velmora {

namespace {

// The answers as the analytics count them.
constexpr int32_t RATED = 1;
constexpr int32_t LATER = 0;
constexpr int32_t NEVER = -1;

}  // namespace

void RateDialogHelper::Initialize() {
  IRatePrompt* prompt = ratePrompt.TryGet();
  if (!prompt) return;
  prompt->onShown.Add(this, &RateDialogHelper::Show);
  // The lambda holds a plain pointer to this helper, so Dispose has to clear mayAsk before the
  // helper goes away.
  prompt->mayAsk = [this] { return IsGameFree(); };
}

void RateDialogHelper::Dispose() {
  IRatePrompt* prompt = ratePrompt.TryGet();
  if (!prompt) return;
  prompt->onShown.Remove(this, &RateDialogHelper::Show);
  prompt->mayAsk = nullptr;
}

// A lesson that plays or waits rules the question out whatever the screens show. A service that
// cannot be had rules nothing out: with no tutorial service only the top screen decides, and with
// no stack or no top screen the game counts as free.
bool RateDialogHelper::IsGameFree() {
  if (TutorialService* lessons = tutorials.TryGet()) {
    if (lessons->IsTutorialPlaying() || lessons->IsTutorialWaiting()) return false;
  }
  ScreensStackManager* screens = stack.TryGet();
  const Ref<ScreenStackEntry> top = screens ? screens->TopEntry() : nullptr;
  return !top || !top->Screen() || !dynamic_cast<const BaseDialog*>(top->Screen().Get());
}

void RateDialogHelper::Show(const RateAlert& alert) {
  // Kept as a copy because the handlers need the alert's callbacks when the player answers, long
  // after the reference passed in may have ended.
  currAlert = alert;
  currDialog = CharacterAlertDialog::LoadDialog({.characterID = CharacterAlertDialog::SERGEANT_ID,
                                                 .dialogText = alert.message,
                                                 .okStringLeft = alert.positive.title,
                                                 .cancelStringLeft = alert.neutral.title});
  analytics->ReportAskForRating();
  if (!currDialog) return;
  currDialog->onAccept.Add(this, &RateDialogHelper::AcceptRateHandler);
  currDialog->onReject.Add(this, &RateDialogHelper::LaterRateHandler);
  currDialog->onCancel.Add(this, &RateDialogHelper::NeverRateHandler);
  currDialog->onDismiss.Add(this, &RateDialogHelper::DismissActionHandler);
}

void RateDialogHelper::Dismiss() {
  if (currDialog) currDialog->Object().Destroy();
  currDialog.Reset();
  // Emptying the alert also releases whatever its callbacks had captured.
  currAlert = {};
}

void RateDialogHelper::AcceptRateHandler() {
  if (currAlert.positive.handler) currAlert.positive.handler();
  analytics->ReportRatingResult(RATED);
}

void RateDialogHelper::LaterRateHandler() {
  if (!currAlert.neutral.handler) return;
  currAlert.neutral.handler();
  analytics->ReportRatingResult(LATER);
}

void RateDialogHelper::NeverRateHandler() {
  if (currAlert.negative.handler) currAlert.negative.handler();
  analytics->ReportRatingResult(NEVER);
}

void RateDialogHelper::DismissActionHandler() {
  // The action is optional, and it stays set from one question to the next until SetOnDismiss
  // replaces it.
  if (dismissAction) dismissAction();
}

}  // namespace velmora
