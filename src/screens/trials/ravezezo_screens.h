#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/view.h"
#include "screens/ui/controllers/abstract_ui_controller.h"
#include "screens/ui/controllers/screen_controllers.h"
#include "screens/ui/stack/modal_popup.h"
#include "screens/ui/tags/trials_lesson_targets.h"

namespace velmora {

namespace engine {
class ComponentRegistry;
}  // namespace engine

class IBattleDialog;
class IAudioManager;
class IGameProgressManager;
class IPlayerViewingContextManager;
class LoadCharacterAvatar;
class RavezezoDefinitionModel;
class RavezezoDefinitionModelProvider;
class RavezezoLevelDefinitionModel;
class RavezezoLevelListItemViewModel;
class RavezezoLevelListViewModel;
class RavezezoListItemViewModel;
class SimpleRewardsDisplayView;
class TextTimerVisuals;
class TopPanelController;
struct RefreshRavezezoUISignal;

// One trial on the list: its boss, its words, its opening times and the way in.
class RavezezoListItemView : public Component {
 public:
  void Bind(Binder& b) override;
  void Init(Ref<RavezezoListItemViewModel> model);
  void Refresh();
  void EnterPressed();
  const Ref<RavezezoListItemViewModel>& ViewModel() const { return viewModel; }
  // For the tutorial that points at it.
  Weak<Button> EnterButton() const { return enterButton; }

 private:
  void RefreshTimer();

  Weak<Text> title;
  Weak<Image> headerIcon;
  Weak<Text> description;
  Weak<Button> enterButton;
  Weak<LoadCharacterAvatar> loadCharacterAvatar;
  Weak<Text> timerLeft;
  Weak<TextTimerVisuals> textTimer;
  Weak<SceneObject> lockedOverlay;
  Weak<SceneObject> timerContainer;
  Weak<Image> backgroundImage;
  Color activeTimerColor{1, 1, 1, 1};
  Color inactiveTimerColor{1, 0.8f, 0.3f, 1};
  bool isTimerTextInAllCaps = true;
  Ref<RavezezoListItemViewModel> viewModel;
};

// One level of a trial: its state, what it may pay and its battle.
class RavezezoLevelListItemView : public Component {
 public:
  void Bind(Binder& b) override;
  void Init(Ref<RavezezoLevelListItemViewModel> model);
  void BattlePressed();
  // For the tutorial that points at it.
  Weak<SceneObject> BattleButton() const { return battleButton; }

 private:
  Weak<SceneObject> lockedOverlay;
  Weak<SimpleRewardsDisplayView> simpleRewardsDisplayView;
  Weak<Text> title;
  Weak<Text> stateStatus;
  Weak<SceneObject> battleButton;
  Weak<Text> energyCost;
  Weak<Text> lockedTooltip;
  Color unlockedTextColor{0.3f, 0.85f, 0.3f, 1};
  Color stateDefaultTextColor{1, 1, 1, 1};
  Ref<RavezezoLevelListItemViewModel> viewModel;
};

// The levels of one trial, opened over the list of trials.
class RavezezoLevelListView : public ModalPopup, public ITrialLevelsLessonTargets {
 public:
  std::string AnalyticsName() const override { return "RavezezoLevelListView"; }
  void Bind(Binder& b) override;
  void Init(Ref<RavezezoDefinitionModel> definitionModel);
  void RefreshState();
  std::optional<Weak<SceneObject>> FirstLevelBattleButton() const override;

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnBattleRequested(Ref<RavezezoLevelDefinitionModel> level);
  Task<> PlayLevel(Ref<RavezezoLevelDefinitionModel> level);

  Weak<Text> title;
  TemplateRef listItemTemplate;
  Weak<SceneObject> contentContainer;
  Weak<IBattleDialog> battleDialog;
  Weak<TopPanelController> topPanelController;
  std::vector<Weak<RavezezoLevelListItemView>> entries;
  Task<> battle;
  Inject<RavezezoLevelListViewModel> viewModel;
  Inject<IAudioManager> audioManager;
};

// The trials' screen: the list of trials, whose open ones lead to their levels.
class RavezezoScreen : public ModalPopup, public ITrialsListLessonTargets {
 public:
  std::string AnalyticsName() const override { return "RavezezoScreen"; }
  void Bind(Binder& b) override;
  void RefreshState();
  // The level list, only while the trial is open; a closed one leaves the list of trials alone.
  void ShowRavezezoLevelsList(Ref<RavezezoDefinitionModel> definitionModel);
  bool IsSingleInstance() const override { return true; }
  std::optional<Weak<Button>> EnterButtonOf(TomeClass tomeClass) const override;

 protected:
  void OnCreated() override;
  void OnEnabled() override;

 private:
  void OnRefresh(const RefreshRavezezoUISignal&);

  TemplateRef listItemTemplate;
  Weak<SceneObject> contentContainer;
  Weak<RavezezoLevelListView> ravezezoLevelListView;
  std::vector<Weak<RavezezoListItemView>> entries;
  Inject<RavezezoDefinitionModelProvider> definitions;
  Inject<IPlayerViewingContextManager> playerViewingContextManager;
};

// Opens the trials' scene over the home-type scene.
class RavezezoUIController : public AbstractUIController<RavezezoScreen, IRavezezoUIController> {
 public:
  static constexpr char SCENE_NAME[] = "RavezezoScene";

  Task<> ShowRavezezoLevelsList(Ref<RavezezoDefinitionModel> definitionModel,
                                std::optional<int32_t> levelNumberToFocusOn) override;

 protected:
  std::string SceneName() const override { return SCENE_NAME; }
  bool ShouldClearScreenStackOnOpen() const override { return true; }
};

class RavezezoInstaller : public SceneInstaller {
 public:
  void InstallBindings(Container& container) override;
};

void InstallTrialScreens(Container& container);
void RegisterTrialViews(engine::ComponentRegistry& views);

}  // namespace velmora
