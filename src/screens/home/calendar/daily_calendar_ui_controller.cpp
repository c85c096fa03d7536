/*
 * Decides when the daily calendar may open, loads its scene and takes it down again. Show picks a
 * calendar, waits for the screen to be free, loads the scene with a copy of that calendar and
 * subscribes to the view's OnDismiss, which leads to Dismiss. The flags isOpening and isShowing
 * cover the load and the time on screen; they keep a second Show out and hold WaitUntilCollected
 * back.
 */
#include "screens/home/calendar/daily_calendar_ui_controller.h"

#include "core/async/waits.h"
#include "core/di/container.h"
#include "core/signals/signal_bus.h"
#include "game/data/remote/i_remote_config_manager.h"
#include "game/progress/calendar/daily_calendar_config.h"
#include "game/rewards/presentation/i_victory_animation_manager.h"
#include "game/session/scenes/scene_names.h"
#include "game/session/signals/general_signals.h"
#include "game/tutorials/i_tutorial_service.h"
#include "screens/home/calendar/daily_calendar_unlock_conditions.h"
#include "screens/home/calendar/daily_calendar_utils.h"
#include "screens/home/calendar/daily_calendar_view.h"
#include "screens/home/calendar/daily_calendar_view_model.h"
#include "screens/ui/controllers/screen_loader.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "screens/ui/stack/i_screens_stack_manager.h"

namespace velmora {

void DailyCalendarUIController::Initialize() { signalBus->Fire(ShowPopupRequestSignal{}); }

const DailyCalendarData* DailyCalendarUIController::SelectDailyCalendarData(bool forceShow) {
  // The qualifier is needed: inside the class the plain name finds this one-argument method and
  // hides the free function.
  return velmora::SelectDailyCalendarData(*config, *dailyCalendarUtils, forceShow);
}

bool DailyCalendarUIController::HasAnItemToCollect() {
  if (!remoteConfig->ABTests().IsDailyCalendarEnabled()) return false;
  // With no calendar to offer, the index is -1 and the answer is false.
  return dailyCalendarUtils->GetCollectibleRewardTileIndex(SelectDailyCalendarData(false)) >= 0;
}

Task<> DailyCalendarUIController::Show(bool forceShow) {
  if (isShowing || isOpening) co_return;
  const DailyCalendarData* calendar = SelectDailyCalendarData(forceShow);
  // Set before the first wait, so a second Show during the wait or the load returns at once.
  isOpening = true;
  // Asked afresh each frame: a tutorial, a victory presentation or any screen on the stack holds
  // the calendar back. A missing tutorial service or presentation doesn't count as busy.
  const auto busy = [this] {
    const ITutorialService* tutorial = tutorialService.TryGet();
    const auto presentation = victoryAnimationManager->Get();
    const bool presenting = presentation.IsOk() && presentation.Value() && presentation.Value()->IsPlaying();
    return (tutorial && tutorial->IsTutorialPlaying()) || presenting || !screensStackManager->IsEmpty();
  };
  while (busy()) co_await NextFrame();
  if (!calendar) {
    isOpening = false;
    co_return;
  }
  // A copy, held by the binding callback below, so the scene gets its own value rather than a
  // pointer into the config.
  const DailyCalendarData shown = *calendar;
  co_await screenLoader->Load(
      SCENE_NAME, LoadingScreenMode::None,
      [this](Container& scene) {
        const Weak<DailyCalendarView> loaded =
            scene.Resolve<engine::Scene>().Root().GetInChildren<DailyCalendarView>(engine::Search::IncludeInactive);
        // Leaves `view` null, which makes the code after the load unload the scene instead of
        // showing it.
        if (!loaded) return;
        view = loaded;
        view->OnDismiss.Add(this, &DailyCalendarUIController::Dismiss);
        if (const auto screens = MapScreensManager::NullableInstance()) screens->RegisterPopup(view->Object());
      },
      AllowedScenes{{KINGDOM_SCENE}}, [shown](Container& scene) { scene.BindValue(shown); });
  // Nothing is awaited between clearing this flag and setting isShowing, so a frame-by-frame
  // waiter can't slip through between them.
  isOpening = false;
  if (view) {
    view->Show();
    isShowing = true;
  } else {
    (void)screenLoader->Unload(SCENE_NAME);
  }
}

void DailyCalendarUIController::Dismiss() {
  // Clears `view` first, so a repeated call doesn't unsubscribe or unregister twice.
  if (const auto shown = std::exchange(view, nullptr)) {
    shown->OnDismiss.Remove(this, &DailyCalendarUIController::Dismiss);
    if (const auto screens = MapScreensManager::NullableInstance()) screens->UnregisterPopup(shown->Object());
  }
  (void)screenLoader->Unload(SCENE_NAME);
  isShowing = false;
}

Task<> DailyCalendarUIController::WaitUntilCollected() {
  while (isShowing || isOpening || HasAnItemToCollect()) co_await NextFrame();
}

void DailyCalendarInstaller::InstallBindings(Container& container) { container.Bind<DailyCalendarViewModel>(); }

void InstallDailyCalendar(Container& scene) {
  scene.Bind<DailyCalendarConfig>().As<IDailyCalendarConfig>();
  scene.Bind<DailyCalendarUtils>().As<IDailyCalendarUtils>();
  scene.Bind<DailyCalendarPushNotifications>().As<IDailyCalendarPushNotifications>();
  scene.Bind<DailyCalendarUIController>().As<IDailyCalendarUIController>().NonLazy();
}

}  // namespace velmora
