#pragma once

#include <memory>

#include "core/di/inject.h"
#include "engine/render/material.h"
#include "engine/view.h"
#include "screens/maps_view/explore/auto/auto_explore_manager.h"

namespace velmora {

class IAutoExploreManager;
class ISceneContextSignalBus;
class TooltipHandler;

namespace engine {
class Button;
}

// One switch: whether it is on, and whether it may be used at all.
class SingleToggleViewModel : public Tracked {
 public:
  SingleToggleViewModel(bool isOn, bool isEnabled) : IsOn(isOn), IsEnabled(isEnabled) {}

  void Toggle();
  void SetToggleState(bool isOn);
  void SetEnabled(bool isEnabled);
  // First a redraw, then the news of the state.
  void TriggerUpdateEvents();

  Event<> OnRefreshRequired;
  Event<bool, bool> OnStateChanged;
  bool IsOn = false;
  bool IsEnabled = true;
};

// A button that draws a switch and flips it when tapped, unless the switch may not be used.
class SingleToggleView : public Component {
 public:
  void Bind(Binder& b) override;

  void Init(std::shared_ptr<SingleToggleViewModel> model);
  const std::shared_ptr<SingleToggleViewModel>& ViewModel() const { return viewModel; }
  virtual void Refresh() = 0;

 protected:
  void OnEnabled() override;
  void OnButtonClicked();

  Weak<engine::Button> toggledButton;
  std::shared_ptr<SingleToggleViewModel> viewModel;
  Subscriptions heardOfModel{*this, Subscriptions::Until::Destroyed};
};

// Two swords that clash while auto explore or auto battle runs.
class AnimatedSwordsView : public Component {
 public:
  static constexpr char START_ANIMATING_KEY[] = "startAnimating";
  static constexpr char STOP_ANIMATING_KEY[] = "stopAnimating";

  void Bind(Binder& b) override;
  void StartAnimating();
  void StopAnimating();
  bool IsAnimating() const { return isAnimating; }

 private:
  Weak<Animator> animator;
  bool isAnimating = false;
};

// The look of an auto switch: its face on, off or locked, the swords, and a grey caption while locked.
class AutoToggleButtonView : public SingleToggleView {
 public:
  void Bind(Binder& b) override;
  void Refresh() override;
  void SetAnimatedSwordsAnimation(bool shouldStart);

 private:
  Weak<Image> mainGraphics;
  Weak<AnimatedSwordsView> animatedSwords;
  Weak<Text> label;
  std::string mainGraphicsNormalSprite;
  std::string mainGraphicsSelectedSprite;
  std::string mainGraphicsDisabledSprite;
};

// The look of the faster-speed switch; its icon fades while it is locked.
class SpeedToggleButtonView : public SingleToggleView {
 public:
  void Bind(Binder& b) override;
  void Refresh() override;

 private:
  Weak<Image> mainGraphics;
  Weak<Image> iconImage;
  Weak<Text> label;
  std::string mainGraphicsNormalSprite;
  std::string mainGraphicsSelectedSprite;
  std::string mainGraphicsDisabledSprite;
  Material iconEnabledMaterial = Material::Default;
  Material iconDisabledMaterial = Material::Greyscale;
};

// A switch of the explore HUD: it follows the auto-explore manager and tells it of the player's taps. While the stage
// does not allow it, a tap on it says why.
class AutoExploreSwitch : public Component {
 public:
  void Bind(Binder& b) override;

 protected:
  void OnCreated() override;
  void OnEnabled() override;

  virtual SingleToggleView& View() const = 0;
  virtual bool IsManagerOn() const = 0;
  virtual bool IsManagerEnabled() const = 0;
  virtual void SetManagerState(bool isOn) = 0;
  // Hears the manager's news until the switch is disabled.
  virtual void Subscribe() = 0;
  // Whether the switch reads the manager's state again each time it is shown.
  virtual bool RefreshesWhenEnabled() const = 0;
  // The manager's news: the state, then whether it may be used.
  void OnManagerChanged(bool isOn, bool isEnabled);

  Inject<IAutoExploreManager> autoExploreManager;
  Inject<ISceneContextSignalBus> signalBus;

 private:
  void SetupTooltip();

  Weak<TooltipHandler> toolTipHandler;
  // While the switch shows the manager's own state, which it must not hand back as the player's choice.
  bool isShowingManagerState = false;
};

// Auto explore's own switch.
class AutoExploreButton : public AutoExploreSwitch {
 public:
  void Bind(Binder& b) override;

 protected:
  SingleToggleView& View() const override { return *autoToggleButtonView; }
  bool IsManagerOn() const override;
  bool IsManagerEnabled() const override;
  void SetManagerState(bool isOn) override;
  void Subscribe() override;
  bool RefreshesWhenEnabled() const override { return true; }

 private:
  void OnAutoExploreChanged(const AutoExploreStateChangedSignal& signal) {
    OnManagerChanged(signal.isOn, signal.isEnabled);
  }

  Weak<AutoToggleButtonView> autoToggleButtonView;
};

// The switch that makes auto explore walk faster still.
class SpeedBoostButton : public AutoExploreSwitch {
 public:
  void Bind(Binder& b) override;

 protected:
  SingleToggleView& View() const override { return *speedToggleButtonView; }
  bool IsManagerOn() const override;
  bool IsManagerEnabled() const override;
  void SetManagerState(bool isOn) override;
  void Subscribe() override;
  bool RefreshesWhenEnabled() const override { return false; }

 private:
  void OnSpeedBoostChanged(const ExploreSpeedBoostStateChangedSignal& signal) {
    OnManagerChanged(signal.isOn, signal.isEnabled);
  }

  Weak<SpeedToggleButtonView> speedToggleButtonView;
};

}  // namespace velmora
