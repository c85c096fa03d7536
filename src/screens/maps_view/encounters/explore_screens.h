#pragma once

#include "core/di/inject.h"
#include "screens/ui/stack/modal_popup.h"
#include "screens/ui/stack/screens_manager.h"

namespace velmora {

class ExploreStateManager;
class IAutoExploreManager;

// Asks before the party leaves a stage; leaving forfeits what the run has found.
class AbandonPopup : public ModalPopup {
 public:
  void Bind(Binder& b) override;

  void OnConfirmClickedHandler();
  void OnCloseClickedHandler() { Close(); }

 private:
  Inject<ExploreStateManager> exploreStateManager;
};

// The explore scene's popups: the abandon popup and the loot sack.
class ExploreScreens : public ScreensManager {
 public:
  void Bind(Binder& b) override;

  void ShowAbandonPopup();
  // Auto explore stops while the player looks in the sack.
  void ShowLootSack();

 protected:
  std::vector<Weak<SceneObject>> ListPopups() override { return {abandonPopup}; }

 private:
  Inject<IAutoExploreManager> autoExploreManager;
  Weak<SceneObject> abandonPopup;
  Weak<SceneObject> lootSackPopup;
};

}  // namespace velmora
