#pragma once

#include <string>

#include "core/async/task.h"
#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "core/ownership/tracked.h"
#include "screens/ui/stack/i_screens_stack_manager.h"

namespace velmora {

class IAlertDialogs;
class IDailyCalendarUIController;
class IDeviceNotificationsHelper;
class ILoadingProgressOverlay;
class ILocalPlayerProvider;
class IOffersViewModel;
class QueuedNotices;
class IProjectContextSignalBus;
class ITutorialService;
class IVictoryAnimationManagerProvider;
class IMutableVictoryAnimationManagerProvider;
class PopupAnnouncementCoordinator;
struct ExploreSceneMessage;
struct HomeSceneMessage;
struct KingdomSceneMessage;
struct ShowPopupRequestSignal;

// Offers the player, in a home-type scene, what is due, one popup at a time and only while no screen is open: the word
// that the game was closed in mid-battle and its party retreated, the rewards a former run left uncollected, an
// announcement not yet seen, the question whether the game may send word while it is closed (once, to a player never
// asked), the daily calendar when it has a reward to collect, then the offers queued for the
// session. Each turn comes at least five frames after the screens were all closed, and after any tutorial and loading
// overlay has ended.
class PopupCoordinator : public IInitializable, public IDisposable, public IEmptyScreenStackListener, public Tracked {
 public:
  enum class WaitTypes { Tutorial = 0, Delay = 1, Loading = 2 };
  static constexpr int DELAY_FRAMES = 5;

  // The scene whose message may ask for a screen of its own first.
  explicit PopupCoordinator(std::string sceneName) : sceneName(std::move(sceneName)) {}

  void Initialize() override;
  void Dispose() override;
  void OnNoScreensDisplayed() override { ShowNextPopupIfPossible(true); }

  void ShowNextPopupIfPossible(bool shouldDelay);
  void ShowNextPopup();
  bool IsWaiting() const { return isWaiting; }

 private:
  void ShowPopupRequestSignalHandler(const ShowPopupRequestSignal&) { ShowNextPopupIfPossible(true); }
  void CreateWaitTask(WaitTypes waitType);
  Task<> Wait(WaitTypes waitType);
  bool SceneHasOtherPlans() const;
  bool TutorialPlaying() const;
  bool LoadingOverlayShowing() const;
  bool ShowUncollectedRewards();
  bool TellOfRetreatOnQuit();
  bool AskForPushPermissions();

  std::string sceneName;
  bool isWaiting = false;
  bool isDisposed = false;
  Task<> waiting;
  Inject<IScreensStackManager> screensStackManager;
  Inject<IAlertDialogs> alertDialogs;
  Inject<PopupAnnouncementCoordinator> popupAnnouncementCoordinator;
  Inject<IProjectContextSignalBus> signalBus;
  Inject<ITutorialService> tutorialService;
  Inject<IDailyCalendarUIController> dailyCalendarUIController;
  Inject<IDeviceNotificationsHelper> deviceNotificationsHelper;
  Inject<HomeSceneMessage> homeSceneMessage;
  Inject<KingdomSceneMessage> kingdomSceneMessage;
  Inject<ExploreSceneMessage> exploreSceneMessage;
  Inject<ILoadingProgressOverlay> loadingProgressOverlay;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IVictoryAnimationManagerProvider> victoryAnimationManagerProvider;
  Inject<IMutableVictoryAnimationManagerProvider> uncollectedClaims;
  Inject<IOffersViewModel> offersViewModel;
  Inject<QueuedNotices> notices;
};

}  // namespace velmora
