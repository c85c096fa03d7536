#pragma once

#include <vector>

#include "core/di/inject.h"
#include "engine/view.h"
#include "screens/heroes/pillars/pillars_view_models.h"
#include "screens/ui/controllers/abstract_ui_controller.h"
#include "screens/ui/stack/modal_popup.h"
#include "screens/ui/stack/tabbed_modal_popup.h"

namespace velmora {

class CurrenciesCostButton;
class PillarsOfPowerInfoPopupView;
class PillarsStatsUpgradePopupView;

// One item of a pillar: its frame for the level, its stat, its level and bonus. A tap asks for its upgrade.
class PowerPillarItemView : public Component {
 public:
  void Bind(Binder& b) override;
  void Init(Ref<PowerPillarItemViewModel> viewModel);
  void Refresh();
  void Pressed();

 private:
  std::vector<SpriteRef> backgroundSprites;
  Weak<Text> levelText;
  Weak<Text> bonusText;
  Weak<Image> iconImage;
  Weak<Image> backgroundImage;
  Ref<PowerPillarItemViewModel> viewModel;
};

// The upgrade of one item: its level now and next, what the next gives all heroes of the class, and the pay buttons.
class PillarsStatsUpgradePopupView : public ModalPopup {
 public:
  std::string AnalyticsName() const override { return "PillarsStatsUpgradePopupView"; }
  using ModalPopup::Show;

  void Bind(Binder& b) override;
  void Show(Ref<PillarsStatsUpgradePopupViewModel> viewModel);
  void Refresh();

 protected:
  void OnEnabled() override;

 private:
  void OnCloseRequested();

  Weak<Image> classIcon;
  Weak<Image> statIcon;
  Weak<PowerPillarItemView> currentItem;
  Weak<PowerPillarItemView> upgradedItem;
  Weak<CurrenciesCostButton> baseButton;
  Weak<CurrenciesCostButton> conversionButton;
  Weak<SceneObject> conversionText;
  Weak<Text> descriptionText;
  Weak<Text> topTitleText;
  Ref<PillarsStatsUpgradePopupViewModel> viewModel;
  Subscriptions whileShown{*this, Subscriptions::Until::Disabled};
};

// One pillar: its class and its items, which it builds when it starts and fills again whenever it shows.
class PowerPillarView : public Component {
 public:
  void Bind(Binder& b) override;
  void Refresh();

 protected:
  void OnStarted() override;
  void OnEnabled() override;

 private:
  void OnItemClicked(PowerPillarItemViewModel& item);

  int32_t characterClassId = 1;
  TemplateRef itemPrefab;
  Weak<SceneObject> itemsParent;
  Weak<Image> classIcon;
  Weak<PillarsStatsUpgradePopupView> upgradePopup;
  std::optional<PowerPillarViewModel> viewModel;
  std::vector<Weak<PowerPillarItemView>> itemViews;
  std::vector<Ref<PowerPillarItemViewModel>> itemViewModels;
  Ref<PillarsStatsUpgradePopupViewModel> popupViewModel;
  // The items shown until they are made again, and the popup last opened until another is.
  Subscriptions heardOfItems{*this, Subscriptions::Until::Destroyed};
  Subscriptions heardOfPopup{*this, Subscriptions::Until::Destroyed};
};

// A row of the levels tab: a level and the medals that reach it.
class PillarsInfoLevelItemView : public Component {
 public:
  void Bind(Binder& b) override;
  void Init(int32_t level, int32_t cost, PillarsCurrencyType currencyType);

 private:
  Weak<Text> levelText;
  Weak<Text> costText;
  Weak<Image> costIcon;
};

// What every level costs.
class PillarsInfoLevelsTabView : public ModalPopup {
 public:
  std::string AnalyticsName() const override { return "PillarsInfoLevelsTabView"; }
  void Bind(Binder& b) override;

 protected:
  void OnStarted() override;

 private:
  Weak<SceneObject> levelsContainer;
  TemplateRef levelItemPrefab;
  PillarsInfoLevelsTabViewModel viewModel;
};

// The rules of the pillars, in words.
class PillarsInfoRulesTabView : public ModalPopup {
 public:
  std::string AnalyticsName() const override { return "PillarsInfoRulesTabView"; }
};

class PillarsOfPowerInfoPopupView : public TabbedModalPopup {
 public:
  std::string AnalyticsName() const override { return "PillarsOfPowerInfoPopupView"; }
};

// The pillars of power: one pillar for each class and the way to what they cost.
class PillarsOfPowerView : public ModalPopup {
 public:
  std::string AnalyticsName() const override { return "PillarsOfPowerView"; }
  void Bind(Binder& b) override;
  void InfoPressed();

 private:
  Weak<PillarsOfPowerInfoPopupView> infoPopup;
};

class IPillarsOfPowerUIController : public IUIController<> {};

// Opens "PillarsOfPowerScene" when the pillars are asked for on the project's bus, over the other screens.
class PillarsOfPowerUIController : public AbstractUIController<PillarsOfPowerView, IPillarsOfPowerUIController> {
 public:
  static constexpr char SCENE_NAME[] = "PillarsOfPowerScene";

  void Initialize() override;
  void Dispose() override;

 protected:
  std::string SceneName() const override { return SCENE_NAME; }

 private:
  void OnOpen();
};

// The views, once for the game.
void RegisterPillarsViews(Container& container);
// The controller, in each home-type scene.
void InstallPillarsOfPower(Container& container);

}  // namespace velmora
