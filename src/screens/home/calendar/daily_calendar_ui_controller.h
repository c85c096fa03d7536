#pragma once

#include <optional>
#include <string>

#include "core/async/task.h"
#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "core/ownership/tracked.h"
#include "engine/scene/scene.h"
#include "screens/ui/controllers/i_daily_calendar_ui_controller.h"

namespace velmora {

class DailyCalendarView;
class IRemoteConfigManager;
class IDailyCalendarUtils;
class IProjectContextSignalBus;
class IScreenLoader;
class IScreensStackManager;
class ITutorialService;
class IVictoryAnimationManagerProvider;
class IDailyCalendarConfig;
struct DailyCalendarData;

// Opens the daily calendar in a scene of its own, over the kingdom.
class DailyCalendarUIController : public IDailyCalendarUIController, public IInitializable, public Tracked {
 public:
  static constexpr char SCENE_NAME[] = "DailyCalendarScene";

  void Initialize() override;
  Task<> Show(bool forceShow) override;
  bool IsShowing() const override { return isShowing; }
  bool HasAnItemToCollect() override;
  void Dismiss() override;
  Task<> WaitUntilCollected() override;

 private:
  const DailyCalendarData* SelectDailyCalendarData(bool forceShow);

  Weak<DailyCalendarView> view;
  bool isShowing = false;
  bool isOpening = false;
  Inject<IScreenLoader> screenLoader;
  Inject<IDailyCalendarConfig> config;
  Inject<IDailyCalendarUtils> dailyCalendarUtils;
  Inject<ITutorialService> tutorialService;
  Inject<IVictoryAnimationManagerProvider> victoryAnimationManager;
  Inject<IScreensStackManager> screensStackManager;
  Inject<IProjectContextSignalBus> signalBus;
  Inject<IRemoteConfigManager> remoteConfig;
};

// The calendar scene's own bindings: the calendar it shows comes with the load.
class DailyCalendarInstaller : public engine::SceneInstaller {
 public:
  void InstallBindings(Container& container) override;
};

// In the scene that offers the calendar.
void InstallDailyCalendar(Container& scene);

}  // namespace velmora
