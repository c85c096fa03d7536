#pragma once

#include <functional>
#include <string>

#include "engine/view.h"
#include "game/player/energy/energy_data.h"
#include "screens/ui/map_screens/map_screen_views.h"
#include "screens/ui/stack/modal_popup.h"

namespace velmora {

class IAnalyticsManager;
class IPlayerEnergyManager;
class ButtonWithHeader;
class MapScreensManager;
class TooltipHandler;
class Player;
class TextTimerVisuals;
class TopPanelController;
struct ConsumableItemData;
struct EnergyConfiguration;
struct PlayerConsumableItem;

// One kind of energy: its balance and when it grows, a refill potion from the bag, and energy for diamonds at a price
// that rises with each purchase of the day.
class GetMoreEnergyPopup : public ModalPopup, public IGetMoreEnergyView {
 public:
  std::string AnalyticsName() const override { return "GetMoreEnergyPopup"; }
  using ViewState = GetMoreEnergyPopupState;

  // Opens the scene's popup for that energy; without a popup in the scene the facade answers as it can.
  static Weak<GetMoreEnergyPopup> Show(MapScreensManager& screens, EnergyType energyType, ViewState viewState,
                                       std::function<void()> onDisable = {});

  void Bind(Binder& b) override;

  void Init(ViewState state, IPlayerEnergyManager& manager, Ref<Player> player, std::function<void()> onDisableAction);
  void Prepare(EnergyType energyType, ViewState viewState, std::function<void()> onDisable,
               std::function<void()> onPurchase) override;
  void ReloadScreenData() override;
  // Back on top, as when the shop that a short purchase opened closes, the price is weighed against the new balance.
  void OnGainedFocus() override;

  bool RefillOptionAllowed() const { return energyTypeAllowsRefills && viewState == ViewState::OutOfEnergy; }
  bool DidReachRefillLimit() const;
  int32_t GetEnergyPopupCostInDiamonds() const;
  std::string GetDescriptionString() const;
  void DismissDialogIfNeeded();
  void UseRefillTapped();
  void BuyEnergyTapped();

  std::function<void()> OnPurchase;

 protected:
  void OnEnabled() override;
  void OnScreenClosing() override;

 private:
  void SetupUI();
  void SetupRefreshingTexts();
  void SetupActionButtons();
  void SetupTopHud();
  void CloseIfOutOfEnergy();

  Inject<EnergyConfiguration> energyConfiguration;
  Inject<IAnalyticsManager> analyticsManager;

  Weak<Text> currentEnergyText, descriptionText;
  Weak<Image> energyImage, useRefillButtonImage;
  Weak<SceneObject> useRefillButtonContainer;
  Weak<Text> useRefillButtonTitle, useRefillButtonHeader;
  Weak<Button> useRefillButton, buyEnergyButton;
  Weak<Text> buyEnergyButtonTitle, buyEnergyButtonHeader;
  Weak<ButtonWithHeader> buyEnergyButtonContainer;
  // Says, on the refill button that is off, that the bag holds no refill.
  Weak<TooltipHandler> noRefillsTooltip;
  Weak<TextTimerVisuals> timerVisuals;
  Weak<TopPanelController> topPanelController;

  ViewState viewState = ViewState::GetEnergy;
  IPlayerEnergyManager* energyManager = nullptr;
  Ref<Player> localPlayer;
  Ref<PlayerConsumableItem> refillItem;
  Ref<ConsumableItemData> refillItemData;
  std::function<void()> onDisable;
  int32_t energyAmountOnSale = 0;
  int32_t diamondCost = 0;
  bool energyTypeAllowsRefills = false;
  std::string description;
};

}  // namespace velmora
