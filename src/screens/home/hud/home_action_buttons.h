#pragma once

#include <vector>

#include "core/di/inject.h"
#include "core/ownership/tracked.h"
#include "engine/render/material.h"
#include "engine/view.h"
#include "screens/ui/map_screens/i_home_action_buttons_view_model.h"
#include "screens/ui/notifications/i_army_badge.h"

namespace velmora {

class ArmyButtonUpgradeNotification;
class IAdsManager;
class IGameSceneManager;
class ILocalArenaPlayerProvider;
class ILocalPlayerProvider;
class IPartyMgmtUIController;
class IPlayerViewingContextManager;
class IProjectContextSignalBus;

// What the army, shop and guild buttons of a home-type scene open.
class HomeActionButtonsViewModel : public IHomeActionButtonsViewModel, public Tracked {
 public:
  void DisplayArmy() override;
  void DisplayShop() override;
  // Locked guilds say so, a player outside a guild is offered one, and a member goes to the guild's map.
  void DisplayGuildDialog() override;

 private:
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<ILocalArenaPlayerProvider> localArenaPlayerProvider;
  Inject<IGameSceneManager> gameSceneManager;
  Inject<IPartyMgmtUIController> partyController;
};

// The row of big buttons over the episode map.
class HomeActionButtons : public Component, public IArmyBadge {
 public:
  void Bind(Binder& b) override;
  Weak<Button> ArmyButton() const { return armyButton; }
  Weak<Button> ShopButton() const { return shopButton; }
  // The army screen calls it once its heroes have come back from their work.
  void UpdateArmyNotification() override;

 protected:
  void OnStarted() override;
  void OnEnabled() override;

 private:
  void DisplayArmy() { viewModel->DisplayArmy(); }
  void DisplayShop() { viewModel->DisplayShop(); }
  void DisplayGuildDialog() { viewModel->DisplayGuildDialog(); }
  // The shop's mark: a free item of the chest shop waits, the second of them for an advert.
  void RefreshShopNotification();

  Weak<Button> armyButton;
  Weak<Button> guildSceneButton;
  Weak<Button> shopButton;
  Weak<ArmyButtonUpgradeNotification> armyNotification;
  Weak<SceneObject> shopNotification;
  Inject<IHomeActionButtonsViewModel> viewModel;
  Inject<IProjectContextSignalBus> signalBus;
  Inject<IAdsManager> adsManager;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IPlayerViewingContextManager> viewingContextManager;
};

VELMORA_ENUM(HudElementState, Hide = 0, Disabled = 1, Show = 2);

class IUnlockableHudElementView {
 public:
  virtual ~IUnlockableHudElementView() = default;
  virtual void ShowElement() = 0;
  virtual void HideElement() = 0;
  virtual void DisableElement() = 0;
};

class BaseUnlockableHudElementView : public Component, public IUnlockableHudElementView {
 public:
  void ShowElement() override {}
  void HideElement() override {}
  void DisableElement() override {}
};

class SimpleHideUnlockableHudElementView : public BaseUnlockableHudElementView {
 public:
  void HideElement() override { Object().SetActive(false); }
};

// A big button that is greyed, with a tooltip that says how to open it, until its stage is won.
class ActionButtonUnlockableHudElementView : public BaseUnlockableHudElementView {
 public:
  void Bind(Binder& b) override;
  void HideElement() override { Object().SetActive(false); }
  void DisableElement() override;

 private:
  Weak<Button> button;
  Weak<SceneObject> tooltipHandler;
  Weak<Image> backgroundImage;
  Material disabledMaterial = Material::Greyscale;
  Weak<Text> titleText;
  Weak<Image> iconImage;
};

// The guild button: while locked, a tap tells the player how guilds open.
class GuildButtonUnlockableHudElementView : public BaseUnlockableHudElementView {
 public:
  void Bind(Binder& b) override;
  void HideElement() override { Object().SetActive(false); }
  void DisableElement() override;
  void OnDisabledButtonClicked();

 protected:
  void OnDestroyed() override;

 private:
  Weak<Button> button;
  std::vector<Weak<Image>> backgroundImages;
  Material disabledMaterial = Material::Greyscale;
  Weak<Text> titleText;
};

// Decides once, when the scene starts, whether its element is hidden, greyed or shown, by the stages won on Normal.
class UnlockableHudElementController : public Component {
 public:
  struct StageToState {
    HudElementState wantedState = HudElementState::Show;
    std::string stageId;

    void Bind(Binder& b);
  };

  void Bind(Binder& b) override;
  HudElementState GetWantedState() const;

 protected:
  void OnStarted() override;

 private:
  Weak<BaseUnlockableHudElementView> elementView;
  HudElementState defaultState = HudElementState::Hide;
  std::vector<StageToState> statesWithConditionsByPriority;  // the highest first
  Inject<class IGameProgressManager> gameProgressManager;
};

}  // namespace velmora
