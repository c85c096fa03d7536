#pragma once

#include "core/di/inject.h"
#include "engine/view.h"
#include "screens/ui/stack/modal_popup.h"
#include "screens/ui/stack/screens_manager.h"

namespace velmora {

class ExploreStateManager;
class IAutoExploreManager;

// Asks before the party leaves a stage; leaving forfeits what the run has found.
class AbandonPopup : public ModalPopup {
 public:
  std::string AnalyticsName() const override { return "AbandonPopup"; }
  void Bind(Binder& b) override;

  void OnConfirmClickedHandler();
  void OnCloseClickedHandler() { Close(); }

 private:
  Inject<ExploreStateManager> exploreStateManager;
};

// The explore scene's popups: the abandon popup and the loot sack.
class ExploreScreens : public ScreensManager {
  Task<> RiseAndFade(Color color);

 public:
  void Bind(Binder& b) override;

  static constexpr float QUICK_ALERT_SECONDS = 1.5f;
  static constexpr float QUICK_ALERT_RISE = 80;

  void ShowAbandonPopup();
  // Auto explore stops first.
  void ShowLootSack();
  // A line that rises over the map and fades, with its sound; a new one takes the place of the last.
  void ShowQuickAlert(const std::string& text, Color color, const std::string& sound = "");

 protected:
  std::vector<Weak<SceneObject>> ListPopups() override { return {abandonPopup}; }

 private:
  Inject<IAutoExploreManager> autoExploreManager;
  Weak<SceneObject> abandonPopup;
  Weak<SceneObject> lootSackPopup;
  Weak<Text> quickAlert;
  Task<> quickAlertRoutine;
};

}  // namespace velmora
