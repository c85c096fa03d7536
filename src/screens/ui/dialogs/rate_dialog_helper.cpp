#include "screens/ui/dialogs/rate_dialog_helper.h"

#include "engine/scene/scene_object.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "screens/ui/dialogs/character_alert_dialog.h"

namespace velmora {

namespace {

// The answers as the analytics count them.
constexpr int32_t RATED = 1;
constexpr int32_t LATER = 0;
constexpr int32_t NEVER = -1;

}  // namespace

void RateDialogHelper::Initialize() {
  if (IRatePrompt* prompt = ratePrompt.TryGet()) prompt->onShown.Add(this, &RateDialogHelper::Show);
}

void RateDialogHelper::Dispose() {
  if (IRatePrompt* prompt = ratePrompt.TryGet()) prompt->onShown.Remove(this, &RateDialogHelper::Show);
}

void RateDialogHelper::Show(const RateAlert& alert) {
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
  if (dismissAction) dismissAction();
}

}  // namespace velmora
