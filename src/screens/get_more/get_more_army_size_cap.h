/*
 * Declares the army cap dialog in three layers: a view model with prices, limits and purchases, a
 * popup that shows them, and a controller that names the popup's scene. The popup's purchase
 * methods pass straight to its injected view model, which has separate entry points for gold and
 * diamonds but one private upgrade method for both. The view model offers two events for its
 * listeners, neither of which carries data.
 */
#pragma once

#include "core/di/inject.h"
#include "core/ownership/event.h"
#include "core/ownership/tracked.h"
#include "screens/ui/controllers/abstract_ui_controller.h"
#include "screens/ui/controllers/screen_controllers.h"
#include "screens/ui/stack/modal_popup.h"

namespace velmora {

class BigActionButton;
class IAnalyticsManager;
class IArmyCapSizeManager;
class ILocalPlayerProvider;
class Player;

// The next step of the army cap, for gold or for diamonds.
class GetMoreArmySizeCapScreenViewModel : public Tracked {
 public:
  void Listen();
  void StopListening();

  std::string Title() const;
  std::string Description() const;
  int32_t CurrentArmySizeCap() const;
  int32_t NextUpgradeArmySizeCap() const;
  int32_t NextUpgradeCostInGold() const;
  int32_t NextUpgradeCostInDiamonds() const;
  bool CanAffordUpgradeWithGold() const;
  bool CanAffordUpgradeWithDiamonds() const;
  // The price in the game's numbers, in red while the player cannot pay it.
  std::string NextUpgradeCostInGoldString() const;
  std::string NextUpgradeCostInDiamondsString() const;
  bool DidReachMaxCap() const;

  void PurchaseWithGold();
  void PurchaseWithDiamonds();
  void SpendGoldAndPerformUpgrade(int32_t gold);
  void SpendDiamondsAndPerformUpgrade(int32_t diamonds);

  // These events pass no arguments, so a subscriber reads the new cap and prices back through the
  // getters above.
  Event<> RefreshUi;
  Event<> PurchaseCompleted;

 private:
  Ref<Player> LocalPlayer() const;
  // One path for both currencies: price counts diamonds when withDiamonds is true and gold when it
  // is false.
  void PerformUpgrade(bool withDiamonds, int32_t price);

  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IArmyCapSizeManager> armyCap;
  Inject<IAnalyticsManager> analytics;
  Ref<Player> listened;
};

// The dialog: the cap now and next, and the two prices.
class GetMoreArmySizeCapScreen : public ModalPopup {
 public:
  std::string AnalyticsName() const override { return "GetMoreArmySizeCapScreen"; }
  void Bind(Binder& b) override;
  void ReloadScreenData() override;
  void PurchaseWithGold() { viewModel->PurchaseWithGold(); }
  void PurchaseWithDiamonds() { viewModel->PurchaseWithDiamonds(); }
  GetMoreArmySizeCapScreenViewModel& ViewModel() { return *viewModel; }

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  Inject<GetMoreArmySizeCapScreenViewModel> viewModel;
  // Weak references, so the popup does not keep these widgets alive.
  Weak<Text> title, currentCap, upgradedCap, descriptionText;
  Weak<BigActionButton> purchaseWithGoldButton, purchaseWithDiamondsButton;
};

class GetMoreArmySizeCapUIController
    : public AbstractUIController<GetMoreArmySizeCapScreen, IGetMoreArmySizeCapUIController> {
 public:
  // Static, so the scene can be named without a controller at hand.
  static constexpr char SCENE_NAME[] = "GetMoreArmySizeCapScene";

 protected:
  std::string SceneName() const override { return SCENE_NAME; }
};

}  // namespace velmora
