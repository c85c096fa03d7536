#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "core/ownership/event.h"
#include "core/ownership/tracked.h"
#include "engine/view.h"

namespace velmora {

class IKingdomScreensUIController;
class ILocalPlayerProvider;
class ISeasonManager;
class ISeasonalBrewPacksManager;
class ISeasonalBrewPacksUIController;
class ISeasonOverviewController;
class Player;
class PlayerSideQuestManager;
class SideQuest;
class TextTimerVisuals;

// A kingdom bubble's tap goes to its view model while the bubble is shown, as each bubble's own button asks.
template <class ViewModel>
class TappedBubbleView : public Component {
 protected:
  void OnEnabled() override {
    Component::OnEnabled();
    this->UntilDisabled().Add(TappedButton()->onClick, &TappedBubbleView::OnClick);
  }
  // The button that the bubble's template names.
  virtual const Weak<Button>& TappedButton() const = 0;

  Inject<ViewModel> viewModel;

 private:
  void OnClick() { viewModel->HandleClick(); }
};

class IQuestsBubbleViewModel {
 public:
  virtual ~IQuestsBubbleViewModel() = default;
  virtual void HandleEnable(std::function<void(bool)> onNotificationChanged) = 0;
  virtual void HandleDisable() = 0;
  virtual void HandleClick() = 0;
};

// The quests bubble: a mark while a quest waits to be claimed, and the way to the quest log.
class QuestsBubbleViewModel : public IQuestsBubbleViewModel, public Tracked {
 public:
  void HandleEnable(std::function<void(bool)> onNotificationChanged) override;
  void HandleDisable() override;
  void HandleClick() override;
  void Refresh();

 private:
  void OnQuestComplete(SideQuest&) { Refresh(); }
  Ref<Player> LocalPlayer() const;

  std::function<void(bool)> onNotificationChanged;
  Ref<Player> subscribedPlayer;
  Inject<IKingdomScreensUIController> uiController;
  Inject<ILocalPlayerProvider> localPlayerProvider;
};

class QuestsBubbleView : public TappedBubbleView<IQuestsBubbleViewModel> {
 public:
  void Bind(Binder& b) override;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  const Weak<Button>& TappedButton() const override { return questButton; }

 private:
  Weak<SceneObject> questNotification;
  Weak<Button> questButton;
};

class ISeasonBubbleViewModel {
 public:
  virtual ~ISeasonBubbleViewModel() = default;
  virtual void HandleClick() = 0;
  // The season's own picture for the bubble, when its config names one.
  virtual std::optional<std::string> GetSprite() = 0;
  virtual void HandleOnDestroy() = 0;
  virtual void HandleOnAwake() = 0;

  Event<bool> onBubbleVisibilityChanged;
};

// The season bubble: shown while a season runs.
class SeasonBubbleViewModel : public ISeasonBubbleViewModel, public Tracked {
 public:
  void HandleClick() override;
  std::optional<std::string> GetSprite() override;
  void HandleOnDestroy() override;
  void HandleOnAwake() override;

 private:
  void HandleSeasonUpdated() { onBubbleVisibilityChanged(true); }
  void HandleSeasonEnded() { onBubbleVisibilityChanged(false); }

  Inject<ISeasonOverviewController> seasonController;
  Inject<ISeasonManager> seasonManager;
};

// The season's picture, the countdown to its end and a mark while a seasonal quest waits to be claimed. It listens
// while hidden too, so that a season that starts with the scene open brings it up.
class SeasonBubbleView : public TappedBubbleView<ISeasonBubbleViewModel> {
 public:
  void Bind(Binder& b) override;
  void RefreshBubble();
  void RefreshNotification();

 protected:
  void OnCreated() override;
  void OnDestroyed() override;
  const Weak<Button>& TappedButton() const override { return seasonButton; }

 private:
  void OnQuestComplete(SideQuest&) { RefreshNotification(); }
  void OnVisibilityChanged(bool visible) { Object().SetActive(visible); }
  Ref<Player> LocalPlayer() const;

  Weak<Button> seasonButton;
  Weak<TextTimerVisuals> textTimer;
  Weak<SceneObject> notificationController;
  Weak<Image> bubbleImage;
  Inject<ISeasonManager> seasonManager;
  Inject<ILocalPlayerProvider> localPlayerProvider;
};

class ISeasonalBrewsBubbleViewModel {
 public:
  virtual ~ISeasonalBrewsBubbleViewModel() = default;
  virtual bool ShouldShowBubble() = 0;
  virtual bool IsFreeAvailable() = 0;
  virtual bool IsOnSale() = 0;
  // The season's own brew-pack picture, when its config names one.
  virtual std::optional<std::string> BubbleSprite() = 0;
  virtual void HandleClick() = 0;

  Event<> OnRefreshBubbleViewRequired;
};

// The seasonal brews bubble: shown while the season's brew packs are on offer, and asked to redraw when the brews
// change or a season is updated or ends. It does not poll.
class SeasonalBrewsBubbleViewModel : public ISeasonalBrewsBubbleViewModel, public IInitializable, public Tracked {
 public:
  void Initialize() override;
  bool ShouldShowBubble() override;
  bool IsFreeAvailable() override;
  bool IsOnSale() override;
  std::optional<std::string> BubbleSprite() override;
  void HandleClick() override;

 private:
  void RequestRefresh() { OnRefreshBubbleViewRequired(); }

  Inject<ISeasonalBrewPacksManager> seasonalBrewsManager;
  Inject<ISeasonalBrewPacksUIController> seasonalBrewsUIController;
  Inject<ISeasonManager> seasonManager;
};

// The season's brew pack and a mark while a free or advert-paid brew can be collected.
class SeasonalBrewsBubbleView : public TappedBubbleView<ISeasonalBrewsBubbleViewModel> {
 public:
  void Bind(Binder& b) override;
  void Refresh();

 protected:
  void OnCreated() override;
  const Weak<Button>& TappedButton() const override { return seasonBrewsButton; }

 private:
  Weak<Button> seasonBrewsButton;
  Weak<Image> bubbleImage;
  Weak<SceneObject> notificationIcon;
};

}  // namespace velmora
