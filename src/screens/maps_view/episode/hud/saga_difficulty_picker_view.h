#pragma once

#include <vector>

#include "engine/view.h"
#include "screens/ui/stack/i_screens_stack_manager.h"

namespace velmora {

class PickerButton;
class PickerMenuItem;
class SagaDifficultyPickerViewModel;

// The difficulty picker over the episode map: a button with the difficulty in force, which opens a menu of all four.
class SagaDifficultyPickerView : public Component, public IEmptyStackBackHandler {
 public:
  void Bind(Binder& b) override;
  void Refresh();
  // Back closes the open menu, as a tap beside it does.
  bool HandleBackOnEmptyStack() override;

 protected:
  void OnEnabled() override;
  void OnStarted() override;
  void OnDestroyed() override;

 private:
  void OnPickerButtonClicked();
  void OnClickedOutside();
  void PickerMenuItemClicked(int32_t difficulty);

  Weak<PickerButton> pickerButton;
  Weak<SceneObject> buttonContainer;
  Weak<SceneObject> menuContainer;
  Weak<SceneObject> lockedContainer;
  Weak<Text> lockedText;
  Weak<Button> backgroundClickDetector;
  std::vector<Weak<PickerMenuItem>> pickerMenuItems;  // by the difficulty's value
  Inject<SagaDifficultyPickerViewModel> viewModel;
  Inject<IScreensStackManager> screensStackManager;
};

}  // namespace velmora
