#pragma once

#include <optional>
#include <string>

#include "core/async/task.h"
#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "core/ownership/tracked.h"
#include "engine/scene/scene.h"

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

class IDailyCalendarUIController {
 public:
  virtual ~IDailyCalendarUIController() = default;
  // Waits for an empty screen stack, then opens the calendar on offer, if any.
  virtual Task<> Show(bool forceShow) = 0;
  virtual bool IsShowing() const = 0;
  virtual bool HasAnItemToCollect() = 0;
  virtual void Dismiss() = 0;
  virtual Task<> WaitUntilCollected() = 0;
};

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
