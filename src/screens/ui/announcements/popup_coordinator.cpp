/*
 * Offers popups one at a time, in a fixed order, while no screen is open. ShowNextPopupIfPossible
 * is the gate: it looks at the screen stack, the scene's own plans, the loading overlay and the
 * tutorial, then either starts a wait or goes on to ShowNextPopup, which stops at the first step
 * that takes the turn. A wait that ends passes through the gate again, so the conditions are
 * tested afresh. `isWaiting` holds back a second wait, and `isDisposed` stops the flow after
 * Dispose.
 */
#include "screens/ui/announcements/popup_coordinator.h"

#include "core/async/waits.h"
#include "core/signals/signal_bus.h"
#include "game/battle/flow/quit_retreat_notice.h"
#include "game/maps/explore/explore_scene_message.h"
#include "game/player/player.h"
#include "game/rewards/presentation/i_victory_animation_manager.h"
#include "game/services/notifications/i_device_notifications_helper.h"
#include "game/session/i_local_player_provider.h"
#include "game/session/scenes/scene_messages.h"
#include "game/session/scenes/scene_names.h"
#include "game/session/signals/general_signals.h"
#include "game/shop/offers/offers_view_model.h"
#include "game/tutorials/i_tutorial_service.h"
#include "screens/ui/announcements/popup_announcement_coordinator.h"
#include "screens/ui/controllers/i_daily_calendar_ui_controller.h"
#include "screens/ui/loading/i_loading_overlay.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "screens/ui/notifications/queued_notices.h"
#include "screens/ui/stack/stack_collaborators.h"

namespace velmora {

// True sends even an idle scene through the frame delay first, so ShowNextPopup is not called
// straight from here.
void PopupCoordinator::Initialize() {
  ShowNextPopupIfPossible(true);
  screensStackManager->RegisterForEmptyStack(*this);
  signalBus->Subscribe<ShowPopupRequestSignal>(this, &PopupCoordinator::ShowPopupRequestSignalHandler);
}

// The flag is set before the wait is stopped, so a wait that still reached its end would return
// without going back to the gate.
void PopupCoordinator::Dispose() {
  isDisposed = true;
  waiting.Stop();
  isWaiting = false;
  screensStackManager->UnregisterFromEmptyStack(*this);
  signalBus->TryUnsubscribe<ShowPopupRequestSignal>(this, &PopupCoordinator::ShowPopupRequestSignalHandler);
}

// True when the scene was opened to bring up a certain screen, or when an explore message carries
// an output. The kingdom and home messages count in their own scene, the explore message in any
// scene. A message that is absent means no plans.
bool PopupCoordinator::SceneHasOtherPlans() const {
  if (sceneName == KINGDOM_SCENE) {
    const KingdomSceneMessage* message = kingdomSceneMessage.TryGet();
    if (message && message->input && message->input->screenToShow != KingdomScreenToShow::None) return true;
  } else if (sceneName == HOME_SCENE) {
    const HomeSceneMessage* message = homeSceneMessage.TryGet();
    if (message && message->input && message->input->screenToShow != HomeScreenToShow::None) return true;
  }
  const ExploreSceneMessage* explore = exploreSceneMessage.TryGet();
  return explore && explore->output;
}

bool PopupCoordinator::TutorialPlaying() const {
  const ITutorialService* tutorials = tutorialService.TryGet();
  return tutorials && tutorials->IsTutorialPlaying();
}

bool PopupCoordinator::LoadingOverlayShowing() const {
  const ILoadingProgressOverlay* overlay = loadingProgressOverlay.TryGet();
  return overlay && overlay->IsDisplaying();
}

void PopupCoordinator::ShowNextPopupIfPossible(bool shouldDelay) {
  if (isDisposed || !screensStackManager->IsEmpty()) return;
  // No wait is started here or on the line above, so a later offer needs a new call from outside.
  if (SceneHasOtherPlans()) return;
  // With both an overlay and a tutorial, the loading wait runs first; the gate then finds the
  // tutorial and waits for that.
  if (LoadingOverlayShowing()) {
    CreateWaitTask(WaitTypes::Loading);
  } else if (TutorialPlaying()) {
    CreateWaitTask(WaitTypes::Tutorial);
  } else if (!shouldDelay) {
    ShowNextPopup();
  } else {
    CreateWaitTask(WaitTypes::Delay);
  }
}

void PopupCoordinator::CreateWaitTask(WaitTypes waitType) {
  // The wait that is pending checks everything again when it ends.
  if (isWaiting) return;
  // Set before Wait is called, because Wait clears it at its end. Setting it afterwards could
  // leave it true with nothing pending if the task finished at once, and no further wait would
  // start.
  isWaiting = true;
  waiting = Wait(waitType);
}

Task<> PopupCoordinator::Wait(WaitTypes waitType) {
  switch (waitType) {
    case WaitTypes::Tutorial:
      co_await WaitWhile([this] { return TutorialPlaying(); });
      break;
    case WaitTypes::Loading:
      co_await WaitWhile([this] { return LoadingOverlayShowing(); });
      break;
    case WaitTypes::Delay:
      co_await WaitFrames(DELAY_FRAMES);
      break;
  }
  // Cleared before the gate is called, since CreateWaitTask refuses a new wait while it is set.
  isWaiting = false;
  if (isDisposed) co_return;
  // A finished delay passes false and may show a popup; a finished loading or tutorial wait passes
  // true, so a delay follows it. A scene that is loading thus goes Loading, Delay, popup. If the
  // overlay returns during the delay, the gate waits for it and then delays once more.
  ShowNextPopupIfPossible(waitType != WaitTypes::Delay);
}

bool PopupCoordinator::ShowUncollectedRewards() {
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  if (!player || !player->HasUncollectedRewards()) return false;
  const auto presentation = victoryAnimationManagerProvider->Get();
  if (!presentation.IsOk() || !presentation.Value() || presentation.Value()->IsPlaying()) return false;
  // Once a run: the presentation of the scene would otherwise offer them by itself as well.
  IMutableVictoryAnimationManagerProvider* claims = uncollectedClaims.TryGet();
  // Claimed last, once the presentation is known to be ready and idle. An earlier test that fails
  // leaves the claim untouched for a later attempt.
  if (!claims || !claims->ClaimUncollectedPresentation()) return false;
  presentation.Value()->PresentUncollectedReward(player->Data().uncollectedRewards);
  return true;
}

// True when a notice was waiting and its dialog was loaded; otherwise the next step gets its turn.
bool PopupCoordinator::TellOfRetreatOnQuit() {
  if (!QuitRetreatNotice::Take()) return false;
  return static_cast<bool>(alertDialogs->LoadDefaultDialog(IAlertDialogs::ADVISOR, QuitRetreatNotice::TOLD_ON_RETURN));
}

// The popup marks, as it shows, that the game is to ask again after a stage; so a player who says "Later" is not asked
// by it again.
bool PopupCoordinator::AskForPushPermissions() {
  const IDeviceNotificationsHelper* notifications = deviceNotificationsHelper.TryGet();
  if (!notifications || notifications->DidAskUserForNotification() ||
      notifications->ShouldRequestNotificationsPeriodically()) {
    return false;
  }
  // A scene without a map screens manager counts as nothing shown, and the turn passes on.
  const Weak<MapScreensManager> screens = MapScreensManager::NullableInstance();
  return screens && screens->ShowPushPermissionsPopup();
}

void PopupCoordinator::ShowNextPopup() {
  if (isDisposed) return;
  if (TellOfRetreatOnQuit()) return;
  if (ShowUncollectedRewards()) return;
  if (popupAnnouncementCoordinator->ShowAnnouncement()) return;
  // Tested again because the steps above have run other code since the gate looked at the stack,
  // and the offers below are for an empty stack.
  if (!screensStackManager->IsEmpty()) return;
  if (AskForPushPermissions()) return;
  IDailyCalendarUIController* calendar = dailyCalendarUIController.TryGet();
  // An item to collect ends the turn whatever Show returns, so the shop's offers wait for another
  // round.
  if (calendar && calendar->HasAnItemToCollect()) {
    (void)calendar->Show(false);
    return;
  }
  // An offer that has just started comes before the session's: it is of the moment.
  if (QueuedNotices* queue = notices.TryGet(); queue && queue->ShowNextOfferStart()) return;
  if (IOffersViewModel* offers = offersViewModel.TryGet()) offers->ShowNextOffer();
}

}  // namespace velmora
