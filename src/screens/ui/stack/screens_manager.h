#pragma once

#include "screens/ui/stack/modal_popup.h"

namespace velmora {

class IScreensManager {
 public:
  virtual ~IScreensManager() = default;

  // Does nothing for a popup that is showing. `shouldHide` first dismisses the registered ones.
  virtual void ShowPopup(ObjectRef popup, bool shouldHide) = 0;
  virtual void RegisterPopup(ObjectRef popup) = 0;
  virtual void UnregisterPopup(ObjectRef popup) = 0;
};

// Knows the popups of one scene.
class ScreensManager : public Component, public IScreensManager {
 public:
  void ShowPopup(ObjectRef popup, bool shouldHide) override;
  void RegisterPopup(ObjectRef popup) override { Popups().emplace_back(&*popup); }
  void UnregisterPopup(ObjectRef popup) override;
  void HidePopups();
  virtual void ModalDismissed(ModalPopup& popup);

  Weak<SceneObject> GetShowedPopup();
  std::vector<Weak<SceneObject>> GetShowedPopups();
  bool IsAPopupShowing() { return static_cast<bool>(GetShowedPopup()); }

  Event<SceneObject&> dialogShowed;
  Event<SceneObject&> dialogDismissed;

 protected:
  // The scene's own popups; asked once.
  virtual std::vector<Weak<SceneObject>> ListPopups() = 0;
  std::vector<Weak<SceneObject>>& Popups();

  Inject<IScreensStackManager> screensStackManager;

 private:
  std::optional<std::vector<Weak<SceneObject>>> popups;
};

}  // namespace velmora
