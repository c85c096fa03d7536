#pragma once

#include <string>
#include <vector>

#include "core/async/task.h"
#include "core/di/inject.h"
#include "core/ownership/event.h"
#include "core/ownership/ref.h"
#include "core/ownership/tracked.h"
#include "core/signals/observable.h"
#include "engine/scene/scene.h"
#include "engine/view.h"
#include "screens/events/live_events_panel_view_model.h"
#include "screens/ui/controllers/abstract_ui_controller.h"
#include "screens/ui/controllers/screen_controllers.h"
#include "screens/ui/stack/modal_popup.h"

namespace velmora {

class HeroStage;
class IInternetConnectionManager;
class IPlayerViewingContextManager;
class LiveEventsManager;
class LiveEventsVisuals;
class LoadCharacterAvatar;
class PanelBackgroundsLoader;
class TextTimerVisuals;

// Whether the screen waits for the server's events, has none to show, or shows them.
class LiveEventsViewModel : public Tracked {
 public:
  enum class ScreenLoadingState : int32_t { Loading = 0, Error = 1, Loaded = 2 };

  std::string ErrorText() const;
  void HandleAwake();
  void HandleDestroy();

  // Its handlers run before the new state is stored.
  Observable<ScreenLoadingState> State;

 private:
  void OnLiveEventAdded() { StartRefresh(); }
  void StartRefresh() { refreshing = Refresh(); }
  Task<> Refresh();

  Task<> refreshing;
  Inject<LiveEventsManager> manager;
  Inject<IInternetConnectionManager> connection;
};

// One event's panel: title, icon, countdown, badge, kind ribbon, headline reward and progress or rank.
class LiveEventsPanelView : public Component {
 public:
  static constexpr char GUILD_STRING[] = "GUILD";
  static constexpr char RANKED_STRING[] = "RANKED";
  static constexpr char RANK_POSITION_STRING[] = "YOUR RANK: #{0}";
  static constexpr char SLIDER_STRING[] = "{0} COMPLETED";
  static constexpr Color GUILD_LABEL_COLOR = {124 / 255.0F, 11 / 255.0F, 171 / 255.0F, 1};
  static constexpr Color RANKED_LABEL_COLOR = {171 / 255.0F, 17 / 255.0F, 11 / 255.0F, 1};

  void Bind(Binder& b) override;
  void Init(Ref<LiveEventsPanelViewModel> model);
  void Refresh();

 protected:
  void OnDestroyed() override;

 private:
  void DropViewModel();
  void RefreshRank();
  void RefreshReward();
  void Clicked();

  Ref<LiveEventsPanelViewModel> viewModel;
  Subscriptions heardOfViewModel{*this, Subscriptions::Until::Destroyed};
  Weak<Button> listItemAsButton;
  Weak<Text> titleText, labelText, rewardText, sliderText, rankText, ribbonText, rewardTooltip;
  Weak<Image> iconImage, labelColor, rewardImage, sliderImage, ribbonImage;
  Weak<PanelBackgroundsLoader> backgroundsManager;
  // A hero to win stands on its platform; any other reward shows its picture.
  Weak<LoadCharacterAvatar> characterLoader;
  Weak<HeroStage> heroStage;
  Weak<SceneObject> labelContainer, timerContainer, animatedSlider, newBadge, countBadge;
  Weak<Text> timerLeftText, countBadgeText;
  Weak<TextTimerVisuals> textTimerVisuals;
  // The ribbon of a guild or ranked event, and the bar of milestones while some are left and once all are claimed.
  std::string guildRibbon = "ui/ribbon@ui_purple";
  std::string rankedRibbon = "ui/ribbon@ui_red";
  std::string inProgressSliderSprite = "ui/bar_fill@ui_gold";
  std::string completedSliderSprite = "ui/bar_fill@ui_green";
};

// The running events and, below them, those announced; a tap on a panel opens its event.
class LiveEventsListView : public Component {
 public:
  void Bind(Binder& b) override;
  void OnParentGainedFocus();
  void OnParentLostFocus();
  void PanelClicked(const Ref<LiveEvent>& liveEvent);

 private:
  void RefreshState();
  void Fill(std::vector<Weak<LiveEventsPanelView>>& panels, const Weak<SceneObject>& container,
            const std::vector<Ref<LiveEventsPanelViewModel>>& models);

  TemplateRef listItemTemplate;
  Weak<SceneObject> activeEventsItemsContainer, upcomingEventsItemsContainer, upcomingEventsContainer;
  std::vector<Weak<LiveEventsPanelView>> activePanels, upcomingPanels;
  // The list follows its popup's focus, not its own enabling: it is hidden while the events load, and still hears
  // them come. The panels' models are heard until the list is filled again or the popup loses its focus.
  Subscriptions heardWhileFocused{*this, Subscriptions::Until::Destroyed};
  Subscriptions heardOfPanels{*this, Subscriptions::Until::Destroyed};
  Inject<LiveEventsListViewModel> viewModel;
  Inject<ILiveEventsUIController> controller;
  Inject<IPlayerViewingContextManager> viewingContexts;
};

// The live events popup: the list under its loading and error overlays.
class LiveEventsScreen : public ModalPopup {
 public:
  std::string AnalyticsName() const override { return "LiveEventsScreen"; }
  void Bind(Binder& b) override;
  void ReloadScreenData() override;
  void ShowEventsList();
  void ShowLiveEvent(const Ref<LiveEvent>& liveEvent);

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;

 private:
  void StateChanged(const Observable<LiveEventsViewModel::ScreenLoadingState>::ValueChanged& change);

  Weak<LiveEventsListView> liveEventsListView;
  // Guild events have a popup of their own.
  Weak<LiveEventsVisuals> eventPopup, guildEventPopup;
  Weak<SceneObject> localLoadingOverlay, errorOverlay;
  Weak<Text> errorOverlayText;
  Inject<LiveEventsViewModel> viewModel;
};

class LiveEventsInstaller : public SceneInstaller {
 public:
  void InstallBindings(Container& container) override;
};

// Loads "LiveEventsScene" over the home-type scene that asks for it.
class LiveEventsUIController : public AbstractUIController<LiveEventsScreen, ILiveEventsUIController> {
 public:
  static constexpr char SCENE_NAME[] = "LiveEventsScene";

  Task<> ShowScreen() override;
  // Loads the scene first when it is not there yet.
  void ShowLiveEvent(Ref<LiveEvent> liveEvent) override;

 protected:
  std::string SceneName() const override { return SCENE_NAME; }

 private:
  Task<> OpenLiveEvent(Ref<LiveEvent> liveEvent);

  Task<> opening;
};

void InstallLiveEvents(Container& container);
void RegisterLiveEventsViews(Container& container);

}  // namespace velmora
