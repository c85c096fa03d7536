#pragma once

#include <functional>
#include <string>

#include "engine/controls/button.h"
#include "engine/view.h"
#include "screens/ui/map_screens/map_screen_views.h"
#include "screens/ui/stack/modal_popup.h"

namespace velmora {

class ButtonWithHeader;
class PlayerRevivePopupManager;
class TextTimerVisuals;
class TopPanelController;

// How many of the campaign's heroes stand, when the fallen rise by themselves, and reviving them all for diamonds.
class ReviveHeroesPopup : public ModalPopup, public IReviveHeroesScreenView {
 public:
  std::string AnalyticsName() const override { return "ReviveHeroesPopup"; }
  void Bind(Binder& b) override;

  void Init(PlayerRevivePopupManager& manager, std::string source) override;
  void ReloadScreenData() override;
  // Back on top, as when the shop that a short purchase opened closes, the price is weighed against the new balance.
  void OnGainedFocus() override;
  void ReviveTapped();
  void DismissDialogIfNeeded() { CloseIfShowing(); }

  std::function<void()> OnPurchase;

 private:
  void RefreshTexts();
  void SetupBuyButton();
  void SetupTopHud();

  Inject<PlayerRevivePopupManager> scenePopupManager;
  Weak<Text> currentReviveText;
  Weak<Button> buyReviveButton;
  Weak<Text> buyReviveButtonTitle;
  Weak<ButtonWithHeader> buyReviveButtonContainer;
  Weak<TextTimerVisuals> timerVisuals;
  Weak<TopPanelController> topPanelController;

  PlayerRevivePopupManager* playerRevivePopupManager = nullptr;
  std::string source = "Revive Timer";
};

}  // namespace velmora
